#pragma once

#include "video/read_scan.h"

#include <string>

class AppError;
struct LoadedFile;

// An error as the command line tells it: the window's box text, but the
// system's own words where the window has none ("I/O error 40" is "Too many
// levels of symbolic links.").
std::string commandLineText(const AppError &error);

// Loads and scans the file at path into state as a drop on the window does;
// a pipe, FIFO or device is read in order to its end, and "-" is standard
// input. Returns the text of what went wrong ("invalid file!", "File not
// found.", ...), or an empty text when the file loaded. A file whose size or
// modification time changed while it was read is not used.
std::string loadForCommandLine(LoadedFile &state, const std::string &path, const LoadTuning &tuning = {});
