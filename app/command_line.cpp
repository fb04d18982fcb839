#include "command_line.h"

#include "translations.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include <iconv.h>
#include <langinfo.h>

namespace {

const char *const Usage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: tessivar [FILE]\n"
    "Looks inside an [AVF-95] video file: its header, its frames, the bytes of each\n"
    "frame, and its sound track as a WAV file beside it.\n"
    "\n"
    "FILE is loaded as if it had been dropped on the window. Drop files on the\n"
    "window, or press Ctrl+O, to open others; Escape closes it.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken too. For scripts and whole\n"
    "folders of files, see tessivar-cli.\n");

const char *const UnknownOption = QT_TRANSLATE_NOOP("CommandLine", "unknown option: %1");
const char *const TryHelp = QT_TRANSLATE_NOOP("CommandLine", "Try 'tessivar --help'.");
const char *const NoDisplay = QT_TRANSLATE_NOOP(
    "CommandLine", "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
                   "tessivar-cli does what the window does without one.");

// The UTF-8 text in the character set named codeset, characters it lacks
// transliterated by glibc's iconv (after the current locale's tables);
// nothing where the set cannot hold a character even so, which iconv writes
// as "?".
std::optional<std::string> converted(const std::string &utf8, const char *codeset)
{
    const iconv_t conversion = iconv_open((std::string(codeset) + "//TRANSLIT").c_str(), "UTF-8");
    if (conversion == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(utf8.size() * 2 + 16, '\0');
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    std::size_t used = 0;
    bool whole = true;
    // The text, then the end of a shifting set's last shift.
    for (bool ending = false;;) {
        char *to = out.data() + used;
        std::size_t outLeft = out.size() - used;
        const std::size_t done = ending ? iconv(conversion, nullptr, nullptr, &to, &outLeft)
                                        : iconv(conversion, &in, &inLeft, &to, &outLeft);
        used = out.size() - outLeft;
        if (done == static_cast<std::size_t>(-1) && errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        if (done == static_cast<std::size_t>(-1)) {
            whole = false;
            break;
        }
        if (ending)
            break;
        ending = true;
    }
    iconv_close(conversion);
    out.resize(used);
    if (!whole || std::count(out.begin(), out.end(), '?') > std::count(utf8.begin(), utf8.end(), '?'))
        return std::nullopt;
    return out;
}

// A text of the command line as the program writes it to a terminal or a
// pipe, as gettext gives it: in the user's language, in the character set
// of the user's locale (LC_ALL, LC_CTYPE, LANG, as setlocale(LC_CTYPE, "")
// takes them), transliterated where the set lacks a character, and in
// English where it cannot hold the translation even so. A locale that is not
// installed names no set the system knows: the text stays UTF-8.
std::string terminalText(const char *source)
{
    const std::string translated = commandLineText(source).toStdString();
    // The user's character set, and its transliteration tables, are the
    // character type's alone: the program takes the user's locale for it as
    // Qt takes it for all, so a category of another locale that is not
    // installed changes nothing here.
    if (!std::setlocale(LC_CTYPE, ""))
        return translated;
    const char *codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") == 0)
        return translated;
    std::optional<std::string> text = converted(translated, codeset);
    if (!text)
        text = converted(source, codeset);
    return text.value_or(source);
}

// "unknown option: --bogus": the option as bytes, whatever they are.
std::string unknownOption(const char *option)
{
    const std::string text = terminalText(UnknownOption);
    const std::size_t at = text.find("%1");
    if (at == std::string::npos)
        return text + " " + option;
    return text.substr(0, at) + option + text.substr(at + 2);
}

} // namespace

int usageError(const std::string &error)
{
    std::fprintf(stderr, "tessivar: %s\n", error.c_str());
    std::fprintf(stderr, "%s\n", terminalText(TryHelp).c_str());
    return 2;
}

std::optional<int> answerWithoutWindow(int argc, char **argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(terminalText(Usage).c_str(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tessivar %s\n", TESSIVAR_VERSION);
            return 0;
        }
        // Qt's own options are single-dash words: a double-dash one that is
        // not ours is a mistake, told before a display is needed.
        if (std::strncmp(argv[i], "--", 2) == 0)
            return usageError(unknownOption(argv[i]));
    }
    // With no display at all, Qt would abort with advice to reinstall:
    // say what is missing instead. A platform chosen (offscreen, say) needs
    // none.
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    bool platformChosen = set("QT_QPA_PLATFORM");
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        platformChosen = platformChosen || std::strcmp(argv[i], "-platform") == 0;
    if (!platformChosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "tessivar: %s\n", terminalText(NoDisplay).c_str());
        return 1;
    }
    return std::nullopt;
}

FileArgument fileArgument(int argc, char **argv)
{
    // Each branch returns, so the first argument left decides alone.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return {i + 1 < argc ? argv[i + 1] : "", ""};
        // A lone "-" is a path here, not an option.
        if (argv[i][0] == '-' && argv[i][1] != '\0')
            return {"", unknownOption(argv[i])};
        return {argv[i], ""};
    }
    return {};
}
