#include "u_demux.h"

#include "canvas.h"
#include "error_box.h"
#include "fonts.h"
#include "frame_list.h"
#include "output/frame_dump.h"
#include "output/wav_file.h"
#include "platform/uri_list.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace {

constexpr int ClientSize = 601;
constexpr int BorderWidth = 5;

// The first local file a drag carries, as the bytes of its path; empty when
// it carries none. Read from the list's own bytes: a name that is not UTF-8
// would not survive a trip through QUrl and QString.
std::string firstDraggedFile(const QMimeData *mime)
{
    if (!mime)
        return {};
    const QByteArray uriList = mime->data(QStringLiteral("text/uri-list"));
    return firstLocalFile(std::string_view(uriList.constData(), static_cast<std::size_t>(uriList.size())));
}

// What the open dialog lists: our videos, "*.avf" in any case, or every file.
QString videoFileFilter()
{
    return QStringLiteral("[AVF-95] videos (*.avf);;All files (*)");
}

// Loading a large file keeps the window from answering; the cursor says why.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

Tdpl::Tdpl(LoadedFile &state, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      state_(state)
{
    setWindowTitle(QStringLiteral("Tessivar"));
    setFont(windowFont());
    setFixedSize(ClientSize + 2 * BorderWidth, ClientSize + 2 * BorderWidth);

    client_ = new Canvas(QSize(ClientSize, ClientSize), this);
    client_->setObjectName(QStringLiteral("client"));
    client_->move(BorderWidth, BorderWidth);

    _info = new QPlainTextEdit(client_);
    _info->setObjectName(QStringLiteral("_info"));
    _info->setGeometry(0, 0, 181, 151);
    _info->setReadOnly(true);
    _info->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    _info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _info->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    _info->setTabChangesFocus(true);

    frames_ = new FrameListModel(state_, this);
    _list = new FrameList(frames_, client_);
    _list->setObjectName(QStringLiteral("_list"));
    _list->setGeometry(390, 0, 211, 601);

    _extract = new QPushButton(QStringLiteral("Extract Audio"), client_);
    _extract->setObjectName(QStringLiteral("_extract"));
    _extract->setGeometry(0, 160, 91, 31);
    _extract->setFocusPolicy(Qt::NoFocus);
    _extract->setAutoDefault(false);
    _extract->setFlat(false);
    _extract->setEnabled(false);

    setTabOrder(_info, _list);
    _info->installEventFilter(this);
    _list->installEventFilter(this);

    // Ctrl+O, whichever control has the focus.
    auto *open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &Tdpl::chooseFile);

    connect(_extract, &QPushButton::clicked, this, [this] { runHandler(this, [this] { _extractClick(); }); });
    connect(_list, &FrameList::selected, this, [this] { runHandler(this, [this] { _listClick(); }); });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

void Tdpl::FormCreate()
{
    setAcceptDrops(true);
}

void Tdpl::DropFile(const std::string &path)
{
    _info->clear();
    frames_->showFrames(0);
    _extract->setEnabled(false);

    LoadOutcome outcome;
    {
        BusyCursor busy;
        checkWindowPath(path);
        outcome = loadFile(state_, path);
    }
    if (outcome == LoadOutcome::Rejected) {
        showPlainMessage(this, QStringLiteral("invalid file!"));
        return;
    }
    for (const std::string &line : headerLines(state_.header))
        _info->appendPlainText(QString::fromStdString(line));
    findFrames();
    _extract->setEnabled(true);
}

void Tdpl::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void Tdpl::_extractClick()
{
    BusyCursor busy;
    extractAudio(state_);
}

void Tdpl::findFrames()
{
    BusyCursor busy;
    scanLoadedFile(state_);
    frames_->showFrames(state_.framesFound);
}

void Tdpl::_listClick()
{
    const int k = _list->selectedIndex();
    if (k < 0 || static_cast<std::uint32_t>(k) >= state_.framesFound)
        return; // nothing selected: nothing to read or draw
    const auto cells = frameDump(state_.fileData.data(), state_.fileData.size(),
                                 state_.frameOffsets[static_cast<std::size_t>(k)]);

    const QColor text = palette().color(QPalette::WindowText);
    const QColor highlight = palette().color(QPalette::Highlight);
    client_->setBrushColor(palette().color(QPalette::Window));
    client_->setTextFont(dumpFont());
    for (const DumpCell &cell : cells) {
        client_->setTextColor(cell.role == DumpCell::Role::Highlight ? highlight : text);
        client_->textOut(cell.x, cell.y, QString::fromLatin1(cell.text.data()));
    }
}

void Tdpl::loadLater(const std::string &path)
{
    QMetaObject::invokeMethod(
        this, [this, path] { runHandler(this, [this, &path] { DropFile(path); }); },
        Qt::QueuedConnection);
}

void Tdpl::chooseFile()
{
    // Qt's own dialog: it matches "*.avf" in any case, where some native
    // dialogs tell case apart.
    const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Open a video"), QString(),
                                                        videoFileFilter(), nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty())
        fileChosen(chosen);
}

void Tdpl::fileChosen(const QString &path)
{
    loadLater(QFile::encodeName(path).toStdString());
}

void Tdpl::dragEnterEvent(QDragEnterEvent *event)
{
    if (!firstDraggedFile(event->mimeData()).empty())
        event->acceptProposedAction();
}

void Tdpl::dragMoveEvent(QDragMoveEvent *event)
{
    if (!firstDraggedFile(event->mimeData()).empty())
        event->acceptProposedAction();
}

void Tdpl::dropEvent(QDropEvent *event)
{
    const std::string path = firstDraggedFile(event->mimeData());
    if (path.empty())
        return;
    event->acceptProposedAction();
    // The drop completes first, so the file manager is never held by a box
    // the load may show.
    loadLater(path);
}

void Tdpl::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event->key());
    QWidget::keyPressEvent(event);
}

bool Tdpl::eventFilter(QObject *watched, QEvent *event)
{
    // Keys reach the window before the focused control; the control still
    // gets them afterwards.
    if (event->type() == QEvent::KeyPress)
        FormKeyDown(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}
