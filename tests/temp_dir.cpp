/*
 * Gives a test a folder of its own and the helpers to fill it, read files back and run work in a
 * forked child. The constructor creates the folder, file() and write() build their paths on it,
 * and the destructor removes the tree. runInChild brings the child's text back through a pipe, so
 * limits, signal settings or user ids changed there stay out of the test runner.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

TempDir::TempDir()
{
    // mkdtemp overwrites the six X's in place, so it needs a writable string and path_ is taken
    // from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessivar-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // Errors are collected here and dropped, since a destructor must not throw.
    std::error_code ignored;
    // Folders a test made unreadable must be opened again to be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
    // A tree deeper than a path can name is left to rm, which walks it by
    // descriptors.
    if (std::filesystem::exists(path_, ignored)) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execlp("rm", "rm", "-rf", "--", path_.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
}

std::string TempDir::write(const std::string &name, const std::vector<std::uint8_t> &bytes) const
{
    const std::string at = file(name);
    std::ofstream out(at, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + at);
    return at;
}

std::string TempDir::write(const std::string &name, const std::string &text) const
{
    return write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool fileExists(const std::string &path)
{
    return std::filesystem::exists(path);
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

std::string runInChild(const std::function<std::string()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const std::string said = work();
        // _exit follows so that the child runs no destructors or exit handlers: its copy of a
        // test's TempDir would otherwise remove the folder the parent still uses.
        [[maybe_unused]] auto n = ::write(fds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its write end, or read would not see the end of the text. It reads
    // before it waits, because a child with more text than the pipe holds blocks until someone
    // reads.
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? said : "child died";
}
