#include "folder_walk.h"

#include "app_error.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folders held open at once besides the top one: the deepest, where the
// walk goes on. One left behind is opened again from its child ("..") when
// the walk comes back to it.
constexpr std::size_t OpenFolders = 16;

struct Entry {
    std::string name;
    bool folder = false;
    int linkError = 0; // a link whose file cannot be reached: why
    // What orders entries so that the walk gives paths in byte order: a
    // folder's name with its '/', as each path under it continues.
    std::string key() const { return folder ? name + "/" : name; }
};

struct Level {
    int fd = -1; // -1 while closed, far above the deepest level
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;
    std::string below; // the path below the folder walked: "" at the top
    std::vector<Entry> entries;
    std::size_t next = 0;
};

std::string joined(const std::string &folder, const std::string &name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

constexpr int DirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// What the folder open at fd holds that a walk gives or goes into, sorted;
// 0, or the error that ended the reading (what was read before it is kept).
int readEntries(int fd, std::vector<Entry> &entries)
{
    const int listing = ::dup(fd); // closedir closes it, not fd
    DIR *dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        const int error = errno;
        if (listing >= 0)
            ::close(listing);
        return error;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone meanwhile
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : S_ISLNK(info.st_mode) ? DT_LNK : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            entries.push_back({name, true, 0});
        } else if (type == DT_REG) {
            entries.push_back({name, false, 0});
        } else if (type == DT_LNK) {
            struct stat info {};
            if (::fstatat(fd, name.c_str(), &info, 0) != 0)
                entries.push_back({name, false, errno});
            else if (S_ISREG(info.st_mode))
                entries.push_back({name, false, 0}); // a link to a file, not to a folder
        }
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key() < b.key(); });
    return error;
}

// Opens the folder name in parent (never through a link) as the next level
// and reads it: 0, or why it could not be opened, nothing of it kept then. A
// reading that fails partway is told to step, what was read kept.
int openLevel(int parent, const std::string &name, const std::string &path, Level &level, const WalkStep &step)
{
    level.path = path;
    level.entries.clear();
    level.fd = parent < 0 ? ::open(path.c_str(), DirectoryFlags) : ::openat(parent, name.c_str(), DirectoryFlags | O_NOFOLLOW);
    struct stat info {};
    int error = level.fd < 0 || ::fstat(level.fd, &info) != 0 ? errno : 0;
    if (error == 0) {
        level.device = info.st_dev;
        level.inode = info.st_ino;
        error = readEntries(level.fd, level.entries);
        if (error != 0 && error != EMFILE && error != ENFILE) {
            step(path, WalkFind::UnreadableFolder, error);
            error = 0;
        }
    }
    if (error != 0 && level.fd >= 0) {
        ::close(level.fd);
        level.fd = -1;
        level.entries.clear();
    }
    return error;
}

// Opens parent again from its child, which it must still hold: false when
// the child has been moved elsewhere meanwhile.
bool reopenParent(const Level &child, Level &parent)
{
    parent.fd = ::openat(child.fd, "..", DirectoryFlags);
    struct stat info {};
    if (parent.fd >= 0 && ::fstat(parent.fd, &info) == 0 && info.st_dev == parent.device && info.st_ino == parent.inode)
        return true;
    if (parent.fd >= 0)
        ::close(parent.fd);
    parent.fd = -1;
    return false;
}

} // namespace

void walkFolder(const std::string &folder, const WalkStep &step, const WalkRules &rules)
{
    std::vector<Level> levels(1);
    if (const int error = openLevel(-1, folder, folder, levels.front(), step)) {
        step(folder, WalkFind::UnreadableFolder, error);
        return;
    }
    // Levels 1 to firstOpen - 1 are closed; the top one and those from
    // firstOpen on are open.
    std::size_t firstOpen = 1;
    // Where the process may hold fewer descriptors than the walk keeps, one
    // more level above the deepest is closed, as long as there is one.
    const auto closeOneMore = [&] {
        if (firstOpen + 1 >= levels.size())
            return false;
        ::close(levels[firstOpen].fd);
        levels[firstOpen].fd = -1;
        ++firstOpen;
        return true;
    };
    while (!levels.empty()) {
        Level &level = levels.back();
        if (level.next == level.entries.size()) {
            const std::size_t deepest = levels.size() - 1;
            if (deepest >= 2 && levels[deepest - 1].fd < 0) {
                if (!reopenParent(level, levels[deepest - 1])) {
                    // Moved meanwhile: what lies between it and the top
                    // cannot be reached again the way the walk came.
                    step(levels[deepest - 1].path, WalkFind::UnreadableFolder, ENOENT);
                    ::close(level.fd);
                    levels.resize(1);
                    firstOpen = 1;
                    continue;
                }
                firstOpen = deepest - 1;
            }
            ::close(level.fd);
            levels.pop_back();
            continue;
        }
        const Entry entry = level.entries[level.next++];
        const std::string path = joined(level.path, entry.name);
        const std::string below = level.below.empty() ? entry.name : level.below + "/" + entry.name;
        // Depth 1 is the top folder's own entries: levels.size().
        if ((rules.skip && rules.skip(below, entry.folder)) || (entry.folder && levels.size() >= rules.maxDepth))
            continue;
        if (!entry.folder) {
            if (entry.linkError != 0)
                step(path, WalkFind::BrokenLink, entry.linkError);
            else if (path.size() >= PATH_MAX)
                step(path, WalkFind::PathTooLong, ENAMETOOLONG);
            else
                step(path, WalkFind::File, 0);
            continue;
        }
        Level child;
        child.below = below;
        int error;
        while (((error = openLevel(level.fd, entry.name, path, child, step)) == EMFILE || error == ENFILE) && closeOneMore()) {
        }
        if (error != 0) {
            step(path, WalkFind::UnreadableFolder, error);
            continue;
        }
        levels.push_back(std::move(child));
        if (levels.size() - firstOpen > OpenFolders) {
            ::close(levels[firstOpen].fd);
            levels[firstOpen].fd = -1;
            ++firstOpen;
        }
    }
}

namespace {

// Each folder on the way to path, path last, in order, while step says go on.
void forEachFolderOnTheWay(const std::string &path, const std::function<bool(const std::string &part)> &step)
{
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (!part.empty() && !step(part))
            return;
        if (at == std::string::npos)
            return;
    }
}

} // namespace

void makeFolders(const std::string &path)
{
    forEachFolderOnTheWay(path, [](const std::string &part) {
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            throw FileError::fromSystem(errno, part.c_str());
        return true;
    });
}

bool judgeMakingFolders(const std::string &path)
{
    if (path.empty())
        return false;
    bool toMake = false;
    std::string parent = path.front() == '/' ? "/" : ".";
    forEachFolderOnTheWay(path, [&](const std::string &part) {
        struct stat there {};
        if (::stat(part.c_str(), &there) == 0) {
            // mkdir passes over it; the next step in it, or the folder's
            // own open, finds no folder.
            if (!S_ISDIR(there.st_mode))
                throw FileError::fromSystem(ENOTDIR, part.c_str());
            parent = part;
            return true;
        }
        const int error = errno;
        if (error != ENOENT)
            throw FileError::fromSystem(error, part.c_str());
        // A link to nothing: mkdir passes it over as taken, and what is
        // looked for in it is not found, in a folder that is not there.
        if (::lstat(part.c_str(), &there) == 0)
            throw FileError::fromSystem(ENOENT, (part + "/").c_str());
        // A folder is added with write and search permission on its parent.
        if (::faccessat(AT_FDCWD, parent.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
            throw FileError::fromSystem(errno, part.c_str());
        // Each folder below it would be made new, in a folder just made.
        toMake = true;
        return false;
    });
    return toMake;
}
