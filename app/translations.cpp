#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace {

// The folder of tessivar_LANG.qm, found from the program's own place so
// that an installed program and one in the build tree find theirs alike.
// --help is answered before there is an application to ask for its folder.
QString ourTranslationsFolder()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QDir(QFileInfo(program).path()).filePath(QStringLiteral(TESSIVAR_TRANSLATIONS_FROM_BINARY));
}

QString variable(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// "de_DE.UTF-8@euro" is "de_DE".
QString withoutCodesetOrModifier(QString locale)
{
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@')})
        if (const qsizetype at = locale.indexOf(end); at >= 0)
            locale.truncate(at);
    return locale;
}

// The program's translation into language, tessivar_LANG.qm, without its
// ".qm" as a translator takes it.
QString ourTranslation(const QString &language)
{
    return QDir(ourTranslationsFolder()).filePath(QStringLiteral("tessivar_%1").arg(language));
}

bool ours(const QString &language)
{
    return QFileInfo::exists(ourTranslation(language) + QStringLiteral(".qm"));
}

// The C locale, by either of its names: no translation, and an end to
// LANGUAGE's list.
bool isC(const QString &locale)
{
    return locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

// The languages asked for, most wanted first, without codeset or modifier;
// none under the C or POSIX locale, as gettext has it: C.UTF-8 is a locale
// of its own, which takes LANGUAGE.
QStringList preferredLanguages()
{
    QString locale = variable("LC_ALL");
    if (locale.isEmpty())
        locale = variable("LC_MESSAGES");
    if (locale.isEmpty())
        locale = variable("LANG");
    if (locale.isEmpty() || isC(locale))
        return {};
    locale = withoutCodesetOrModifier(locale);
    QStringList asked = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (asked.isEmpty())
        asked = {locale};
    QStringList languages;
    for (const QString &language : asked)
        languages << withoutCodesetOrModifier(language);
    return languages;
}

} // namespace

QString chosenLanguage()
{
    for (const QString &language : preferredLanguages()) {
        // English is the program's own: asked before any translation, it
        // wins; so does C, which stops gettext's search too.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) || isC(language))
            return {};
        const QString alone = language.section(QLatin1Char('_'), 0, 0);
        for (const QString &candidate : {language, alone})
            if (ours(candidate))
                return candidate;
    }
    return {};
}

void installTranslations(QCoreApplication &app)
{
    const QString language = chosenLanguage();
    // The window's numbers follow the language it speaks: a translation's;
    // in English, the locale's where it writes a decimal point, English's
    // where it writes another (LANGUAGE=en under a German locale).
    if (language.isEmpty()) {
        if (QLocale::system().decimalPoint() != QLatin1String("."))
            QLocale::setDefault(QLocale(QLocale::English));
        return;
    }
    QLocale::setDefault(QLocale(language));
    auto *program = new QTranslator(&app);
    if (program->load(ourTranslation(language)))
        QCoreApplication::installTranslator(program);
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

QString commandLineText(const char *source)
{
    static QTranslator translator;
    static const QString language = chosenLanguage();
    static const bool loaded =
        !language.isEmpty() && translator.load(ourTranslation(language));
    const QString translated = loaded ? translator.translate("CommandLine", source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
