#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
struct FrameSummary;
struct LoadedFile;
class OverviewPlots;

// "Overview — NAME": the loaded file's frame sizes and sound as pictures,
// with the summary line. It follows the loaded file, shares the frame
// selection with the list both ways (a cursor marks the frame selected),
// zooms with the wheel or + and -, pans by a drag, and saves what it shows
// as SVG or PNG. Escape closes it alone.
class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit OverviewWindow(QWidget *parent = nullptr);
    ~OverviewWindow() override;

    // The file to show: a new one was loaded, or none (one was refused, or
    // a load is under way).
    void setFile(std::shared_ptr<const LoadedFile> file);
    // The frame selected in the list; nothing for none.
    void setCursorFrame(std::optional<std::size_t> frame);
    std::optional<std::size_t> cursorFrame() const;
    // "frame 7 @ 172000": the frame under the cursor, the window's
    // accessible value; empty for none.
    QString cursorText() const;
    // Writes what is shown to path: as SVG through tessivar-cli plot's
    // drawing, or as PNG for a name ending in ".png", painted the same way
    // with the same header; through the output writer, so the loaded video
    // and any other stay. Throws the refusal or the file error.
    void saveView(const QString &path);
    // What the save dialog proposes: "NAME-overview.svg" beside the video.
    QString suggestedSaveName() const;
    QLabel *readout() const { return readout_; }

    // The summary of the file, once it is made: it is worked out off the
    // window's thread when the window is first shown for a file, with
    // "Summarising…" in its place meanwhile.
    const FrameSummary *summary() const { return summary_.get(); }
    bool summarising() const { return job_ != nullptr; }
    QWidget *sizePlot() const;

signals:
    // A frame was chosen here: by a click, Left or Right.
    void frameChosen(std::size_t frame);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void summarise();
    void summarised();
    void respondToKey(QKeyEvent *event);
    void saveWithDialog();

    std::shared_ptr<const LoadedFile> file_;
    std::shared_ptr<const FrameSummary> summary_;
    // The summary being made, and what it gives; a job for another file is
    // called off and waited for when it ends.
    struct Summarising;
    std::unique_ptr<Summarising> job_;
    std::vector<std::unique_ptr<Summarising>> calledOff_;
    bool summaryFailed_ = false;
    QLabel *summaryLine_;
    OverviewPlots *plots_;
    // The cursor's frame in words, under the plots: for the keyboard and a
    // screen reader, as the mouse has it in a tool tip.
    QLabel *readout_;
};
