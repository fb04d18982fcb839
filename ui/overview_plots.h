#pragma once

#include "layout/plot_model.h"

#include <QWidget>

#include <memory>
#include <optional>

class QPainter;
struct FrameSummary;
struct LoadedFile;

// The overview's two plots, painted from the plot model at the widget's
// size: painting reads the summary's pyramids, never every frame. A band
// marks the cursor's frame; the wheel zooms, a drag pans, a click chooses a
// frame, and hovering tells of the frame under the pointer.
class OverviewPlots : public QWidget {
    Q_OBJECT
public:
    explicit OverviewPlots(QWidget *parent = nullptr);

    // What to draw: the summary of file, the whole of it; with none, the
    // message in its place ("No file loaded", "Summarising…").
    void setSummary(std::shared_ptr<const FrameSummary> summary, std::shared_ptr<const LoadedFile> file);
    void setMessage(const QString &message);

    std::optional<std::size_t> cursorFrame() const { return cursor_; }
    // Moves the cursor, and the view with it when the frame is out of sight.
    void setCursorFrame(std::optional<std::size_t> frame);
    // "frame 7 @ 172000 · 4000 bytes · 0:06.5": what the overview tells of a
    // frame, under the mouse or the cursor.
    QString frameText(std::size_t frame) const;

    // The stretch of time shown; an empty one is the whole file.
    PlotView view() const { return view_; }
    // What is drawn at the widget's size for the view.
    PlotModel model() const;
    // Zooms by factor around the given second, keeping it where it is.
    void zoom(double factor, double aroundSeconds);
    // The whole file; the same span at the start or at the end.
    void showWhole();
    void showStart();
    void showEnd();

signals:
    // A click chose this frame.
    void frameChosen(std::size_t frame);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void paintPlots(QPainter &painter);
    void followMouse(QMouseEvent *event);
    void placeAreas();

    std::shared_ptr<const LoadedFile> file_;
    std::shared_ptr<const FrameSummary> summary_;
    QString message_;
    std::optional<std::size_t> cursor_;
    PlotView view_;
    QPointF pressedAt_;
    PlotView pressedView_;
    bool dragged_ = false;
    // Each plot a part of its own for a screen reader.
    QWidget *sizeArea_ = nullptr;
    QWidget *soundArea_ = nullptr;
};
