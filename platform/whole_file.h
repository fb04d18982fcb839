#pragma once

#include <functional>
#include <string>
#include <string_view>

class File;

// Writing a file so that its path holds the old file or the whole new one,
// never a part: the new one is written with no name, or under a hidden
// temporary name in the same folder, and put in place once complete. On
// failure nothing new is left. write writes the contents into the file it is
// given; started, when given, is told the name of a temporary file as soon
// as it has one, so that an interrupted program can remove it.
using WriteContents = std::function<void(File &file)>;
void writeReplacing(const std::string &path, const WriteContents &write,
                    void (*started)(const char *temporaryPath) = nullptr);
// The same, always under a temporary name: what writeReplacing does where
// the file system cannot make a file without a name.
void writeViaTemporaryName(const std::string &path, const WriteContents &write,
                           void (*started)(const char *temporaryPath) = nullptr);

// The same for contents in memory.
void writeFileWhole(const std::string &path, std::string_view contents);
