#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QWindow>

BoxReader::BoxReader()
{
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start(10);
}

void BoxReader::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    boxes_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

bool dropUrls(QWidget *window, const QList<QUrl> &urls, QPoint point)
{
    QMimeData mime;
    mime.setUrls(urls);
    QWindow *target = window->windowHandle();
    const Qt::DropActions actions = Qt::CopyAction | Qt::LinkAction;

    QDragEnterEvent enter(point, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    const bool accepted = enter.isAccepted();
    QDragMoveEvent move(point, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return accepted;
}

bool dropFiles(QWidget *window, const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return dropUrls(window, urls);
}
