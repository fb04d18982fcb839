#include "overview_plots.h"

#include "error_box.h"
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
    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    for (double tick : m.sizeTicks) {
        painter.drawLine(QPointF(m.sizes.left, m.ySize(tick)), QPointF(m.sizes.right(), m.ySize(tick)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, m.ySize(tick) - 8, m.sizes.left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(byteTick(tick)));
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    }
    painter.setClipRect(QRectF(m.sizes.left, 0, m.sizes.width, height()));
    for (const PlotColumn &column : m.sizeColumns)
        if (!column.extremes.empty())
            painter.fillRect(QRectF(column.x, m.ySize(column.extremes.max), column.width,
                                    m.sizes.bottom() - m.ySize(column.extremes.max)),
                             QColor(0x34, 0x65, 0xa4));
    const double leadInEnd = std::clamp(m.xOf(LeadInSeconds), m.sound.left, m.sound.right());
    painter.fillRect(QRectF(m.sound.left, m.sound.top, leadInEnd - m.sound.left, m.sound.height),
                     QColor(0xee, 0xee, 0xec));
    painter.setPen(QColor(0x4e, 0x9a, 0x06));
    for (const PlotColumn &column : m.soundColumns)
        if (!column.extremes.empty()) {
            const double x = column.x + column.width / 2;
            const double top = m.ySample(column.extremes.max);
            painter.drawLine(QPointF(x, top), QPointF(x, std::max(m.ySample(column.extremes.min), top + 1)));
        }
    if (cursor_) {
        // The frame selected: a band over both plots.
        const double x0 = m.xOf(frameSeconds(*cursor_));
        const double x1 = std::max(m.xOf(frameSeconds(*cursor_ + 1)), x0 + 2);
        painter.fillRect(QRectF(x0, m.sizes.top, x1 - x0, m.sound.bottom() - m.sizes.top), QColor(204, 0, 0, 110));
    }
    painter.setClipping(false);
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(m.sizes.left, m.sizes.top), QPointF(m.sizes.left, m.sizes.bottom()));
    painter.drawLine(QPointF(m.sizes.left, m.sizes.bottom()), QPointF(m.sizes.right(), m.sizes.bottom()));
    for (double t : m.timeTicks)
        painter.drawText(QRectF(m.xOf(t) - 40, m.sound.bottom() + 2, 80, 16), Qt::AlignCenter,
                         tr("%1 s").arg(t));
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
        QToolTip::showText(event->globalPosition().toPoint(), hoverText(*frame), this);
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

QString OverviewPlots::hoverText(std::size_t frame) const
{
    return tr("frame %1 @ %2 \u00B7 %3 bytes \u00B7 %4 s")
        .arg(frame)
        .arg(file_->frameOffsets[frame])
        .arg(summary_->frameSizes[frame])
        .arg(frameSeconds(frame), 0, 'f', 2);
}
