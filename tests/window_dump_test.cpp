// The frame dump below the button: its cells and colours, redrawn for each selection and cleared by each load.
#include "window_fixture.h"

class WindowDumpTest : public WindowFixture {
    Q_OBJECT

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
