#include "command_line.h"
#include "translations.h"
#include "platform/interrupts.h"
#include "ui/accessible_views.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerWithoutWindow(argc, argv))
        return *status;
    // A file size limit makes a write fail with an error the window shows,
    // rather than kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ctrl+C, a logout or kill ends the window as it ends the command line:
    // at once, with no temporary file of a write under way left behind.
    endWholeOnInterrupt();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivar"));
    QApplication::setApplicationVersion(QStringLiteral(TESSIVAR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessivar.Tessivar"));
    installTranslations(app);
    const FileArgument file = fileArgument(argc, argv);
    if (!file.error.empty())
        return usageError(file.error);
    registerWindowFonts();
    installAccessibleViews();

    MainWindow window;
    window.show();
    if (!file.path.empty())
        window.loadLater(file.path);
    return app.exec();
}
