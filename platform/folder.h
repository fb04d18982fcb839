#pragma once

#include <string>

class File;

// An open folder. Names in it are reached from it, whatever the length of
// the path that led there, and what it holds can be made to survive a
// power cut. Every failure throws a FileError; the descriptor is closed by
// the destructor.
class Folder {
public:
    // The folder at path ("." for an empty one); a failure names shownPath,
    // where given, as a file in it whose folder could not be opened.
    static Folder open(const std::string &path, const std::string &shownPath = {});

    Folder(Folder &&other) noexcept;
    Folder &operator=(Folder &&) = delete;
    Folder(const Folder &) = delete;
    ~Folder();

    int descriptor() const { return fd_; }
    // Throws what making a new file in it would throw for want of
    // permission (or a read-only file system), without making one;
    // shownPath names the file in the error.
    void checkTakesNewFile(const std::string &shownPath) const;
    // The names made, renamed and removed in it so far, on disk. A folder
    // that may be added to but not read (a drop box) cannot be synced by
    // itself: then its whole file system is, through member, a file in it.
    void sync(const File &member) const;

private:
    Folder(int fd, bool readable) : fd_(fd), readable_(readable) {}
    int fd_;
    bool readable_;
};
