#pragma once

#include <functional>
#include <string>

// The files below folder, in the byte order of their paths: regular files
// and links to regular files, but no FIFO, device or socket (such a file is
// read only when it is named), and no folder reached through a link (so no
// loop). A folder that cannot be read is told to unreadable, with the
// system's words, and the walk goes on.
using FoundFile = std::function<void(const std::string &path)>;
using UnreadableFolder = std::function<void(const std::string &folder, const std::string &error)>;
void walkFolder(const std::string &folder, const FoundFile &file, const UnreadableFolder &unreadable);

// Makes the folder at path and every folder on the way to it that is not
// there; throws FileError when one cannot be made.
void makeFolders(const std::string &path);
