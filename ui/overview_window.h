#pragma once

#include <QWidget>

#include <memory>
#include <optional>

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
    explicit OverviewWindow(const LoadedFile &file, QWidget *parent = nullptr);
    ~OverviewWindow() override;

    // A new file was loaded (accepted true) or refused (false).
    void fileLoaded(bool accepted);
    // The frame selected in the list; nothing for none.
    void setCursorFrame(std::optional<std::size_t> frame);
    std::optional<std::size_t> cursorFrame() const;
    // "frame 7 @ 172000": the frame under the cursor, the window's
    // accessible value; empty for none.
    QString cursorText() const;
    // Writes what is shown to path: as SVG through tessivar-cli plot's
    // drawing, or as PNG for a name ending in ".png"; through the output
    // guard, so the loaded video and any other stay. Throws the refusal or
    // the file error.
    void saveView(const QString &path);

    const FrameSummary *summary() const { return summary_.get(); }
    QWidget *sizePlot() const;

signals:
    // A frame was chosen here: by a click, Left or Right.
    void frameChosen(std::size_t frame);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void respondToKey(QKeyEvent *event);
    void saveWithDialog();

    const LoadedFile &file_;
    bool loaded_ = false;
    std::unique_ptr<FrameSummary> summary_;
    QLabel *summaryLine_;
    OverviewPlots *plots_;
};
