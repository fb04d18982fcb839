#pragma once

#include "video/read_scan.h"

#include <string>

struct LoadedFile;

// Loads and scans the file at path into state as a drop on the window does.
// Returns the text the window's box would show for it ("invalid file!",
// "File not found.", ...), or an empty text when the file loaded. A file
// whose size or modification time changed while it was read is not used.
std::string loadForCommandLine(LoadedFile &state, const std::string &path, const LoadTuning &tuning = {});
