#include "file.h"

#include "app_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(int systemError, const char *path = nullptr)
{
    throw FileError::fromSystem(systemError, path);
}

int openOrThrow(const char *path, int flags)
{
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fail(errno, path);
    return fd;
}

} // namespace

File File::openRead(const char *path)
{
    // O_NONBLOCK keeps a dropped FIFO from blocking the window; it changes
    // nothing for regular files.
    File file(openOrThrow(path, O_RDONLY | O_NONBLOCK));
    struct stat info {};
    if (::fstat(file.fd_, &info) != 0)
        fail(errno, path);
    if (S_ISDIR(info.st_mode))
        throw FileError(FileError::AccessDenied);
    return file;
}

File File::create(const char *path)
{
    return File(openOrThrow(path, O_WRONLY | O_CREAT | O_TRUNC));
}

File File::createUnique(std::string &pathTemplate, unsigned mode)
{
    const int fd = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    if (fd < 0)
        fail(errno, pathTemplate.c_str());
    File file(fd);
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        const int error = errno;
        ::unlink(pathTemplate.c_str());
        fail(error);
    }
    return file;
}

std::optional<File> File::createUnnamed(const char *folder)
{
    const int fd = ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0)
        return File(fd);
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        return std::nullopt;
    fail(errno, folder);
}

bool File::tryLinkTo(const char *path) const
{
    // Through /proc, as any user may; AT_EMPTY_PATH would need a privilege.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    fail(errno, path);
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
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

void File::readAt(void *to, std::size_t n, std::uint64_t offset) const
{
    // Linux moves at most about 2 GiB per call: go on until all is read.
    auto *at = static_cast<char *>(to);
    while (n > 0) {
        const ssize_t got = ::pread(fd_, at, n, static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (got == 0)
            throw FileError(FileError::ReadBeyondEnd);
        at += got;
        offset += static_cast<std::uint64_t>(got);
        n -= static_cast<std::size_t>(got);
    }
}

void File::write(const void *from, std::size_t n)
{
    ssize_t put;
    do {
        put = ::write(fd_, from, n);
    } while (put < 0 && errno == EINTR);
    if (put < 0)
        fail(errno);
    if (static_cast<std::size_t>(put) < n)
        throw FileError(FileError::DiskFull);
}

void File::close()
{
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
}

void renameFile(const char *from, const char *to)
{
    if (::rename(from, to) != 0)
        fail(errno, to);
}

bool sameFile(const char *a, const char *b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}
