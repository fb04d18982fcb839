#include "main_window.h"

#include "announcer.h"
#include "byte_readout.h"
#include "canvas.h"
#include "dump_view.h"
#include "error_box.h"
#include "extract_controller.h"
#include "file_drops.h"
#include "file_opener.h"
#include "file_names.h"
#include "fonts.h"
#include "frame_bytes_controller.h"
#include "frame_list.h"
#include "go_to_controller.h"
#include "header_text.h"
#include "key_router.h"
#include "load_controller.h"
#include "overview_window.h"
#include "playback_controller.h"
#include "status_line.h"
#include "verdict_label.h"
#include "analysis/sound_track.h"
#include "layout/frame_dump.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {

constexpr int ClientSize = 601;
constexpr int BorderWidth = 5;

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      file_(std::make_shared<LoadedFile>())
{
    setWindowTitle(applicationTitle());
    setFont(windowFont());
    setFixedSize(ClientSize + 2 * BorderWidth, ClientSize + 2 * BorderWidth);

    surface_ = new Canvas(QSize(ClientSize, ClientSize), this);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->move(BorderWidth, BorderWidth);

    headerText_ = new HeaderText(surface_);
    headerText_->setObjectName(QStringLiteral("headerText"));
    headerText_->setGeometry(0, 0, 181, 151);

    frameModel_ = new FrameListModel(this);
    frameList_ = new FrameList(frameModel_, surface_);
    frameList_->setObjectName(QStringLiteral("frameList"));
    frameList_->setGeometry(390, 0, 211, 601);

    extractButton_ = new QPushButton(tr("Extract Audio"), surface_);
    extractButton_->setObjectName(QStringLiteral("extractButton"));
    extractButton_->setGeometry(0, 160, 91, 31);
    extractButton_->setFocusPolicy(Qt::NoFocus);
    extractButton_->setAutoDefault(false);
    extractButton_->setFlat(false);
    extraction_ = new ExtractController(extractButton_, this);

    // Play, in the free strip right of the button: a plain button, so that
    // a screen reader reads it as one, with "Play" or "Pause" as its name.
    playButton_ = new QPushButton(tr("Play"), surface_);
    playButton_->setObjectName(QStringLiteral("playButton"));
    playButton_->setGeometry(100, 160, 91, 31);
    playButton_->setFocusPolicy(Qt::NoFocus);
    playButton_->setAutoDefault(false);

    dumpView_ = new DumpView(surface_);
    dumpView_->setObjectName(QStringLiteral("dumpView"));
    dumpView_->setGeometry(DumpLeft, DumpTop, DumpWidth, DumpHeight);
    // The byte under the dump's cursor, in the free row under its 24 rows,
    // while the dump has the focus.
    byteReadout_ = new ByteReadout(surface_);
    byteReadout_->setObjectName(QStringLiteral("byteReadout"));
    byteReadout_->setGeometry(DumpLeft + 2, 585, DumpWidth - 4, 16);
    byteReadout_->hide();
    frameBytes_ = new FrameBytesController(surface_, dumpView_, byteReadout_, this);

    // What check would say of the file, right of its header text.
    verdict_ = new VerdictLabel(surface_);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setGeometry(188, 0, 200, 151);
    verdict_->setAccessibleDescription(tr("What is wrong with the file, as tessivar-cli check says it"));

    // What happened, in the free room right of Play: up to three lines.
    statusLine_ = new StatusLine(surface_);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setGeometry(198, 152, 190, 48);
    statusLine_->setAccessibleDescription(tr("What the window has just done"));
    announcer_ = new Announcer(statusLine_, this);
    connect(frameBytes_, &FrameBytesController::copied, announcer_, &Announcer::tell);
    connect(frameBytes_, &FrameBytesController::written, announcer_, &Announcer::tellWritten);
    connect(extraction_, &ExtractController::written, announcer_, &Announcer::tellWritten);

    // For screen readers: what each control is.
    headerText_->setAccessibleName(tr("File header"));
    headerText_->setAccessibleDescription(tr("The picture width, height and frame count the file announces"));
    frameList_->setAccessibleName(tr("Frames"));
    frameList_->setAccessibleDescription(tr("Each frame with its byte offset; selecting one shows its first bytes"));
    frameList_->setToolTip(tr("Space plays from the selected frame; Ctrl+G goes to a frame; Shift+F10 opens the menu"));
    dumpView_->setAccessibleName(tr("Frame bytes"));
    dumpView_->setAccessibleDescription(
        tr("The selected frame's first 384 bytes in hexadecimal, 16 a line, and where its marker is"));

    // A load's progress and its Cancel button, over the dump's place, which
    // a load leaves empty.
    loads_ = new LoadController(surface_, QRect(DumpLeft, DumpTop, DumpWidth, DumpHeight), frameList_, this);
    connect(loads_, &LoadController::cancelled, this, [this] { announcer_->tell(tr("Cancelled")); });

    setTabOrder(headerText_, frameList_);
    // A drop completes first, so the file manager is never held by a box
    // the load may show.
    connect(new FileDrops(this), &FileDrops::dropped, this, &MainWindow::loadLater);

    connect(new FileOpener(this), &FileOpener::chosen, this, &MainWindow::fileChosen);
    // The list's menu, each item with its key: the overview (Ctrl+I), Go to
    // (Ctrl+G), Play (Space, which the list and the bytes take), and the
    // shown frame's offset (Ctrl+Shift+C), bytes (Ctrl+C) and file (Ctrl+S).
    overview_ = new OverviewWindow(this);
    const auto windowAction = [this](const QString &text, const QKeySequence &keys, std::function<void()> handler) {
        auto *action = new QAction(text, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        frameList_->addAction(action);
        connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { runHandler(this, handler); });
        return action;
    };
    windowAction(tr("Overview"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { showOverview(); });
    goTo_ = new GoToController(frameList_, frameBytes_, announcer_, this);
    windowAction(tr("Go to\u2026"), QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        if (showsAFile())
            goTo_->ask(*file_, this);
    });
    auto *playAction = new QAction(tr("Play") + QLatin1Char('\t') + QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
                                   this);
    frameList_->addAction(playAction);
    playback_ = new PlaybackController(frameList_, playButton_, playAction, this);
    connect(playAction, &QAction::triggered, this, [this] { runHandler(this, [this] { playback_->toggle(); }); });
    QAction *offsetAction = windowAction(tr("Copy Offset"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                         [this] { frameBytes_->copyOffset(); });
    QAction *copyBytes = windowAction(tr("Copy Shown Bytes"), QKeySequence::Copy, [this] { frameBytes_->copyShownBytes(); });
    // Ctrl+C in the list and the bytes only: the header text copies what is
    // selected there.
    removeAction(copyBytes);
    copyBytes->setShortcutContext(Qt::WidgetShortcut);
    dumpView_->addAction(copyBytes);
    frameBytes_->setActions({offsetAction, copyBytes,
                             windowAction(tr("Save Frame Bytes\u2026"), QKeySequence::Save,
                                          [this] { frameBytes_->saveShownFrame(); })});
    frameList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(overview_, &OverviewWindow::frameChosen, this, [this](std::size_t frame) {
        frameList_->selectFrame(frame);
    });

    // Keys reach the router before the focused control, as one route.
    auto *keys = new KeyRouter(this, frameList_, dumpView_, playback_, announcer_);
    for (QObject *watched : {static_cast<QObject *>(this), static_cast<QObject *>(headerText_),
                             static_cast<QObject *>(frameList_), static_cast<QObject *>(dumpView_),
                             static_cast<QObject *>(loads_->cancelButton())})
        keys->watch(watched);

    connect(playButton_, &QPushButton::clicked, this, [this] { runHandler(this, [this] { playback_->toggle(); }); });
    connect(frameList_, &FrameList::selected, this, [this] {
        runHandler(this, [this] {
            showSelectedFrame();
            playback_->frameSelected();
        });
    });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow()
{
    // The children read the loaded file: they go before it does.
    while (!children().isEmpty())
        delete children().constFirst();
}

void MainWindow::loadFile(const std::string &path)
{
    // Whatever comes of it, the window is emptied first.
    setWindowTitle(applicationTitle());
    statusLine_->clearNow();
    headerText_->clear();
    verdict_->clearVerdict();
    frameModel_->showFrames(nullptr);
    extraction_->setFile(nullptr);
    frameBytes_->clear();
    overview_->setFile(nullptr);
    playback_->setTrack(nullptr);
    std::shared_ptr<const LoadedFile> previous = std::exchange(file_, std::make_shared<LoadedFile>());
    frameBytes_->setFile(file_);

    // A path refused calls off the load under way too: the window stays empty.
    loads_->cancel();
    checkWindowPath(path);
    loads_->start(
        path,
        [this](const LoadResult &loaded, std::shared_ptr<LoadedFile> file) {
            runHandler(this, [&] { loadEnded(loaded, std::move(file)); });
        },
        std::move(previous));
}

void MainWindow::loadEnded(const LoadResult &loaded, std::shared_ptr<LoadedFile> file)
{
    if (loaded == LoadOutcome::NotAvf) {
        loads_->tellWhenFree([this] { showPlainMessage(this, tr("invalid file!")); });
        return;
    }
    if (!loaded.accepted()) {
        loads_->tellWhenFree([this, text = QString::fromStdString(loaded.text)] { showErrorBox(this, text); });
        return;
    }
    file_ = std::move(file);
    frameBytes_->setFile(file_);
    // Two windows tell apart by their files in a task bar.
    setWindowTitle(tr("%1 \u2014 %2").arg(titleName(file_->fileName), applicationTitle()));
    headerText_->showHeaderOf(*file_);
    frameModel_->showFrames(file_);
    frameList_->scrollToTop(); // the same file opened again starts at its top too
    extraction_->setFile(file_);
    overview_->setFile(file_);
    playback_->setTrack(std::make_shared<SoundTrack>(file_));
    announcer_->announce(verdict_->showVerdictOf(*file_));
}

void MainWindow::setProgressDelay(int ms)
{
    loads_->setProgressDelay(ms);
}

FileLoader *MainWindow::loader() const
{
    return loads_->loader();
}

const SoundPlayer *MainWindow::player() const
{
    return playback_->player();
}

void MainWindow::showOverview()
{
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A load stops at once; its thread is waited for when the window goes.
    loads_->cancel();
    playback_->stop();
    // The overview goes with the window; the program ends as it did.
    overview_->close();
    QWidget::closeEvent(event);
}

bool MainWindow::showsAFile() const
{
    return !file_->fileName.empty();
}

void MainWindow::showSelectedFrame()
{
    const int k = frameList_->selectedIndex();
    if (k < 0 || static_cast<std::uint32_t>(k) >= file_->framesFound) {
        overview_->setCursorFrame(std::nullopt);
        return; // nothing selected: nothing to read or draw
    }
    overview_->setCursorFrame(static_cast<std::size_t>(k));
    frameBytes_->show(static_cast<std::size_t>(k));
}

void MainWindow::loadLater(const std::string &path)
{
    QMetaObject::invokeMethod(
        this, [this, path] { runHandler(this, [this, &path] { loadFile(path); }); },
        Qt::QueuedConnection);
}

void MainWindow::fileChosen(const QString &path)
{
    loadLater(QFile::encodeName(path).toStdString());
}
