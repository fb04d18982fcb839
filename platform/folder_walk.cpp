#include "folder_walk.h"

#include "app_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

struct Entry {
    std::string name;
    bool folder = false;
    // What orders entries so that the walk gives paths in byte order: a
    // folder's name with its '/', as each path under it continues.
    std::string key() const { return folder ? name + "/" : name; }
};

std::string joined(const std::string &folder, const std::string &name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

void walk(const std::string &folder, const FoundFile &file, const UnreadableFolder &unreadable)
{
    const auto close = [](DIR *open) { ::closedir(open); };
    const std::unique_ptr<DIR, decltype(close)> dir(::opendir(folder.c_str()), close);
    if (!dir) {
        unreadable(folder, std::strerror(errno));
        return;
    }
    const int fd = ::dirfd(dir.get());
    std::vector<Entry> entries;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0)
                unreadable(folder, std::strerror(errno));
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (S_ISDIR(info.st_mode)) {
            entries.push_back({name, true});
        } else if (S_ISREG(info.st_mode)) {
            entries.push_back({name, false});
        } else if (S_ISLNK(info.st_mode) && ::fstatat(fd, name.c_str(), &info, 0) == 0 && S_ISREG(info.st_mode)) {
            entries.push_back({name, false}); // a link to a file, not to a folder
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key() < b.key(); });
    for (const Entry &entry : entries) {
        if (entry.folder)
            walk(joined(folder, entry.name), file, unreadable);
        else
            file(joined(folder, entry.name));
    }
}

} // namespace

void walkFolder(const std::string &folder, const FoundFile &file, const UnreadableFolder &unreadable)
{
    walk(folder, file, unreadable);
}

void makeFolders(const std::string &path)
{
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            throw FileError::fromSystem(errno, part.c_str());
        if (at == std::string::npos)
            return;
    }
}
