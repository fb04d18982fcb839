// Damaged and hostile files, one row a case: what the user is told when the
// file is dropped and when "Extract Audio" is pressed, and what is left on
// disk. The input file is never changed.
#include "avf_bytes.h"
#include "avf_synth.h"
#include "temp_dir.h"
#include "platform/app_error.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"
#include "writers/wav_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Kept apart from 0, which is a real answer: an empty file, or a device reached through a link.
constexpr long long NoFile = -1;
// Stands in onExtract when the drop was refused and extraction was never tried, so that this
// differs from an extraction that succeeded, which leaves the text empty.
const std::string ButtonDisabled = "(button disabled)";

struct Seen {
    std::string onDrop;      // the box a drop shows; empty when the file is shown
    std::uint32_t listed = 0;
    std::string onExtract;   // the box "Extract Audio" shows; empty when written
    long long wavBytes = NoFile;

    // Two results are compared as text, so a failed check prints every field of both at once.
    std::string text() const
    {
        std::ostringstream out;
        out << "drop: '" << onDrop << "', listed " << listed << ", extract: '" << onExtract
            << "', sound file: " << wavBytes;
        return out.str();
    }
};

long long sizeOnDisk(const std::string &path)
{
    struct stat info {};
    // stat follows links, so for a link this is the size of what it points to.
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : NoFile;
}

// The window's handlers, without the window: load, scan, extract.
Seen dropAndExtract(const std::string &path)
{
    LoadedFile state;
    Seen seen;
    // Holds unless the drop is accepted; only then is it cleared and extraction tried.
    seen.onExtract = ButtonDisabled;
    try {
        checkWindowPath(path);
        const LoadResult loaded = loadFile(state, path);
        // The text for a file that is not an AVF is shown as it is; other refusals, thrown or
        // returned, go through errorBoxText.
        if (loaded == LoadOutcome::NotAvf)
            seen.onDrop = loaded.text;
        else if (!loaded.accepted())
            seen.onDrop = errorBoxText(loaded.text);
    } catch (const AppError &e) {
        seen.onDrop = errorBoxText(e.what());
    }
    // An empty box means the file was accepted. The scan must come before the extraction, as it
    // fills in the frames that listed reports.
    if (seen.onDrop.empty()) {
        scanLoadedFile(state);
        seen.listed = state.framesFound;
        seen.onExtract.clear();
        try {
            extractAudio(state);
        } catch (const AppError &e) {
            seen.onExtract = errorBoxText(e.what());
        }
    }
    // Measured whatever happened before, so a refused drop or a failed extraction that still left
    // a sound file would show.
    seen.wavBytes = sizeOnDisk(wavPathFor(path));
    return seen;
}

Bytes bytesOf(const std::string &text)
{
    return {text.begin(), text.end()};
}

Bytes withMarkerAt(Bytes bytes, std::size_t at)
{
    putMarker(bytes, at);
    return bytes;
}

Bytes withTail(Bytes bytes, const Bytes &tail)
{
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// The size of a sound file with no frame in it, 132344 bytes. In the table below a row with one
// frame listed adds 1470 and expects 133814.
constexpr long long Lead = 44 + 132300;
const std::string TooShort = "Not written: the file is too short to hold its 6-second lead-in sound.";
const std::string Replaces = "Not written: the sound file would replace the video file itself.";

} // namespace

TEST(BadInput, EveryCaseGetsAClearAnswerAndLosesNothing)
{
    TempDir dir;
    const std::string longName = [&] {
        // A name that makes the path exactly 255 bytes.
        const std::string prefix = dir.path() + "/";
        // The four bytes of ".avf" are taken off before filling up. With a prefix of 20 bytes
        // there are 231 letters, and 20 + 231 + 4 = 255; one more "n" in front makes the path too
        // long.
        return std::string(255 - prefix.size() - 4, 'n') + ".avf";
    }();
    Bytes cutMarker = synthVideo(3, 1);
    cutMarker = withTail(cutMarker, Bytes(63, 0x11));
    // The marker goes at the very start of the 63 added bytes. Three frames are announced, so the
    // header leaves room for a second one, and a count of 1 shows that this marker was not taken
    // for a frame.
    putMarker(cutMarker, cutMarker.size() - 63);

    // The expected values are the drop's box, the frames listed, the extraction's box and the
    // sound file's size. A frame starts 5 bytes before its marker, so the marker at 1000 puts
    // frame 1 at 995. For "song.wav" the sound file's path is the video's own, so the size
    // expected there is that of the untouched video.
    const struct {
        const char *what;
        std::string name;
        Bytes bytes;
        Seen expected;
    } cases[] = {
        {"empty file", "empty.avf", {}, {"invalid file!", 0, ButtonDisabled, NoFile}},
        {"7 bytes", "seven.avf", bytesOf("[AVF-95"), {"invalid file!", 0, ButtonDisabled, NoFile}},
        {"zero eighth byte", "zero8.avf", bytesOf(std::string("[AVF-95\0\x01\0\x01\0\0\0\0\0", 16)),
         {"invalid file!", 0, ButtonDisabled, NoFile}},
        {"signature alone", "sig.avf", bytesOf("[AVF-95]"), {"invalid file!", 0, ButtonDisabled, NoFile}},
        {"15 bytes", "fifteen.avf", firstBytes(avfBytes(1, 1, 1, 16), 15),
         {"invalid file!", 0, ButtonDisabled, NoFile}},
        {"0 announced, 2 held", "zero.avf", synthVideo(0, 2), {"", 0, "", Lead}},
        {"1 announced, 3 held", "one.avf", synthVideo(1, 3), {"", 1, "", Lead + 1470}},
        {"3 announced, 1 held", "three.avf", synthVideo(3, 1), {"", 1, "", Lead + 1470}},
        {"4294967295 announced", "max.avf", synthVideo(4294967295u, 1),
         {"Range check error.", 0, ButtonDisabled, NoFile}},
        {"shorter than the lead-in", "short.avf", withMarkerAt(avfBytes(1, 1, 1, 1000), 500),
         {"", 1, TooShort, NoFile}},
        {"sound before byte 0", "early.avf", withMarkerAt(withMarkerAt(avfBytes(1, 1, 2, 140000), 600), 1000),
         {"", 2, "Not written: frame 0's sound would start before the file: frame 1 starts at 995.", NoFile}},
        {"marker in the last 63 bytes", "tail.avf", cutMarker, {"", 1, "", Lead + 1470}},
        {"path of 255 bytes", longName, synthVideo(1, 1), {"", 1, "", Lead + 1470}},
        {"path of 256 bytes", "n" + longName, synthVideo(1, 1),
         {"Path too long: at most 255 bytes.", 0, ButtonDisabled, NoFile}},
        {"name ending in .wav", "song.wav", synthVideo(1, 1),
         {"", 1, Replaces, static_cast<long long>(synthVideo(1, 1).size())}},
    };
    for (const auto &c : cases) {
        const std::string path = dir.write(c.name, c.bytes);
        EXPECT_EQ(dropAndExtract(path).text(), c.expected.text()) << c.what;
        // Read back after the whole run, so it also covers an extraction that wrote to the wrong
        // place.
        EXPECT_EQ(readBytes(path), c.bytes) << c.what << ": the input changed";
    }
}

TEST(BadInput, FilesThatCannotBeRead)
{
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder.avf"));
    const std::string locked = dir.write("locked.avf", synthVideo(1, 1));
    ::chmod(locked.c_str(), 0);

    // Root may read a file whatever its mode, so the locked file is accepted when the tests run as
    // root.
    const struct {
        const char *what;
        std::string path;
        std::string onDrop;
    } cases[] = {
        {"missing file", dir.file("missing.avf"), "File not found."},
        {"missing folder", dir.file("gone/missing.avf"), "Invalid filename."},
        {"a folder", dir.file("folder.avf"), "File access denied."},
        {"unreadable file", locked, runningAsRoot() ? "" : "File access denied."},
    };
    for (const auto &c : cases) {
        const Seen seen = dropAndExtract(c.path);
        EXPECT_EQ(seen.onDrop, c.onDrop) << c.what;
        // An accepted file goes on to extraction, whose result is not this test's concern.
        if (!c.onDrop.empty()) {
            EXPECT_EQ(seen.onExtract, ButtonDisabled) << c.what;
        }
    }
}

TEST(BadInput, SoundFileThatCannotBeWritten)
{
    TempDir dir;
    const Bytes video = synthVideo(2, 2);

    // The sound file's name is a link to another file: the link is replaced
    // by the sound file, never written through.
    const std::string linked = dir.write("linked.avf", video);
    dir.write("elsewhere.wav", "another sound");
    // The link's target is relative, so it is looked up in the link's own folder, where
    // elsewhere.wav lies.
    ASSERT_EQ(::symlink("elsewhere.wav", dir.file("linked.wav").c_str()), 0);
    // Two frames give 132344 + 2940 = 135284 bytes. Had the link been written through, the size
    // would be the same; the next check tells the two apart.
    EXPECT_EQ(dropAndExtract(linked).text(), (Seen{"", 2, "", 44 + 132300 + 2 * 1470}).text());
    EXPECT_EQ(readBytes(dir.file("elsewhere.wav")), bytesOf("another sound"));
    // A link to a device is written into, as a shell's redirection does: one
    // that is always full says so.
    const std::string onFullDisk = dir.write("full.avf", video);
    ASSERT_EQ(::symlink("/dev/full", dir.file("full.wav").c_str()), 0);
    // 28 is ENOSPC on Linux. The link is still there afterwards, and the device behind it has size
    // 0, hence 0 and not NoFile.
    EXPECT_EQ(dropAndExtract(onFullDisk).text(), (Seen{"", 2, "I/O error 28.", 0}).text());

    // A file size limit stops the lead-in part way: the good sound file
    // there before stays as it was, and where there was none, none is left.
    const std::string limited = dir.write("limited.avf", video);
    const std::string fresh = dir.write("fresh.avf", video);
    dir.write("limited.wav", std::string(5000, 'w'));
    // The limit and the ignored signal last as long as the process, so they are set in a child and
    // the other tests keep their own.
    const std::string seen = runInChild([&] {
        // By default SIGXFSZ ends the process at the limit; ignored, the write fails with an error
        // that can be reported.
        std::signal(SIGXFSZ, SIG_IGN);
        // Below the 132344 bytes that come before any frame's sound, so writing fails within the
        // lead-in. The videos and the old sound file are written earlier, outside the limit.
        const rlimit limit{100000, 100000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return dropAndExtract(limited).text() + " / " + dropAndExtract(fresh).text();
    });
    EXPECT_EQ(seen, (Seen{"", 2, "Disk full.", 5000}).text() + " / " + (Seen{"", 2, "Disk full.", NoFile}).text());
    EXPECT_EQ(readBytes(dir.file("limited.wav")), bytesOf(std::string(5000, 'w')));

    for (const char *name : {"linked.avf", "full.avf", "limited.avf", "fresh.avf"})
        EXPECT_EQ(readBytes(dir.file(name)), video) << name;
}
