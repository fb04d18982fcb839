#include "file.h"

#include "app_error.h"
#include "interrupted_call.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(int systemError, const char *path = nullptr)
{
    throw FileError::fromSystem(systemError, path);
}

int openOrThrow(const char *path, int flags, unsigned mode = 0666)
{
    const int fd = retryInterrupted([&] { return ::open(path, flags | O_CLOEXEC, mode); });
    if (fd < 0)
        fail(errno, path);
    return fd;
}

FileKind kindOf(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return FileKind::Regular;
    case S_IFDIR: return FileKind::Folder;
    case S_IFIFO: return FileKind::Fifo;
    case S_IFCHR: return FileKind::CharacterDevice;
    case S_IFBLK: return FileKind::BlockDevice;
    case S_IFSOCK: return FileKind::Socket;
    case S_IFLNK: return FileKind::Link;
    default: return FileKind::Other;
    }
}

FileStamp stampFrom(const struct stat &info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, kindOf(info.st_mode)};
}

} // namespace

File File::openRead(const char *path, bool waitForWriter)
{
    // O_NONBLOCK keeps a dropped FIFO from blocking the window; it changes
    // nothing for regular files.
    File file(openOrThrow(path, waitForWriter ? O_RDONLY : O_RDONLY | O_NONBLOCK));
    struct stat info {};
    if (::fstat(file.fd_, &info) != 0)
        fail(errno, path);
    if (S_ISDIR(info.st_mode))
        throw FileError::fromSystem(EISDIR, path);
    return file;
}

File File::create(const char *path)
{
    return File(openOrThrow(path, O_WRONLY | O_CREAT | O_TRUNC));
}

File File::openWrite(const char *path)
{
    return File(openOrThrow(path, O_WRONLY));
}

std::optional<File> File::createNew(const char *path, unsigned mode)
{
    const int fd = retryInterrupted([&] { return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); });
    if (fd >= 0)
        return File(fd);
    if (errno == EEXIST)
        return std::nullopt;
    fail(errno, path);
}

File File::standardInput()
{
    const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    if (fd < 0)
        fail(errno);
    return File(fd);
}

File::File(File &&other) noexcept : fd_(other.fd_)
{
    other.fd_ = -1;
}

File::~File()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::uint64_t File::size() const
{
    return stamp().size;
}

FileStamp File::stamp() const
{
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        fail(errno);
    return stampFrom(info);
}

void File::readAt(void *to, std::size_t n, std::uint64_t offset) const
{
    // Linux moves at most about 2 GiB per call: go on until all is read.
    auto *at = static_cast<char *>(to);
    while (n > 0) {
        const ssize_t got = retryInterrupted([&] { return ::pread(fd_, at, n, static_cast<off_t>(offset)); });
        if (got < 0)
            fail(errno);
        if (got == 0)
            throw FileError(FileError::ReadBeyondEnd);
        at += got;
        offset += static_cast<std::uint64_t>(got);
        n -= static_cast<std::size_t>(got);
    }
}

std::size_t File::readSome(void *to, std::size_t n) const
{
    const ssize_t got = retryInterrupted([&] { return ::read(fd_, to, n); });
    if (got < 0)
        fail(errno);
    return static_cast<std::size_t>(got);
}

void File::write(const void *from, std::size_t n)
{
    // A write refused outright is the system's error. One that stores only
    // part of the block is "Disk full"; the rest is offered once more, so
    // that the system says why (a full disk, a file size limit), or goes on
    // where it only stopped short.
    const auto *at = static_cast<const char *>(from);
    bool stoppedShort = false;
    while (n > 0) {
        const ssize_t put = retryInterrupted([&] { return ::write(fd_, at, n); });
        if (put < 0) {
            if (stoppedShort)
                throw FileError::partialWrite(errno);
            fail(errno);
        }
        if (put == 0)
            throw FileError::partialWrite(0);
        stoppedShort = static_cast<std::size_t>(put) < n;
        at += put;
        n -= static_cast<std::size_t>(put);
    }
}

void File::close()
{
    const int fd = fd_;
    fd_ = -1;
    // Not retried (see retryInterrupted): EINTR here still closed the file.
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
}

void renameFile(const char *from, const char *to)
{
    if (::rename(from, to) != 0)
        fail(errno, to);
}

bool renameIfFree(const char *from, const char *to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        fail(errno, to);
    // A file system that cannot rename without replacing (FAT on an old
    // kernel): looked at first, with a moment between look and rename.
    struct stat info {};
    if (::lstat(to, &info) == 0)
        return false;
    renameFile(from, to);
    return true;
}

void removeFile(const char *path) noexcept
{
    ::unlink(path);
}

std::optional<FileStamp> stampOf(const char *path)
{
    struct stat info {};
    if (::stat(path, &info) != 0)
        return std::nullopt;
    return stampFrom(info);
}

std::optional<FileStamp> stampOfDescriptor(int descriptor)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return std::nullopt;
    return stampFrom(info);
}

std::optional<FileStamp> stampOfName(const char *path)
{
    struct stat info {};
    if (::lstat(path, &info) != 0)
        return std::nullopt;
    return stampFrom(info);
}

bool sameFile(const char *a, const char *b)
{
    const std::optional<FileStamp> first = stampOf(a);
    const std::optional<FileStamp> second = stampOf(b);
    return first && second && first->device == second->device && first->inode == second->inode;
}

std::optional<std::string> resolvedPath(const char *path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
    if (!resolved)
        return std::nullopt;
    return std::string(resolved.get());
}

bool mayCreateFilesIn(const char *folder)
{
    return ::faccessat(AT_FDCWD, folder, W_OK | X_OK, AT_EACCESS) == 0;
}

bool mayWriteFile(const char *path)
{
    const std::optional<FileStamp> file = stampOf(path);
    return file && file->regular() && ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0;
}

std::string randomNameSuffix()
{
    static thread_local std::mt19937 random{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, ' ');
    for (char &c : suffix)
        c = Letters[random() % (sizeof Letters - 1)];
    return suffix;
}
