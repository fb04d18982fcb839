#include "overview_window.h"

#include "error_box.h"
#include "output/frame_summary.h"
#include "output/plot_model.h"
#include "output/plot_svg.h"
#include "output/whole_file.h"
#include "platform/app_error.h"
#include "platform/path_text.h"
#include "video/loaded_file.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

// The two plots, painted from the plot model at the widget's size: painting
// reads the summary's pyramids, never every frame.
class OverviewPlots : public QWidget {
public:
    OverviewPlots(const LoadedFile &file, OverviewWindow *window) : QWidget(window), file_(file), window_(window)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(400, 260);
    }

    void setSummary(const FrameSummary *summary)
    {
        summary_ = summary;
        view_ = {};
        placeAreas();
        update();
    }

    std::optional<std::size_t> cursor;
    PlotView view_;

    PlotModel model() const
    {
        return plotModel(*summary_, file_, width(), height(), false, view_);
    }

    // Zooms by factor around the given second, keeping it where it is.
    void zoom(double factor, double around)
    {
        if (!summary_)
            return;
        const PlotModel m = model();
        const double span = std::clamp((m.to - m.from) / factor, 0.5, std::max(summary_->durationSeconds, 6.0));
        const double share = (around - m.from) / (m.to - m.from);
        view_.from = std::max(0.0, around - share * span);
        view_.to = view_.from + span;
        update();
    }

protected:
    void resizeEvent(QResizeEvent *) override { placeAreas(); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!summary_) {
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No file loaded"));
            return;
        }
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
        if (cursor) {
            // The frame selected: a band over both plots.
            const double x0 = m.xOf(frameSeconds(*cursor));
            const double x1 = std::max(m.xOf(frameSeconds(*cursor + 1)), x0 + 2);
            painter.fillRect(QRectF(x0, m.sizes.top, x1 - x0, m.sound.bottom() - m.sizes.top), QColor(204, 0, 0, 110));
        }
        painter.setClipping(false);
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(m.sizes.left, m.sizes.top), QPointF(m.sizes.left, m.sizes.bottom()));
        painter.drawLine(QPointF(m.sizes.left, m.sizes.bottom()), QPointF(m.sizes.right(), m.sizes.bottom()));
        for (double t : m.timeTicks)
            painter.drawText(QRectF(m.xOf(t) - 40, m.sound.bottom() + 2, 80, 16), Qt::AlignCenter,
                             QString::number(t) + QStringLiteral(" s"));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        pressedAt_ = event->position();
        dragged_ = false;
        pressedView_ = view_;
    }

    void mouseMoveEvent(QMouseEvent *event) override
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

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!summary_ || dragged_)
            return;
        if (const auto frame = frameAtSeconds(*summary_, model().secondsAt(event->position().x())))
            emit window_->frameChosen(*frame);
    }

    void wheelEvent(QWheelEvent *event) override
    {
        if (!summary_)
            return;
        zoom(event->angleDelta().y() > 0 ? 2.0 : 0.5, model().secondsAt(event->position().x()));
    }

private:
    // Each plot is a part of its own for a screen reader: an object over it
    // with a name and a description, which the mouse passes through.
    void placeAreas()
    {
        if (!sizeArea_) {
            sizeArea_ = new QWidget(this);
            sizeArea_->setObjectName(QStringLiteral("sizePlotArea"));
            sizeArea_->setAccessibleName(QStringLiteral("Frame sizes"));
            sizeArea_->setAccessibleDescription(QStringLiteral("Each frame's size in bytes over time, on an axis from 0"));
            soundArea_ = new QWidget(this);
            soundArea_->setObjectName(QStringLiteral("soundPlotArea"));
            soundArea_->setAccessibleName(QStringLiteral("Sound"));
            soundArea_->setAccessibleDescription(
                QStringLiteral("The waveform over the same time, the six seconds of lead-in first"));
            for (QWidget *area : {sizeArea_, soundArea_})
                area->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        const PlotModel m = plotLayout(width(), height(), false);
        sizeArea_->setGeometry(QRectF(m.sizes.left, m.sizes.top, m.sizes.width, m.sizes.height).toRect());
        soundArea_->setGeometry(QRectF(m.sound.left, m.sound.top, m.sound.width, m.sound.height).toRect());
    }

    QString hoverText(std::size_t frame) const
    {
        return QStringLiteral("frame %1 @ %2 \u00B7 %3 bytes \u00B7 %4 s")
            .arg(frame)
            .arg(file_.frameOffsets[frame])
            .arg(summary_->frameSizes[frame])
            .arg(frameSeconds(frame), 0, 'f', 2);
    }

    const LoadedFile &file_;
    OverviewWindow *window_;
    const FrameSummary *summary_ = nullptr;
    QPointF pressedAt_;
    PlotView pressedView_;
    bool dragged_ = false;
    QWidget *sizeArea_ = nullptr;
    QWidget *soundArea_ = nullptr;
};

OverviewWindow::OverviewWindow(const LoadedFile &file, QWidget *parent)
    : QWidget(parent, Qt::Window), file_(file)
{
    setAccessibleName(QStringLiteral("Overview"));
    setAccessibleDescription(QStringLiteral("The frame sizes and the sound of the loaded file over time"));
    summaryLine_ = new QLabel(this);
    summaryLine_->setObjectName(QStringLiteral("summaryLine"));
    summaryLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summaryLine_->setAccessibleName(QStringLiteral("Summary"));
    plots_ = new OverviewPlots(file, this);
    plots_->setObjectName(QStringLiteral("plots"));
    plots_->setAccessibleName(QStringLiteral("Frame sizes and sound"));
    plots_->setSummary(nullptr);
    plots_->setAccessibleDescription(
        QStringLiteral("Above, each frame's size in bytes; below, the waveform, the six seconds of lead-in first. "
                       "Left and Right move the frame cursor; + and - zoom; Home and End go to the ends"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summaryLine_);
    layout->addWidget(plots_, 1);
    resize(900, 540);

    refresh();
}

OverviewWindow::~OverviewWindow() = default;

QWidget *OverviewWindow::sizePlot() const
{
    return plots_;
}

void OverviewWindow::fileLoaded(bool accepted)
{
    loaded_ = accepted;
    summary_.reset();
    plots_->cursor.reset();
    if (isVisible())
        refresh();
    else
        plots_->setSummary(nullptr);
}

void OverviewWindow::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}

void OverviewWindow::refresh()
{
    // Worked out when first shown, not while the file loads.
    if (loaded_ && !summary_)
        summary_ = std::make_unique<FrameSummary>(summarize(file_));
    const QString name = loaded_ ? QFile::decodeName(nameOf(file_.fileName).c_str()) : QString();
    setWindowTitle(loaded_ ? QStringLiteral("Overview \u2014 ") + name : QStringLiteral("Overview"));
    summaryLine_->setText(summary_ ? QString::fromStdString(summaryLine(*summary_)) : QStringLiteral("No file loaded"));
    plots_->setSummary(summary_.get());
}

void OverviewWindow::setCursorFrame(std::optional<std::size_t> frame)
{
    plots_->cursor = frame;
    plots_->update();
    // The frame under the cursor is the window's value for a screen reader.
    QAccessibleValueChangeEvent changed(this, cursorText());
    QAccessible::updateAccessibility(&changed);
}

std::optional<std::size_t> OverviewWindow::cursorFrame() const
{
    return plots_->cursor;
}

QString OverviewWindow::cursorText() const
{
    if (!plots_->cursor || !summary_ || *plots_->cursor >= summary_->frameSizes.size())
        return {};
    const std::size_t k = *plots_->cursor;
    return QStringLiteral("frame %1 @ %2").arg(k).arg(file_.frameOffsets[k]);
}

void OverviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Save)) {
        saveWithDialog();
        return;
    }
    const std::size_t frames = summary_ ? summary_->frameSizes.size() : 0;
    const std::optional<std::size_t> at = plots_->cursor;
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Left:
        if (frames > 0)
            emit frameChosen(at && *at > 0 ? *at - 1 : 0);
        return;
    case Qt::Key_Right:
        if (frames > 0)
            emit frameChosen(at ? std::min(*at + 1, frames - 1) : 0);
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
        if (!summary_)
            return;
        const PlotModel m = plots_->model();
        const double around = at ? frameSeconds(*at) : (m.from + m.to) / 2;
        plots_->zoom(event->key() == Qt::Key_Minus ? 0.5 : 2.0, around);
        return;
    }
    case Qt::Key_0: plots_->view_ = {}; plots_->update(); return;
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (!summary_)
            return;
        const PlotModel m = plots_->model();
        const double span = m.to - m.from;
        const double duration = std::max(summary_->durationSeconds, LeadInSeconds);
        plots_->view_ = event->key() == Qt::Key_Home ? PlotView{0, span} : PlotView{duration - span, duration};
        plots_->update();
        return;
    }
    default: QWidget::keyPressEvent(event);
    }
}

bool OverviewWindow::saveView(const QString &path)
{
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return grab().save(path, "PNG");
    if (!summary_)
        return false;
    PlotOptions options;
    options.width = plots_->width();
    options.height = plots_->height() + summaryLine_->height();
    options.fromSeconds = plots_->view_.from;
    options.toSeconds = plots_->view_.to;
    try {
        writeFileWhole(QFile::encodeName(path).toStdString(), plotSvg(*summary_, file_, file_.fileName, options));
    } catch (const AppError &) {
        return false;
    }
    return true;
}

void OverviewWindow::saveWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save the overview"), QString(),
                                                      QStringLiteral("SVG pictures (*.svg);;PNG pictures (*.png)"),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty() && !saveView(path))
        showErrorBox(this, QStringLiteral("Not saved: ") + path);
}
