#include "folder.h"

#include "app_error.h"
#include "file.h"
#include "interrupted_call.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

Folder Folder::open(const std::string &path, const std::string &shownPath)
{
    const char *name = path.empty() ? "." : path.c_str();
    // Read-only where it may be read, as fsync needs; a folder that may only
    // be entered (and written) is held by its path alone.
    int fd = retryInterrupted([&] { return ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    const bool readable = fd >= 0;
    if (fd < 0 && errno == EACCES)
        fd = retryInterrupted([&] { return ::open(name, O_PATH | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        throw FileError::fromSystem(errno, shownPath.empty() ? name : shownPath.c_str());
    return Folder(fd, readable);
}

Folder::Folder(Folder &&other) noexcept : fd_(other.fd_), readable_(other.readable_)
{
    other.fd_ = -1;
}

Folder::~Folder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void Folder::checkTakesNewFile(const std::string &shownPath) const
{
    // A name is added with write and search permission on the folder.
    if (::faccessat(fd_, ".", W_OK | X_OK, AT_EACCESS) != 0)
        throw FileError::fromSystem(errno, shownPath.c_str());
}

void Folder::sync(const File &member) const
{
    // Some file systems cannot sync a folder and say so; their names are
    // as safe as they can make them.
    const int status = readable_ ? ::fsync(fd_) : ::syncfs(member.descriptor());
    if (status != 0 && errno != EINVAL && errno != EROFS)
        throw FileError::fromSystem(errno);
}
