#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

class Announcer;
class ByteReadout;
class Canvas;
class DumpView;
class ExtractController;
class FileLoader;
class FrameBytesController;
class FrameList;
class FrameListModel;
class GoToController;
class HeaderText;
class LoadController;
class OverviewWindow;
class PlaybackController;
class QPushButton;
class SoundPlayer;
class StatusLine;
class VerdictLabel;
struct LoadResult;
struct LoadedFile;

// The main window. A file dropped on it is loaded into the loaded-file state;
// its header lines and frames are shown, "Extract Audio" writes its sound,
// and selecting a frame draws the frame's first bytes below the button.
// It makes the controls and wires them to the controllers that do the work:
// the load's life, playback, the frame's bytes, extraction, Go to, the
// drops and the keys.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The file most recently loaded, kept from one event to the next.
    const LoadedFile &loadedFile() const { return *file_; }
    // What loads files off the window's thread; tests hold its reader.
    FileLoader *loader() const;
    // What plays the sound; tests ask where it is.
    const SoundPlayer *player() const;
    // How long a load runs before its progress bar and Cancel button show.
    void setProgressDelay(int ms);
    // What the window says it did, right of Play.
    StatusLine *statusLine() const { return statusLine_; }

    // Loads path from the event loop, as a drop does: the same steps, the
    // same boxes. Drops, the command line and the open dialog all come here.
    void loadLater(const std::string &path);
    // What the open dialog chose, loaded like a drop.
    void fileChosen(const QString &path);
    // Ctrl+I: the overview of the loaded file, in a window of its own.
    void showOverview();
    OverviewWindow *overview() const { return overview_; }
    // The shown frame's bytes, drawn, read out, copied and saved.
    FrameBytesController *frameBytes() const { return frameBytes_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadFile(const std::string &path);
    void loadEnded(const LoadResult &loaded, std::shared_ptr<LoadedFile> file);
    void showSelectedFrame();
    // Whether the window shows a file: while it is empty, or a load is
    // under way, its file is a fresh state that has no name yet.
    bool showsAFile() const;

    std::shared_ptr<const LoadedFile> file_;
    LoadController *loads_;
    Canvas *surface_;
    HeaderText *headerText_;
    FrameListModel *frameModel_;
    FrameList *frameList_;
    QPushButton *extractButton_;
    ExtractController *extraction_;
    QPushButton *playButton_;
    PlaybackController *playback_;
    DumpView *dumpView_;
    ByteReadout *byteReadout_;
    FrameBytesController *frameBytes_;
    GoToController *goTo_;
    VerdictLabel *verdict_;
    // Right of Play: what happened, for a few seconds.
    StatusLine *statusLine_;
    // Tells what happened there, and a screen reader at once.
    Announcer *announcer_;
    OverviewWindow *overview_;
};
