/*
 * Finds texts in the user's language in two ways: through translators installed in the
 * application, and through a private one that also works before an application exists.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString ourTranslationsFolder()
{
    return QStringLiteral(TESSIVAR_TRANSLATIONS_DIR);
}

} // namespace

void installTranslations(QCoreApplication &app)
{
    auto *ours = new QTranslator(&app);
    if (ours->load(QLocale(), QStringLiteral("tessivar"), QStringLiteral("_"), ourTranslationsFolder()))
        QCoreApplication::installTranslator(ours);
    auto *qts = new QTranslator(&app);
    if (qts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qts);
}

QString commandLineText(const char *source)
{
    static QTranslator translator;
    // Loaded once, at the first call; later calls only look texts up.
    static const bool loaded =
        translator.load(QLocale(), QStringLiteral("tessivar"), QStringLiteral("_"), ourTranslationsFolder());
    const QString translated = loaded ? translator.translate("CommandLine", source) : QString();
    // An empty result means no translation was found: the English source is used.
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
