/*
 * Checks the WAV file made from a loaded video: its name, its 44-byte header, its sound and what
 * is left on disk when writing is refused or fails. Most tests write a synthetic clip into a
 * TempDir, load and scan it into a LoadedFile, run extractAudio and compare the result with slices
 * of the clip. The WavWriters tests call planExtraction and writeWav themselves, so that one plan
 * can be written several times. Loading and scanning must come first, since extraction works from
 * the loaded bytes and the frame offsets found in them.
 */
#include "avf_bytes.h"
#include "avf_synth.h"
#include "temp_dir.h"
#include "platform/app_error.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"
#include "writers/output_writer.h"
#include "writers/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The range from + count must lie inside bytes, as nothing here checks it; callers assert the size
// of the WAV file first.
Bytes slice(const Bytes &bytes, std::size_t from, std::size_t count)
{
    return {bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + count)};
}

// Loads and scans path as a drop does.
void loadAndScan(LoadedFile &state, const std::string &path)
{
    // ASSERT_EQ can stand only in a function returning void, so the result comes back through
    // state.
    ASSERT_EQ(loadFile(state, path), LoadOutcome::Accepted);
    scanLoadedFile(state);
}

// Turns the outcome into text a test can compare. An exception of another type passes through and
// fails the test, and "no error" keeps a silent success apart from a refusal.
std::string errorOf(const std::function<void()> &write)
{
    try {
        write();
    } catch (const AppError &e) {
        return e.what();
    }
    return "no error";
}

std::string extractError(const LoadedFile &state)
{
    return errorOf([&] { extractAudio(state); });
}

std::vector<std::string> filesIn(const TempDir &dir)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order, so they are sorted to compare with a
    // literal list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(WavPath, ReplacesOnlyTheNamesLastExtension)
{
    // An extension starts at the last dot of the name after the last '/', unless that dot is the
    // name's first character: ".clip" becomes ".clip.wav". Colons and backslashes are ordinary
    // characters and do not separate folders, but in "a.b\c" the part after the dot holds a
    // backslash and is kept, with ".wav" added.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/ann/intro.avf", "/home/ann/intro.wav"},
        {"/home/ann/v1.2/intro", "/home/ann/v1.2/intro.wav"},
        {"/clips/clip.tar.avf", "/clips/clip.tar.wav"},
        {"/clips/clip.", "/clips/clip.wav"},
        {"/clips/.clip", "/clips/.clip.wav"},
        {".clip", ".clip.wav"},
        {"/clips/.clip.avf", "/clips/.clip.wav"},
        {"C:\\clips\\intro", "C:\\clips\\intro.wav"},
        {"/v/x:.avf", "/v/x:.wav"},
        {"/v/x\\.avf", "/v/x\\.wav"},
        {"/v/x:y", "/v/x:y.wav"},
        {"/v/a.b\\c", "/v/a.b\\c.wav"},
        {"/clips/song.wav", "/clips/song.wav"},
        {"/clips/song.WAV", "/clips/song.wav"},
        {"/clips/caf\xC3\xA9.avf", "/clips/caf\xC3\xA9.wav"},
    };
    for (const auto &[input, output] : cases)
        EXPECT_EQ(wavPathFor(input), output) << input;
}

TEST(WavHeader, LiteralBytesForOneAndTwoFrames)
{
    // The sizes are little-endian. The data size is 132300 + 1470 = 133770 = 0x20A8A, and the RIFF
    // size is 36 more, 0x20AAE, because it counts the header after its first 8 bytes. The rate
    // 0x5622 is 22050, and the bytes per second are the same number, since a sample is one byte on
    // one channel.
    const Bytes oneFrame = {
        'R', 'I', 'F', 'F', 0xAE, 0x0A, 0x02, 0x00, 'W', 'A', 'V', 'E',
        'f', 'm', 't', ' ', 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
        0x22, 0x56, 0x00, 0x00, 0x22, 0x56, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00,
        'd', 'a', 't', 'a', 0x8A, 0x0A, 0x02, 0x00};
    const auto one = wavHeader(133770);
    EXPECT_EQ(Bytes(one.begin(), one.end()), oneFrame);

    // A second frame adds 1470 bytes, which changes the two size fields: 135240 = 0x21048 for the
    // data and 135276 = 0x2106C for RIFF.
    const auto two = wavHeader(135240);
    EXPECT_EQ(Bytes(two.begin() + 4, two.begin() + 8), (Bytes{0x6C, 0x10, 0x02, 0x00}));
    EXPECT_EQ(Bytes(two.begin() + 40, two.end()), (Bytes{0x48, 0x10, 0x02, 0x00}));
}

TEST(ExtractAudio, TwoFramesGiveLeadInAndBothFramesSound)
{
    TempDir dir;
    const Bytes video = synthVideo(2, 2);
    LoadedFile state;
    loadAndScan(state, dir.write("intro.avf", video));
    ASSERT_EQ(state.framesFound, 2u);
    // Entry 0 is never read: spoil it to show it.
    state.frameOffsets[0] = 7;

    extractAudio(state);
    const Bytes wav = readBytes(dir.file("intro.wav"));
    ASSERT_EQ(wav.size(), 44u + 132300 + 2 * 1470);
    const auto header = wavHeader(135240);
    EXPECT_EQ(slice(wav, 0, 44), Bytes(header.begin(), header.end()));
    EXPECT_EQ(slice(wav, 44, 132300), slice(video, 281, 132300));
    // A frame's sound is the 1470 bytes just before the next frame, so frame 0's is found from
    // frame 1's offset. The last frame has no next one and takes the file's last 1470 bytes.
    const std::size_t frame1 = state.frameOffsets[1];
    EXPECT_EQ(slice(wav, 44 + 132300, 1470), slice(video, frame1 - 1470, 1470));
    EXPECT_EQ(slice(wav, 44 + 132300 + 1470, 1470), slice(video, video.size() - 1470, 1470));

    // Pressing again gives the same file.
    extractAudio(state);
    EXPECT_EQ(readBytes(dir.file("intro.wav")), wav);
}

TEST(ExtractAudio, SizeFieldsCountTheFramesFound)
{
    // The sound covers the smaller of the frames announced and the frames found: 5 announced and 2
    // found give 2 × 1470 bytes after the lead-in, and so do 2 announced and 4 found.
    const struct {
        const char *what;
        std::uint32_t announced, written;
        std::size_t dataBytes;
    } cases[] = {
        {"one frame", 1, 1, 132300 + 1470},
        {"none announced", 0, 2, 132300},
        {"fewer found than announced", 5, 2, 132300 + 2 * 1470},
        {"more found than announced", 2, 4, 132300 + 2 * 1470},
    };
    for (const auto &c : cases) {
        TempDir dir;
        const Bytes video = synthVideo(c.announced, c.written);
        LoadedFile state;
        loadAndScan(state, dir.write("clip.avf", video));
        extractAudio(state);
        const Bytes wav = readBytes(dir.file("clip.wav"));
        ASSERT_EQ(wav.size(), 44 + c.dataBytes) << c.what;
        const auto header = wavHeader(static_cast<std::uint32_t>(c.dataBytes));
        EXPECT_EQ(slice(wav, 0, 44), Bytes(header.begin(), header.end())) << c.what;
        // With no frame announced the data ends with the lead-in, so there is no frame sound to
        // compare. In the case of 4 frames found and 2 announced, the second sound is still the
        // end of the file, not the bytes before frame 2.
        if (c.dataBytes > 132300) {
            EXPECT_EQ(slice(wav, wav.size() - 1470, 1470), slice(video, video.size() - 1470, 1470)) << c.what;
        }
    }
}

TEST(ExtractAudio, GivesTheFileAsItWasLoaded)
{
    // The file is rewritten, then deleted, after it was loaded: the sound
    // and the dump are still those of the bytes loaded.
    TempDir dir;
    const Bytes video = synthVideo(3, 3);
    const std::string path = dir.write("clip.avf", video);
    LoadedFile state;
    loadAndScan(state, path);
    // The rewrite keeps the size and the name, so sound read again from the path would come out as
    // 0xEE bytes instead of failing.
    dir.write("clip.avf", Bytes(video.size(), 0xEE));
    std::filesystem::remove(path);
    extractAudio(state);
    const Bytes wav = readBytes(dir.file("clip.wav"));
    ASSERT_EQ(wav.size(), 44u + 132300 + 3 * 1470);
    EXPECT_EQ(slice(wav, 44, 132300), slice(video, 281, 132300));
    EXPECT_EQ(slice(wav, wav.size() - 1470, 1470), slice(video, video.size() - 1470, 1470));
    // The offset is written out rather than taken from frameOffsets, so the dump is checked
    // against a position the scan did not supply.
    EXPECT_EQ(frameHead(state, 2).bytes, slice(video, 135779, 384));
}

TEST(ExtractAudio, FramesLeftFromAnEarlierFileAreNeverRead)
{
    TempDir dir;
    // One state takes both files. Each announces 4 frames, so the announced count would not stop
    // offsets left from the first file from being used; the count of 1 found in the second must do
    // it.
    LoadedFile state;
    loadAndScan(state, dir.write("long.avf", synthVideo(4, 4)));
    loadAndScan(state, dir.write("short.avf", synthVideo(4, 1)));
    ASSERT_EQ(state.framesFound, 1u);
    extractAudio(state);
    EXPECT_EQ(readBytes(dir.file("short.wav")).size(), 44u + 132300 + 1470);
}

TEST(ExtractAudio, RefusalsWriteNothing)
{
    TempDir dir;
    // A marker so early that frame 0's sound would start before the file.
    Bytes early = avfBytes(1, 1, 2, 140000);
    // A frame starts 5 bytes before its marker, so these give frames at 595 and 995. Frame 0's
    // sound would start at 995 - 1470 = -475.
    putMarker(early, 600);
    putMarker(early, 1000);
    const Bytes video = synthVideo(1, 1);

    // The lead-in takes bytes 281 to 132580, so a file needs 132581 bytes to hold it, and the
    // first case is one byte short.
    const struct {
        const char *what;
        std::string name;
        Bytes bytes;
        const char *message;
    } cases[] = {
        {"shorter than the lead-in", "short.avf", avfBytes(1, 1, 1, 132580),
         "Not written: the file is too short to hold its 6-second lead-in sound"},
        {"sound before byte 0", "early.avf", early,
         "Not written: frame 0's sound would start before the file: frame 1 starts at 995"},
        {"name ending in .wav", "song.wav", video,
         "Not written: the sound file would replace the video file itself"},
        {"name ending in .WAV", "song.WAV", video,
         "Not written: the sound file would replace the video file itself"},
    };
    for (const auto &c : cases) {
        LoadedFile state;
        const std::string path = dir.write(c.name, c.bytes);
        loadAndScan(state, path);
        EXPECT_EQ(extractError(state), c.message) << c.what;
        EXPECT_EQ(readBytes(path), c.bytes) << c.what;
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{c.name}) << c.what;
        // The input goes before the next case, so that the listing of the folder holds just that
        // case's own file.
        std::filesystem::remove(path);
    }
}

TEST(ExtractAudio, NeverWritesOverTheInputThroughALink)
{
    TempDir dir;
    const Bytes video = synthVideo(1, 1);
    const std::string input = dir.write("clip.avf", video);
    // clip.wav is the video itself under another name.
    ASSERT_EQ(::link(input.c_str(), dir.file("clip.wav").c_str()), 0);
    LoadedFile state;
    loadAndScan(state, input);
    // The two paths differ as text, so this refusal has to come from recognising the same file
    // behind both names.
    EXPECT_EQ(extractError(state), "Not written: the sound file would replace the video file itself");
    EXPECT_EQ(readBytes(input), video);
}

TEST(ExtractAudio, WriteFailuresShowTheFileError)
{
    TempDir dir;
    const std::string input = dir.write("clip.avf", synthVideo(1, 1));
    LoadedFile state;
    loadAndScan(state, input);

    // The sound file's name leads to a device that is always full: "Extract
    // Audio" writes into a device as a shell's redirection does, leaves the
    // link as it was and closes the device all the same.
    ASSERT_EQ(::symlink("/dev/full", dir.file("clip.wav").c_str()), 0);
    // The count includes the descriptor that the listing itself holds open. It is there both
    // before and after, so the comparison still shows a leaked one.
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto openBefore = openFiles();
    // A write to /dev/full fails with ENOSPC, which is 28 on Linux.
    EXPECT_EQ(extractError(state), "I/O error 28");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("clip.wav")));
    EXPECT_EQ(openFiles(), openBefore);
    std::filesystem::remove(dir.file("clip.wav"));

    // The folder is gone by the time the button is pressed.
    std::filesystem::rename(dir.path(), dir.path() + "-moved");
    EXPECT_EQ(extractError(state), "Invalid filename");
    // The folder goes back to its old name so that dir's destructor can find and remove it.
    std::filesystem::rename(dir.path() + "-moved", dir.path());
}

TEST(ExtractAudio, AFolderThatTakesNoNewFileTakesNoSoundFile)
{
    // A folder this process may not add to, holding at the sound file's
    // name an older sound file it may write, or a link planted there to
    // another file of its own: neither is written through. Root may add to
    // any folder, so the child runs as "nobody" when it is root.
    for (const bool planted : {false, true}) {
        TempDir dir;
        const std::string folder = dir.file("locked");
        std::filesystem::create_directory(folder);
        // The modes set below leave the locked folder as the sole obstacle. The outer folder is
        // opened to 0755 because mkdtemp makes it 0700, the video is readable by all, and the old
        // sound file or the link's target is writable by all. A refusal must then come from the
        // folder's 0555.
        const std::string input = dir.write("locked/clip.avf", synthVideo(2, 2));
        const std::string notes = dir.write("notes.txt", "my own notes");
        if (planted)
            ASSERT_EQ(::symlink(notes.c_str(), dir.file("locked/clip.wav").c_str()), 0);
        else
            dir.write("locked/clip.wav", "an earlier sound file");
        ::chmod(dir.path().c_str(), 0755);
        ::chmod(input.c_str(), 0644);
        ::chmod(notes.c_str(), 0666);
        ::chmod(dir.file("locked/clip.wav").c_str(), 0666);
        ::chmod(folder.c_str(), 0555);
        const std::string said = runInChild([&] {
            // The group is changed first, because after setuid the process no longer has the right
            // to change it.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                return std::string("could not become nobody");
            LoadedFile state;
            if (loadFile(state, input) != LoadOutcome::Accepted)
                return std::string("not loaded");
            scanLoadedFile(state);
            return extractError(state);
        });
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(said, "File access denied") << planted;
        const Bytes kept = readBytes(dir.file("locked/clip.wav"));
        EXPECT_EQ(std::string(kept.begin(), kept.end()), planted ? "my own notes" : "an earlier sound file");
        // A link must still be a link, which shows that it was not replaced by a regular file
        // either.
        EXPECT_EQ(std::filesystem::is_symlink(dir.file("locked/clip.wav")), planted);
        // filesIn lists the TempDir itself, so the inner folder is listed here. A temporary file
        // left behind would show up as a third name.
        std::vector<std::string> left;
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"clip.avf", "clip.wav"}));
    }
}

TEST(ExtractAudio, ARealWavReaderAcceptsTheFile)
{
    if (std::system("command -v soxi >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soxi (from sox) is not installed";
    TempDir dir;
    LoadedFile state;
    loadAndScan(state, dir.write("tone.avf", synthVideo(3, 3)));
    extractAudio(state);
    // The report also takes soxi's error output, so the search for "WARN" covers warnings printed
    // there.
    const std::string report = dir.file("soxi.txt");
    const std::string command = "soxi " + dir.file("tone.wav") + " > " + report + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Bytes out = readBytes(report);
    const std::string text(out.begin(), out.end());
    EXPECT_NE(text.find("Channels       : 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Sample Rate    : 22050"), std::string::npos) << text;
    EXPECT_NE(text.find("Precision      : 8-bit"), std::string::npos) << text;
    // At one byte a sample, 132300 + 3 × 1470 = 136710.
    EXPECT_NE(text.find("136710 samples"), std::string::npos) << text;
    EXPECT_NE(text.find("8-bit Unsigned Integer PCM"), std::string::npos) << text;
    EXPECT_EQ(text.find("WARN"), std::string::npos) << text;
}

TEST(WavWriters, OverAnExistingLongerFileLeaveNoStaleTail)
{
    TempDir dir;
    LoadedFile state;
    loadAndScan(state, dir.write("clip.avf", synthVideo(1, 1)));
    const ExtractionPlan plan = planExtraction(state);
    // The new file is 44 + 132300 + 1470 = 133814 bytes, so writing over this one without cutting
    // it would leave its end in place.
    const Bytes longer(400000, 0xEE);
    dir.write("clip.wav", longer);
    writeWav(plan, state.snapshot, OutputWriter());
    EXPECT_EQ(readBytes(dir.file("clip.wav")).size(), 44u + 132300 + 1470);
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"clip.avf", "clip.wav"}));
}

TEST(WavWriters, TheReplacingWriterLeavesTheOldFileOrTheWholeNewOne)
{
    TempDir dir;
    LoadedFile state;
    loadAndScan(state, dir.write("clip.avf", synthVideo(2, 2)));
    const ExtractionPlan plan = planExtraction(state);
    writeWav(plan, state.snapshot, OutputWriter());
    // The first complete output is kept as the reference for the later writes of the same plan.
    const Bytes window = readBytes(dir.file("clip.wav"));

    // A write that fails part way: the old file stays, nothing else is left.
    const std::string old = "an earlier sound file";
    dir.write("clip.wav", old);
    const std::string said = runInChild([&] {
        // By default SIGXFSZ kills a process that writes past its file size limit. Ignored, it
        // lets the write fail with an error that can be reported as an AppError.
        std::signal(SIGXFSZ, SIG_IGN);
        // The whole file would be 44 + 132300 + 2 × 1470 = 135284 bytes, so the limit stops it
        // inside the lead-in, after some bytes are already written. The limit is set in the child,
        // as the later writes here need to go past it.
        const rlimit limit{50000, 50000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            writeWav(plan, state.snapshot, OutputWriter());
        } catch (const AppError &e) {
            return std::string(e.what());
        }
        return std::string("written");
    });
    EXPECT_EQ(said, "Disk full");
    const Bytes kept = readBytes(dir.file("clip.wav"));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), old);
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"clip.avf", "clip.wav"}));

    // A complete write over it, and one where there was none: the bytes
    // the window writes, with the permissions of an ordinary new file.
    writeWav(plan, state.snapshot, OutputWriter());
    EXPECT_EQ(readBytes(dir.file("clip.wav")), window);
    // The old file is removed first, so that the permissions checked below cannot come from it.
    std::filesystem::remove(dir.file("clip.wav"));
    // The umask belongs to the whole process, so it is put back straight after the write.
    const mode_t mask = ::umask(027);
    writeWav(plan, state.snapshot, OutputWriter());
    ::umask(mask);
    EXPECT_EQ(readBytes(dir.file("clip.wav")), window);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("clip.wav").c_str(), &info), 0);
    // An ordinary new file asks for 0666, and the umask 027 takes away group write and all rights
    // of others: 0640.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"clip.avf", "clip.wav"}));
}
