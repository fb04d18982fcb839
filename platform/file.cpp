#include "file.h"

#include "app_error.h"
#include "folder.h"
#include "interrupted_call.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include <csignal>

#include <fcntl.h>
#include <pthread.h>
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
            std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, kindOf(info.st_mode),
            std::int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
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
    file.opened_ = stampFrom(info);
    return file;
}

std::optional<File> File::lookUp(const Folder &folder, const std::string &name, const std::string &shownPath)
{
    const int fd = retryInterrupted([&] { return ::openat(folder.descriptor(), name.c_str(), O_PATH | O_CLOEXEC); });
    if (fd >= 0)
        return File(fd);
    if (errno == ENOENT)
        return std::nullopt;
    fail(errno, shownPath.c_str());
}

std::optional<File> File::createNew(const Folder &folder, const std::string &name, unsigned mode,
                                    const std::string &shownPath)
{
    const int fd = retryInterrupted([&] {
        return ::openat(folder.descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    });
    if (fd >= 0)
        return File(fd);
    if (errno == EEXIST)
        return std::nullopt;
    fail(errno, shownPath.c_str());
}

File File::reopenForWriting(const std::string &shownPath, bool waitForReader) const
{
    // The descriptor's entry in /proc opens the file it holds, wherever its
    // name has gone since.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    const int noWait = waitForReader ? 0 : O_NONBLOCK;
    const int fd = retryInterrupted([&] { return ::open(self.c_str(), O_WRONLY | O_CLOEXEC | noWait); });
    if (fd < 0)
        fail(errno, shownPath.c_str());
    File file(fd);
    // Opened, its writes wait for room as ever.
    if (noWait != 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        fail(errno, shownPath.c_str());
    file.brokenPipeIsAnError_ = true;
    return file;
}

void File::checkWritable(const std::string &shownPath) const
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::faccessat(AT_FDCWD, self.c_str(), W_OK, AT_EACCESS) != 0)
        fail(errno, shownPath.c_str());
}

File File::reopenForReading() const
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    return File(openOrThrow(self.c_str(), O_RDONLY | O_NONBLOCK));
}

File File::standardInput()
{
    return duplicate(STDIN_FILENO);
}

File File::duplicate(int descriptor)
{
    const int fd = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
    if (fd < 0)
        fail(errno);
    return File(fd);
}

File::File(File &&other) noexcept
    : fd_(other.fd_), brokenPipeIsAnError_(other.brokenPipeIsAnError_), opened_(other.opened_)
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

FileStamp File::stampWhenOpened() const
{
    return opened_ ? *opened_ : stamp();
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
    if (brokenPipeIsAnError_) {
        // A FIFO whose reader went away makes this write fail ("Broken
        // pipe") rather than end the program: SIGPIPE is held back in this
        // thread meanwhile, and one it raised is taken before it is let
        // through again.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        sigset_t before;
        ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
        const bool alreadyPending = [&] {
            sigset_t pending;
            ::sigpending(&pending);
            return sigismember(&pending, SIGPIPE) == 1;
        }();
        try {
            writeAll(from, n);
        } catch (const FileError &error) {
            const timespec none{0, 0};
            if (error.systemError() == EPIPE && !alreadyPending)
                ::sigtimedwait(&pipeSignal, nullptr, &none);
            ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
            throw;
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return;
    }
    writeAll(from, n);
}

void File::writeAll(const void *from, std::size_t n)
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

void File::sync()
{
    if (retryInterrupted([&] { return ::fsync(fd_); }) != 0)
        fail(errno);
}

FileAccess File::access() const
{
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        fail(errno);
    return {static_cast<unsigned>(info.st_mode & 07777), static_cast<unsigned>(info.st_uid),
            static_cast<unsigned>(info.st_gid)};
}

void File::takeAccess(const FileAccess &access)
{
    // Set-user and set-group bits are never carried over to new contents.
    unsigned mode = access.mode & 01777;
    // The owner changes only for root; the group where we belong to it.
    // Permissions meant for one group are not handed to another.
    if (::fchown(fd_, access.owner, access.group) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), access.group) != 0)
        mode &= ~070u;
    if (::fchmod(fd_, mode) != 0)
        fail(errno);
}

void File::close()
{
    const int fd = fd_;
    fd_ = -1;
    // Not retried (see retryInterrupted): EINTR here still closed the file.
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
}

void renameIn(const Folder &folder, const std::string &from, const std::string &to, const std::string &shownPath)
{
    if (::renameat(folder.descriptor(), from.c_str(), folder.descriptor(), to.c_str()) != 0)
        fail(errno, shownPath.c_str());
}

bool renameIfFreeIn(const Folder &folder, const std::string &from, const std::string &to, const std::string &shownPath)
{
    const int at = folder.descriptor();
    if (::renameat2(at, from.c_str(), at, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        fail(errno, shownPath.c_str());
    // A file system that cannot rename without replacing (FAT on an old
    // kernel): looked at first, with a moment between look and rename.
    if (stampOfNameIn(folder, to))
        return false;
    renameIn(folder, from, to, shownPath);
    return true;
}

void removeIn(int folder, const char *name) noexcept
{
    ::unlinkat(folder, name, 0);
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

std::optional<FileStamp> stampOfNameIn(const Folder &folder, const std::string &name)
{
    struct stat info {};
    if (::fstatat(folder.descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return stampFrom(info);
}

bool leadsTo(const char *path, const FileStamp &file)
{
    const std::optional<FileStamp> there = stampOf(path);
    return there && there->sameFileAs(file);
}

std::optional<std::string> resolvedPath(const char *path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
    if (!resolved)
        return std::nullopt;
    return std::string(resolved.get());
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
