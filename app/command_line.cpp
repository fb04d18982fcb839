#include "command_line.h"

#include <cstdio>
#include <cstring>

namespace {

const char *const Usage =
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
    "folders of files, see tessivar-cli.\n";

} // namespace

int usageError(const std::string &error)
{
    std::fprintf(stderr, "tessivar: %s\nTry 'tessivar --help'.\n", error.c_str());
    return 2;
}

std::optional<int> answerWithoutWindow(int argc, char **argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tessivar %s\n", TESSIVAR_VERSION);
            return 0;
        }
        // Qt's own options are single-dash words: a double-dash one that is
        // not ours is a mistake, told before a display is needed.
        if (std::strncmp(argv[i], "--", 2) == 0)
            return usageError(std::string("unknown option: ") + argv[i]);
    }
    return std::nullopt;
}

FileArgument fileArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return {i + 1 < argc ? argv[i + 1] : "", ""};
        if (argv[i][0] == '-' && argv[i][1] != '\0')
            return {"", std::string("unknown option: ") + argv[i]};
        return {argv[i], ""};
    }
    return {};
}
