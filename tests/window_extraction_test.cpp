// "Extract Audio": the WAV file beside the video, written whole or not at all, and its refusals.
#include "window_fixture.h"

#include <sys/resource.h>

#include <csignal>

class WindowExtractionTest : public WindowFixture {
    Q_OBJECT

private slots:
    void extractWritesTheSoundBesideTheFile()
    {
        const QString video = goodFile("clip.avf", 2);
        drop({video});
        QTest::mouseClick(extract(), Qt::LeftButton);
        QCOMPARE(readBytes(dir_->file("clip.wav")).size(), std::size_t(44 + 132300 + 2 * 1470));
        QVERIFY(extract()->isEnabled());
        QVERIFY(boxes_->take().isEmpty());
    }

    void withNoSoundOutputPlayIsOffAndEverythingElseWorks()
    {
        // These tests reach no sound server (PULSE_SERVER names none).
        QPushButton *play = window_->findChild<QPushButton *>("playButton");
        QCOMPARE(play->text(), QString("Play"));
        QCOMPARE(play->geometry(), QRect(100, 160, 91, 31));
        drop({goodFile("clip.avf", 2)});
        QVERIFY(!play->isEnabled());
        QCOMPARE(play->toolTip(), QString("No sound output"));
        QAccessibleInterface *forReaders = QAccessible::queryAccessibleInterface(play);
        QCOMPARE(forReaders->role(), QAccessible::Button);
        QCOMPARE(forReaders->text(QAccessible::Name), QString("Play"));
        QCOMPARE(forReaders->text(QAccessible::Description), QString("No sound output"));
        // Space in the list is then what it always was.
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Space);
        QVERIFY(extract()->isEnabled());
        QTest::mouseClick(extract(), Qt::LeftButton);
        QCOMPARE(readBytes(dir_->file("clip.wav")).size(), std::size_t(44 + 132300 + 2 * 1470));
    }

    void aFailedExtractionKeepsTheGoodSoundFile()
    {
        // A file size limit stops the write part way, as a full disk would.
        // The program ignores the signal such a limit sends; so does the test.
        drop({goodFile("g.avf", 2)});
        const std::vector<std::uint8_t> good(5000, 0x80);
        dir_->write("g.wav", good);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const rlimit limit{100 * 1024, saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QTest::mouseClick(extract(), Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);

        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QString("Disk full."));
        QCOMPARE(seen.first().icon, QMessageBox::Critical);
        QVERIFY(extract()->isEnabled());
        QCOMPARE(readBytes(dir_->file("g.wav")), good);
        QCOMPARE(QDir(QString::fromStdString(dir_->path())).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"g.avf", "g.wav"}));

        // Without the limit the next press writes the whole file.
        QTest::mouseClick(extract(), Qt::LeftButton);
        QCOMPARE(readBytes(dir_->file("g.wav")).size(), std::size_t(44 + 132300 + 2 * 1470));
    }

    void extractRefusalIsShownAndTheButtonStays_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("text");
        QTest::newRow("the video itself") << "song.wav" << "song.wav"
                                          << "Not written: the sound file would replace the video file itself.";
        QTest::newRow("another video where the sound goes")
            << "clip.avf" << "clip.wav" << "%1/clip.wav is an [AVF-95] video; not replaced.";
    }

    void extractRefusalIsShownAndTheButtonStays()
    {
        QFETCH(QString, video);
        QFETCH(QString, kept);
        QFETCH(QString, text);
        goodFile("clip.wav", 1);
        drop({goodFile(video, 2)});
        const auto before = readBytes(dir_->file(kept.toStdString()));
        QTest::mouseClick(extract(), Qt::LeftButton);
        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().caption, QString("Tessivar"));
        QCOMPARE(seen.first().text, text.arg(QString::fromStdString(dir_->path())));
        QCOMPARE(seen.first().icon, QMessageBox::Critical);
        QCOMPARE(readBytes(dir_->file(kept.toStdString())), before);
        QVERIFY(extract()->isEnabled());
    }
};

TESSIVAR_WINDOW_TEST_MAIN(WindowExtractionTest)

#include "window_extraction_test.moc"
