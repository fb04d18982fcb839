#include "load_controller.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

LoadController::LoadController(QWidget *place, const QRect &where, QWidget *keysAfter, QObject *parent)
    : QObject(parent), loader_(new FileLoader(this)), keysAfter_(keysAfter)
{
    progress_ = new QProgressBar(place);
    progress_->setObjectName(QStringLiteral("loadProgress"));
    progress_->setGeometry(where.left(), where.top(), where.width(), 20);
    progress_->setAccessibleName(tr("Loading"));
    progress_->setAccessibleDescription(tr("How much of the file is read"));
    progress_->hide();
    cancelButton_ = new QPushButton(tr("Cancel"), place);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setGeometry(where.left(), where.top() + 28, 91, 31);
    cancelButton_->setAutoDefault(true); // Enter presses it, as Space does
    cancelButton_->setAccessibleDescription(tr("Stops reading the file"));
    cancelButton_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        cancel();
        emit cancelled();
    });

    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(300);
    connect(progressDelay_, &QTimer::timeout, this, &LoadController::showProgress);
    progressTick_ = new QTimer(this);
    progressTick_->setInterval(50);
    connect(progressTick_, &QTimer::timeout, this, &LoadController::updateProgress);
    boxWhenFree_ = new QTimer(this);
    boxWhenFree_->setInterval(100);
    connect(boxWhenFree_, &QTimer::timeout, this, &LoadController::tellWaiting);
}

void LoadController::start(const std::string &path, FileLoader::Finished ended,
                           std::shared_ptr<const LoadedFile> previous)
{
    hideProgress();
    loader_->start(
        path,
        [this, ended = std::move(ended)](const LoadResult &result, std::shared_ptr<LoadedFile> file) {
            hideProgress();
            ended(result, std::move(file));
        },
        std::move(previous));
    progressDelay_->start();
}

void LoadController::cancel()
{
    loader_->cancel();
    hideProgress();
}

void LoadController::setProgressDelay(int ms)
{
    progressDelay_->setInterval(ms);
}

void LoadController::showProgress()
{
    if (!loader_->busy())
        return;
    updateProgress();
    progressTick_->start();
    progress_->show();
    cancelButton_->show();
    // While it is shown, Cancel has the keys: Space or Enter press it.
    cancelButton_->setFocus(Qt::OtherFocusReason);
}

void LoadController::updateProgress()
{
    const std::uint64_t size = loader_->fileSize();
    if (size == 0) {
        progress_->setRange(0, 0); // its size is not known yet
        return;
    }
    // In thousandths of the file: a value that changes a thousand times at
    // most, each a repaint.
    progress_->setRange(0, 1000);
    progress_->setValue(static_cast<int>(std::min(loader_->bytesRead(), size) * 1000 / size));
}

void LoadController::hideProgress()
{
    progressDelay_->stop();
    progressTick_->stop();
    const bool hadKeys = cancelButton_->hasFocus();
    progress_->hide();
    cancelButton_->hide();
    if (hadKeys)
        keysAfter_->setFocus(Qt::OtherFocusReason);
}

void LoadController::tellWhenFree(std::function<void()> box)
{
    waitingBoxes_.push_back(std::move(box));
    tellWaiting();
}

void LoadController::tellWaiting()
{
    if (QApplication::activeModalWidget()) {
        boxWhenFree_->start();
        return;
    }
    boxWhenFree_->stop();
    const std::vector<std::function<void()>> boxes = std::exchange(waitingBoxes_, {});
    for (const auto &box : boxes)
        box();
}
