#pragma once

class QFont;

// Makes the window's two faces known to Qt from the files Debian's fonts-wine
// installs outside fontconfig's folders. Without them Qt picks look-alikes.
void registerWindowFonts();

// "Tahoma", 13 pixels: the window's font.
QFont windowFont();
// "fixedsys", 13 pixels asked: the frame dump's font.
QFont dumpFont();
