#include "overview_plots.h"

#include "error_box.h"
#include "plot_painting.h"
#include "shown_numbers.h"
#include "analysis/frame_summary.h"
#include "platform/app_error.h"
#include "video/loaded_file.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

OverviewPlots::OverviewPlots(QWidget *parent) : QWidget(parent), message_(tr("No file loaded"))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(400, 260);
    placeAreas();
}

void OverviewPlots::setSummary(std::shared_ptr<const FrameSummary> summary, std::shared_ptr<const LoadedFile> file)
{
    summary_ = std::move(summary);
    file_ = std::move(file);
    view_ = {};
    update();
}

void OverviewPlots::setMessage(const QString &message)
{
    summary_.reset();
    file_.reset();
    message_ = message;
    update();
}

void OverviewPlots::setCursorFrame(std::optional<std::size_t> frame)
{
    cursor_ = frame;
    // Zoomed in, the view pans to keep the cursor in sight.
    if (frame && summary_ && view_.to > view_.from) {
        const double span = view_.to - view_.from;
        const double start = frameSeconds(*frame);
        const double end = frameSeconds(*frame + 1);
        if (start < view_.from)
            view_ = {start, start + span};
        else if (end > view_.to)
            view_ = {end - span, end};
    }
    update();
}

PlotModel OverviewPlots::model() const
{
    return plotModel(*summary_, *file_, width(), height(), false, view_);
}

void OverviewPlots::zoom(double factor, double aroundSeconds)
{
    if (!summary_)
        return;
    const PlotModel m = model();
    const double span = std::clamp((m.to - m.from) / factor, 0.5, std::max(summary_->durationSeconds, 6.0));
    const double share = (aroundSeconds - m.from) / (m.to - m.from);
    view_.from = std::max(0.0, aroundSeconds - share * span);
    view_.to = view_.from + span;
    update();
}

void OverviewPlots::showWhole()
{
    view_ = {};
    update();
}

void OverviewPlots::showStart()
{
    if (!summary_)
        return;
    const PlotModel m = model();
    view_ = {0, m.to - m.from};
    update();
}

void OverviewPlots::showEnd()
{
    if (!summary_)
        return;
    const PlotModel m = model();
    const double duration = std::max(summary_->durationSeconds, LeadInSeconds);
    view_ = {duration - (m.to - m.from), duration};
    update();
}

void OverviewPlots::resizeEvent(QResizeEvent *)
{
    placeAreas();
}

void OverviewPlots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!summary_) {
        painter.drawText(rect(), Qt::AlignCenter, message_);
        return;
    }
    // A picture that cannot be made (memory ran out) says so in its place:
    // painting comes again and again, and a box each time would never end.
    try {
        paintPlots(painter);
    } catch (const std::bad_alloc &) {
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QString::fromStdString(errorBoxText(OutOfMemoryError().what())));
    }
}

void OverviewPlots::paintPlots(QPainter &painter)
{
    const PlotModel m = model();
    std::optional<CursorBand> band;
    if (cursor_) {
        // The frame selected: a band over both plots.
        const double x0 = m.xOf(frameSeconds(*cursor_));
        band = CursorBand{x0, std::max(m.xOf(frameSeconds(*cursor_ + 1)), x0 + 2)};
    }
    paintPlot(painter, m, nullptr, band);
}

void OverviewPlots::mousePressEvent(QMouseEvent *event)
{
    pressedAt_ = event->position();
    dragged_ = false;
    pressedView_ = view_;
}

void OverviewPlots::mouseMoveEvent(QMouseEvent *event)
{
    runHandler(this, [&] { followMouse(event); });
}

void OverviewPlots::followMouse(QMouseEvent *event)
{
    if (!summary_)
        return;
    const PlotModel m = model();
    if (event->buttons() & Qt::LeftButton) {
        // A drag pans: the time under the pointer stays under it.
        const double shift = (pressedAt_.x() - event->position().x()) / m.sizes.width * (m.to - m.from);
        if (std::abs(pressedAt_.x() - event->position().x()) > 3)
            dragged_ = true;
        const double span = pressedView_.to > pressedView_.from ? pressedView_.to - pressedView_.from : m.to - m.from;
        const double from = std::clamp((pressedView_.to > pressedView_.from ? pressedView_.from : m.from) + shift, 0.0,
                                       std::max(0.0, summary_->durationSeconds - span));
        view_ = {from, from + span};
        update();
        return;
    }
    const auto frame = frameAtSeconds(*summary_, m.secondsAt(event->position().x()));
    if (frame)
        QToolTip::showText(event->globalPosition().toPoint(), frameText(*frame), this);
    else
        QToolTip::hideText();
}

void OverviewPlots::mouseReleaseEvent(QMouseEvent *event)
{
    if (!summary_ || dragged_)
        return;
    runHandler(this, [&] {
        if (const auto frame = frameAtSeconds(*summary_, model().secondsAt(event->position().x())))
            emit frameChosen(*frame);
    });
}

void OverviewPlots::wheelEvent(QWheelEvent *event)
{
    if (!summary_)
        return;
    runHandler(this, [&] { zoom(event->angleDelta().y() > 0 ? 2.0 : 0.5, model().secondsAt(event->position().x())); });
}

void OverviewPlots::placeAreas()
{
    // Each plot is a part of its own for a screen reader: an object over it
    // with a name and a description, which the mouse passes through.
    if (!sizeArea_) {
        sizeArea_ = new QWidget(this);
        sizeArea_->setObjectName(QStringLiteral("sizePlotArea"));
        sizeArea_->setAccessibleName(tr("Frame sizes"));
        sizeArea_->setAccessibleDescription(tr("Each frame's size in bytes over time, on an axis from 0"));
        soundArea_ = new QWidget(this);
        soundArea_->setObjectName(QStringLiteral("soundPlotArea"));
        soundArea_->setAccessibleName(tr("Sound"));
        soundArea_->setAccessibleDescription(tr("The waveform over the same time, the six seconds of lead-in first"));
        for (QWidget *area : {sizeArea_, soundArea_})
            area->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const PlotModel m = plotLayout(width(), height(), false);
    sizeArea_->setGeometry(QRectF(m.sizes.left, m.sizes.top, m.sizes.width, m.sizes.height).toRect());
    soundArea_->setGeometry(QRectF(m.sound.left, m.sound.top, m.sound.width, m.sound.height).toRect());
}

QString OverviewPlots::frameText(std::size_t frame) const
{
    return tr("frame %1 @ %2 \u00B7 %3 bytes \u00B7 %4")
        .arg(frame)
        .arg(file_->frameOffsets[frame])
        .arg(summary_->frameSizes[frame])
        .arg(shownDuration(frameSeconds(frame)));
}
