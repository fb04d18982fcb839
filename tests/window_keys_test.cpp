// Keys and focus: Tab, F6, Escape from any control, the first Down, and Ctrl+E.
#include "window_fixture.h"

// Drives the window by keyboard alone and checks focus, selection, the drawn dump and the written
// WAV file. Tests load a file through drop(), focus one control, send it keys and read the result
// from the widgets or their accessibility interfaces. The window is activated before setFocus()
// because Qt gives keyboard focus only to widgets of the active window.
class WindowKeysTest : public WindowFixture {
    Q_OBJECT

private slots:
    void tabIntoTheListSelectsAndDrawsNothing()
    {
        drop({goodFile("clip.avf")});
        window_->activateWindow();
        info()->setFocus();
        QTest::keyClick(info(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list()));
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
        // A letter goes first, so that the visible check shows it is Escape that closes the window
        // and not just any key.
        QTest::keyClick(focused, Qt::Key_A);
        QVERIFY(window_->isVisible());
        QTest::keyClick(focused, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        QVERIFY(!window_->isVisible());
    }

    void theKeyboardReachesTheDumpAndExtraction()
    {
        window_->activateWindow();
        // Activation can arrive later through the event loop, so wait for it before sending keys
        // to the window itself.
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
        // A row opens with eight hex digits, a colon and a space, so its first byte stands at 10;
        // two digits and a space put the next at 13.
        QCOMPARE(text->cursorPosition(), 10);
        QTest::keyClick(dump, Qt::Key_Right);
        QCOMPARE(text->cursorPosition(), 13);
        QTest::keyClick(dump, Qt::Key_Down);
        // Each row takes 58 characters with its line break, so the same byte one row down is at
        // 71.
        QCOMPARE(text->cursorPosition(), 58 + 13);
        QTest::keyClick(dump, Qt::Key_End);
        // End leaves row 1 altogether: the two digits at the caret must be the last two of row 23.
        QCOMPARE(text->text(text->cursorPosition(), text->cursorPosition() + 2),
                 dumpText().split('\n')[23].right(2));
        QTest::keyClick(dump, Qt::Key_Home);
        QCOMPARE(text->cursorPosition(), 10);
        QTest::keyClick(dump, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list()));

        // Ctrl+E writes the WAV file and says so to a screen reader alone.
        QTest::keyClick(list(), Qt::Key_E, Qt::ControlModifier);
        // The 44-byte WAV header, 132300 bytes and 1470 for each of the three frames make 136754.
        QCOMPARE(readBytes(dir_->file("clip.wav")).size(), std::size_t(44 + 132300 + 3 * 1470));
        QCOMPARE(accessible("notice")->role(), QAccessible::Notification);
        QCOMPARE(accessible("notice")->text(QAccessible::Name), QString("Written clip.wav"));
        QVERIFY(boxes_->take().isEmpty());
    }
};

TESSIVAR_WINDOW_TEST_MAIN(WindowKeysTest)

#include "window_keys_test.moc"
