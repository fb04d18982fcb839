#include "command_line.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerInfoOptions(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivar"));
    QApplication::setApplicationVersion(QStringLiteral(TESSIVAR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessivar.Tessivar"));
    const FileArgument file = fileArgument(argc, argv);
    if (!file.error.empty()) {
        std::fprintf(stderr, "tessivar: %s\nTry 'tessivar --help'.\n", file.error.c_str());
        return 2;
    }
    registerWindowFonts();

    MainWindow window;
    window.show();
    if (!file.path.empty())
        window.loadLater(file.path);
    return app.exec();
}
