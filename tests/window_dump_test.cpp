// The frame dump below the button: its cells and colours, redrawn for each
// selection and cleared by each load; the byte cursor's readout under it, and
// Go to an offset, which puts the cursor on that byte.
#include "window_fixture.h"

#include "ui/dump_view.h"
#include "ui/go_to_dialog.h"
#include "ui/status_line.h"

#include <QLineEdit>
#include <QRadioButton>

class WindowDumpTest : public WindowFixture {
    Q_OBJECT

    QWidget *dump() const { return window_->findChild<QWidget *>("dumpView"); }
    QLabel *readout() const { return window_->findChild<QLabel *>("byteReadout"); }

    // One frame, at 135000, in a file of 140000 bytes. From byte 30 of the
    // frame on: A5 4D 01 80; its last bytes shown, 382 and 383: 7F FF.
    QString knownBytesFile()
    {
        auto bytes = avfBytes(1, 1, 1, 140000);
        putMarker(bytes, 135005);
        for (const auto &[at, value] : std::vector<std::pair<std::size_t, std::uint8_t>>{
                 {30, 0xA5}, {31, 0x4D}, {32, 0x01}, {33, 0x80}, {382, 0x7F}, {383, 0xFF}})
            bytes[135000 + at] = value;
        return QString::fromStdString(dir_->write("bytes.avf", bytes));
    }

    // Ctrl+G from the list: typed, as a file offset, and OK.
    void goToOffset(const QString &typed)
    {
        window_->activateWindow();
        list()->setFocus();
        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<GoToDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->offsetChoice()->setChecked(true);
            dialog->field()->setText(typed);
            dialog->accept();
            answered = true;
        });
        QTest::keyClick(list(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(answered);
        // The window is active again, as a window manager makes it once the
        // dialog is gone; the offscreen platform leaves that to the test.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:
    void selectingAFrameDrawsItsDump()
    {
        drop({goodFile("clip.avf", 3)});
        select(1);
        const QImage dump = surface();
        QVERIFY(coloursOfCell(dump, 5).contains(colour(QPalette::Highlight)));
        QVERIFY(coloursOfCell(dump, 28).contains(colour(QPalette::Highlight)));
        QVERIFY(!coloursOfCell(dump, 4).contains(colour(QPalette::Highlight)));
        QVERIFY(!coloursOfCell(dump, 29).contains(colour(QPalette::Highlight)));
        QVERIFY(coloursOfCell(dump, 4).contains(colour(QPalette::WindowText)));
        QVERIFY(coloursOfCell(dump, 383).contains(colour(QPalette::WindowText)));

        // Painting shows what was drawn.
        QCOMPARE(window_->findChild<Canvas *>("surface")->grab().toImage().copy(0, 200, 352, 384)
                     .convertToFormat(dump.format()),
                 dump.copy(0, 200, 352, 384));
    }

    void startingALoadClearsTheDump_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::newRow("another good file") << "other.avf" << "";
        QTest::newRow("a refused file") << "notes.txt" << "invalid file!";
        QTest::newRow("a missing file") << "missing.avf" << "File not found.";
    }

    void startingALoadClearsTheDump()
    {
        QFETCH(QString, name);
        QFETCH(QString, box);
        goodFile("other.avf", 2);
        dir_->write("notes.txt", "[AVF-96] not a video");
        drop({goodFile("clip.avf", 3)});
        select(1);
        QVERIFY(!dumpAreaIsBlank());
        // The old frame's bytes are not the new file's: they go at once.
        drop({QString::fromStdString(dir_->file(name.toStdString()))});
        QVERIFY(dumpAreaIsBlank());
        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.isEmpty() ? QString() : seen.first().text, box);
        // A new selection still draws in place.
        drop({goodFile("clip.avf", 3)});
        select(2);
        QVERIFY(!dumpAreaIsBlank());
    }

    void arrowKeysRedrawForEachFrame()
    {
        drop({goodFile("clip.avf", 3)});
        select(0);
        list()->setFocus();
        // Byte 0 of each generated frame is its number.
        QVector<QImage> firstCells{surface().copy(0, 200, 16, 15)};
        for (int step = 0; step < 2; ++step) {
            QTest::keyClick(list(), Qt::Key_Down);
            firstCells.append(surface().copy(0, 200, 16, 15));
        }
        QVERIFY(firstCells[0] != firstCells[1]);
        QVERIFY(firstCells[1] != firstCells[2]);
        QTest::keyClick(list(), Qt::Key_Up);
        QCOMPARE(surface().copy(0, 200, 16, 15), firstCells[1]);
    }

    void aShortFrameLeavesNoOldBytesBehind()
    {
        drop({goodFile("clip.avf", 1)});
        select(0);
        QVERIFY(coloursOfCell(surface(), 100).contains(colour(QPalette::WindowText)));

        // Frame 0 of this file starts 69 bytes before its end.
        auto bytes = avfBytes(1, 1, 1, 300);
        putMarker(bytes, 300 - 64);
        drop({QString::fromStdString(dir_->write("short.avf", bytes))});
        select(0);
        QVERIFY(coloursOfCell(surface(), 68).contains(colour(QPalette::WindowText)));
        QCOMPARE(coloursOfCell(surface(), 69), QSet<QRgb>{colour(QPalette::Window)});
        QCOMPARE(coloursOfCell(surface(), 383), QSet<QRgb>{colour(QPalette::Window)});
    }

    void goToAnOffsetPutsTheByteCursorOnIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cursor"); // -1: the byte is not shown
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("said");
        QTest::newRow("decimal") << "135030" << 30 << "byte 135030 (0x20F76), frame 0 + 30: 0xA5 = 165, signed -91" << "";
        QTest::newRow("hex") << "0x20f76" << 30 << "byte 135030 (0x20F76), frame 0 + 30: 0xA5 = 165, signed -91" << "";
        QTest::newRow("the frame's first byte") << "135000" << 0 << "byte 135000 (0x20F58), frame 0 + 0: 0x00 = 0, signed 0" << "";
        QTest::newRow("the last shown") << "135383" << 383 << "byte 135383 (0x210D7), frame 0 + 383: 0xFF = 255, signed -1" << "";
        QTest::newRow("past those shown") << "135400" << -1 << ""
                                         << "Go to: byte 135400 is 400 bytes into frame 0, past the 384 shown";
    }

    void goToAnOffsetPutsTheByteCursorOnIt()
    {
        QFETCH(QString, typed);
        QFETCH(int, cursor);
        QFETCH(QString, told);
        QFETCH(QString, said);
        drop({knownBytesFile()});
        goToOffset(typed);
        QCOMPARE(list()->currentIndex().row(), 0);
        auto *view = window_->findChild<DumpView *>("dumpView");
        if (cursor >= 0) {
            // The bytes have the keys, the cursor on that byte, and the
            // readout tells of it.
            QCOMPARE(QApplication::focusWidget(), dump());
            QCOMPARE(view->cursorByte(), cursor);
            QVERIFY(readout()->isVisible());
            QCOMPARE(readout()->text(), told);
        } else {
            // The list keeps the keys; the line says where the byte is.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list()));
            QVERIFY(!readout()->isVisible());
        }
        QCOMPARE(window_->statusLine()->text(), said);
        if (said.isEmpty())
            return;
        QCOMPARE(accessible("notice")->text(QAccessible::Name), said);
        // The next Go to finds a byte shown: the line no longer says where
        // the last one was.
        goToOffset("135030");
        QCOMPARE(window_->statusLine()->text(), QString());
        // What the line says of anything else keeps its time.
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(window_->statusLine()->text(), QString("Written bytes.wav"));
        goToOffset("135030");
        QCOMPARE(window_->statusLine()->text(), QString("Written bytes.wav"));
    }

    void goToOpensForEveryFileShownAndForNoEmptyWindow()
    {
        const auto dialogOpens = [&] {
            window_->activateWindow();
            list()->setFocus();
            bool opened = false;
            QTimer::singleShot(0, this, [&] {
                if (auto *dialog = qobject_cast<GoToDialog *>(QApplication::activeModalWidget())) {
                    opened = true;
                    dialog->reject();
                }
            });
            QTest::keyClick(list(), Qt::Key_G, Qt::ControlModifier);
            QCoreApplication::processEvents();
            return opened;
        };
        // Nothing to go to in an empty window.
        QVERIFY(!dialogOpens());
        // A file with no frame still has bytes to ask about.
        drop({QString::fromStdString(dir_->write("short.avf", avfBytes(1, 1, 0, 1000)))});
        QVERIFY(dialogOpens());
    }

    void theReadoutFollowsTheCursorWhileTheBytesHaveTheKeys()
    {
        drop({knownBytesFile()});
        window_->activateWindow();
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Down);
        QVERIFY(!readout()->isVisible());
        QTest::keyClick(list(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), dump());
        // Under the 24 rows of the dump (they end at y 583), left of the list.
        QVERIFY(readout()->isVisible());
        QVERIFY(QRect(0, 584, 390, 17).contains(readout()->geometry()));
        QCOMPARE(readout()->text(), QString("byte 135000 (0x20F58), frame 0 + 0: 0x00 = 0, signed 0"));

        // Down a row: byte 16, of the marker; then on to byte 30.
        QTest::keyClick(dump(), Qt::Key_Down);
        QCOMPARE(readout()->text(), QString("byte 135016 (0x20F68), frame 0 + 16: 0x3F = 63, signed 63"));
        for (int i = 16; i < 30; ++i)
            QTest::keyClick(dump(), Qt::Key_Right);
        // The wider values from there in its tool tip, and for a screen reader.
        const QString whole = "byte 135030 (0x20F76), offset 30 in frame 0: 0xA5 = 165, signed -91; little-endian from "
                              "here: 16-bit 0x4DA5 = 19877, 32-bit 0x80014DA5 = 2147569061";
        QCOMPARE(readout()->toolTip(), whole);
        QCOMPARE(accessible("byteReadout")->text(QAccessible::Name), whole);
        // At the end of the bytes shown, what would run past them is not made up.
        QTest::keyClick(dump(), Qt::Key_End);
        QTest::keyClick(dump(), Qt::Key_Left);
        QCOMPARE(readout()->toolTip(), QString("byte 135382 (0x210D6), offset 382 in frame 0: 0x7F = 127, signed 127; "
                                               "little-endian from here: 16-bit 0xFF7F = 65407, 32-bit: runs past the "
                                               "bytes shown"));
        QTest::keyClick(dump(), Qt::Key_Right);
        QVERIFY(readout()->toolTip().endsWith("16-bit: runs past the bytes shown, 32-bit: runs past the bytes shown"));

        // The keys back to the list: the readout goes.
        QTest::keyClick(dump(), Qt::Key_F6);
        QVERIFY(!readout()->isVisible());
    }

    void backspaceInAnEmptyListDrawsNothing()
    {
        const QImage before = surface();
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Backspace);
        QCOMPARE(surface(), before);
    }
};

TESSIVAR_WINDOW_TEST_MAIN(WindowDumpTest)

#include "window_dump_test.moc"
