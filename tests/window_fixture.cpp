#include "window_fixture.h"

#include "ui/file_loader.h"

#include <cctype>
#include <cstring>

QStringList WindowFixture::listEntries() const
{
    QStringList entries;
    const QAbstractItemModel *model = list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        entries << model->index(row, 0).data().toString();
    return entries;
}

QString WindowFixture::goodFile(const QString &name, std::uint32_t frames)
{
    AvfRecipe recipe;
    recipe.width = 32;
    recipe.height = 20;
    recipe.announcedFrames = recipe.writtenFrames = frames;
    return QString::fromStdString(dir_->write(name.toStdString(), makeAvf(recipe)));
}

QString WindowFixture::twiceAsLongFile()
{
    return QString::fromStdString(dir_->write("twice.avf", oneFrameTwiceAsLong()));
}

void WindowFixture::drop(const QStringList &paths)
{
    QVERIFY(dropFiles(window_.get(), paths));
    settle();
}

void WindowFixture::settle()
{
    // The drop queues the load, the load runs off the window's thread, and
    // its end comes back as an event.
    QApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!window_->loader()->busy(), 60000); // a fail-safe, never a measure
    QApplication::processEvents();
}

void WindowFixture::waitForSummary(OverviewWindow *overview)
{
    QTRY_VERIFY_WITH_TIMEOUT(!overview->summarising(), 60000); // a fail-safe, never a measure
}

void WindowFixture::select(int row)
{
    list()->setCurrentIndex(list()->model()->index(row, 0));
}

QSet<QRgb> WindowFixture::coloursOfCell(const QImage &image, int i)
{
    const QRect cell(i % 16 * 22, 200 + i / 16 * 16, 16, 15);
    QSet<QRgb> colours;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

bool WindowFixture::dumpAreaIsBlank() const
{
    const QImage area = surface().copy(0, 200, 390, 401);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixel(x, y) != colour(QPalette::Window))
                return false;
    return true;
}

void WindowFixture::expectEmptyWindow()
{
    QCOMPARE(info()->toPlainText(), QString());
    QCOMPARE(list()->model()->rowCount(), 0);
    QVERIFY(!extract()->isEnabled());
}

QByteArray WindowFixture::fileUri(const std::string &path)
{
    QByteArray uri = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._", c))
            uri += static_cast<char>(c);
        else
            uri += QByteArray("%") + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
    }
    return uri;
}

QAccessibleInterface *WindowFixture::accessible(const char *name) const
{
    QObject *object = QString(name) == "window" ? static_cast<QObject *>(window_.get())
                                                : window_->findChild<QObject *>(name);
    return QAccessible::queryAccessibleInterface(object);
}

QString WindowFixture::dumpText() const
{
    QAccessibleInterface *dump = accessible("dumpView");
    const QAccessibleTextInterface *text = dump->textInterface();
    return text->text(0, text->characterCount());
}

OverviewWindow *WindowFixture::openOverview()
{
    window_->activateWindow();
    QTest::keyClick(window_.get(), Qt::Key_I, Qt::ControlModifier);
    OverviewWindow *overview = window_->overview();
    if (!overview->isVisible())
        return nullptr;
    waitForSummary(overview);
    return overview;
}

void WindowFixture::init()
{
    boxes_ = std::make_unique<BoxReader>();
    dir_ = std::make_unique<TempDir>();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowFixture::cleanup()
{
    QVERIFY2(boxes_->take().isEmpty(), "a box no test step looked at");
    window_.reset();
    dir_.reset();
}

int runWindowTest(QObject &test, int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("Tessivar"));
    registerWindowFonts();
    installAccessibleViews();
    return QTest::qExec(&test, argc, argv);
}
