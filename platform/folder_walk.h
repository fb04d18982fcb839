#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a walk meets below a folder: a file it gives, or what stands where a
// file or folder could not be reached.
enum class WalkFind {
    File,             // a regular file, or a link to one
    BrokenLink,       // a link whose file cannot be reached (error says why)
    PathTooLong,      // a file whose path is longer than the system opens
    UnreadableFolder, // a folder that could not be opened or read
};
using WalkStep = std::function<void(const std::string &path, WalkFind what, int error)>;

// What a walk leaves out: what skip says of an entry (its path below the
// folder walked, and whether it is a folder, which is then not entered), and
// anything deeper than maxDepth (1: the folder's own files).
struct WalkRules {
    std::function<bool(const std::string &below, bool folder)> skip;
    std::size_t maxDepth = SIZE_MAX;
};

// Everything below folder, in the byte order of the paths: regular files and
// links to them, but no FIFO, device or socket (such a file is read only when
// it is named), and no folder reached through a link (so no loop). The walk
// goes on past what it cannot read, to any depth: each folder is opened
// relative to its parent, so a path may grow past what the system takes,
// and only a few folders are held open at once, whatever the depth.
void walkFolder(const std::string &folder, const WalkStep &step, const WalkRules &rules = {});

// Makes the folder at path and every folder on the way to it that is not
// there; throws FileError when one cannot be made.
void makeFolders(const std::string &path);
// What makeFolders(path) would meet, with nothing made: throws the FileError
// it would throw where that can be told beforehand (a file on the way, a
// folder that takes no new folder), and returns whether any folder would be
// made.
bool judgeMakingFolders(const std::string &path);
