#pragma once

#include "platform/app_error.h"
#include "platform/file.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Folder;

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

// What is written into an output, in order.
using WriteContents = std::function<void(File &file)>;

// The one way every file the programs make is written: the sound files, the
// pictures, the catalogue page. What stands at the output's name is judged
// by the file opened there, never by a name looked at before:
// - an input of the same run (by any of its names: a hard or a symbolic
//   link to it too) or a file that starts with "[AVF-95]", or one that
//   cannot be read to tell, is never replaced;
// - a FIFO or character device, or a link to one, is written into as a
//   shell's redirection does (a reader that goes away is a write error); a
//   socket, as there, gives the system's words; a link to standard output
//   or error (/dev/stdout) is that descriptor;
// - a block device is refused;
// - a regular file, or a link to one, is replaced whole by a new file
//   renamed over it, never opened for writing: a link's target is never
//   written through, and other hard links of the old file keep its content.
// The new file is written under a hidden temporary name in the same folder,
// synced, and renamed into place, so that the name holds the old file or
// the whole new one, on disk once the write returns; a replaced file's
// permission bits (less set-id bits) and, where the system allows, its
// owner and group go over to the new one (its group bits only with its
// group). What stands at a taken name is judged again right before it is
// replaced; the rename itself is by name: whoever may rename files in that
// folder may also delete them.
class OutputWriter {
public:
    // A file no output of this run may replace; a path that names nothing
    // protects nothing.
    void protect(const FileStamp &input);
    // The file at inputPath now, a link itself too, and the place itself:
    // no output takes an input's name in its folder, whatever stands there
    // by then (a file saved over an input meanwhile is that input still).
    void protect(const std::string &inputPath);

    // Writes the output named name in folder; shownPath names it in errors.
    // Throws OutputRefused, or the FileError of a failed write, with nothing
    // replaced and no temporary file left.
    void write(const Folder &folder, const std::string &name, const std::string &shownPath,
               const WriteContents &contents) const;
    // The same at a path.
    void write(const std::string &path, const WriteContents &contents) const;
    void write(const std::string &path, std::string_view contents) const;
    // Throws what write would throw before writing anything, at a path
    // where an output is planned: a run can say what it would refuse.
    void checkPlace(const std::string &path) const;
    // The same, and whether what write would open or make there may be
    // written, its permissions being what they are: everything write judges
    // before the output's contents, with nothing opened for writing, made or
    // replaced (a dry run).
    void checkWrite(const std::string &path) const;
private:
    friend OutputWriter windowWriter(const FileStamp &loaded);
    struct Target;
    Target judge(const Folder &folder, const std::string &name, const std::string &shownPath) const;
    bool isProtected(const FileStamp &file) const;
    bool isAnInputsPlace(const Folder &folder, const std::string &name) const;
    // A FIFO or device found at an output's name, opened for writing.
    File openToWrite(const File &found, const std::string &shownPath) const;
    // The open folder of path and the name in it; a name that stands for a
    // folder ("out/", "..") is "." in it.
    static std::pair<Folder, std::string> placeOf(const std::string &path);
    std::vector<FileStamp> inputs_;
    // The inputs' places: each one's folder (by device and inode) and name.
    struct Place {
        std::uint64_t device;
        std::uint64_t inode;
        std::string name;
    };
    std::vector<Place> places_;
    // The folders of places_ looked at so far, by path: one look a folder.
    std::map<std::string, std::optional<FileStamp>> folders_;
    // Whether the inputs protected are a window's loaded file, named so in
    // a refusal, rather than a run's inputs.
    bool inputsAreLoaded_ = false;
    // A FIFO that no program reads is waited for, as a shell waits, or
    // refused at once ("is a FIFO that no program reads; not written").
    bool waitsForReaders_ = true;
};

// The writer of everything the window writes for the file it has loaded:
// never over that file ("is the video loaded; not replaced"), and never
// waiting for a FIFO's reader, since the window's thread must never wait on
// another program.
OutputWriter windowWriter(const FileStamp &loaded);
