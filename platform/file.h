#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class Folder;

// What a name stands for.
enum class FileKind { Regular, Folder, Fifo, CharacterDevice, BlockDevice, Socket, Link, Other };

// A file's identity, kind, size and modification time.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    FileKind kind = FileKind::Regular;
    // When its bytes or its entry last changed: unlike the modification
    // time, no one can set it back, so a rewrite in place that puts the old
    // time back is still seen.
    std::int64_t changedNs = 0;
    // A regular file, whose size says how much it holds; not a pipe, FIFO,
    // socket or device.
    bool regular() const { return kind == FileKind::Regular; }
    bool sameFileAs(const FileStamp &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileStamp &) const = default;
};

// Who may do what with a file: its permission bits, owner and group.
struct FileAccess {
    unsigned mode = 0;
    unsigned owner = 0;
    unsigned group = 0;
    bool operator==(const FileAccess &) const = default;
};

// A file opened for reading or writing whole blocks. Every failure throws a
// FileError with the number and text of its cause; the descriptor is closed
// on every path, by close() or at the latest by the destructor.
class File {
public:
    // Opens an existing file for reading. Others may go on reading and
    // writing it meanwhile; a folder is refused. A FIFO is opened without
    // waiting for a writer, unless waitForWriter says to, as other tools do.
    static File openRead(const char *path, bool waitForWriter = false);
    // The file that name in folder stands for now, through links, held so
    // that what is decided about it is decided about that very file; it can
    // be neither read nor written until reopened. Nothing when no file has
    // that name; shownPath names it in errors.
    static std::optional<File> lookUp(const Folder &folder, const std::string &name, const std::string &shownPath);
    // Creates a file named name in folder with the permissions mode, for
    // writing; nothing when a file of that name exists already.
    static std::optional<File> createNew(const Folder &folder, const std::string &name, unsigned mode,
                                         const std::string &shownPath);
    // Standard input, for reading in order.
    static File standardInput();
    // A descriptor of this process's own (standard output's), shared.
    static File duplicate(int descriptor);

    File(File &&other) noexcept;
    File &operator=(File &&) = delete;
    File(const File &) = delete;
    ~File();

    std::uint64_t size() const;
    // What the file is and how it stood when asked: compared before and
    // after a read, it tells whether the file changed meanwhile.
    FileStamp stamp() const;
    // The stamp openRead took as it opened the file, sparing a second call;
    // for a file opened otherwise, stamp().
    FileStamp stampWhenOpened() const;
    // Reads exactly n bytes from offset on; fewer before the end of the file
    // is an error. Safe to call from several threads at once.
    void readAt(void *to, std::size_t n, std::uint64_t offset) const;
    // Reads in order what is there, up to n bytes, waiting for it: 0 at the
    // end. For pipes and devices opened to wait.
    std::size_t readSome(void *to, std::size_t n) const;
    // The same file opened again, never whatever stands at its old name
    // now: for writing, as a shell's redirection opens it (a FIFO's open
    // waits for a reader, or without waitForReader fails at once with
    // ENXIO when there is none), or for reading.
    File reopenForWriting(const std::string &shownPath, bool waitForReader = true) const;
    File reopenForReading() const;
    // Throws what reopenForWriting would throw for want of permission,
    // without opening anything (a FIFO's open would wait).
    void checkWritable(const std::string &shownPath) const;
    // Writes n bytes, in one call where the system takes them all. A block
    // the system stores only part of is "Disk full" (see FileError).
    void write(const void *from, std::size_t n);
    // What was written so far, and its permissions and owner, on disk.
    void sync();
    FileAccess access() const;
    // Takes the permission bits of access, and its owner and group where
    // the system allows; group bits only where the group was taken.
    void takeAccess(const FileAccess &access);
    void close();
    int descriptor() const { return fd_; }

private:
    explicit File(int fd) : fd_(fd) {}
    void writeAll(const void *from, std::size_t n);
    int fd_;
    bool brokenPipeIsAnError_ = false;
    std::optional<FileStamp> opened_;
};

// Renames from to to in folder, replacing any file at to in one step;
// shownPath names to in errors.
void renameIn(const Folder &folder, const std::string &from, const std::string &to, const std::string &shownPath);
// The same where no file has the name to; false when one has.
bool renameIfFreeIn(const Folder &folder, const std::string &from, const std::string &to, const std::string &shownPath);

// Removes name in the folder the descriptor holds, as far as it can: for
// clearing up after a failure, where a second error would only hide the
// first. Safe in a signal handler.
void removeIn(int folder, const char *name) noexcept;

// The file a path names, through links, or nothing when it cannot be found.
std::optional<FileStamp> stampOf(const char *path);
// The file an open descriptor names (standard output's, say).
std::optional<FileStamp> stampOfDescriptor(int descriptor);
// The name itself: a symbolic link is a Link, not what it points to.
std::optional<FileStamp> stampOfName(const char *path);
std::optional<FileStamp> stampOfNameIn(const Folder &folder, const std::string &name);

// Whether path leads to file on disk (the same device and inode): also
// through links, and for another spelling on a case-blind file system.
bool leadsTo(const char *path, const FileStamp &file);

// The path with every link, "." and ".." resolved, or nothing when some
// part of it does not exist.
std::optional<std::string> resolvedPath(const char *path);

// Six random letters and digits: a temporary name's unique part.
std::string randomNameSuffix();
