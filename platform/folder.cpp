#include "folder.h"

#include "app_error.h"
#include "interrupted_call.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

Folder Folder::open(const std::string &path, const std::string &shownPath)
{
    const char *name = path.empty() ? "." : path.c_str();
    // Read-only, not O_PATH: fsync needs a descriptor that was opened.
    const int fd = retryInterrupted([&] { return ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        throw FileError::fromSystem(errno, shownPath.empty() ? name : shownPath.c_str());
    return Folder(fd);
}

Folder::Folder(Folder &&other) noexcept : fd_(other.fd_)
{
    other.fd_ = -1;
}

Folder::~Folder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void Folder::sync() const
{
    // Some file systems cannot sync a folder and say so; their names are
    // as safe as they can make them.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS)
        throw FileError::fromSystem(errno);
}
