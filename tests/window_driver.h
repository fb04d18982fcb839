#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <utility>

class QWidget;

// What a modal box showed before the test dismissed it.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Watches for modal message boxes while it lives, records each and presses
// its OK button, as a user would.
class BoxReader : public QObject {
public:
    BoxReader();
    // The boxes seen since the last take.
    QVector<SeenBox> take() { return std::exchange(boxes_, {}); }

private:
    void poll();
    QTimer timer_;
    QVector<SeenBox> boxes_;
};

// Drags urls onto the window at point and drops them, through the window
// system's entry point so Qt routes them as a real drop. Returns whether the
// window accepted the drag when it entered.
bool dropUrls(QWidget *window, const QList<QUrl> &urls, QPoint point = {300, 400});
bool dropFiles(QWidget *window, const QStringList &paths);
// The same with the raw bytes of a text/uri-list, as a file manager sends it.
bool dropUriList(QWidget *window, const QByteArray &uriList);
