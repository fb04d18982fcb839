#pragma once

class QCoreApplication;
class QString;

// The language the window speaks, chosen as gettext chooses: the first of
// LANGUAGE's colon-separated list, else the locale's (LC_ALL, else
// LC_MESSAGES, else LANG), that Tessivar is translated into, "ll_CC" before
// "ll" ("pt_BR", "de"). Under the C or POSIX locale LANGUAGE is left aside
// and it is English: an empty string, as for English asked or no
// translation found.
QString chosenLanguage();

// Installs the program's translation for the chosen language, and Qt's own
// (dialog buttons) with it, from Debian's qtbase_LANG.qm; the language's
// locale is the default QLocale, for the decimal separator of the window's
// words. The program's are
// tessivar_LANG.qm, in share/tessivar/translations beside the program's
// folder, where the build tree puts them too.
void installTranslations(QCoreApplication &app);

// A text of the command line in the user's language. --help and usage
// errors are answered before there is an application to install a
// translator into, so this one asks a translator of its own.
QString commandLineText(const char *source);
