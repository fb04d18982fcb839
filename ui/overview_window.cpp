#include "overview_window.h"

#include "background_job.h"
#include "error_box.h"
#include "file_names.h"
#include "overview_plots.h"
#include "plot_painting.h"
#include "shown_numbers.h"
#include "shown_problem.h"
#include "analysis/frame_summary.h"
#include "layout/plot_model.h"
#include "video/frame_scan.h"
#include "video/loaded_file.h"
#include "writers/output_writer.h"
#include "writers/plot_svg.h"

#include <QAccessible>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <exception>

namespace {

// The summary line with its refusal, if any, in the user's language.
QString shownSummaryLine(const FrameSummary &summary)
{
    return QString::fromStdString(summaryLine(
        summary, summary.refusal ? shownRefusal(*summary.refusal).toStdString() : std::string(),
        [](const char *words, const std::vector<std::string> &values) {
            return shownWords(SummaryWords::Context, words, values).toStdString();
        },
        shownDecimalPoint()));
}

} // namespace

struct OverviewWindow::Summarising {
    std::shared_ptr<const LoadedFile> file;
    std::atomic<bool> stop{false};
    std::shared_ptr<FrameSummary> summary;
    std::exception_ptr failure;
    std::unique_ptr<BackgroundJob> run;
};

OverviewWindow::OverviewWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAccessibleName(tr("Overview"));
    setAccessibleDescription(tr("The frame sizes and the sound of the loaded file over time"));
    summaryLine_ = new QLabel(this);
    summaryLine_->setObjectName(QStringLiteral("summaryLine"));
    summaryLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Its text is what a screen reader reads as its name.
    summaryLine_->setAccessibleDescription(tr("Summary"));
    plots_ = new OverviewPlots(this);
    plots_->setObjectName(QStringLiteral("plots"));
    plots_->setAccessibleName(tr("Frame sizes and sound"));
    plots_->setAccessibleDescription(
        tr("Above, each frame's size in bytes; below, the waveform, the six seconds of lead-in first. "
           "Left and Right move the frame cursor; + and - zoom; Home and End go to the ends"));
    connect(plots_, &OverviewPlots::frameChosen, this, &OverviewWindow::frameChosen);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summaryLine_);
    layout->addWidget(plots_, 1);
    layout->addWidget(readout_);
    // Its first size, within the screen it opens on.
    QSize first(900, 540);
    if (const QScreen *screen = this->screen())
        first = first.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(first);

    refresh();
}

OverviewWindow::~OverviewWindow()
{
    // Each job waits for its thread as it goes; called off, none waits long.
    if (job_)
        job_->stop = true;
    for (const auto &job : calledOff_)
        job->stop = true;
}

QWidget *OverviewWindow::sizePlot() const
{
    return plots_;
}

void OverviewWindow::setFile(std::shared_ptr<const LoadedFile> file)
{
    file_ = std::move(file);
    summary_.reset();
    summaryFailed_ = false;
    if (job_) {
        job_->stop = true;
        calledOff_.push_back(std::move(job_));
    }
    plots_->setCursorFrame(std::nullopt);
    if (isVisible())
        runHandler(this, [this] { refresh(); });
    else
        plots_->setMessage(tr("No file loaded"));
}

void OverviewWindow::showEvent(QShowEvent *event)
{
    summaryFailed_ = false;
    runHandler(this, [this] { refresh(); });
    QWidget::showEvent(event);
}

void OverviewWindow::refresh()
{
    setWindowTitle(file_ ? tr("Overview \u2014 %1").arg(titleName(file_->fileName)) : tr("Overview"));
    // Worked out when first shown, not while the file loads.
    if (file_ && !summary_ && !job_ && !summaryFailed_)
        summarise();
    if (summary_) {
        summaryLine_->setText(shownSummaryLine(*summary_));
        plots_->setSummary(summary_, file_);
    } else {
        const QString message = job_ ? tr("Summarising\u2026") : tr("No file loaded");
        summaryLine_->setText(message);
        plots_->setMessage(message);
    }
}

void OverviewWindow::summarise()
{
    auto job = std::make_unique<Summarising>();
    job->file = file_;
    Summarising *started = job.get();
    job_ = std::move(job);
    started->run = std::make_unique<BackgroundJob>(
        this,
        [started] {
            try {
                started->summary = std::make_shared<FrameSummary>(summarize(*started->file, {}, &started->stop));
            } catch (...) {
                started->failure = std::current_exception();
            }
        },
        [this, started] {
            if (job_.get() == started) {
                summarised();
                return;
            }
            calledOff_.erase(std::find_if(calledOff_.begin(), calledOff_.end(),
                                          [started](const auto &job) { return job.get() == started; }));
        });
}

void OverviewWindow::summarised()
{
    const std::unique_ptr<Summarising> done = std::move(job_);
    summary_ = done->summary;
    // One that failed is tried again when the window is shown again, not
    // at once and for ever.
    summaryFailed_ = !summary_;
    refresh();
    if (done->failure)
        runHandler(this, [&done] { std::rethrow_exception(done->failure); });
}

void OverviewWindow::setCursorFrame(std::optional<std::size_t> frame)
{
    plots_->setCursorFrame(frame);
    // A label's new text is told to a screen reader as its new name.
    readout_->setText(frame && summary_ && *frame < summary_->frameSizes.size() ? plots_->frameText(*frame) : QString());
    // The frame under the cursor is the window's value for a screen reader.
    QAccessibleValueChangeEvent changed(this, cursorText());
    QAccessible::updateAccessibility(&changed);
}

std::optional<std::size_t> OverviewWindow::cursorFrame() const
{
    return plots_->cursorFrame();
}

QString OverviewWindow::cursorText() const
{
    const std::optional<std::size_t> cursor = plots_->cursorFrame();
    if (!cursor || !summary_ || *cursor >= summary_->frameSizes.size())
        return {};
    const std::size_t k = *cursor;
    return QString::fromStdString(frameEntryText(k, file_->frameOffsets[k]));
}

void OverviewWindow::keyPressEvent(QKeyEvent *event)
{
    runHandler(this, [&] { respondToKey(event); });
}

void OverviewWindow::respondToKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Save)) {
        saveWithDialog();
        return;
    }
    const std::size_t frames = summary_ ? summary_->frameSizes.size() : 0;
    const std::optional<std::size_t> at = plots_->cursorFrame();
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
    case Qt::Key_0: plots_->showWhole(); return;
    case Qt::Key_Home: plots_->showStart(); return;
    case Qt::Key_End: plots_->showEnd(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void OverviewWindow::saveView(const QString &path)
{
    if (!summary_)
        return;
    // The picture of the SVG: the plots' width, their height and the
    // summary line's, the view shown.
    PlotOptions options;
    options.width = plots_->width();
    options.height = plots_->height() + summaryLine_->height();
    options.fromSeconds = plots_->view().from;
    options.toSeconds = plots_->view().to;
    std::string contents;
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        const PlotModel m = plotModel(*summary_, *file_, options.width, options.height, false,
                                      {options.fromSeconds, options.toSeconds});
        QImage image(options.width, options.height, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const PlotHeader header{QFile::decodeName(file_->fileName.c_str()),
                                shownSummaryLine(*summary_)};
        paintPlot(painter, m, &header);
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        contents = png.toStdString();
    } else {
        contents = plotSvg(*summary_, *file_, file_->fileName, options);
    }
    windowWriter(file_->openedStamp).write(QFile::encodeName(path).toStdString(), contents);
}

QString OverviewWindow::suggestedSaveName() const
{
    if (!file_)
        return {};
    return besideVideo(file_->fileName, QStringLiteral("-overview.svg"));
}

void OverviewWindow::saveWithDialog()
{
    const QString svgs = tr("SVG pictures (*.svg)");
    const QString pngs = tr("PNG pictures (*.png)");
    QFileDialog dialog(this, tr("Save the overview"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({svgs, pngs});
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    // A name typed without an extension gets the chosen format's.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(filter == pngs ? QStringLiteral("png") : QStringLiteral("svg"));
    });
    const QString suggested = suggestedSaveName();
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo(path).suffix().isEmpty())
        path += dialog.selectedNameFilter() == pngs ? QStringLiteral(".png") : QStringLiteral(".svg");
    runHandler(this, [&] { saveView(path); });
}
