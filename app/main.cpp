#include "ui/fonts.h"
#include "ui/u_demux.h"
#include "video/loaded_file.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivar"));
    registerWindowFonts();

    Tdpl dpl(loadedFile);
    dpl.show();
    return app.exec();
}
