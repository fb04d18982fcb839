#pragma once

// What every test of the window shares: a fresh window and folder for each
// test, a reader that dismisses every box and fails a test that left one
// unread, and the steps and looks a user has of the window.
#include "avf_bytes.h"
#include "avf_synth.h"
#include "temp_dir.h"
#include "window_driver.h"

#include "app/command_line.h"
#include "ui/accessible_views.h"
#include "ui/canvas.h"
#include "ui/fonts.h"
#include "ui/frame_list.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "layout/plot_model.h"
#include "video/loaded_file.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

class WindowFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<MainWindow> window_;
    // Reads and dismisses every box, so that none can hold up the run.
    std::unique_ptr<BoxReader> boxes_;

    QPlainTextEdit *info() const { return window_->findChild<QPlainTextEdit *>("headerText"); }
    QListView *list() const { return window_->findChild<QListView *>("frameList"); }
    QPushButton *extract() const { return window_->findChild<QPushButton *>("extractButton"); }
    QStringList listEntries() const;

    // A video of frames frames of 32 x 20 in the test's folder.
    QString goodFile(const QString &name, std::uint32_t frames = 3);
    QString twiceAsLongFile();
    // Drops paths and lets the load that the drop queues run to its end.
    void drop(const QStringList &paths);
    // Lets the events queued run, and a load started meanwhile end.
    void settle();
    void select(int row);

    const QImage &surface() const { return window_->findChild<Canvas *>("surface")->image(); }
    // The colours of dump cell i: its two characters in the dump font.
    static QSet<QRgb> coloursOfCell(const QImage &image, int i);
    QRgb colour(QPalette::ColorRole role) const { return window_->palette().color(role).rgb(); }
    // Nothing drawn in the dump's place below the button.
    bool dumpAreaIsBlank() const;
    void expectEmptyWindow();

    // The path as a file manager puts it into a URI list: every byte but
    // letters, digits, '/', '-', '.' and '_' percent-encoded.
    static QByteArray fileUri(const std::string &path);

    // The window ("window") or a control by its object name, as a screen
    // reader sees it; the dump as the text it reads.
    QAccessibleInterface *accessible(const char *name) const;
    QString dumpText() const;

    // Ctrl+I; the overview when it opened, its summary made.
    OverviewWindow *openOverview();
    static void waitForSummary(OverviewWindow *overview);

protected slots:
    void init();
    void cleanup();
};

// The main of a window test: an application as the program makes it, then
// the test class's tests.
int runWindowTest(QObject &test, int argc, char **argv);
// No sound server is reached unless a test starts its own: a machine's
// own would play every test's sound.
#define TESSIVAR_WINDOW_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char **argv)                                                                                   \
    {                                                                                                                 \
        if (!qEnvironmentVariableIsSet("PULSE_SERVER"))                                                               \
            qputenv("PULSE_SERVER", "unix:/nonexistent");                                                             \
        QApplication app(argc, argv);                                                                                 \
        TestClass test;                                                                                               \
        return runWindowTest(test, argc, argv);                                                                       \
    }
