/*
 * Registers two font files with Qt where they exist and builds fonts by family name, so
 * registration must come first for those names to find them.
 */
#include "fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace {

constexpr int CharacterHeight = 13;

QFont pixelFont(const char *family, QFont::StyleHint fallback)
{
    QFont font(QString::fromLatin1(family));
    // Pixels rather than points keep the size independent of the screen's DPI.
    font.setPixelSize(CharacterHeight);
    font.setStyleHint(fallback);
    return font;
}

} // namespace

void registerWindowFonts()
{
    for (const char *file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/fixedsys.ttf"})
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QFont windowFont()
{
    return pixelFont("Tahoma", QFont::SansSerif);
}

QFont dumpFont()
{
    QFont font = pixelFont("fixedsys", QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
