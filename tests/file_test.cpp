#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cerrno>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Caught {
    int number = 0;
    std::string text;
    std::string systemText; // what the command line says
};

Caught failureOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const FileError &e) {
        return {e.number(), e.what(), e.systemText()};
    }
    return {0, "no error", ""};
}

// Runs operation in a child process of its own; see runInChild.
Caught failureInChild(const std::function<void()> &operation)
{
    const std::string said = runInChild([&] {
        const Caught caught = failureOf(operation);
        return std::to_string(caught.number) + "|" + caught.text + "|" + caught.systemText;
    });
    const auto bar = said.find('|');
    const auto second = said.find('|', bar + 1);
    if (bar == std::string::npos || second == std::string::npos)
        return {-1, said, ""};
    return {std::stoi(said.substr(0, bar)), said.substr(bar + 1, second - bar - 1), said.substr(second + 1)};
}

// A new file at path, for writing.
File created(const std::string &path)
{
    const Folder folder = Folder::open(std::filesystem::path(path).parent_path());
    return *File::createNew(folder, std::filesystem::path(path).filename(), 0644, path);
}

} // namespace

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    const std::pair<std::string, std::string> cases[] = {
        {"File not found", "File not found."},
        {"I/O error 28", "I/O error 28."},
        {"Range check error", "Range check error."},
        {"invalid file!", "invalid file!"},
        {"(see above)", "(see above)"},
        {"Done.", "Done."},
        {"Ends in a comma,", "Ends in a comma,"},
        {"", ""},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(errorBoxText(text), shown) << text;
}

TEST(FileErrors, OpeningForReadingNamesTheCause)
{
    TempDir dir;
    const std::string plain = dir.write("plain.avf", "12345");
    std::filesystem::create_directory(dir.file("folder"));

    const struct {
        std::string path;
        int number;
        const char *text;
    } cases[] = {
        {dir.file("missing.avf"), 2, "File not found"},
        {dir.file("no-such-folder/clip.avf"), 3, "Invalid filename"},
        {plain + "/clip.avf", 3, "Invalid filename"},
        {dir.file("folder"), 5, "File access denied"},
    };
    for (const auto &c : cases) {
        const Caught caught = failureOf([&] { File::openRead(c.path.c_str()); });
        EXPECT_EQ(caught.number, c.number) << c.path;
        EXPECT_EQ(caught.text, c.text) << c.path;
    }
}

TEST(FileErrors, UnreadableFileIsAccessDenied)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string locked = dir.write("locked.avf", "12345");
    ::chmod(locked.c_str(), 0);
    const Caught caught = failureOf([&] { File::openRead(locked.c_str()); });
    EXPECT_EQ(caught.number, 5);
    EXPECT_EQ(caught.text, "File access denied");
}

TEST(FileErrors, TooManyOpenFiles)
{
    TempDir dir;
    const std::string plain = dir.write("plain.avf", "12345");
    const Caught caught = failureInChild([&] {
        // The undefined-behaviour sanitizer checks an object's type with the
        // help of a pipe the first time it meets that type: meet it now,
        // while descriptors are left.
        failureOf([] { throw FileError(FileError::TooManyOpenFiles); });
        // Use up every descriptor the lowered limit allows.
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        while (::open("/dev/null", O_RDONLY) >= 0) {
        }
        File::openRead(plain.c_str());
    });
    EXPECT_EQ(caught.number, 4);
    EXPECT_EQ(caught.text, "Too many open files");
}

TEST(FileErrors, ReadPastTheEndIsReported)
{
    TempDir dir;
    const std::string plain = dir.write("short.avf", "12345");
    const Caught caught = failureOf([&] {
        File file = File::openRead(plain.c_str());
        char buffer[10];
        file.readAt(buffer, sizeof buffer, 0);
    });
    EXPECT_EQ(caught.number, 100);
    EXPECT_EQ(caught.text, "Read beyond end of file");
}

TEST(FileErrors, FullDiskAndFileSizeLimitWhileWriting)
{
    // A device that is always full refuses the write outright.
    const Caught full = failureOf([] {
        File file = File::lookUp(Folder::open("/dev"), "full", "/dev/full")->reopenForWriting("/dev/full");
        file.write("x", 1);
    });
    EXPECT_EQ(full.number, ENOSPC);
    EXPECT_EQ(full.text, "I/O error 28");
    EXPECT_EQ(full.systemText, "No space left on device");

    // A file size limit lets part of a write through: that is "Disk full".
    TempDir dir;
    const std::string target = dir.file("out.wav");
    const Caught partial = failureInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        File file = created(target);
        const std::string block(150, 'x');
        file.write(block.data(), block.size());
    });
    EXPECT_EQ(partial.number, 101);
    EXPECT_EQ(partial.text, "Disk full");
    EXPECT_EQ(partial.systemText, "File too large");
    EXPECT_EQ(readBytes(target).size(), 100u);
}

TEST(FileErrors, OtherSystemErrorsKeepLinuxNumbers)
{
    // EIO is 5 on Linux, like access denied's cause number: the text must
    // still say what happened.
    const FileError io = FileError::fromSystem(EIO);
    EXPECT_EQ(std::string(io.what()), "I/O error 5");
    EXPECT_EQ(std::string(FileError::fromSystem(EROFS).what()), "I/O error 30");
    // The command line gives the system's words where the window has none
    // of its own, and keeps the window's where it has.
    const std::pair<FileError, std::string> cases[] = {
        {FileError::fromSystem(EROFS), "Read-only file system"},
        {FileError::fromSystem(ELOOP), "Too many levels of symbolic links"},
        {FileError::fromSystem(ENAMETOOLONG), "File name too long"},
        {FileError::fromSystem(EIO), "Input/output error"},
        {FileError::fromSystem(ENOENT), "File not found"},
        {FileError::fromSystem(EACCES), "Permission denied"},
        {FileError(FileError::ReadBeyondEnd), "Read beyond end of file"},
        {FileError::partialWrite(0), "Disk full"},
    };
    for (const auto &[error, text] : cases)
        EXPECT_EQ(error.systemText(), text) << error.what();
}

TEST(File, ReadsAndWritesBlocksExactly)
{
    TempDir dir;
    const std::string path = dir.file("blocks.bin");
    {
        File out = created(path);
        out.write("abc", 3);
        out.write("defg", 4);
        out.close();
    }
    File in = File::openRead(path.c_str());
    EXPECT_EQ(in.size(), 7u);
    char got[7];
    in.readAt(got, 7, 0);
    EXPECT_EQ(std::string(got, 7), "abcdefg");
    in.readAt(got, 3, 4);
    EXPECT_EQ(std::string(got, 3), "efg");
}
