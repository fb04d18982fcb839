#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What a name stands for.
enum class FileKind { Regular, Folder, Fifo, CharacterDevice, BlockDevice, Socket, Link, Other };

// A file's identity, kind, size and modification time.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    FileKind kind = FileKind::Regular;
    // A regular file, whose size says how much it holds; not a pipe, FIFO,
    // socket or device.
    bool regular() const { return kind == FileKind::Regular; }
    bool sameFileAs(const FileStamp &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileStamp &) const = default;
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
    // Creates the file, or empties it when it exists, for writing.
    static File create(const char *path);
    // Opens an existing file for writing into it as it is, as a shell's
    // redirection does: a FIFO's open waits for a reader.
    static File openWrite(const char *path);
    // Creates a file at path with the permissions mode, for writing; nothing
    // when a file of that name exists already.
    static std::optional<File> createNew(const char *path, unsigned mode);
    // Standard input, for reading in order.
    static File standardInput();

    File(File &&other) noexcept;
    File &operator=(File &&) = delete;
    File(const File &) = delete;
    ~File();

    std::uint64_t size() const;
    // What the file is and how it stood when asked: compared before and
    // after a read, it tells whether the file changed meanwhile.
    FileStamp stamp() const;
    // Reads exactly n bytes from offset on; fewer before the end of the file
    // is an error. Safe to call from several threads at once.
    void readAt(void *to, std::size_t n, std::uint64_t offset) const;
    // Reads in order what is there, up to n bytes, waiting for it: 0 at the
    // end. For pipes and devices opened to wait.
    std::size_t readSome(void *to, std::size_t n) const;
    // Writes n bytes, in one call where the system takes them all. A block
    // the system stores only part of is "Disk full" (see FileError).
    void write(const void *from, std::size_t n);
    void close();
    int descriptor() const { return fd_; }

private:
    explicit File(int fd) : fd_(fd) {}
    int fd_;
};

// Renames from to to, replacing any file at to in one step.
void renameFile(const char *from, const char *to);
// Renames from to to where no file has that name; false when one has.
bool renameIfFree(const char *from, const char *to);

// Removes the name path, as far as it can: for clearing up after a failure,
// where a second error would only hide the first. Safe in a signal handler.
void removeFile(const char *path) noexcept;

// The file a path names, through links, or nothing when it cannot be found.
std::optional<FileStamp> stampOf(const char *path);
// The file an open descriptor names (standard output's, say).
std::optional<FileStamp> stampOfDescriptor(int descriptor);
// The name itself: a symbolic link is a Link, not what it points to.
std::optional<FileStamp> stampOfName(const char *path);

// Whether the two paths name one file on disk (the same device and inode):
// also true through links, and for two spellings on a case-blind file system.
bool sameFile(const char *a, const char *b);

// The path with every link, "." and ".." resolved, or nothing when some
// part of it does not exist.
std::optional<std::string> resolvedPath(const char *path);

// Whether this process may make new files in folder, and whether it may
// write the existing file at path, by the permissions the system checks.
bool mayCreateFilesIn(const char *folder);
bool mayWriteFile(const char *path);

// Six random letters and digits: a temporary name's unique part.
std::string randomNameSuffix();
