#pragma once

#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/whole_file.h"

#include <string>
#include <vector>

// An output that must not be written where it was asked for. Its text names
// the place: "clip.wav is an [AVF-95] video; not replaced".
class OutputRefused : public AppError {
public:
    OutputRefused(std::string path, std::string reason)
        : AppError(path + " " + reason), path_(std::move(path)), reason_(std::move(reason))
    {
    }
    const std::string &path() const { return path_; }
    // What is wrong, without the path: "is an [AVF-95] video; not replaced".
    const std::string &reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// The one way every file the programs make is written: the sound files, the
// pictures and the catalogue page. At the output's path it never replaces an
// input of the same run (by any of its names: a hard or a symbolic link to
// it too) or a file that starts with "[AVF-95]"; it writes into a FIFO,
// character device or socket as a shell's redirection does, never putting a
// file in its place; it refuses a block device; and it replaces a regular
// file, or a symbolic link to one, whole, never writing through the link.
class OutputGuard {
public:
    // A file no output of this run may replace; a path that names nothing
    // protects nothing.
    void protect(const FileStamp &input);
    void protect(const std::string &inputPath);

    // Writes the output at path; throws OutputRefused, or the FileError of a
    // failed write, with nothing replaced.
    void write(const std::string &path, const WriteContents &contents) const;
    void write(const std::string &path, std::string_view contents) const;
    // Writes into the regular file at path as it is, emptied first: where its
    // folder takes no new file, the one way left. The same refusals first.
    void writeInPlace(const std::string &path, const WriteContents &contents) const;

    // Throws OutputRefused when what stands at path now must not be
    // replaced.
    void checkReplacing(const std::string &path) const;

private:
    std::vector<FileStamp> inputs_;
};
