/*
 * Drives a real main window the way a user would, by drops, key presses and clicks, and then
 * checks what can be observed: control contents, pixels, text for screen readers, message boxes
 * and files on disk. Before a test runs, a fresh box reader, temporary folder and window are made;
 * helpers write generated videos into that folder, and a drop followed by a turn of the event loop
 * brings them into the window. Tests therefore share no state and may run alone. A test that
 * provokes a message box has to take it from the reader, since the teardown fails on a box left
 * over. The entry point builds the application, fonts and accessible views once for the whole run.
 */
#include "avf_bytes.h"
#include "avf_synth.h"
#include "temp_dir.h"
#include "window_driver.h"

#include "command_line.h"
#include "ui/canvas.h"
#include "ui/accessible_views.h"
#include "ui/fonts.h"
#include "ui/frame_list.h"
#include "ui/overview_window.h"
#include "output/plot_model.h"
#include "ui/main_window.h"
#include "video/loaded_file.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QXmlStreamReader>
#include <QAccessible>
#include <QFileDialog>
#include <QApplication>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <sys/resource.h>

#include <cctype>
#include <map>
#include <optional>
#include <csignal>
#include <cstring>
#include <memory>

// Qt Test calls init before and cleanup after a test function, and again for each row where a
// function of the same name ending in _data supplies rows. The fixture pointers are thus valid
// inside a test but must not be used before init has run.
class WindowTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window, so that even when the members are destroyed by the class itself
    // the window goes first and the folder with its loaded file after it.
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<MainWindow> window_;
    // Reads and dismisses every box, so that none can hold up the run.
    std::unique_ptr<BoxReader> boxes_;

    // Controls are looked up by object name each time, since the window is made anew for each test
    // and a kept pointer would dangle. A renamed object would give null here.
    QPlainTextEdit *info() const { return window_->findChild<QPlainTextEdit *>("headerText"); }
    QListView *list() const { return window_->findChild<QListView *>("frameList"); }
    QPushButton *extract() const { return window_->findChild<QPushButton *>("extractButton"); }

    // Reads the rows through the model rather than the view, so rows scrolled out of sight count
    // too.
    QStringList listEntries() const
    {
        QStringList entries;
        const QAbstractItemModel *model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            entries << model->index(row, 0).data().toString();
        return entries;
    }

    // Writes a 32 by 20 video of the given number of frames and returns its path; nothing is
    // loaded until that path is dropped. The same name written again within a test names the same
    // file in the folder.
    QString goodFile(const QString &name, std::uint32_t frames = 3)
    {
        AvfRecipe recipe;
        recipe.width = 32;
        recipe.height = 20;
        // Announced and written counts are kept equal, so the count in the header and the rows of
        // the list agree.
        recipe.announcedFrames = recipe.writtenFrames = frames;
        return QString::fromStdString(dir_->write(name.toStdString(), makeAvf(recipe)));
    }

    // Drops paths and lets the load that the drop queues run to its end.
    void drop(const QStringList &paths)
    {
        // A failed check in a helper marks the test as failed but returns only from the helper, so
        // the calling test goes on with its next line.
        QVERIFY(dropFiles(window_.get(), paths));
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // The image the canvas holds, not a screenshot. The reference follows later drawing; a caller
    // that wants a before and after has to copy it into a QImage of its own.
    const QImage &surface() const { return window_->findChild<Canvas *>("surface")->image(); }

    // The colours of dump cell i: its two characters in the dump font.
    static QSet<QRgb> coloursOfCell(const QImage &image, int i)
    {
        // Cells lie 22 pixels apart across and 16 down, 16 to a row. Cell 28 is column 12 of row
        // 1, so its rectangle starts at x 264, y 216. Only 16 by 15 pixels are read, which leaves
        // out the gap to the next cell and keeps a neighbour's colour from being counted.
        const QRect cell(i % 16 * 22, 200 + i / 16 * 16, 16, 15);
        QSet<QRgb> colours;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                colours.insert(image.pixel(x, y));
        return colours;
    }

    // Expected colours come from the window's own palette, so the pixel checks hold under whatever
    // theme the run uses.
    QRgb colour(QPalette::ColorRole role) const { return window_->palette().color(role).rgb(); }

    // Sets the current row through the view, which updates the selection as a user's choice would
    // and so sets off the drawing of the dump.
    void select(int row)
    {
        list()->setCurrentIndex(list()->model()->index(row, 0));
    }

    // The path as a file manager puts it into a URI list: every byte but
    // letters, digits, '/', '-', '.' and '_' percent-encoded.
    static QByteArray fileUri(const std::string &path)
    {
        QByteArray uri = "file://";
        // The bytes are taken as unsigned because isalnum is undefined for negative values, and a
        // signed 0xE9 would print as a negative number instead of E9.
        for (unsigned char c : path) {
            if (std::isalnum(c) || std::strchr("/-._", c))
                uri += static_cast<char>(c);
            else
                uri += QByteArray("%") + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        }
        return uri;
    }

    // Nothing drawn in the dump's place below the button.
    bool dumpAreaIsBlank() const
    {
        // The strip runs from y 200 to the surface's last row, 600, and stops at x 390 where the
        // list begins. It is wider than the 352 pixels of 16 cells, so stray drawing beside the
        // dump is caught as well.
        const QImage area = surface().copy(0, 200, 390, 401);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (area.pixel(x, y) != colour(QPalette::Window))
                    return false;
        return true;
    }

    // Covers the controls only. Tests that care about the dump check its pixels separately with
    // dumpAreaIsBlank.
    void expectEmptyWindow()
    {
        QCOMPARE(info()->toPlainText(), QString());
        QCOMPARE(list()->model()->rowCount(), 0);
        QVERIFY(!extract()->isEnabled());
    }

private slots:
    void init()
    {
        boxes_ = std::make_unique<BoxReader>();
        dir_ = std::make_unique<TempDir>();
        window_ = std::make_unique<MainWindow>();
        window_->show();
        // Waits until the window system has shown the window; before that, focus, geometry and
        // painting could not be relied on.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup()
    {
        // Taking the boxes also empties the reader, so a test that took its expected boxes passes
        // here, and an unexpected error box fails the test even if nothing else noticed it.
        QVERIFY2(boxes_->take().isEmpty(), "a box no test step looked at");
        // The window goes before the folder, so the files it has loaded are still there while it
        // shuts down.
        window_.reset();
        dir_.reset();
    }

    void controlsStartEmptyAtTheirPlaces()
    {
        QCOMPARE(window_->windowTitle(), QString("Tessivar"));
        QCOMPARE(window_->size(), QSize(611, 611));
        // Equal smallest and largest sizes are what make the window fixed in size.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));

        QWidget *client = window_->findChild<QWidget *>("surface");
        // A margin of 5 on both sides of 601 gives the window's 611. Inside, the list's 390 plus
        // 211 reaches the same 601, so it ends flush with the surface.
        QCOMPARE(client->geometry(), QRect(5, 5, 601, 601));
        QCOMPARE(info()->geometry(), QRect(0, 0, 181, 151));
        QCOMPARE(extract()->geometry(), QRect(0, 160, 91, 31));
        QCOMPARE(list()->geometry(), QRect(390, 0, 211, 601));

        QVERIFY(info()->isReadOnly());
        QCOMPARE(info()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(info()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(info()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(extract()->text(), QString("Extract Audio"));
        QCOMPARE(extract()->focusPolicy(), Qt::NoFocus);
        QVERIFY(!extract()->isFlat());
        QCOMPARE(list()->selectionMode(), QAbstractItemView::SingleSelection);
        // The text box comes first in tab order, the list second; the button never takes focus.
        window_->activateWindow();
        // Focus starts in the text box, and one Tab must land on the list: that shows both the
        // order and that the button between them is passed over.
        info()->setFocus();
        QTest::keyClick(info(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list()));
        QCOMPARE(window_->font().pixelSize(), 13);
        expectEmptyWindow();
    }

    void goodFileShowsHeaderAndFrames()
    {
        drop({goodFile("clip.avf")});
        QCOMPARE(info()->toPlainText(), QString("width: 32\nheight: 20\nframes: 3"));
        // The offsets are where the frames start in the file. They lie 2139 bytes apart, and other
        // tests use 134720, the start of frame 1, to find its bytes.
        QCOMPARE(listEntries(), QStringList({"frame 0 @ 132581", "frame 1 @ 134720", "frame 2 @ 136859"}));
        QVERIFY(extract()->isEnabled());
        QCOMPARE(list()->sizeHintForRow(0), 16);
        QVERIFY(boxes_->take().isEmpty());
    }

    void rejectedFileAfterGoodOneEmptiesTheWindow()
    {
        drop({goodFile("clip.avf")});
        // Empties the reader first, so that the count below is of boxes from the rejected file
        // alone.
        boxes_->take();
        // The text begins with a near miss of the real signature, so the refusal comes from
        // reading the contents and not from the .txt ending alone.
        drop({QString::fromStdString(dir_->write("notes.txt", "[AVF-96] not a video"))});
        expectEmptyWindow();
        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        const SeenBox box = seen.first();
        QCOMPARE(box.caption.trimmed(), QString());
        QCOMPARE(box.text, QString("invalid file!"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        // A good file after the rejected one is shown again in full.
        drop({goodFile("other.avf", 2)});
        QCOMPARE(listEntries().size(), 2);
        QVERIFY(extract()->isEnabled());
    }

    // The path is relative to the temporary folder. An empty one gives the folder itself, which
    // exists but cannot be read as a file.
    void errorsAreShownOnceInTheErrorBox_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing file") << "missing.avf" << "File not found.";
        QTest::newRow("missing folder") << "gone/missing.avf" << "Invalid filename.";
        QTest::newRow("a folder") << "" << "File access denied.";
        QTest::newRow("count too large") << "huge-count.avf" << "Range check error.";
    }

    void errorsAreShownOnceInTheErrorBox()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        // A file of 300 bytes that announces 4294967295 frames, the largest unsigned 32-bit value.
        // It is written for all rows but dropped only in the last one.
        dir_->write("huge-count.avf", avfBytes(1, 1, 4294967295u, 300));
        // A good file is loaded first, so that the empty window at the end shows the old contents
        // were cleared and not merely never filled.
        drop({goodFile("clip.avf")});

        boxes_->take();
        drop({QString::fromStdString(dir_->file(path.toStdString()))});
        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        const SeenBox box = seen.first();
        QCOMPARE(box.caption, QString("Tessivar"));
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        expectEmptyWindow();

        // The program goes on and takes the next drop.
        drop({goodFile("again.avf")});
        QVERIFY(extract()->isEnabled());
    }

    void onlyTheFirstOfSeveralFilesIsLoaded()
    {
        drop({goodFile("one.avf", 1), goodFile("two.avf", 2), goodFile("three.avf", 3)});
        QCOMPARE(listEntries().size(), 1);
        QVERIFY(QString::fromStdString(window_->loadedFile().fileName).endsWith("/one.avf"));
        QVERIFY(boxes_->take().isEmpty());
    }

    void dragWithoutLocalFilesIsRefused()
    {
        // The drop helper returns false when the window does not accept the drag. The event loop
        // still runs once afterwards, so a load queued by mistake would show up in the next check.
        QVERIFY(!dropUrls(window_.get(), {QUrl("https://example.org/clip.avf")}));
        QApplication::processEvents();
        QVERIFY(window_->loadedFile().fileName.empty());
    }

    void aDroppedNameThatIsNotUtf8OpensAndNamesItsSound()
    {
        // A hex escape takes in all hex digits that follow it, so the E9 must be followed by
        // something else, here a space. A letter from a to f straight after it would change the
        // byte.
        const std::string name = "caf\xE9 #1 100% ?.avf"; // Latin-1, with '#', '%' and '?'
        const std::string path = dir_->write(name, synthVideo(2, 2));
        // In a URI list, lines starting with '#' are comments and lines end in CR LF. The path's
        // own '#' arrives as %23, so it cannot be mistaken for either a comment or a fragment.
        QVERIFY(dropUriList(window_.get(), "# from a file manager\r\n" + fileUri(path) + "\r\n"));
        QApplication::processEvents();
        QCOMPARE(info()->toPlainText(), QString("width: 10\nheight: 10\nframes: 2"));
        QCOMPARE(listEntries().size(), 2);
        // Compared as raw bytes: a lone E9 is not valid UTF-8, and a trip through QString would
        // replace it and hide a wrong name.
        QCOMPARE(window_->loadedFile().fileName, path);
        QTest::mouseClick(extract(), Qt::LeftButton);
        QVERIFY(fileExists(dir_->file("caf\xE9 #1 100% ?.wav")));
        QVERIFY(boxes_->take().isEmpty());
    }

    void uriListsWithoutALocalFileAreRefusedAtDragEnter_data()
    {
        QTest::addColumn<QByteArray>("uriList");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("comments only") << QByteArray("# nothing\r\n");
        // The second address does use the file scheme, but names another host, so it is no local
        // file either.
        QTest::newRow("no local file") << QByteArray("https://example.org/a.avf\r\nfile://far.example/a.avf\r\n");
        QTest::newRow("malformed percent") << QByteArray("file:///tmp/a%ZZ.avf\r\n");
    }

    void uriListsWithoutALocalFileAreRefusedAtDragEnter()
    {
        QFETCH(QByteArray, uriList);
        QVERIFY(!dropUriList(window_.get(), uriList));
        QApplication::processEvents();
        QVERIFY(window_->loadedFile().fileName.empty());
        expectEmptyWindow();
    }

    void aFileOnTheCommandLineLoadsLikeADrop()
    {
        const std::string path = dir_->write("caf\xE9.avf", synthVideo(3, 3));
        // The arguments live in named strings because argv holds plain pointers into them, which
        // must stay valid through the call. The array ends in null, as main's own does, and the
        // count of 2 leaves that entry out.
        std::string program = "tessivar";
        std::string argument = path;
        char *argv[] = {program.data(), argument.data(), nullptr};
        const FileArgument file = fileArgument(2, argv);
        QCOMPARE(file.path, path);
        window_->loadLater(file.path);
        QCOMPARE(listEntries().size(), 0); // not before the event loop runs
        QApplication::processEvents();
        QCOMPARE(info()->toPlainText(), QString("width: 10\nheight: 10\nframes: 3"));
        QCOMPARE(listEntries().size(), 3);
        QVERIFY(extract()->isEnabled());

        // A missing file gets the box a drop gets, and the window stays.
        window_->loadLater(dir_->file("missing.avf"));
        QApplication::processEvents();
        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QString("File not found."));
        QVERIFY(window_->isVisible());
        expectEmptyWindow();
    }

    // The arguments are given without the program's name, which the test puts in front. Exactly
    // one of path and error is filled, or neither when there are no arguments.
    void commandLineArgumentsAfterQtTookItsOwn_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QStringList{} << "" << "";
        QTest::newRow("one file") << QStringList{"a.avf"} << "a.avf" << "";
        QTest::newRow("further files ignored") << QStringList{"a.avf", "b.avf"} << "a.avf" << "";
        // A double dash ends the options, so the name after it is a file even though it starts
        // with a dash.
        QTest::newRow("a name starting with '-'") << QStringList{"--", "-a.avf"} << "-a.avf" << "";
        QTest::newRow("unknown option") << QStringList{"--bogus", "a.avf"} << "" << "unknown option: --bogus";
    }

    void commandLineArgumentsAfterQtTookItsOwn()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, path);
        QFETCH(QString, error);
        std::vector<std::string> strings{"tessivar"};
        for (const QString &arg : args)
            strings.push_back(arg.toStdString());
        // Pointers are collected only after the last string has been added: a growing vector moves
        // its strings, and short ones keep their characters inside the object, so earlier pointers
        // would dangle.
        std::vector<char *> argv;
        for (std::string &s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        const FileArgument file = fileArgument(static_cast<int>(strings.size()), argv.data());
        QCOMPARE(QString::fromStdString(file.path), path);
        QCOMPARE(QString::fromStdString(file.error), error);
    }

    void anUnknownDoubleDashOptionNeedsNoDisplay()
    {
        // Runs the built program as a process of its own, because this test already has a
        // QApplication and so cannot show what happens before one exists.
        QProcess program;
        // QT_QPA_PLATFORM is removed along with the two display variables, since a test run may
        // set it to a platform that needs no display, and the start would then prove nothing.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSIVAR_WINDOW_PROGRAM), {"--bogus", "a.avf"});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
                 QString("tessivar: unknown option: --bogus\nTry 'tessivar --help'.\n"));
    }

    void theOpenDialogsChoiceLoadsLikeADrop()
    {
        // Hands over a path as if the dialog had returned it, so the load is tested without a
        // dialog on the screen. The load itself still waits for the event loop.
        window_->fileChosen(goodFile("chosen.avf", 2));
        QApplication::processEvents();
        QCOMPARE(listEntries().size(), 2);
        QVERIFY(extract()->isEnabled());
    }

    void ctrlOOpensTheDialogForVideos()
    {
        const QString chosen = goodFile("picked.AVF", 2);
        QStringList filters;
        // Armed before the key press, so that it fires while the modal dialog is up even if the
        // key call returns only once the dialog has closed. If no dialog is found, the filters
        // stay empty and the comparison below fails.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            dialog->selectFile(chosen);
            // QFileDialog keeps its accept protected. The call goes through the base class, where
            // it is public, and being virtual it still runs the file dialog's own version.
            static_cast<QDialog *>(dialog)->accept(); // as the Open button does
        });
        window_->activateWindow();
        QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(filters, QStringList({"[AVF-95] videos (*.avf)", "All files (*)"}));
        QCOMPARE(listEntries().size(), 2);
    }

    void tabIntoTheListSelectsAndDrawsNothing()
    {
        drop({goodFile("clip.avf")});
        window_->activateWindow();
        info()->setFocus();
        QTest::keyClick(info(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list()));
        // Having the focus is not having a selection: merely passing through the list with Tab
        // must not draw a frame the user did not choose.
        QVERIFY(list()->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(dumpAreaIsBlank());
        // The first Down then selects the first entry, not the second, and
        // draws it; the next one moves on.
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(list()->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(list()->selectionModel()->selectedIndexes().first().row(), 0);
        QVERIFY(!dumpAreaIsBlank());
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(list()->selectionModel()->selectedIndexes().first().row(), 1);
    }

    void escapeClosesWhicheverControlHasTheFocus_data()
    {
        QTest::addColumn<QString>("control");
        // Modifiers travel as int, a type the test data table knows without registration, and are
        // turned back into flags at the key press.
        QTest::addColumn<int>("modifiers");
        QTest::newRow("list") << "frameList" << int(Qt::NoModifier);
        QTest::newRow("text box, with Shift") << "headerText" << int(Qt::ShiftModifier);
    }

    void escapeClosesWhicheverControlHasTheFocus()
    {
        QFETCH(QString, control);
        QFETCH(int, modifiers);
        drop({goodFile("clip.avf")});
        QWidget *focused = window_->findChild<QWidget *>(control);
        window_->activateWindow();
        focused->setFocus();
        // An ordinary letter goes first and must leave the window open, so the closing below is
        // due to Escape and not to any key.
        QTest::keyClick(focused, Qt::Key_A);
        QVERIFY(window_->isVisible());
        QTest::keyClick(focused, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        QVERIFY(!window_->isVisible());
    }

    void extractWritesTheSoundBesideTheFile()
    {
        const QString video = goodFile("clip.avf", 2);
        drop({video});
        QTest::mouseClick(extract(), Qt::LeftButton);
        // A header of 44 bytes, 132300 bytes for the lead-in of 6 seconds at 22050 bytes a second,
        // and 1470 bytes for each frame: 135284 for two frames.
        QCOMPARE(readBytes(dir_->file("clip.wav")).size(), std::size_t(44 + 132300 + 2 * 1470));
        QVERIFY(extract()->isEnabled());
        QVERIFY(boxes_->take().isEmpty());
    }

    void aFailedExtractionKeepsTheGoodSoundFile()
    {
        // A file size limit stops the write part way, as a full disk would.
        // The program ignores the signal such a limit sends; so does the test.
        drop({goodFile("g.avf", 2)});
        // The older sound file is 5000 bytes, far from the size of a real one, so an untouched, a
        // truncated and a replaced file can be told apart.
        const std::vector<std::uint8_t> good(5000, 0x80);
        dir_->write("g.wav", good);
        // By default SIGXFSZ ends the process. With it ignored, the write past the limit fails
        // with an error that the program can report.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // 102400 bytes lie between the 5000 of the old file and the 135284 of the new one, so the
        // write fails part way. Only the soft limit is lowered; the hard one is kept, since an
        // ordinary process could not raise it again.
        const rlimit limit{100 * 1024, saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QTest::mouseClick(extract(), Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The limit and the signal are both put back before the first check, because a failing
        // check returns at once and would leave the limit on for the rest of the run.
        std::signal(SIGXFSZ, previous);

        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, QString("Disk full."));
        QCOMPARE(seen.first().icon, QMessageBox::Critical);
        QVERIFY(extract()->isEnabled());
        QCOMPARE(readBytes(dir_->file("g.wav")), good);
        // Hidden files are listed too, so a partly written temporary file left in the folder would
        // show up here.
        QCOMPARE(QDir(QString::fromStdString(dir_->path())).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"g.avf", "g.wav"}));

        // Without the limit the next press writes the whole file.
        QTest::mouseClick(extract(), Qt::LeftButton);
        QCOMPARE(readBytes(dir_->file("g.wav")).size(), std::size_t(44 + 132300 + 2 * 1470));
    }

    void extractRefusalIsShownAndTheButtonStays()
    {
        // The video itself carries the .wav ending, so the name derived for its sound is the
        // video's own path. The bytes are read before and after to show that the refusal came
        // before any write.
        drop({goodFile("song.wav", 2)});
        const auto before = readBytes(dir_->file("song.wav"));
        QTest::mouseClick(extract(), Qt::LeftButton);
        const QVector<SeenBox> seen = boxes_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().caption, QString("Tessivar"));
        QCOMPARE(seen.first().text,
                 QString("Not written: the sound file would replace the video file itself."));
        QCOMPARE(seen.first().icon, QMessageBox::Critical);
        QCOMPARE(readBytes(dir_->file("song.wav")), before);
        QVERIFY(extract()->isEnabled());
    }

    void selectingAFrameDrawsItsDump()
    {
        drop({goodFile("clip.avf", 3)});
        select(1);
        const QImage dump = surface();
        // The marker fills bytes 5 to 28 of a frame. Its two end cells must show the highlight
        // colour and their neighbours 4 and 29 must not, so an error of one byte at either end
        // fails.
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
        // An empty text stands for a load that shows no box.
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
        // Checked before any new frame is selected, so a blank area can only come from the load
        // itself, whether it succeeded or failed.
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
        // Cell 100 is filled by the first file and lies beyond the end of the short frame, which
        // makes sure that there are old bytes to leave behind.
        QVERIFY(coloursOfCell(surface(), 100).contains(colour(QPalette::WindowText)));

        // Frame 0 of this file starts 69 bytes before its end.
        auto bytes = avfBytes(1, 1, 1, 300);
        // The marker sits 5 bytes into its frame: placed at 236, it makes the frame start at 231,
        // and 300 less 231 leaves 69 bytes. Cells 0 to 68 are filled, and 69 is the first that
        // must be blank.
        putMarker(bytes, 300 - 64);
        drop({QString::fromStdString(dir_->write("short.avf", bytes))});
        select(0);
        QVERIFY(coloursOfCell(surface(), 68).contains(colour(QPalette::WindowText)));
        QCOMPARE(coloursOfCell(surface(), 69), QSet<QRgb>{colour(QPalette::Window)});
        QCOMPARE(coloursOfCell(surface(), 383), QSet<QRgb>{colour(QPalette::Window)});
    }

    void backspaceInAnEmptyListDrawsNothing()
    {
        // An own copy, so it keeps the earlier pixels whatever the key press does to the canvas.
        const QImage before = surface();
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Backspace);
        QCOMPARE(surface(), before);
    }

    // Stands among the slots, but Qt Test runs only slots that take no parameters and return
    // nothing, so the value-returning helpers from here on are not taken for tests. The main
    // window needs a name of its own because findChild searches below an object and never returns
    // the object itself.
    QAccessibleInterface *accessible(const char *name) const
    {
        QObject *object = QString(name) == "window" ? static_cast<QObject *>(window_.get())
                                                    : window_->findChild<QObject *>(name);
        return QAccessible::queryAccessibleInterface(object);
    }

    // The whole text as a screen reader would fetch it. It is empty while no frame is selected.
    QString dumpText() const
    {
        QAccessibleInterface *dump = accessible("dumpView");
        const QAccessibleTextInterface *text = dump->textInterface();
        return text->text(0, text->characterCount());
    }

    void screenReadersGetNamesRolesAndTheDumpAsText()
    {
        QCOMPARE(accessible("window")->role(), QAccessible::Window);
        QCOMPARE(accessible("window")->text(QAccessible::Name), QString("Tessivar"));
        const std::pair<const char *, const char *> named[] = {
            {"headerText", "File header"}, {"frameList", "Frames"}, {"dumpView", "Frame bytes"}};
        for (const auto &[object, name] : named) {
            QCOMPARE(accessible(object)->text(QAccessible::Name), QString(name));
            QVERIFY(!accessible(object)->text(QAccessible::Description).isEmpty());
        }
        QCOMPARE(accessible("dumpView")->role(), QAccessible::EditableText);
        QVERIFY(accessible("dumpView")->state().readOnly);
        QCOMPARE(dumpText(), QString()); // nothing loaded

        // Frame 1 of the generated file starts at 134720: its 24 rows of 16
        // bytes as the file holds them, then where the marker is.
        const QString video = goodFile("clip.avf", 3);
        drop({video});
        select(1);
        // Empty parts are skipped so that a line break at the end does not count as a line: 24
        // rows and the marker line make 25.
        const QStringList lines = dumpText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 25);
        QCOMPARE(lines.first().left(10), QString("00020e40: "));
        QCOMPARE(lines.last(), QString("marker: bytes 5 to 28 of the frame"));
        const auto bytes = readBytes(video.toStdString());
        for (int row = 0; row < 24; ++row) {
            // The first 10 characters are the offset, its colon and a space; 16 byte values
            // follow. The first value of row 1, for example, is compared with the file's byte at
            // 134736.
            const QStringList cells = lines[row].mid(10).split(' ');
            QCOMPARE(cells.size(), 16);
            for (int i = 0; i < 16; ++i)
                QCOMPARE(cells[i].toUInt(nullptr, 16), unsigned(bytes[134720 + std::size_t(row) * 16 + std::size_t(i)]));
        }
        // A new load clears it.
        drop({goodFile("other.avf", 2)});
        QCOMPARE(dumpText(), QString());
    }

    void theKeyboardReachesTheDumpAndExtraction()
    {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Nothing loaded: Ctrl+E does nothing.
        QTest::keyClick(window_.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(boxes_->take().isEmpty());

        drop({goodFile("clip.avf", 3)});
        info()->setFocus();
        QTest::keyClick(info(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list()));
        QTest::keyClick(list(), Qt::Key_Down);
        QTest::keyClick(list(), Qt::Key_F6);
        QWidget *dump = window_->findChild<QWidget *>("dumpView");
        QCOMPARE(QApplication::focusWidget(), dump);

        // The byte cursor is the text's caret: Right a byte on, Down a row.
        const QAccessibleTextInterface *text = accessible("dumpView")->textInterface();
        QCOMPARE(text->cursorPosition(), 10);
        QTest::keyClick(dump, Qt::Key_Right);
        QCOMPARE(text->cursorPosition(), 13);
        QTest::keyClick(dump, Qt::Key_Down);
        // A row is 10 characters of offset, 47 for 16 two-digit bytes with spaces between them,
        // and a line break: 58. Going down one row therefore adds 58 and keeps the column.
        QCOMPARE(text->cursorPosition(), 58 + 13);
        QTest::keyClick(dump, Qt::Key_End);
        // End goes to the last byte of the whole dump, not of its row: the cursor is in row 1
        // before it, and the text found is the end of row 23. Home likewise returns to the first
        // byte.
        QCOMPARE(text->text(text->cursorPosition(), text->cursorPosition() + 2),
                 dumpText().split('\n')[23].right(2));
        QTest::keyClick(dump, Qt::Key_Home);
        QCOMPARE(text->cursorPosition(), 10);
        QTest::keyClick(dump, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list()));

        // Ctrl+E writes the WAV file and says so to a screen reader alone.
        QTest::keyClick(list(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(readBytes(dir_->file("clip.wav")).size(), std::size_t(44 + 132300 + 3 * 1470));
        QCOMPARE(accessible("extractionNotice")->role(), QAccessible::Notification);
        QCOMPARE(accessible("extractionNotice")->text(QAccessible::Name), QString("Written clip.wav"));
        QVERIFY(boxes_->take().isEmpty());
    }

    QString twiceAsLongFile()
    {
        return QString::fromStdString(dir_->write("twice.avf", oneFrameTwiceAsLong()));
    }

    // Returns null if the shortcut did not bring the overview up, so callers check the result
    // before using it.
    OverviewWindow *openOverview()
    {
        window_->activateWindow();
        QTest::keyClick(window_.get(), Qt::Key_I, Qt::ControlModifier);
        OverviewWindow *overview = window_->overview();
        return overview->isVisible() ? overview : nullptr;
    }

    void theOverviewDrawsAFrameTwiceAsLongTwiceAsHigh()
    {
        drop({twiceAsLongFile()});
        OverviewWindow *overview = openOverview();
        QVERIFY(overview);
        QCOMPARE(overview->windowTitle(), QString::fromUtf8("Overview \u2014 twice.avf"));
        // The length follows from the frames: 6 seconds of lead-in and 10 frames at 15 a second
        // give 6.67, shown as 6.7. One long frame among ten leaves the median at 4000.
        QCOMPARE(overview->findChild<QLabel *>("summaryLine")->text(),
                 QString::fromUtf8("10 frames (10 announced) \u00B7 6.7 s \u00B7 frame sizes 4000 to 8000 bytes, median 4000"));
        const QImage plot = overview->sizePlot()->grab().toImage();
        // Bars are measured by counting pixels of the bar colour in every column, with the alpha
        // byte masked off. Columns without that colour, such as margins and gaps, are left out so
        // that 0 cannot become the commonest height.
        std::map<int, int> heights; // bar height -> columns of it
        for (int x = 0; x < plot.width(); ++x) {
            int height = 0;
            for (int y = 0; y < plot.height(); ++y)
                height += (plot.pixel(x, y) & 0xFFFFFF) == 0x3465a4;
            if (height > 0)
                ++heights[height];
        }
        QVERIFY(heights.size() >= 2);
        // The height found in the most columns is that of the ordinary frames. The map is sorted
        // by height, so its last entry is the tallest bar, and the ratio of the two is compared
        // with 8000 to 4000 within 0.05.
        const int common = std::max_element(heights.begin(), heights.end(), [](auto a, auto b) {
                               return a.second < b.second;
                           })->first;
        QVERIFY2(std::abs(double(heights.rbegin()->first) / common - 2.0) < 0.05,
                 qPrintable(QString("%1 and %2").arg(common).arg(heights.rbegin()->first)));
    }

    void theOverviewAndTheListShareTheSelection()
    {
        drop({twiceAsLongFile()});
        OverviewWindow *overview = openOverview();
        QVERIFY(overview);
        select(2);
        QCOMPARE(overview->cursorFrame(), std::optional<std::size_t>(2));
        // For a screen reader: the window's value is the frame under the
        // cursor, frame 2 at 148000; each plot and the summary line are named.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(overview);
        QCOMPARE(window->text(QAccessible::Value), QString("frame 2 @ 148000"));
        QCOMPARE(window->valueInterface()->currentValue().toULongLong(), 2u);
        for (const char *area : {"sizePlotArea", "soundPlotArea"}) {
            QAccessibleInterface *plot = QAccessible::queryAccessibleInterface(overview->findChild<QWidget *>(area));
            QVERIFY(!plot->text(QAccessible::Name).isEmpty());
            QVERIFY(!plot->text(QAccessible::Description).isEmpty());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(overview->findChild<QLabel *>("summaryLine"))->text(QAccessible::Name),
                 QString("Summary"));

        // A click at frame 7's place selects it in the list, which draws its
        // dump: frame 7 starts at 172000 (0x29fe0).
        const PlotModel m = plotModel(*overview->summary(), window_->loadedFile(), overview->sizePlot()->width(),
                                      overview->sizePlot()->height(), false);
        // Frame 7 runs from 6 + 7/15 to 6 + 8/15 seconds. Its middle, 6.5, is clicked, so that
        // rounding to a whole pixel does not land on a neighbour.
        const QPoint at(int(m.xOf(6.0 + 7.5 / 15)), int(m.sizes.top + m.sizes.height / 2));
        QTest::mouseClick(overview->sizePlot(), Qt::LeftButton, {}, at);
        QCOMPARE(list()->selectionModel()->selectedIndexes().first().row(), 7);
        QCOMPARE(dumpText().left(9), QString("00029fe0:"));
        // Left and Right move it on.
        QTest::keyClick(overview->sizePlot(), Qt::Key_Right);
        QCOMPARE(list()->selectionModel()->selectedIndexes().first().row(), 8);
        QTest::keyClick(overview->sizePlot(), Qt::Key_Left);
        QTest::keyClick(overview->sizePlot(), Qt::Key_Left);
        QCOMPARE(overview->cursorFrame(), std::optional<std::size_t>(6));

        // A refused file clears it.
        drop({QString::fromStdString(dir_->write("notes.txt", "[AVF-96] not a video"))});
        QCOMPARE(boxes_->take().size(), 1);
        QVERIFY(overview->summary() == nullptr);
        QCOMPARE(overview->findChild<QLabel *>("summaryLine")->text(), QString("No file loaded"));
    }

    void theOverviewSavesSvgAndPngAndClosesWithTheWindow()
    {
        drop({twiceAsLongFile()});
        OverviewWindow *overview = openOverview();
        QVERIFY(overview);
        const QString svg = QString::fromStdString(dir_->file("view.svg"));
        bool dialogSeen = false;
        // Set before the shortcut, because the save dialog runs an event loop of its own and the
        // key call does not return until it has closed. The flag tells a missing dialog from a
        // failed save.
        QTimer::singleShot(0, this, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                dialogSeen = true;
                dialog->selectFile(svg);
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        overview->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QTest::keyClick(overview->sizePlot(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogSeen);
        const auto bytes = readBytes(svg.toStdString());
        QXmlStreamReader xml(QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
        int texts = 0;
        // The loop ends at the end of the document and also at the first error, so the error check
        // after it is what shows that the file is well formed.
        while (!xml.atEnd())
            texts += xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text");
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString() + " in " + QString::number(bytes.size()) + " bytes"));
        QVERIFY(texts > 0);
        const QString png = QString::fromStdString(dir_->file("view.png"));
        QVERIFY(overview->saveView(png));
        // The picture is saved in device pixels, so on a scaled screen it is larger than the
        // widget's own size.
        QCOMPARE(QImage(png).size(), overview->size() * overview->devicePixelRatio());

        // The overview is no window of its own for the program: closing the
        // main window closes it, and no window is left to keep the program.
        QCOMPARE(overview->parentWidget(), static_cast<QWidget *>(window_.get()));
        window_->close();
        QVERIFY(!overview->isVisible());
        QVERIFY(QApplication::quitOnLastWindowClosed());
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!widget->isVisible() || widget->parentWidget());
    }

    void typeAheadSelectsTheFirstEntryBeginningWithWhatWasTyped()
    {
        drop({goodFile("clip.avf", 12)});
        std::int64_t nowMs = 0;
        // The list reads this variable instead of the real clock, so time passes only where the
        // test adds to it and a slow machine cannot split a search.
        window_->findChild<FrameList *>("frameList")->setClock([&nowMs] { return nowMs; });
        list()->setFocus();
        QTest::keyClicks(list(), "FRAME 1");
        // Case does not matter, and of the rows beginning with "frame 1", which are 1, 10 and 11,
        // the first is chosen. The further 1 narrows this to row 11, and Backspace widens it
        // again.
        QCOMPARE(list()->currentIndex().row(), 1);
        QTest::keyClicks(list(), "1");
        QCOMPARE(list()->currentIndex().row(), 11);
        QTest::keyClick(list(), Qt::Key_Backspace);
        QCOMPARE(list()->currentIndex().row(), 1);
        // A pause of half a second starts the typing afresh; a shorter one does not.
        nowMs += 499;
        QTest::keyClicks(list(), "0");
        // After 499 ms the 0 still joins "frame 1" and gives "frame 10". Once 500 ms have passed,
        // the next letters form a new search rather than lengthening the old one.
        QCOMPARE(list()->currentIndex().row(), 10);
        nowMs += 500;
        QTest::keyClicks(list(), "frame 5");
        QCOMPARE(list()->currentIndex().row(), 5);
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(list()->currentIndex().row(), 6);
    }
};

int main(int argc, char *argv[])
{
    // The application object comes first, since Qt's fonts and widgets need one. It also takes its
    // own options out of the arguments, so the test runner sees only what is left.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivar"));
    registerWindowFonts();
    installAccessibleViews();
    WindowTest test;
    // The result is nonzero when a test fails, and as the exit code it tells the caller of the
    // test program.
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
