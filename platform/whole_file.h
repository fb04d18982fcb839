#pragma once

#include <functional>
#include <string>
#include <string_view>

class File;

// Writing a file so that its path holds the old file or the whole new one,
// never a part: the new one is written under a hidden temporary name in the
// same folder and closed, so that every error the system reports for it has
// been seen (a network file system may report one only when it is closed),
// and then it takes the name. On failure nothing new is left, and the
// temporary file is noted for an interrupt to remove (platform/interrupts).
//
// write writes the contents into the file it is given. The new file takes
// the name where no file has it; where one has, beforeReplacing, when
// given, is asked first and may throw to keep that file.
using WriteContents = std::function<void(File &file)>;
using CheckReplacing = std::function<void(const std::string &path)>;
void writeReplacing(const std::string &path, const WriteContents &write, const CheckReplacing &beforeReplacing = {});
