#pragma once

#include <optional>
#include <string>

// tessivar [FILE]: the window, with FILE loaded as if it had been dropped.
// Arguments are taken from argv as bytes, so any file name opens.

// --help and --version are answered before any window or display exists:
// the exit status when one of them was given, otherwise nothing.
std::optional<int> answerInfoOptions(int argc, char **argv);

// What remains once Qt has taken its own options out of argv: the file to
// open (empty for none; further files are ignored, as further files of a
// drop are), or the usage error for an option we do not know.
struct FileArgument {
    std::string path;
    std::string error;
};
FileArgument fileArgument(int argc, char **argv);
