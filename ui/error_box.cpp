#include "error_box.h"

#include "shown_problem.h"
#include "analysis/extraction_plan.h"
#include "platform/app_error.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <new>

QString applicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

void showErrorBox(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QString::fromStdString(errorBoxText(text.toStdString())), QMessageBox::Ok, owner);
    box.exec();
}

void showPlainMessage(QWidget *owner, const QString &text)
{
    // Qt puts the application's name into a title left empty; a lone space
    // keeps the title bar blank.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral(" "), text, QMessageBox::Ok, owner);
    box.exec();
}

void runHandler(QWidget *owner, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const ExtractionRefused &refused) {
        showErrorBox(owner, shownRefusal(refused.refusal()));
    } catch (const AppError &error) {
        showErrorBox(owner, QString::fromStdString(error.what()));
    } catch (const std::bad_alloc &) {
        showErrorBox(owner, QString::fromStdString(OutOfMemoryError().what()));
    } catch (const std::exception &error) {
        // A thread the system would not start, and the like.
        showErrorBox(owner, QString::fromLocal8Bit(error.what()));
    }
}
