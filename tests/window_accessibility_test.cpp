// The window as a screen reader reads it: names, roles and the dump as a text.
#include "window_fixture.h"

class WindowAccessibilityTest : public WindowFixture {
    Q_OBJECT

private slots:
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
        const QStringList lines = dumpText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 25);
        QCOMPARE(lines.first().left(10), QString("00020e40: "));
        QCOMPARE(lines.last(), QString("marker: bytes 5 to 28 of the frame"));
        const auto bytes = readBytes(video.toStdString());
        for (int row = 0; row < 24; ++row) {
            const QStringList cells = lines[row].mid(10).split(' ');
            QCOMPARE(cells.size(), 16);
            for (int i = 0; i < 16; ++i)
                QCOMPARE(cells[i].toUInt(nullptr, 16), unsigned(bytes[134720 + std::size_t(row) * 16 + std::size_t(i)]));
        }
        // A new load clears it.
        drop({goodFile("other.avf", 2)});
        QCOMPARE(dumpText(), QString());
    }
};

TESSIVAR_WINDOW_TEST_MAIN(WindowAccessibilityTest)

#include "window_accessibility_test.moc"
