// The window on a screen scaled by 2 (QT_SCALE_FACTOR=2): the client area,
// its controls and the dump all scale together, and the dump is drawn at
// device size rather than enlarged; Go to's words are whole.
#include "avf_bytes.h"
#include "temp_dir.h"
#include "window_driver.h"

#include "ui/canvas.h"
#include "ui/file_loader.h"
#include "ui/fonts.h"
#include "ui/go_to_dialog.h"
#include "ui/main_window.h"
#include "video/loaded_file.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListView>
#include <QtTest>

class WindowScaleTest : public QObject {
    Q_OBJECT

private:
    // The first row, in device pixels, where the surface is not the window colour.
    static int firstInkedRow(const QImage &image, QRgb background)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    return y;
        return -1;
    }

    // Whether any device pixel of rect differs from the background.
    static bool inked(const QImage &image, const QRect &rect, QRgb background)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixel(x, y) != background)
                    return true;
        return false;
    }

private slots:
    void dumpScalesWithTheWindow()
    {
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        BoxReader boxes;
        TempDir dir;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *client = window.findChild<Canvas *>("surface");
        QCOMPARE(client->devicePixelRatioF(), 2.0);
        QCOMPARE(client->size() * client->devicePixelRatioF(), QSize(1202, 1202));
        QCOMPARE(client->image().size(), QSize(1202, 1202));

        QVERIFY(dropFiles(&window, {QString::fromStdString(dir.write("clip.avf", synthVideo(2, 2)))}));
        QApplication::processEvents();
        QTRY_VERIFY(!window.loader()->busy());
        auto *list = window.findChild<QListView *>("frameList");
        list->setCurrentIndex(list->model()->index(1, 0));
        QVERIFY(boxes.take().isEmpty());

        // Cell i at 96 DPI starts at (i mod 16 x 22, 200 + i div 16 x 16);
        // here at twice that, in a cell twice as large.
        const QImage image = client->image();
        const QRgb background = window.palette().color(QPalette::Window).rgb();
        QVERIFY(firstInkedRow(image, background) >= 400);
        for (int i : {0, 17, 200, 383}) {
            const QRect cell(i % 16 * 44, 400 + i / 16 * 32, 44, 32);
            QVERIFY2(inked(image, cell, background), qPrintable(QString("cell %1").arg(i)));
        }
        // Nothing where an unscaled dump would have gone, inside the scaled text box.
        QVERIFY(!inked(image, QRect(0, 200, 780, 200), background));
        // The glyphs grow with their cells: Fixedsys has glyphs of one size,
        // about 10 pixels high, which would stay that small if not enlarged.
        int inkedRows = 0;
        for (int y = 400; y < 432; ++y)
            inkedRows += inked(image, QRect(0, y, 44, 1), background);
        QVERIFY2(inkedRows >= 16, qPrintable(QString("%1 rows").arg(inkedRows)));
    }

    void goToSaysWhyInWholeLines()
    {
        // Nothing loaded: every offset is refused, in words that wrap.
        const LoadedFile none;
        GoToDialog dialog(none);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char *typed : {"abc", "12"}) {
            dialog.offsetChoice()->setChecked(true);
            dialog.field()->setText(typed);
            dialog.accept();
            const QLabel *problem = dialog.problem();
            QVERIFY(!problem->text().isEmpty());
            QVERIFY2(problem->height() >= problem->heightForWidth(problem->width()),
                     qPrintable(QString("%1 px for %2").arg(problem->height()).arg(problem->heightForWidth(problem->width()))));
            QVERIFY(dialog.rect().contains(problem->geometry()));
        }
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    registerWindowFonts();
    WindowScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_scale_test.moc"
