#include "app_error.h"

#include "path_text.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

std::string fileErrorText(int number)
{
    switch (number) {
    case FileError::FileNotFound: return "File not found";
    case FileError::InvalidFilename: return "Invalid filename";
    case FileError::TooManyOpenFiles: return "Too many open files";
    case FileError::AccessDenied: return "File access denied";
    case FileError::ReadBeyondEnd: return "Read beyond end of file";
    case FileError::DiskFull: return "Disk full";
    default: return "I/O error " + std::to_string(number);
    }
}

// Linux says ENOENT both for a missing file and for a missing folder on its
// path; the folder part tells the two apart.
bool parentFolderExists(const char *path)
{
    struct stat info {};
    return ::stat(folderOf(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

FileError::FileError(int number)
    : AppError(fileErrorText(number)), number_(number)
{
}

FileError FileError::partialWrite(int systemError)
{
    return FileError(DiskFull, fileErrorText(DiskFull), systemError);
}

std::string FileError::systemText() const
{
    if (systemError_ == 0)
        return what();
    char buffer[256];
    return ::strerror_r(systemError_, buffer, sizeof buffer);
}

FileError FileError::fromSystem(int systemError, const char *path)
{
    // Where our text names only an effect ("Invalid filename" for a folder
    // that is not there, "File access denied" for a folder given as a file),
    // the system's words go with it.
    switch (systemError) {
    case ENOENT:
        if (path && !parentFolderExists(path))
            return FileError(InvalidFilename, fileErrorText(InvalidFilename), ENOENT);
        return FileError(FileNotFound);
    case ENOTDIR:
        return FileError(InvalidFilename, fileErrorText(InvalidFilename), ENOTDIR);
    case EMFILE:
    case ENFILE:
        return FileError(TooManyOpenFiles);
    case EACCES:
    case EPERM:
        return FileError(AccessDenied, fileErrorText(AccessDenied), systemError);
    case EISDIR:
        return FileError(AccessDenied, fileErrorText(AccessDenied), EISDIR);
    default:
        // Linux's own numbers overlap the causes above (EIO is 5), so the
        // text is made here rather than looked up.
        return FileError(systemError, "I/O error " + std::to_string(systemError), systemError);
    }
}

std::string errorBoxText(const std::string &text)
{
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        return text + '.';
    return text;
}
