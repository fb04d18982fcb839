// Long work in the window: a load runs off the window's thread, which goes
// on painting and answering; its progress shows over the dump's place, and
// Cancel, a new drop or closing the window stop it. The reader is held
// between chunks by a latch, so every step is a state, never a time.
#include "chunk_latch.h"
#include "window_fixture.h"

#include "ui/file_loader.h"
#include "ui/status_line.h"

#include <QProgressBar>

#include <fstream>

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class WindowProgressTest : public WindowFixture {
    Q_OBJECT

    ChunkLatch *latch_ = nullptr;

    QProgressBar *bar() const { return window_->findChild<QProgressBar *>("loadProgress"); }
    QPushButton *cancel() const { return window_->findChild<QPushButton *>("cancelButton"); }

    // Loads hold after each chunk of 4 KiB, and show their progress at once.
    void holdLoads()
    {
        latch_ = new ChunkLatch;
        LoadTuning tuning;
        tuning.chunkBytes = 4096;
        tuning.ranges = 1;
        window_->loader()->setTuning(tuning);
        window_->loader()->setAfterChunk([latch = latch_] { latch->hold(); });
        window_->setProgressDelay(0);
    }

    // Drops a file and lets the window take it up, its reader held after
    // its first chunk.
    void dropAndHold(const QString &path, int arrivalsBefore = 0)
    {
        QVERIFY(dropFiles(window_.get(), {path}));
        QApplication::processEvents();
        QVERIFY(latch_->waitForArrivals(arrivalsBefore + 1));
        QApplication::processEvents();
        QVERIFY(window_->loader()->busy());
    }

private slots:
    void cleanup()
    {
        if (latch_)
            latch_->open();
        WindowFixture::cleanup(); // waits for the reader, which the latch lets go
        delete latch_;
        latch_ = nullptr;
    }

    void theWindowPaintsAndAnswersWhileTheProgressRises()
    {
        holdLoads();
        dropAndHold(goodFile("clip.avf", 3));
        // The window paints while its file is read.
        PaintCounter painted;
        window_->findChild<Canvas *>("surface")->installEventFilter(&painted);
        window_->update();
        QApplication::processEvents();
        QVERIFY(painted.paints > 0);

        // Over the dump's place: a bar of the bytes read, and Cancel with
        // the keys; both for a screen reader too.
        QVERIFY(bar()->isVisible());
        QVERIFY(cancel()->isVisible());
        QVERIFY(QRect(0, 200, 390, 385).contains(bar()->geometry()));
        QVERIFY(QRect(0, 200, 390, 385).contains(cancel()->geometry()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cancel()));
        QAccessibleInterface *barForReaders = QAccessible::queryAccessibleInterface(bar());
        QCOMPARE(barForReaders->role(), QAccessible::ProgressBar);
        QCOMPARE(barForReaders->text(QAccessible::Name), QString("Loading"));
        QCOMPARE(QAccessible::queryAccessibleInterface(cancel())->text(QAccessible::Name), QString("Cancel"));
        // The bar asks the loader from time to time: its share of the file
        // in thousandths, one chunk of 4 KiB read.
        QTRY_COMPARE(bar()->maximum(), 1000);
        const int first = bar()->value();
        QCOMPARE(first, int(4096 * 1000 / readBytes(dir_->file("clip.avf")).size()));
        QCOMPARE(barForReaders->valueInterface()->currentValue().toInt(), first);

        latch_->letThrough(8);
        QVERIFY(latch_->waitForArrivals(9));
        QTRY_VERIFY(bar()->value() > first);

        // Let go, the load ends as ever: its lines, its list, no bar.
        latch_->open();
        settle();
        QCOMPARE(info()->toPlainText(), QString("width: 32\nheight: 20\nframes: 3"));
        QCOMPARE(listEntries().size(), 3);
        QVERIFY(!bar()->isVisible());
        QVERIFY(!cancel()->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list()));
    }

    void cancelStopsWithinAChunkAndLeavesAnEmptyWindow()
    {
        holdLoads();
        dropAndHold(goodFile("clip.avf", 3));
        QTest::keyClick(cancel(), Qt::Key_Space);
        QVERIFY(!window_->loader()->busy());
        const int atCancel = latch_->arrivals();
        latch_->open();
        window_->loader()->setAfterChunk({});
        settle();
        // The reader stopped at the chunk it was holding: one more at most.
        QVERIFY(latch_->arrivals() <= atCancel + 1);
        expectEmptyWindow();
        QVERIFY(!bar()->isVisible());
        QVERIFY(boxes_->take().isEmpty());
        // No box, but a line that says what became of the load.
        QCOMPARE(window_->statusLine()->text(), QString("Cancelled"));
        QCOMPARE(accessible("notice")->text(QAccessible::Name), QString("Cancelled"));
        QCOMPARE(window_->windowTitle(), QString("Tessivar"));
    }

    void aSecondDropReplacesALoadUnderWay()
    {
        holdLoads();
        dropAndHold(goodFile("first.avf", 3));
        dropAndHold(goodFile("second.avf", 2), latch_->arrivals());
        latch_->open();
        settle();
        QCOMPARE(listEntries().size(), 2);
        QVERIFY(QString::fromStdString(window_->loadedFile().fileName).endsWith("/second.avf"));
        QVERIFY(boxes_->take().isEmpty());
        // The first was called off by the user's new choice, not cancelled.
        QCOMPARE(window_->statusLine()->text(), QString());
        QCOMPARE(window_->windowTitle(), QString::fromUtf8("second.avf \u2014 Tessivar"));
    }

    void aFileChangedWhileItIsReadIsRefused()
    {
        holdLoads();
        const QString path = goodFile("clip.avf", 3);
        dropAndHold(path);
        // Grown while its reader is held: the load reads the size it
        // opened, and refuses what it read.
        {
            std::ofstream more(path.toStdString(), std::ios::binary | std::ios::app);
            more << "more bytes";
        }
        latch_->open();
        settle();
        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QString("File changed while it was read."));
        QCOMPARE(seen.first().icon, QMessageBox::Critical);
        expectEmptyWindow();
    }

    void aRefusedDropCallsOffTheLoadUnderWay()
    {
        holdLoads();
        dropAndHold(goodFile("clip.avf", 3));
        QVERIFY(dropFiles(window_.get(), {QString::fromStdString(dir_->path() + "/" + std::string(300, 'n'))}));
        settle();
        latch_->open();
        settle();
        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QString("Path too long: at most 255 bytes."));
        expectEmptyWindow();
        QVERIFY(!window_->loader()->busy());
    }

    void closingDuringALoadEndsTheWindowAndItsReader()
    {
        holdLoads();
        dropAndHold(goodFile("clip.avf", 3));
        // Escape closes at once, the reader still held: no window is left
        // to keep the program's event loop going.
        QTest::keyClick(cancel(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        QVERIFY(QApplication::quitOnLastWindowClosed());
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!widget->isVisible() || widget->parentWidget());
        QVERIFY(!window_->loader()->busy());
        // The reader ends within a chunk and its thread is waited for.
        const int atClose = latch_->arrivals();
        latch_->open();
        window_.reset();
        QVERIFY(latch_->arrivals() <= atClose + 1);
    }
};

TESSIVAR_WINDOW_TEST_MAIN(WindowProgressTest)

#include "window_progress_test.moc"
