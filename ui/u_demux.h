#pragma once

#include <QWidget>

#include <string>

class Canvas;
class FrameList;
class FrameListModel;
class QPlainTextEdit;
class QPushButton;
struct LoadedFile;

// The main window. A file dropped on it is loaded into the loaded-file state;
// its header lines and frames are shown, "Extract Audio" writes its sound,
// and selecting a frame draws the frame's first bytes below the button.
// The handlers bind the window-free core to the controls; Escape closes.
class Tdpl : public QWidget {
    Q_OBJECT
public:
    explicit Tdpl(LoadedFile &state, QWidget *parent = nullptr);

    void FormCreate();
    void DropFile(const std::string &path);
    void FormKeyDown(int key);
    void _extractClick();
    void findFrames();
    void _listClick();

    // Loads path from the event loop, as a drop does: the same steps, the
    // same boxes. Drops, the command line and the open dialog all come here.
    void loadLater(const std::string &path);
    // Ctrl+O: a file dialog whose choice is loaded like a drop.
    void chooseFile();
    void fileChosen(const QString &path);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LoadedFile &state_;
    Canvas *client_;
    QPlainTextEdit *_info;
    FrameListModel *frames_;
    FrameList *_list;
    QPushButton *_extract;
};
