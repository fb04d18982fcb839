// The window with many frames, on Qt's offscreen platform: how long a drop
// takes to fill the list and what the list costs, and how long one arrow key
// takes to select the next frame and redraw its dump.
//   bench_window [FRAMES] [FOLDER]   (default 1000000 frames, /tmp)
#include "avf_synth.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Resident memory now, from /proc.
double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivar"));
    registerWindowFonts();

    AvfRecipe recipe;
    recipe.width = 1;
    recipe.height = 1;
    recipe.announcedFrames = recipe.writtenFrames = argc > 1 ? static_cast<std::uint32_t>(std::atoi(argv[1])) : 1000000;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    const std::string path = folder + "/tessivar-bench-" + std::to_string(::getpid()) + ".avf";
    if (!writeAvf(recipe, path))
        return 1;
    ::sync(); // a file the user drops has long been written

    MainWindow window;
    const LoadedFile &state = window.loadedFile();
    window.show();
    auto *list = window.findChild<QListView *>("frameList");
    QApplication::processEvents();
    const double beforeDrop = residentMiB();

    // The file's bytes and the frame table are counted apart from the list.
    QElapsedTimer timer;
    timer.start();
    window.loadLater(path);
    QApplication::processEvents();
    const double dropSeconds = timer.nsecsElapsed() / 1e9;
    const double afterDrop = residentMiB();
    const double fileMiB = double(state.snapshot.keptBytes()) / 1048576;
    const double tableMiB = double(state.frameOffsets.size()) * 4 / 1048576;

    timer.restart();
    window.loadLater(path);
    QApplication::processEvents();
    const double secondDropSeconds = timer.nsecsElapsed() / 1e9;

    LoadedFile again;
    loadFile(again, path);
    timer.restart();
    scanLoadedFile(again);
    const double scanSeconds = timer.nsecsElapsed() / 1e9;

    std::printf("%u frames, file %.1f MiB, kept of it %.1f MiB, table %.1f MiB\n", state.framesFound,
                double(state.fileSize) / 1048576, fileMiB, tableMiB);
    std::printf("drop (load, scan, list):   %.3f s\n", dropSeconds);
    std::printf("second drop, same file:    %.3f s\n", secondDropSeconds);
    std::printf("the table again (frames found while reading): %.3f s\n", scanSeconds);
    std::printf("resident: %.1f MiB before the drop, %.1f MiB after; kept bytes and table %.1f MiB;\n"
                "          the rest, list included: %.1f MiB\n",
                beforeDrop, afterDrop, fileMiB + tableMiB, afterDrop - beforeDrop - fileMiB - tableMiB);

    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    const int steps = 1000;
    timer.restart();
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
    std::printf("arrow key, select and redraw: %.3f ms each (%d steps, now at frame %d)\n",
                timer.nsecsElapsed() / 1e6 / steps, steps, list->currentIndex().row());
    // The overview of the same file: its summary, then a redraw at each zoom.
    timer.restart();
    window.showOverview();
    QApplication::processEvents();
    std::printf("overview opened (its summary made): %.3f s\n", timer.nsecsElapsed() / 1e9);
    OverviewWindow *overview = window.overview();
    QWidget *plots = overview->sizePlot();
    for (int zoom = 1; zoom <= 1 << 16; zoom *= 4) {
        QElapsedTimer redraw;
        redraw.start();
        const int repeats = 5;
        for (int i = 0; i < repeats; ++i)
            plots->repaint();
        std::printf("overview redraw at zoom %6d: %.2f ms\n", zoom, redraw.nsecsElapsed() / 1e6 / repeats);
        plots->setFocus();
        QTest::keyClick(plots, Qt::Key_Plus);
        QTest::keyClick(plots, Qt::Key_Plus);
    }
    ::unlink(path.c_str());
    return 0;
}
