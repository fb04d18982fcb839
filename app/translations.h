#pragma once

class QCoreApplication;
class QString;

// Where the program's translations are installed: tessivar_LANG.qm.
// Translations of the window follow the user's locale, when one of ours is
// installed for it, and Qt's own texts (dialog buttons) with them.
void installTranslations(QCoreApplication &app);

// A text of the command line in the user's language. --help and usage
// errors are answered before there is an application to install a
// translator into, so this one asks a translator of its own.
QString commandLineText(const char *source);
