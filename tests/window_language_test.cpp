// The window in its users' languages: started under a locale (ctest runs
// this binary once for each, at scale 1 and 2, the locale in the
// environment and the language expected in TESSIVAR_EXPECTED_LANGUAGE), it
// speaks that language, every text fits its place, and the file's own data
// stay as they are. The language chosen from the environment, as gettext
// chooses it, is tested in one run of its own.
#include "window_fixture.h"

#include "app/translations.h"
#include "ui/go_to.h"
#include "ui/frame_bytes_controller.h"
#include "ui/go_to_dialog.h"
#include "ui/overview_window.h"
#include "analysis/problem.h"
#include "analysis/problem_words.h"
#include "ui/shown_problem.h"
#include "ui/status_line.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <map>

namespace {

// What the window says in a language, word for word.
struct Words {
    QString extract;
    QString play;
    QString pause;
    QString cancel;
    QString noProblems;
    QString framesMissing; // of a file announcing 5 frames and holding 2
    QString cancelled;
    QString qtCancel;      // Qt's own button, from its translations
    QString summaryStart;  // the overview's summary line of a file of 3 frames, to its first " · "
    QString byteWord;      // the byte readout's word for a byte, in its line and its tool tip
    QString pictureValue;  // the byte readout's value of byte 30 of the clip's frame 2, 0xD9
    QString longTimes;     // the overview's times of a file of 1200 frames: its length, and frame 1111's start
    QString oneFound;      // the problem of a file announcing 5 frames and holding 1
    QString summaryOfOne;  // the overview's summary line of a file of 1 frame, to its first " · "
    QString pastOneListed; // Go to's answer for byte 136000 of a file announcing 1 frame and holding 3
};

const std::map<QString, Words> &wordsOf()
{
    static const std::map<QString, Words> words = {
        {"en", {"Extract Audio", "Play", "Pause", "Cancel", "No problems found.", "5 frames announced, 2 found",
                "Cancelled", "Cancel", "3 frames listed (3 announced, 3 found)", "byte", "0xD9 = 217, signed -39", "1:26.0 1:20.1",
                "5 frames announced, 1 found", "1 frame listed (1 announced, 1 found)",
                "No listed frame holds offset 136000: it is in frame 2, found past the 1 listed."}},
        {"de", {"Ton speichern", "Abspielen", "Pause", "Abbrechen", "Keine Probleme gefunden.",
                "5 Frames angegeben, 2 gefunden (frames-missing)", "Abgebrochen", "Abbrechen",
                "3 Frames aufgelistet (3 angegeben, 3 gefunden)", "Byte", "0xD9 = 217, mit Vorz. -39", "1:26,0 1:20,1",
                "5 Frames angegeben, 1 gefunden (frames-missing)", "1 Frame aufgelistet (1 angegeben, 1 gefunden)",
                "Kein aufgelisteter Frame enthält Offset 136000: Er liegt in Frame 2, gefunden nach dem 1 aufgelisteten."}},
        {"fr", {"Extraire le son", "Lire", "Pause", "Annuler", "Aucun problème trouvé.",
                "5 images annoncées, 2 trouvées (frames-missing)", "Annulé", "Annuler",
                "3 images listées (3 annoncées, 3 trouvées)", "octet", "0xD9 = 217, signé -39", "1:26,0 1:20,1",
                "5 images annoncées, 1 trouvée (frames-missing)", "1 image listée (1 annoncée, 1 trouvée)",
                "Aucune image listée ne contient la position 136000 : elle est dans l’image 2, trouvée après 1 image listée."}},
        {"es", {"Extraer audio", "Reproducir", "Pausa", "Cancelar", "No se encontraron problemas.",
                "5 fotogramas anunciados, 2 encontrados (frames-missing)", "Cancelado", "Cancelar",
                "3 fotogramas en la lista (3 anunciados, 3 encontrados)", "byte", "0xD9 = 217, con signo -39", "1:26,0 1:20,1",
                "5 fotogramas anunciados, 1 encontrado (frames-missing)", "1 fotograma en la lista (1 anunciado, 1 encontrado)",
                "Ningún fotograma de la lista contiene la posición 136000: está en el fotograma 2, encontrado tras 1 fotograma de la lista."}},
        {"pl", {"Zapisz dźwięk", "Odtwórz", "Wstrzymaj", "Anuluj", "Nie znaleziono problemów.",
                "zadeklarowane klatki: 5, znalezione: 2 (frames-missing)", "Anulowano", "Anuluj",
                "klatki na liście: 3 (zadeklarowane: 3, znalezione: 3)", "bajt", "0xD9=217, ze znakiem -39", "1:26,0 1:20,1",
                "zadeklarowane klatki: 5, znalezione: 1 (frames-missing)", "klatki na liście: 1 (zadeklarowane: 1, znalezione: 1)",
                "Żadna klatka z listy nie zawiera przesunięcia 136000: leży ono w klatce 2, znalezionej poza listą (klatki na liście: 1)."}},
        {"pt_BR", {"Extrair áudio", "Reproduzir", "Pausar", "Cancelar", "Nenhum problema encontrado.",
                   "5 quadros anunciados, 2 encontrados (frames-missing)", "Cancelado", "Cancelar",
                   "3 quadros listados (3 anunciados, 3 encontrados)", "byte", "0xD9=217, com sinal -39", "1:26,0 1:20,1",
                "5 quadros anunciados, 1 encontrado (frames-missing)", "1 quadro listado (1 anunciado, 1 encontrado)",
                "Nenhum quadro listado contém a posição 136000: ela está no quadro 2, encontrado após 1 quadro listado."}},
        {"ja", {"音声を抽出", "再生", "一時停止", "キャンセル", "問題は見つかりませんでした。",
                "フレーム数はヘッダーでは 5、検出は 2 (frames-missing)", "キャンセルしました", "キャンセル",
                "一覧のフレーム 3 個 (ヘッダーでは 3、検出 3)", "バイト", "0xD9=217 符号付き-39", "1:26.0 1:20.1",
                "フレーム数はヘッダーでは 5、検出は 1 (frames-missing)", "一覧のフレーム 1 個 (ヘッダーでは 1、検出 1)",
                "オフセット 136000 を含むフレームは一覧にありません: 一覧の 1 個より後に見つかったフレーム 2 の中です。"}},
    };
    return words;
}

// Where a button's text is drawn: inside its frame and margins.
int textRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

} // namespace

class WindowLanguageTest : public WindowFixture {
    Q_OBJECT

    QString expected() const { return qEnvironmentVariable("TESSIVAR_EXPECTED_LANGUAGE"); }
    const Words &words() const { return wordsOf().at(expected()); }

    // The text fits the button whatever it says: each of texts, in its font.
    static void expectFits(const QPushButton *button, const QStringList &texts)
    {
        for (const QString &text : texts) {
            const int wide = button->fontMetrics().horizontalAdvance(text);
            QVERIFY2(wide <= textRoom(button),
                     qPrintable(QString("\"%1\": %2 px in %3").arg(text).arg(wide).arg(textRoom(button))));
        }
    }

    // A wrapped label holds all its lines: none is cut at the bottom.
    static void expectWhole(const QLabel *label)
    {
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(needed <= label->height(), qPrintable(QString("\"%1\": %2 px high in %3")
                                                            .arg(label->accessibleName(), QString::number(needed),
                                                                 QString::number(label->height()))));
    }

private slots:
    void theLanguageIsTheOneAskedFor()
    {
        if (!qEnvironmentVariableIsSet("TESSIVAR_EXPECTED_LANGUAGE"))
            QSKIP("run by ctest under a locale");
        QCOMPARE(chosenLanguage(), expected() == "en" ? QString() : expected());
    }

    void theWindowSpeaksItAndEveryTextFits()
    {
        if (!qEnvironmentVariableIsSet("TESSIVAR_EXPECTED_LANGUAGE"))
            QSKIP("run by ctest under a locale");
        const Words &said = words();
        QCOMPARE(extract()->text(), said.extract);
        auto *play = window_->findChild<QPushButton *>("playButton");
        QCOMPARE(play->text(), said.play);
        // Play's other face, while the sound plays.
        QCOMPARE(QCoreApplication::translate("PlaybackController", "Pause"), said.pause);
        auto *cancel = window_->findChild<QPushButton *>("cancelButton");
        QCOMPARE(cancel->text(), said.cancel);
        expectFits(extract(), {extract()->text()});
        expectFits(play, {said.play, said.pause});
        expectFits(cancel, {cancel->text()});

        // The file's own data stay as they are, in every language.
        drop({goodFile("clip.avf", 3)});
        QVERIFY(info()->toPlainText().startsWith("width: 32\nheight: 20\nframes: 3"));
        QCOMPARE(listEntries().first(), QString("frame 0 @ 132581"));
        auto *verdict = window_->findChild<QLabel *>("verdict");
        QCOMPARE(verdict->accessibleName(), said.noProblems);

        // A problem in the user's words, with check's code where those are not English.
        drop({QString::fromStdString(dir_->write("missing.avf", synthVideo(5, 2)))});
        QCOMPARE(verdict->accessibleName(), said.framesMissing);
        // Each count with the words that agree with it.
        drop({QString::fromStdString(dir_->write("one-found.avf", synthVideo(5, 1)))});
        QCOMPARE(verdict->accessibleName(), said.oneFound);
        drop({QString::fromStdString(dir_->write("one-listed.avf", synthVideo(1, 3)))});
        QCOMPARE(goTo("136000", true, window_->loadedFile()).problem, said.pastOneListed);
        // The longest problems, two of them, wrapped whole in the verdict's place.
        auto bytes = avfBytes(1, 1, 2, 136000);
        for (std::size_t at : {600, 1000})
            putMarker(bytes, at);
        // Why Play is off for a sound that cannot be made, as the line
        // right of it says it on Space.
        // And a file too short for its lead-in, its one frame in it.
        auto tiny = avfBytes(1, 1, 1, 1000);
        putMarker(tiny, 600);
        for (const std::string &file : {dir_->write("early.avf", bytes),
                                        dir_->write("cut.avf", firstBytes(synthVideo(3, 3), 137328)),
                                        dir_->write("tiny.avf", tiny)}) {
            drop({QString::fromStdString(file)});
            expectWhole(verdict);
        }
        QStringList refusals;
        // With no sound output here, Play says that first: the sound's own
        // refusals, as the line says them where there is one, that of a
        // sound before the file with numbers as long as a file gives them.
        for (const Problem &refusal :
             {Problem{"short-for-lead-in", ProblemWords::ShortForLeadIn, {}, {}},
              Problem{"sound-too-long", ProblemWords::SoundTooLong, {}, {}},
              Problem{"sound-before-start", ProblemWords::SoundBeforeStart, {"99", "100", "132580"}, 99}})
            refusals << shownRefusal(refusal);

        // What the window says right of Play, whole in its three lines.
        StatusLine *status = window_->statusLine();
        const QString written = QCoreApplication::translate("Announcer", "Written %1").arg("clip-frame-12.bin");
        const QString goneTo = QCoreApplication::translate("GoToController",
                                                           "Go to: byte %1 is %2 bytes into frame %3, past the %4 shown")
                                   .arg(200000).arg(1110).arg(31).arg(384);
        for (const QString &text : QStringList{said.cancelled, written, goneTo,
                                               QCoreApplication::translate("PlaybackController", "No sound output")}
                                       + refusals) {
            status->say(text);
            expectWhole(status);
            QVERIFY2(status->text() == text, qPrintable(status->text()));
        }

        // The byte readout under the dump, whole for a byte of this file.
        drop({goodFile("clip.avf", 3)});
        select(2);
        auto *readout = window_->findChild<QLabel *>("byteReadout");
        window_->activateWindow();
        QVERIFY(window_->frameBytes()->showByte(window_->loadedFile().frameOffsets[2] + 383));
        QVERIFY(!readout->text().isEmpty());
        QVERIFY2(readout->fontMetrics().horizontalAdvance(readout->text()) <= readout->width(),
                 qPrintable(readout->text()));
        QVERIFY2(!readout->text().contains(QChar(0x2026)), qPrintable(readout->text()));
        // A byte of the picture, its value signed too, in words of the
        // language; the line and its whole in its tool tip name a byte alike.
        QVERIFY(window_->frameBytes()->showByte(window_->loadedFile().frameOffsets[2] + 30));
        QVERIFY2(readout->text().endsWith(": " + said.pictureValue), qPrintable(readout->text()));
        QVERIFY2(readout->text().startsWith(said.byteWord), qPrintable(readout->text()));
        QVERIFY2(readout->toolTip().startsWith(said.byteWord + ' '), qPrintable(readout->toolTip()));
        // Keys named as the menus name them, in Qt's own words.
        for (const QKeySequence &key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_G)})
            QVERIFY2(list()->toolTip().contains(key.toString(QKeySequence::NativeText)), qPrintable(list()->toolTip()));

        // The overview's summary line of the same file, and with a long
        // file's numbers, with its cursor's line, each whole in its label.
        OverviewWindow *overview = openOverview();
        QVERIFY(overview);
        auto *summaryLine = overview->findChild<QLabel *>("summaryLine");
        QCOMPARE(summaryLine->text().section(QString::fromUtf8(" \u00B7 "), 0, 0), said.summaryStart);
        drop({goodFile("long.avf", 1200)});
        waitForSummary(overview);
        QVERIFY(summaryLine->text().contains(QString::fromUtf8("1200")));
        overview->setCursorFrame(1111);
        // At the size it opens with on a screen large enough, 900 px wide:
        // a line too long would widen the window past it.
        overview->resize(900, 540);
        overview->layout()->activate();
        QCOMPARE(overview->width(), 900);
        auto *cursorLine = overview->findChild<QLabel *>("readout");
        QVERIFY(cursorLine->text().startsWith(QString::fromUtf8("frame 1111 @ ")));
        // Times in the language's decimals; the file's numbers as they are.
        const QString dot = QString::fromUtf8(" \u00B7 ");
        QCOMPARE(summaryLine->text().section(dot, 1, 1) + ' ' + cursorLine->text().section(dot, 2, 2), said.longTimes);
        for (const QLabel *label : {summaryLine, cursorLine})
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(QString("\"%1\": %2 px in %3")
                                    .arg(label->text())
                                    .arg(label->fontMetrics().horizontalAdvance(label->text()))
                                    .arg(label->contentsRect().width())));
        drop({goodFile("one.avf", 1)});
        waitForSummary(overview);
        QCOMPARE(summaryLine->text().section(dot, 0, 0), said.summaryOfOne);
        overview->close();
    }

    void goToSpeaksItWithQtsOwnButtons()
    {
        if (!qEnvironmentVariableIsSet("TESSIVAR_EXPECTED_LANGUAGE"))
            QSKIP("run by ctest under a locale");
        const LoadedFile none;
        GoToDialog dialog(none);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), words().qtCancel);
        // Each choice keeps a key of its own (Alt and a letter), and is whole.
        QSet<QKeySequence> keys;
        for (QRadioButton *choice : dialog.findChildren<QRadioButton *>()) {
            const QKeySequence key = QKeySequence::mnemonic(choice->text());
            QVERIFY2(!key.isEmpty(), qPrintable(choice->text()));
            keys.insert(key);
            QVERIFY2(choice->sizeHint().width() <= choice->width(), qPrintable(choice->text()));
        }
        QCOMPARE(keys.size(), 2);
        dialog.offsetChoice()->setChecked(true);
        dialog.field()->setText("abc");
        dialog.accept();
        QVERIFY(dialog.rect().contains(dialog.problem()->geometry()));
        QVERIFY(dialog.problem()->height() >= dialog.problem()->heightForWidth(dialog.problem()->width()));
    }

    void polishCountsHaveTheirThreeForms_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("said");
        QTest::newRow("1") << 1 << "Plik ma 1 klatkę.";
        QTest::newRow("2") << 2 << "Plik ma 2 klatki.";
        QTest::newRow("5") << 5 << "Plik ma 5 klatek.";
        QTest::newRow("22") << 22 << "Plik ma 22 klatki.";
        QTest::newRow("12") << 12 << "Plik ma 12 klatek.";
    }

    void polishCountsHaveTheirThreeForms()
    {
        if (expected() != "pl")
            QSKIP("Polish alone");
        QFETCH(int, frames);
        QFETCH(QString, said);
        LoadedFile file;
        file.framesFound = static_cast<std::uint32_t>(frames);
        QCOMPARE(goTo("1000", false, file).problem, said);
    }

    void englishCountsAreTodays()
    {
        if (expected() != "en")
            QSKIP("English alone");
        for (const auto &[frames, said] : {std::pair{1, "The file has 1 frame."}, std::pair{2, "The file has 2 frames."}}) {
            LoadedFile file;
            file.framesFound = frames;
            QCOMPARE(goTo("1000", false, file).problem, QString(said));
        }
    }
};

// The choice itself, from each variable gettext reads, in one run of its own.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void chosenAsGettextChooses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("LANG") << "" << "" << "" << "de_DE.UTF-8" << "de";
        QTest::newRow("LANG of a country without its own") << "" << "" << "" << "de_AT.UTF-8" << "de";
        QTest::newRow("LANG with a country's own") << "" << "" << "" << "pt_BR.UTF-8" << "pt_BR";
        QTest::newRow("a country's own not shipped") << "" << "" << "" << "pt_PT.UTF-8" << "";
        QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "ja_JP.UTF-8" << "de_DE.UTF-8" << "ja";
        QTest::newRow("LC_ALL before both") << "" << "pl_PL.UTF-8" << "ja_JP.UTF-8" << "de_DE.UTF-8" << "pl";
        QTest::newRow("LANGUAGE before the locale") << "fr:de" << "" << "" << "de_DE.UTF-8" << "fr";
        QTest::newRow("LANGUAGE's first shipped") << "it:es_MX:de" << "" << "" << "it_IT.UTF-8" << "es";
        QTest::newRow("LANGUAGE with none shipped") << "sv:it" << "" << "" << "de_DE.UTF-8" << "";
        QTest::newRow("English asked first") << "en_GB:de" << "" << "" << "de_DE.UTF-8" << "";
        QTest::newRow("LANG=C ignores LANGUAGE") << "de" << "" << "" << "C" << "";
        QTest::newRow("LC_ALL=C ignores LANGUAGE") << "de" << "C" << "" << "de_DE.UTF-8" << "";
        QTest::newRow("POSIX") << "fr" << "" << "POSIX" << "" << "";
        // C.UTF-8 is no C: gettext takes LANGUAGE there.
        QTest::newRow("C.UTF-8 takes LANGUAGE") << "de" << "" << "" << "C.UTF-8" << "de";
        QTest::newRow("C.UTF-8 alone") << "" << "" << "" << "C.UTF-8" << "";
        QTest::newRow("C in LANGUAGE ends the search") << "C:de" << "" << "" << "fr_FR.UTF-8" << "";
        QTest::newRow("nothing set") << "" << "" << "" << "" << "";
        QTest::newRow("a modifier") << "" << "" << "" << "fr_FR@euro" << "fr";
    }

    void chosenAsGettextChooses()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        const std::pair<const char *, QString> variables[] = {
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        for (const auto &[name, value] : variables) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value.toUtf8());
        }
        QCOMPARE(chosenLanguage(), chosen);
    }
};

// As the program starts: the translations installed before the window is made.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        qputenv("PULSE_SERVER", "unix:/nonexistent");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TESSIVAR_LANGUAGE_CHOICE")) {
        LanguageChoiceTest choice;
        return QTest::qExec(&choice, argc, argv);
    }
    installTranslations(app);
    WindowLanguageTest test;
    return runWindowTest(test, argc, argv);
}

#include "window_language_test.moc"
