// Where an output may go: one table of what stands at its path, and what
// the guard does there. Nothing an output must not replace is changed.
#include "avf_bytes.h"
#include "temp_dir.h"
#include "platform/app_error.h"
#include "writers/output_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string Output = "the output";

// One row of the table: what is put at the path before the write, and what must be true after it.
// Rows are filled in by position, so a new field belongs at the end with a default, as at has.
struct Place {
    const char *name;
    // Makes what stands at "out" in dir; false when it cannot be made here
    // (a device node needs root).
    std::function<bool(const TempDir &dir)> make;
    // What the write is told, beside the guard's path; empty for none.
    std::string refusal;
    // How "out" is afterwards: written into (still what it was), or a
    // regular file holding the output.
    enum class After { Kept, WrittenInto, Replaced } after;
    // The output's path in dir: "out", or the input's own name.
    const char *at = "out";
};

std::string pathIn(const TempDir &dir)
{
    return dir.file("out");
}

// Reads everything a FIFO gets, on a thread of its own, from before the
// write opens it to its end.
std::future<std::string> readerOf(const std::string &fifo)
{
    // The async policy starts the thread at once. A deferred task would not open the FIFO before
    // get(), and a write waiting for a reader would then wait forever. The path is captured by
    // value, since the task can outlive the caller's string.
    return std::async(std::launch::async, [fifo] {
        // Opening for reading waits in turn until a writer opens the other end.
        const int fd = ::open(fifo.c_str(), O_RDONLY);
        std::string got;
        char buffer[4096];
        // Ends at 0, when the last writer has closed, or at -1 on an error; what was read until
        // then is returned.
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            got.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
        return got;
    });
}

// False when the node cannot be made, as for a user without the right to; the table then skips the
// row.
bool makeNode(const TempDir &dir, mode_t kind, unsigned major, unsigned minor)
{
    return ::mknod(pathIn(dir).c_str(), kind | 0666, makedev(major, minor)) == 0;
}

} // namespace

TEST(OutputGuard, WhatStandsAtThePathDecides)
{
    // The same bytes serve as the protected input and as the other video, so the second is refused
    // for its content alone, at a path that was never protected.
    const Bytes video = avfBytes(1, 1, 0, 300);
    const Place places[] = {
        {"nothing", [](const TempDir &) { return true; }, "", Place::After::Replaced},
        {"the input's own path", [](const TempDir &) { return true; }, "is an input of this run; not replaced",
         Place::After::Kept, "in.avf"},
        {"the input by another spelling", [](const TempDir &) { return true; }, "is an input of this run; not replaced",
         Place::After::Kept, "./in.avf"},
        {"a hard link of the input", [&](const TempDir &d) { return ::link(d.file("in.avf").c_str(), pathIn(d).c_str()) == 0; },
         "is an input of this run; not replaced", Place::After::Kept},
        {"a symbolic link to the input", [](const TempDir &d) { return ::symlink("in.avf", pathIn(d).c_str()) == 0; },
         "is an input of this run; not replaced", Place::After::Kept},
        {"another video", [&](const TempDir &d) { d.write("out", video); return true; },
         "is an [AVF-95] video; not replaced", Place::After::Kept},
        {"a regular file", [](const TempDir &d) { d.write("out", "an older output"); return true; }, "",
         Place::After::Replaced},
        {"a link to a regular file", [](const TempDir &d) {
             d.write("target", "not ours");
             return ::symlink("target", pathIn(d).c_str()) == 0;
         }, "", Place::After::Replaced},
        {"/dev/null", [](const TempDir &d) { return ::symlink("/dev/null", pathIn(d).c_str()) == 0; }, "",
         Place::After::WrittenInto},
        {"a device node of our own", [](const TempDir &d) { return makeNode(d, S_IFCHR, 1, 3); }, "",
         Place::After::WrittenInto},
        {"a block device node of our own", [](const TempDir &d) { return makeNode(d, S_IFBLK, 7, 200); },
         "is a block device; not written", Place::After::Kept},
    };
    for (const Place &place : places) {
        TempDir dir;
        const std::string input = dir.write("in.avf", video);
        // Runs once the input exists, because the hard link row needs a file to link to.
        if (!place.make(dir)) {
            std::cout << "skipped (needs root): " << place.name << "\n";
            continue;
        }
        const std::string at = dir.file(place.at);
        // lstat looks at the name itself, so for a link it is the link's own inode that is
        // compared and not its target's. Where nothing stands yet the call fails and before stays
        // zero, which is harmless as that row expects a replacement.
        struct stat before {};
        ::lstat(at.c_str(), &before);
        OutputGuard guard;
        guard.protect(input);
        std::string refusal;
        try {
            guard.write(at, Output);
        } catch (const OutputRefused &refused) {
            // The refusal must name the path as it was given, "./" included, not a resolved form
            // of it.
            EXPECT_EQ(refused.path(), at) << place.name;
            refusal = refused.reason();
        }
        EXPECT_EQ(refusal, place.refusal) << place.name;
        // Checked for each row, since a write through a hard or symbolic link would change the
        // input under its other name.
        EXPECT_EQ(readBytes(input), video) << place.name;
        struct stat after {};
        ::lstat(at.c_str(), &after);
        switch (place.after) {
        case Place::After::Kept:
        case Place::After::WrittenInto:
            // An unchanged inode shows that no new file took the name; for /dev/null it shows that
            // the link is still there.
            EXPECT_EQ(after.st_ino, before.st_ino) << place.name;
            EXPECT_EQ(after.st_mode, before.st_mode) << place.name;
            break;
        case Place::After::Replaced:
            // By lstat a link is not a regular file, so this also proves that the output took the
            // place of the link instead of going through it. The target's bytes are checked below.
            EXPECT_TRUE(S_ISREG(after.st_mode)) << place.name;
            EXPECT_EQ(readBytes(at), Bytes(Output.begin(), Output.end())) << place.name;
            break;
        }
        if (fileExists(dir.file("target"))) {
            EXPECT_EQ(readBytes(dir.file("target")), Bytes({'n', 'o', 't', ' ', 'o', 'u', 'r', 's'})) << place.name;
        }
        // Nothing else is left: no temporary file.
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(dir.path()))
            ++entries;
        struct stat out {};
        const bool outThere = ::lstat(pathIn(dir).c_str(), &out) == 0;
        // The input counts as 1 and each bool as 0 or 1: three entries for the link to a regular
        // file, one when the output path is the input's own.
        EXPECT_EQ(entries, 1u + outThere + fileExists(dir.file("target"))) << place.name;
    }
}

TEST(OutputGuard, AFifoOrALinkToOneIsWrittenIntoAsARedirectionDoes)
{
    for (const bool throughLink : {false, true}) {
        TempDir dir;
        // Without the link the FIFO itself is "out"; with it, "out" points to a FIFO named "fifo"
        // beside it.
        const std::string fifo = dir.file(throughLink ? "fifo" : "out");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        if (throughLink) {
            ASSERT_EQ(::symlink("fifo", pathIn(dir).c_str()), 0);
        }
        // Started before the write, because opening a FIFO for writing needs a reader at the other
        // end.
        std::future<std::string> reader = readerOf(fifo);
        OutputGuard().write(pathIn(dir), Output);
        // get() returns when the reader meets the end of the data, so the write must have closed
        // the FIFO as well as filled it.
        EXPECT_EQ(reader.get(), Output);
        struct stat after {};
        // stat follows the link, so one check does for both rounds: a regular file put in place of
        // either would fail it.
        ASSERT_EQ(::stat(pathIn(dir).c_str(), &after), 0);
        EXPECT_TRUE(S_ISFIFO(after.st_mode));
    }
}

TEST(OutputGuard, AFolderIsNoPlaceForAnOutput)
{
    TempDir dir;
    std::filesystem::create_directory(pathIn(dir));
    try {
        OutputGuard().write(pathIn(dir), Output);
        FAIL() << "written";
    } catch (const FileError &error) {
        // A folder gives a FileError with the text of a denied access, not a refusal with a
        // reason.
        EXPECT_STREQ(error.what(), "File access denied");
    }
    // A temporary file made inside the folder and left there would show up here.
    EXPECT_TRUE(std::filesystem::is_empty(pathIn(dir)));
}
