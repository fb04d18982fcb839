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

namespace {

// Drop data as the window system hands it over: the URI list's bytes as the
// file manager sent them. (A plain QMimeData keeps a URI list as QUrls and
// writes it out anew, re-encoded.)
class RawUriList : public QMimeData {
public:
    explicit RawUriList(const QByteArray &bytes) : bytes_(bytes) {}
    QStringList formats() const override { return {QStringLiteral("text/uri-list")}; }
    bool hasFormat(const QString &format) const override { return format == QStringLiteral("text/uri-list"); }

protected:
    QVariant retrieveData(const QString &format, QMetaType) const override
    {
        return hasFormat(format) ? QVariant(bytes_) : QVariant();
    }

private:
    QByteArray bytes_;
};

bool dropMime(QWidget *window, const QMimeData &mime, QPoint point = {300, 400})
{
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

} // namespace

bool dropUrls(QWidget *window, const QList<QUrl> &urls, QPoint point)
{
    QMimeData mime;
    mime.setUrls(urls);
    return dropMime(window, mime, point);
}

bool dropUriList(QWidget *window, const QByteArray &uriList)
{
    return dropMime(window, RawUriList(uriList));
}

bool dropFiles(QWidget *window, const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return dropUrls(window, urls);
}
