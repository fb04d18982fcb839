// tessivar-cli run as a script runs it, on generated files: exact texts,
// exit statuses, JSON parsed, WAV files compared byte for byte.
#include "avf_bytes.h"
#include "cli_runner.h"
#include "temp_dir.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"
#include "writers/wav_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using nlohmann::json;

// In UTF-8 the byte 0xE9 must be followed by continuation bytes, and here a space follows, so the
// name is not valid UTF-8 though Linux takes it as a file name. The space also ends the hex escape
// in the literal; a letter from a to f in its place would be read as part of it.
const std::string Latin1Name = "caf\xE9 intro.avf"; // "café intro.avf" in ISO-8859-1

// A folder of test files, each kind the batch meets, and runs of the CLI in it.
class CliFolder {
public:
    // The sizes follow from one layout: the lead-in sound starts at byte 281 and has 132300 bytes,
    // so the first frame starts at 132581, and a frame of 10 by 10 takes 1599 bytes. Three of them
    // end at 132581 + 3 * 1599 = 137378. The offsets expected all over these tests rest on the
    // same sum. Eight entries stand at the top of the folder, a number one extract test counts on.
    CliFolder()
    {
        dir_.write("good.avf", synthVideo(3, 3));       // 137378 bytes
        dir_.write("nosig.avf", "just some text, no video");
        // One byte less than the 16 of the header, so even that cannot be read whole.
        dir_.write("short.avf", firstBytes(synthVideo(3, 3), 15));
        std::filesystem::create_directory(dir_.file("folder.avf"));
        // The first number is what the header announces, the second what the file holds: 5 and 2
        // here, 2 and 4 in the next, so that one file promises too much and the other too little.
        dir_.write("fewer.avf", synthVideo(5, 2));      // 135779 bytes
        dir_.write("more.avf", synthVideo(2, 4));       // 138977 bytes
        dir_.write(Latin1Name, synthVideo(1, 1));       // 134180 bytes
        std::filesystem::create_directory(dir_.file(LongFolder));
        dir_.write(LongPath, synthVideo(1, 1));
    }
    // A path of 300 bytes: longer than the window takes, as long as Linux allows.
    static inline const std::string LongFolder = std::string(200, 'd');
    // 200 + 1 + 95 + 4 = 300 bytes. It takes a folder to get there, as one name may have 255 bytes
    // at most on the usual Linux file systems.
    static inline const std::string LongPath = LongFolder + "/" + std::string(95, 'f') + ".avf";
    // Runs in the test folder, so that cases can use short relative names and expect them back
    // unchanged in the output. The options are a copy, and a workingFolder the caller set in them
    // is replaced.
    CliRun run(const std::vector<std::string> &args, CliRunOptions options = {}) const
    {
        options.workingFolder = dir_.path();
        return runCli(args, options);
    }
    const TempDir &dir() const { return dir_; }

private:
    TempDir dir_;
};

// Errors about a file have one shape, program, path as it was given, then text. For a fault in
// writing, the path is the output's and not the input's.
std::string errorLine(const std::string &path, const std::string &text)
{
    return "tessivar-cli: " + path + ": " + text + "\n";
}

// A usage error as the program tells it: the mistake, then where help is.
std::string usageLines(const std::string &command, const std::string &text)
{
    // With a command the hint names that command's own help, as in 'tessivar-cli dump --help';
    // with an empty one it is 'tessivar-cli --help', without a second space.
    return "tessivar-cli: " + text + "\nTry 'tessivar-cli " + (command.empty() ? "" : command + " ")
         + "--help' for more information.\n";
}

// A terminal turns a line end into a carriage return and a line end, so output captured on one is
// stripped before it is compared with what a pipe gets. The carriage returns the program writes
// itself go too: a progress line that starts with "\r\033[K" is left with "\033[K".
std::string noCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

} // namespace

// Three counts are told apart: what the header announces, what is listed, and how many markers the
// scan met. With 5 announced and 2 there, 2 are listed; with 2 announced and 4 there, 2 are listed
// and 4 found. Either mismatch is still a video with status 0. A file that cannot be used gives
// status 1, its error on standard error and nothing on standard output.
TEST(CliInfo, EachKindOfFile)
{
    const struct {
        std::string file;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {"good.avf", 0, "width: 10\nheight: 10\nframes: 3\nframes listed: 3\nmarkers found: 3\nsize: 137378\n", ""},
        {"fewer.avf", 0, "width: 10\nheight: 10\nframes: 5\nframes listed: 2\nmarkers found: 2\nsize: 135779\n", ""},
        {"more.avf", 0, "width: 10\nheight: 10\nframes: 2\nframes listed: 2\nmarkers found: 4\nsize: 138977\n", ""},
        {Latin1Name, 0, "width: 10\nheight: 10\nframes: 1\nframes listed: 1\nmarkers found: 1\nsize: 134180\n", ""},
        {CliFolder::LongPath, 0, "width: 10\nheight: 10\nframes: 1\nframes listed: 1\nmarkers found: 1\nsize: 134180\n", ""},
        {"nosig.avf", 1, "", errorLine("nosig.avf", "invalid file!")},
        {"short.avf", 1, "", errorLine("short.avf", "invalid file!")},
        {"missing.avf", 1, "", errorLine("missing.avf", "File not found.")},
        {"folder.avf", 1, "", errorLine("folder.avf", "Is a directory. (use -r to look inside)")},
        {"no/such/folder.avf", 1, "", errorLine("no/such/folder.avf", "No such file or directory.")},
    };
    // One folder serves every case, as info leaves the files as they are. The two messages for a
    // missing path differ on purpose: a missing file in a folder that exists is "File not found.",
    // a missing folder on the way is "No such file or directory."
    CliFolder folder;
    for (const auto &c : cases) {
        const CliRun run = folder.run({"info", c.file});
        EXPECT_EQ(run.status, c.status) << c.file;
        EXPECT_EQ(run.out, c.out) << c.file;
        EXPECT_EQ(run.err, c.err) << c.file;
    }
}

// A failed file takes its place in the array, in argument order, with "error" and "code" instead
// of the counts, and its message goes to standard error as well. One failure is enough for status
// 1, though the good files are reported in full.
TEST(CliInfo, JsonForABatchWithFailuresAndAnInvalidUtf8Name)
{
    CliFolder folder;
    const CliRun run = folder.run({"info", "--json", "good.avf", "nosig.avf", Latin1Name, "missing.avf"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, errorLine("nosig.avf", "invalid file!") + errorLine("missing.avf", "File not found."));
    const json doc = json::parse(run.out);
    // An ASSERT and not an EXPECT: the lines below index four rows, and would mean nothing on a
    // shorter array.
    ASSERT_EQ(doc.size(), 4u);
    EXPECT_EQ(doc[0], json::parse(R"({"path": "good.avf", "size": 137378, "width": 10, "height": 10,
                                      "frames_announced": 3, "frames_found": 3, "frames_listed": 3,
                                      "markers_found": 3})"));
    EXPECT_EQ(doc[1], json::parse(R"({"path": "nosig.avf", "error": "invalid file!", "code": "not-avf"})"));
    // The invalid byte is replaced in "path"; the exact bytes are beside it.
    EXPECT_EQ(doc[2]["path"], "caf\xEF\xBF\xBD intro.avf");
    EXPECT_EQ(doc[2]["path_base64"], "Y2Fm6SBpbnRyby5hdmY=");
    EXPECT_EQ(doc[2]["frames_found"], 1);
    // The second form of the path is given for the name that needs it; a name that is valid UTF-8
    // has "path" alone.
    EXPECT_FALSE(doc[0].contains("path_base64"));
    EXPECT_EQ(doc[3], json::parse(R"({"path": "missing.avf", "error": "File not found.", "code": "unreadable"})"));
}

// A video that grows during the load must be given up whole: status 1, no result on standard
// output, one error line. Two flags tie the threads together: writing tells this one that the
// appends have begun, stop tells the writer that the command has ended. The file is large so that
// the load lasts long enough for appends to fall into it.
TEST(CliInfo, AFileWrittenWhileItIsReadIsNotUsed)
{
    // Another program appends to the file all the time the command runs.
    TempDir dir;
    AvfRecipe recipe;
    recipe.width = 320;
    recipe.height = 200;
    recipe.announcedFrames = recipe.writtenFrames = 600; // about 40 MiB
    const std::string path = dir.file("growing.avf");
    ASSERT_TRUE(writeAvf(recipe, path));
    std::atomic<bool> writing{false};
    std::atomic<bool> stop{false};
    // One byte at a time keeps the file changing for as long as the command runs and adds little
    // to its size. The flag is set after a write that succeeded, so once it is seen the file has
    // already grown and more appends are on the way.
    std::thread writer([&] {
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
        while (!stop && ::write(fd, "x", 1) == 1)
            writing = true;
        writing = true; // a writer that could not write lets the test go on, and fail
        ::close(fd);
    });
    // Without this wait the command could start, and even end, before the writer had opened the
    // file.
    while (!writing)
        std::this_thread::yield();
    const CliRun run = runCli({"info", path});
    // The order matters: a join before the flag is set would wait for a loop that nothing stops.
    stop = true;
    writer.join();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, errorLine(path, "File changed while it was read."));
}

TEST(CliBatch, FilesOneAfterAnotherInOneWorkerGiveWhatEachGivesAlone)
{
    // One worker reads every file into the memory the one before it was
    // read into: a large file then a small one, a video then none, many
    // frames then few. Each sound file, made of the bytes kept, is what the
    // file gives alone.
    TempDir dir;
    // Announced and written counts are set together, so these videos have no problem of their own
    // and extract is expected to give status 0 for each when it is run alone.
    const auto recipe = [](std::uint16_t width, std::uint16_t height, std::uint32_t frames, std::uint32_t seed) {
        AvfRecipe r;
        r.width = width;
        r.height = height;
        r.announcedFrames = r.writtenFrames = frames;
        r.seed = seed;
        return r;
    };
    const std::vector<std::pair<std::string, AvfRecipe>> videos = {
        {"large.avf", recipe(320, 200, 300, 1)}, {"small.avf", recipe(2, 2, 4, 2)},
        {"many.avf", recipe(64, 48, 400, 3)}, {"few.avf", recipe(64, 48, 3, 4)},
    };
    std::vector<std::string> names;
    for (const auto &[name, r] : videos) {
        ASSERT_TRUE(writeAvf(r, dir.file(name)));
        names.push_back(name);
    }
    dir.write("none.avf", std::vector<std::uint8_t>(150000, 0x3F));
    // The order becomes large, small, none, many, few, small-again: position 2 puts the file that
    // is no video between two that are, so the load after a failed one is covered too.
    names.insert(names.begin() + 2, "none.avf");
    names.push_back("small-again.avf");
    // The same shape as small.avf, 2 by 2 with four frames, but seed 5 instead of 2, and read
    // last, after files of quite different sizes.
    ASSERT_TRUE(writeAvf(recipe(2, 2, 4, 5), dir.file("small-again.avf")));

    // With --jobs 1 one worker takes the whole list, which is what lets an earlier file's bytes
    // stand in memory when the next is read. Two workers would share the files out and might hide
    // it.
    std::vector<std::string> extract = {"extract", "--jobs", "1", "-o", dir.file("batch")};
    for (const std::string &name : names)
        extract.push_back(dir.file(name));
    const CliRun together = runCli(extract);
    EXPECT_EQ(together.status, 1); // none.avf is no video
    EXPECT_NE(together.err.find(errorLine(dir.file("none.avf"), "invalid file!")), std::string::npos) << together.err;
    for (const std::string &name : names) {
        if (name == "none.avf")
            continue;
        // A process for itself, so nothing was loaded before this file. Its result goes to a
        // second folder, and the batch's file of the same name stays for the comparison.
        EXPECT_EQ(runCli({"extract", "-o", dir.file("alone"), dir.file(name)}).status, 0) << name;
        const std::string wav = name.substr(0, name.size() - 4) + ".wav";
        const auto expected = readBytes(dir.file("alone/" + wav));
        // More than the header and the lead-in, 132344 bytes, so there is sound from frames in it.
        // Without this check two files that were both empty or both cut would compare as equal.
        EXPECT_GT(expected.size(), 44u + 132300) << name;
        EXPECT_EQ(readBytes(dir.file("batch/" + wav)), expected) << name;
    }
}

// One file is listed bare; several get a heading each and a blank line between them, and a file
// that failed gets neither. The offsets are where frames start: 132581, then 132581 + 1599 =
// 134180. more.avf holds four frames, but only the two announced are listed.
TEST(CliFrames, TextCsvAndJson)
{
    CliFolder folder;
    const CliRun one = folder.run({"frames", "more.avf"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, "frame 0 @ 132581\nframe 1 @ 134180\n");

    const CliRun two = folder.run({"frames", "fewer.avf", "nosig.avf", Latin1Name});
    EXPECT_EQ(two.status, 1);
    EXPECT_EQ(two.out, "fewer.avf:\nframe 0 @ 132581\nframe 1 @ 134180\n\n" + Latin1Name + ":\nframe 0 @ 132581\n");
    EXPECT_EQ(two.err, errorLine("nosig.avf", "invalid file!"));

    // A name with a comma and quotes is the case CSV must quote: the field is set in quotes and
    // each quote inside is doubled, so a,"b".avf becomes "a,""b"".avf". A failed file keeps a row
    // with frame and offset empty and the last two columns filled.
    folder.dir().write("a,\"b\".avf", synthVideo(1, 1));
    const CliRun csv = folder.run({"frames", "--csv", "good.avf", "a,\"b\".avf", "nosig.avf"});
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(csv.out, "path,frame,offset,error,code\ngood.avf,0,132581,,\ngood.avf,1,134180,,\ngood.avf,2,135779,,\n"
                       "\"a,\"\"b\"\".avf\",0,132581,,\nnosig.avf,,,invalid file!,not-avf\n");

    const CliRun js = folder.run({"frames", "--json", "fewer.avf", "folder.avf"});
    EXPECT_EQ(js.status, 1);
    // The raw string needs its own delimiter, since the text holds a closing bracket followed by a
    // quote, after "inside", which would end a plain one. The keys are compared as parsed values,
    // so their order and the spaces do not matter here.
    EXPECT_EQ(json::parse(js.out), json::parse(R"json([
        {"path": "fewer.avf", "frames_announced": 5, "offsets": [132581, 134180]},
        {"path": "folder.avf", "error": "Is a directory. (use -r to look inside)", "code": "unreadable"}])json"));
    EXPECT_EQ(js.err, errorLine("folder.avf", "Is a directory. (use -r to look inside)"));
}

// Failures in the middle of a batch stop nothing: the three videos are written, the two errors
// come in argument order, and the sum stands last. Standard output stays empty, as extract has no
// result to print there.
TEST(CliExtract, ABatchGoesOnAfterFailuresAndSumsUp)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    const CliRun run = folder.run({"extract", "good.avf", "nosig.avf", Latin1Name, "missing.avf", "more.avf"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, errorLine("nosig.avf", "invalid file!") + errorLine("missing.avf", "File not found.")
                           + "3 written, 2 failed\n");
    // A sound file is a header of 44 bytes, the lead-in of 132300 and 1470 for each listed frame:
    // 44 + 132300 + 4410 = 136754 here. more.avf gives the sound of two frames and not of the four
    // it holds, since two are announced.
    EXPECT_EQ(readBytes(dir.file("good.wav")).size(), 44u + 132300 + 3 * 1470);
    EXPECT_EQ(readBytes(dir.file("caf\xE9 intro.wav")).size(), 44u + 132300 + 1470);
    EXPECT_EQ(readBytes(dir.file("more.wav")).size(), 44u + 132300 + 2 * 1470);
    EXPECT_FALSE(fileExists(dir.file("nosig.wav")));
    // Nothing else: no temporary files left, no input changed.
    std::size_t entries = 0;
    // Only the top of the folder is counted, so the long folder counts as one entry and the video
    // inside it is left out of the sum.
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 11u); // the 8 made by CliFolder and the 3 sound files
    EXPECT_EQ(readBytes(dir.file("good.avf")), synthVideo(3, 3));

    const CliRun single = folder.run({"extract", "fewer.avf"});
    EXPECT_EQ(single.status, 0);
    EXPECT_EQ(single.err, ""); // no summary for one file
}

// The reference is made by the same library calls the window uses, in the order load, scan,
// extract, and the command's files must equal it byte for byte. One job and four are both tried,
// as the number of workers may change the order of the work but not a byte of the result.
TEST(CliExtract, SameBytesAsTheWindowWhateverTheJobs)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    const std::vector<std::string> files = {"good.avf", "fewer.avf", "more.avf", Latin1Name};
    // Each run has a folder of its own, and the reference is written beside the input, so no
    // result can be mistaken for another. The second run names its folder with a slash at the end,
    // which must lead to the same place.
    std::filesystem::create_directory(dir.file("one"));
    std::filesystem::create_directory(dir.file("four"));
    EXPECT_EQ(folder.run({"extract", "--jobs", "1", "-o", "one", "good.avf", "fewer.avf", "more.avf", Latin1Name}).status, 0);
    EXPECT_EQ(folder.run({"extract", "--jobs", "4", "--output-dir", "four/", "good.avf", "fewer.avf", "more.avf", Latin1Name}).status, 0);
    for (const std::string &file : files) {
        LoadedFile state;
        ASSERT_EQ(loadFile(state, dir.file(file)), LoadOutcome::Accepted);
        scanLoadedFile(state);
        extractAudio(state); // the window's own writer, beside the input
        const std::string wav = wavPathFor(file);
        const auto window = readBytes(dir.file(wav));
        EXPECT_FALSE(window.empty()) << file;
        EXPECT_EQ(readBytes(dir.file("one/" + wav)), window) << file;
        EXPECT_EQ(readBytes(dir.file("four/" + wav)), window) << file;
    }
}

// Two inputs can lead to one sound file, by names that differ in the case of the ending or by
// equal names from two folders. The first in argument order gets it and the later one is refused,
// whichever worker is faster. The second case names b before a, so sorting by name would pick the
// wrong one.
TEST(CliExtract, TwoInputsWithOneSoundFile)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    std::filesystem::create_directories(dir.file("a"));
    std::filesystem::create_directories(dir.file("b"));
    std::filesystem::create_directories(dir.file("out"));
    dir.write("clip.avf", synthVideo(1, 1));
    dir.write("clip.AVF", synthVideo(2, 2));
    dir.write("b/x.avf", synthVideo(1, 1));
    dir.write("a/x.avf", synthVideo(2, 2));
    const struct {
        std::vector<std::string> args;
        std::string later;
        std::string wav;
    } cases[] = {
        {{"extract", "--jobs", "2", "clip.avf", "./clip.AVF"}, "./clip.AVF", "clip.wav"},
        {{"extract", "-o", "out", "b/x.avf", "a/x.avf"}, "a/x.avf", "out/x.wav"},
    };
    for (const auto &c : cases) {
        const CliRun run = folder.run(c.args);
        EXPECT_EQ(run.status, 1) << c.wav;
        EXPECT_EQ(run.err, errorLine(c.later, "Not written: an earlier file of this run has the same sound file.")
                               + "1 written, 1 failed\n");
        // The first input's sound, of one frame, and not the later one's.
        EXPECT_EQ(readBytes(dir.file(c.wav)).size(), 44u + 132300 + 1470) << c.wav;
    }
}

// Beside its input, song.WAV is refused since its sound file would have the same name but for
// case. With a folder given, the question is whether the output is the very file that is read, and
// a hard link under another name counts as that file. A refusal must leave the video's bytes as
// they were.
TEST(CliExtract, RefusalsOfTheWindowHoldHereToo)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("song.WAV", synthVideo(1, 1));
    // It passes as a video, with no frames announced, but its 1000 bytes end long before the
    // lead-in would, at 132581. Refused like this, it must not leave a sound file behind.
    dir.write("tiny.avf", avfBytes(1, 1, 0, 1000));
    const CliRun run = folder.run({"extract", "song.WAV", "tiny.avf"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, errorLine("song.WAV", "Not written: the sound file would replace the video file itself.")
                           + errorLine("tiny.avf", "Not written: the file is too short to hold its 6-second lead-in sound.")
                           + "0 written, 2 failed\n");
    EXPECT_EQ(readBytes(dir.file("song.WAV")), synthVideo(1, 1));
    EXPECT_FALSE(fileExists(dir.file("tiny.wav")));

    // Named into a folder, "song.wav" is refused only where it is the input
    // itself: on a file system that tells case apart it is another file.
    const CliRun named = folder.run({"extract", "-o", ".", "song.WAV"});
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(readBytes(dir.file("song.wav")).size(), 44u + 132300 + 1470);
    EXPECT_EQ(readBytes(dir.file("song.WAV")), synthVideo(1, 1));
    std::filesystem::create_directory(dir.file("o"));
    // The link gives o/song.wav the same file as song.WAV, so writing there would write over the
    // input although neither folder nor name agrees.
    ASSERT_EQ(::link(dir.file("song.WAV").c_str(), dir.file("o/song.wav").c_str()), 0);
    const CliRun linked = folder.run({"extract", "-o", "o", "song.WAV"});
    EXPECT_EQ(linked.status, 1);
    EXPECT_EQ(linked.err, errorLine("song.WAV", "Not written: the sound file would replace the video file itself."));
    EXPECT_EQ(readBytes(dir.file("song.WAV")), synthVideo(1, 1));
}

// Outputs are held against the inputs and against what already stands in their place. An input is
// known by another spelling of its path, by a hard link and through a symbolic link. A file that
// is not an input is kept when its content is a video, whatever its ending says, which is how
// t/clip.wav is saved.
TEST(CliOutputs, NoneReplacesAnInputOrAVideo)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    const auto video = synthVideo(1, 1);
    dir.write("v.avf", video);
    dir.write("w.avf", video);
    ASSERT_EQ(::link(dir.file("v.avf").c_str(), dir.file("hard.svg").c_str()), 0);
    ASSERT_EQ(::symlink("v.avf", dir.file("soft.svg").c_str()), 0);
    std::filesystem::create_directory(dir.file("t"));
    dir.write("t/clip.avf", video);
    dir.write("t/clip.wav", video); // a video that happens to end in .wav
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"plot", "v.avf", "-o", "v.avf"}, errorLine("v.avf", "is an input of this run; not replaced")},
        {{"plot", "v.avf", "-o", "./v.avf"}, errorLine("./v.avf", "is an input of this run; not replaced")},
        {{"plot", "v.avf", "-o", "hard.svg"}, errorLine("hard.svg", "is an input of this run; not replaced")},
        {{"plot", "v.avf", "-o", "soft.svg"}, errorLine("soft.svg", "is an input of this run; not replaced")},
        // report, as check does, sums its files up before it writes the page.
        {{"report", "-o", "v.avf", "v.avf", "w.avf"},
         "2 ok, 0 with problems\n" + errorLine("v.avf", "is an input of this run; not replaced")},
        // The page's name forgotten: the first video took its place.
        {{"report", "-o", "v.avf", "w.avf"}, errorLine("v.avf", "is an [AVF-95] video; not replaced")},
        {{"extract", "t/clip.avf"}, errorLine("t/clip.wav", "is an [AVF-95] video; not replaced")},
    };
    // The cases share one folder, so a video replaced by any of them would show in the comparison
    // after the loop, which reads all four again.
    for (const auto &c : cases) {
        const CliRun run = folder.run(c.args);
        EXPECT_EQ(run.status, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
    }
    for (const char *name : {"v.avf", "w.avf", "t/clip.avf", "t/clip.wav"})
        EXPECT_EQ(readBytes(dir.file(name)), video) << name;
    // The link itself must be left in place too, not exchanged for a file of that name.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("soft.svg")));
}

namespace {

// Feeds bytes to the FIFO at path once a run has opened it to read, after
// meanwhile has run: what meanwhile does happens after the run took its
// inputs and before it reads those after the FIFO. Gives up after 10 s.
std::thread feedFifoAfter(const std::string &path, std::vector<std::uint8_t> bytes, std::function<void()> meanwhile)
{
    // The thread holds copies of path, bytes and meanwhile, since it goes on after this function
    // has returned. What meanwhile refers to is not copied: the caller must join the thread before
    // its own folder goes away.
    return std::thread([=] {
        int fd = -1;
        for (int tries = 0; fd < 0 && tries < 1000; ++tries) {
            // Opened for writing without waiting, a FIFO fails until somebody has it open to read,
            // so success is the sign that the run has reached it. 1000 tries of 10 ms make the ten
            // seconds. The flag is taken off below, since a video is more than a pipe usually
            // holds and the writes must then wait for the reader.
            fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // Until bytes arrive or the descriptor is closed, the run waits in its read of the FIFO,
        // so these changes are complete before it comes to its next input.
        meanwhile();
        writeAllAndClose(fd, bytes.data(), bytes.size());
    });
}

} // namespace

// An input is also known by its path: after the rename notes.txt is a new file with another inode,
// and still may not be replaced by the page. With -j1 the inputs are read one by one, so the
// exchange falls between the start of the run and its read of notes.txt.
TEST(CliOutputs, AFilePutInAnInputsPlaceDuringTheRunIsStillThatInput)
{
    // An editor saves a new file and renames it over the old one: what
    // stands at the input's path when the page is written is the input, and
    // the run even read it.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("notes.txt", "notes, an input");
    ASSERT_EQ(::mkfifo(dir.file("feed.avf").c_str(), 0600), 0);
    std::thread feeder = feedFifoAfter(dir.file("feed.avf"), synthVideo(1, 1), [&] {
        dir.write("notes.new", "notes, saved again");
        ::rename(dir.file("notes.new").c_str(), dir.file("notes.txt").c_str());
    });
    // The FIFO comes first among the inputs, as the run has to stop there before it reads
    // notes.txt.
    const CliRun run = folder.run({"report", "-j1", "-o", "notes.txt", "feed.avf", "notes.txt"});
    feeder.join();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(errorLine("notes.txt", "is an input of this run; not replaced")), std::string::npos)
        << run.err;
    const std::vector<std::uint8_t> kept = readBytes(dir.file("notes.txt"));
    // The new text has 18 bytes. Comparing up to 40 also catches a file that starts with it and
    // goes on, and keeps the message short if a whole page stands there instead.
    EXPECT_EQ(std::string(kept.begin(), kept.end()).substr(0, 40), "notes, saved again");
}

// The counterpart of the file that grows during its own read: here the change is complete before
// the read begins, so the file is good and the status is 0. What was learned of later.avf at the
// start, when it had three frames, must not be held against the two it has now.
TEST(CliRuns, AFileReplacedBeforeItsReadIsReadAsItNowIs)
{
    // Replaced whole while the run reads another file, and left alone from
    // then on: its own read sees one file from start to end.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    ASSERT_EQ(::mkfifo(dir.file("feed.avf").c_str(), 0600), 0);
    dir.write("later.avf", synthVideo(3, 3));
    std::thread feeder = feedFifoAfter(dir.file("feed.avf"), synthVideo(1, 1), [&] {
        dir.write("later.new", synthVideo(2, 2));
        ::rename(dir.file("later.new").c_str(), dir.file("later.avf").c_str());
    });
    const CliRun run = folder.run({"check", "-j1", "feed.avf", "later.avf"});
    feeder.join();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "feed.avf: ok\nlater.avf: ok\n") << run.err;
}

// The output here is not named by the user but follows from clip.avf, and clip.wav is in the list
// of inputs too. Status 1 would come in any case, as clip.wav is no video, so what counts is that
// its 18 bytes are the ones saved during the run.
TEST(CliOutputs, AFilePutInANamedInputsPlaceDuringExtractIsStillThatInput)
{
    // As for report's page: the sound file of clip.avf is clip.wav, itself
    // named as an input, saved again while the run reads feed.avf.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("clip.avf", synthVideo(1, 1));
    dir.write("clip.wav", "notes, an input");
    ASSERT_EQ(::mkfifo(dir.file("feed.avf").c_str(), 0600), 0);
    std::thread feeder = feedFifoAfter(dir.file("feed.avf"), synthVideo(1, 1), [&] {
        dir.write("clip.new", "notes, saved again");
        ::rename(dir.file("clip.new").c_str(), dir.file("clip.wav").c_str());
    });
    const CliRun run = folder.run({"extract", "-j1", "feed.avf", "clip.avf", "clip.wav"});
    feeder.join();
    EXPECT_EQ(run.status, 1);
    const std::vector<std::uint8_t> kept = readBytes(dir.file("clip.wav"));
    // The smaller of the two lengths is taken so that a file shorter than 18 bytes fails the
    // comparison and is not read past its end.
    const std::string start(kept.begin(), kept.begin() + std::min<std::size_t>(kept.size(), 18));
    EXPECT_EQ(kept.size(), 18u) << start << "\n" << run.err;
    EXPECT_EQ(start, "notes, saved again") << run.err;
}

// The reverse of the exchange in place: the path page.html belongs to no input, but the file that
// stands there at the end is one the run has read. A check of paths alone would miss it, a check
// of the file itself finds it. Here notes.txt comes before the FIFO, so it has been read when it
// is moved.
TEST(CliOutputs, AnInputMovedToTheOutputsNameDuringTheRunIsStillAnInput)
{
    // The run has read notes.txt; it is then moved to the page's name.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("notes.txt", "notes, an input");
    ASSERT_EQ(::mkfifo(dir.file("feed.avf").c_str(), 0600), 0);
    std::thread feeder = feedFifoAfter(dir.file("feed.avf"), synthVideo(1, 1), [&] {
        ::rename(dir.file("notes.txt").c_str(), dir.file("page.html").c_str());
    });
    const CliRun run = folder.run({"report", "-j1", "-o", "page.html", "notes.txt", "feed.avf"});
    feeder.join();
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::uint8_t> kept = readBytes(dir.file("page.html"));
    // The 15 bytes of the original text must still be at the start, where a page would begin with
    // its document type.
    EXPECT_EQ(std::string(kept.begin(), kept.begin() + std::min<std::size_t>(kept.size(), 15)), "notes, an input");
}

// The first look at later.avf finds 5 bytes, its read finds 4321, and the page must show the
// second number. The status is 0: report has done its work when the page is written, even if a
// file in it is no video.
TEST(CliRuns, AFailedRowHasTheSizeOfTheFileItsRunRead)
{
    // Replaced before its turn by a larger file that is no video: its row
    // tells of the file that was read, not of the one the run first saw.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    ASSERT_EQ(::mkfifo(dir.file("feed.avf").c_str(), 0600), 0);
    dir.write("later.avf", "small");
    std::thread feeder = feedFifoAfter(dir.file("feed.avf"), synthVideo(1, 1), [&] {
        dir.write("later.new", std::string(4321, 'x'));
        ::rename(dir.file("later.new").c_str(), dir.file("later.avf").c_str());
    });
    const CliRun run = folder.run({"report", "-j1", "-o", "page.html", "feed.avf", "later.avf"});
    feeder.join();
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::uint8_t> bytes = readBytes(dir.file("page.html"));
    const std::string page(bytes.begin(), bytes.end());
    // The name between > and < finds the text of its cell and not the link's address. Only the 200
    // characters after it are searched, so the size must stand close behind the name and not just
    // somewhere on the page.
    const std::size_t row = page.find(">later.avf<");
    ASSERT_NE(row, std::string::npos);
    const std::string rest = page.substr(row, 200);
    EXPECT_NE(rest.find("data-sort=\"4321\""), std::string::npos) << rest;
}

// Opening a FIFO to read waits until a writer comes, and here none does. The run must give the
// entry its verdict without that wait and end by itself with status 1.
TEST(CliRuns, AFifoOnlyAManifestNamesIsNotWaitedFor)
{
    // The walk leaves the FIFO out; the manifest's line brings it back in,
    // and no program is there to write into it.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    std::filesystem::create_directory(dir.file("tree"));
    dir.write("tree/a.avf", synthVideo(1, 1));
    ASSERT_EQ(::mkfifo(dir.file("tree/g.avf").c_str(), 0600), 0);
    // Made like a line of sha256sum: 64 hex digits, two spaces, the name. The name is taken from
    // the folder the list is in, so it means tree/g.avf.
    dir.write("tree/SUMS", std::string(64, '0') + "  g.avf\n");
    CliRunOptions patience;
    // A limit for a run that hangs. SIGTERM after five seconds would show as a signal, and the
    // check that signal is 0 then fails, where without the limit the test would not end.
    patience.terminateAfterMs = 5000;
    const CliRun run = folder.run({"check", "-r", "--manifest", "tree/SUMS", "tree"}, patience);
    EXPECT_EQ(run.signal, 0) << run.out << run.err;
    EXPECT_EQ(run.status, 1) << run.out << run.err;
}

// Three outputs that are not plain files: a FIFO, "-", and a link to the descriptor. Each must be
// written into and be left what it is, not replaced by a finished file of the same name. The same
// picture is expected on all three ways, so the text got from the FIFO serves as the reference.
TEST(CliOutputs, AFifoIsWrittenIntoAndDashIsStandardOutput)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    ASSERT_EQ(::mkfifo(dir.file("picture.fifo").c_str(), 0600), 0);
    std::string got;
    // The reader has to be there while the command runs, as opening a FIFO to write waits for one.
    // It reads until the command closes its end; got belongs to this thread until the join.
    std::thread reader([&] {
        const int fd = ::open(dir.file("picture.fifo").c_str(), O_RDONLY);
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            got.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
    });
    const CliRun plot = folder.run({"plot", "good.avf", "-o", "picture.fifo"});
    reader.join();
    EXPECT_EQ(plot.status, 0) << plot.err;
    // rfind with position 0 asks whether the text starts with these characters, without searching
    // the rest of it.
    EXPECT_EQ(got.rfind("<svg ", 0), 0u) << got.substr(0, 40);
    EXPECT_EQ(got, folder.run({"plot", "good.avf", "-o", "-"}).out);
    // lstat looks at the entry itself. A program that wrote beside it and renamed would have left
    // a plain file here.
    struct stat fifo {};
    ASSERT_EQ(::lstat(dir.file("picture.fifo").c_str(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));

    const CliRun page = folder.run({"report", "-o", "-", "good.avf"});
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_EQ(page.out.rfind("<!DOCTYPE html>", 0), 0u);

    // A link to standard output (as /dev/stdout is) is that descriptor,
    // standard output into a file too: the link stays.
    ASSERT_EQ(::symlink("/proc/self/fd/1", dir.file("stdout").c_str()), 0);
    // /proc/self is the process that looks, so inside the command the link means its own
    // descriptor 1, which runCli has opened on picture.svg. The bytes must arrive there, and the
    // link must not be replaced.
    CliRunOptions intoFile;
    intoFile.stdoutTo = dir.file("picture.svg");
    const CliRun linked = folder.run({"plot", "good.avf", "-o", "stdout"}, intoFile);
    EXPECT_EQ(linked.status, 0) << linked.err;
    const std::vector<std::uint8_t> picture = readBytes(dir.file("picture.svg"));
    EXPECT_EQ(std::string(picture.begin(), picture.end()), got);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("stdout")));
}

// The shortest names are where code that looks for a dot, a slash or the last character goes
// wrong: "clip" has no ending to take off and becomes clip.wav, and "" has no character at all. A
// signal of 0 shows that the run was not aborted; the page is made even for the empty name.
TEST(CliOutputs, BareAndEmptyNamesReadNothingOutsideThem)
{
    // Built with -D_GLIBCXX_ASSERTIONS, a read past a name aborts.
    CliFolder folder;
    folder.dir().write("clip", synthVideo(1, 1));
    const CliRun extract = folder.run({"extract", "clip"});
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(readBytes(folder.dir().file("clip.wav")).size(), 44u + 132300 + 1470);
    const CliRun report = folder.run({"report", "-o", "r.html", ""});
    EXPECT_EQ(report.signal, 0);
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_TRUE(fileExists(folder.dir().file("r.html")));
}

// 40 files of about 10 MiB and two workers take far longer than the 20 ms after which the signal
// is sent. The command must end by SIGTERM itself, which a script can tell from an exit status,
// and leave no half-written result. How many files were finished is left open, except that it was
// not all of them.
TEST(CliExtract, AnInterruptedRunLeavesOnlyWholeSoundFiles)
{
    TempDir dir;
    std::vector<std::string> args = {"extract", "--jobs", "2"};
    AvfRecipe recipe;
    recipe.width = 320;
    recipe.height = 200;
    recipe.announcedFrames = recipe.writtenFrames = 150; // about 10 MiB a file
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(writeAvf(recipe, dir.file("clip" + std::to_string(i) + ".avf")));
    for (int i = 0; i < 40; ++i)
        args.push_back(dir.file("clip" + std::to_string(i) + ".avf"));
    CliRunOptions interrupt;
    interrupt.terminateAfterMs = 20;
    const CliRun run = runCli(args, interrupt);
    EXPECT_EQ(run.signal, SIGTERM);
    // Whenever the signal came: no temporary file is left, and every WAV
    // file there is is whole.
    const std::size_t whole = 44 + 132300 + 150 * 1470;
    std::size_t wavs = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // A leading dot is taken as the mark of a temporary file; the videos are all called clip
        // and a number.
        EXPECT_NE(name[0], '.') << name;
        if (entry.path().extension() == ".wav") {
            ++wavs;
            EXPECT_EQ(entry.file_size(), whole) << name;
        }
    }
    EXPECT_LT(wavs, 40u); // it was interrupted
}

// Dumps of one frame: the lines themselves, when they are coloured, how many bytes are shown, and
// which frames can be reached. Frame numbers start at 0, so good.avf, with 3 frames, has no frame
// 3.
TEST(CliDump, LinesColourAndLimits)
{
    CliFolder folder;
    const CliRun plain = folder.run({"dump", "good.avf", "1"});
    EXPECT_EQ(plain.status, 0);
    // With no -n a dump shows 384 bytes, 24 lines of 16.
    ASSERT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 24);
    // Frame 1 starts at 134180 = 0x20C24: its number, 0xA5, then the marker.
    EXPECT_EQ(plain.out.substr(0, 58), "00020c24  01 00 00 00 A5 00 00 00 3F 00 00 00 3F 00 00 00\n");
    EXPECT_EQ(plain.out.find('\033'), std::string::npos); // a pipe gets no colour

    const std::string Blue = "\033[1;34m";
    CliRunOptions terminal;
    terminal.stdoutIsTerminal = true;
    // Taken out of the environment, so that a setting of whoever runs the tests does not decide
    // the result.
    terminal.unsetEnv = {"NO_COLOR"};
    // The marker begins at byte 5 of the frame, after the number and 0xA5, so colour begins in the
    // middle of the first line. It is switched off at the line's end and on again after the next
    // offset, which leaves the offsets plain.
    const std::string colored = "00020c24  01 00 00 00 A5 " + Blue + "00 00 00 3F 00 00 00 3F 00 00 00\033[0m\n"
                                "00020c34  " + Blue + "3F";
    EXPECT_EQ(noCarriageReturns(folder.run({"dump", "good.avf", "1"}, terminal).out).substr(0, colored.size()),
              colored);
    terminal.setEnv = {"NO_COLOR=1"};
    EXPECT_EQ(folder.run({"dump", "good.avf", "1"}, terminal).out.find('\033'), std::string::npos);
    // An explicit --color=always goes before both reasons against colour, the pipe and NO_COLOR.
    CliRunOptions piped;
    piped.setEnv = {"NO_COLOR=1"};
    EXPECT_NE(folder.run({"dump", "--color=always", "good.avf", "1"}, piped).out.find(Blue), std::string::npos);

    // 20 bytes make one full line and one of four: a dump stops at the byte asked for and does not
    // fill up its last line.
    const CliRun few = folder.run({"dump", "-n", "20", "good.avf", "0"});
    EXPECT_EQ(few.out, "000205e5  00 00 00 00 A5 00 00 00 3F 00 00 00 3F 00 00 00\n"
                       "000205f5  3F 3F 3F 00\n");
    // The last frame's dump stops at the end of the file.
    const CliRun last = folder.run({"dump", "--bytes", "100000", "good.avf", "2"});
    EXPECT_EQ(std::count(last.out.begin(), last.out.end(), '\n'), 100); // 1599 bytes, 16 a line

    const CliRun missing = folder.run({"dump", "good.avf", "3"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, errorLine("good.avf", "no frame 3: 3 frames found"));

    // more.avf announces 2 frames and holds 4: the last two are not listed,
    // and are reached all the same.
    const CliRun unlisted = folder.run({"dump", "-n", "20", "more.avf", "3"});
    EXPECT_EQ(unlisted.status, 0);
    EXPECT_EQ(unlisted.out, "frame 3 @ 137378: past the 2 frames announced, not listed\n"
                            "000218a2  03 00 00 00 A5 00 00 00 3F 00 00 00 3F 00 00 00\n"
                            "000218b2  3F 3F 3F 00\n");
    EXPECT_EQ(folder.run({"dump", "more.avf", "4"}).err, errorLine("more.avf", "no frame 4: 4 frames found"));
    CliRunOptions fromStandardInput;
    const auto more = readBytes(folder.dir().file("more.avf"));
    // The same video by way of a pipe: a frame that is not listed has to be read from the file
    // once more, which a pipe does not allow. So the answer is an error that says so, not a wrong
    // or an empty dump.
    fromStandardInput.stdinBytes.assign(more.begin(), more.end());
    const CliRun fromPipe = folder.run({"dump", "-", "3"}, fromStandardInput);
    EXPECT_EQ(fromPipe.status, 1);
    EXPECT_EQ(fromPipe.err, errorLine("-", "frame 3 is past the frames listed: only a file named can be read again for "
                                           "it, not standard input or a pipe."));
}

namespace {

// Frames of 4000 bytes, mostly zeros (runs of repeated lines): frames 0 and
// 1 at 133000 and 137000 listed, frame 2 at 141000 past the two announced
// and cut short by the end of the file at 145003; the lead-in a ramp of
// every byte value. Its frames are longer than what a load keeps of them.
std::vector<std::uint8_t> zeroFramesVideo()
{
    // A marker stands 5 bytes after the start of its frame, hence 133005 for the frame at 133000.
    // The third frame has what is left, 145003 - 141000 = 4003 bytes, three more than the distance
    // between the others.
    auto bytes = avfBytes(8, 8, 2, 145003);
    // 7 and 256 have no common factor, so the values run through all 256 before they repeat.
    // Neighbouring lines differ, and a dump of the lead-in has no run to shorten.
    for (std::size_t i = 0; i < LeadAudioBytes; ++i)
        bytes[LeadAudioOffset + i] = static_cast<std::uint8_t>(i * 7);
    putMarker(bytes, 133005);
    putMarker(bytes, 137005);
    putMarker(bytes, 141005);
    const std::string text = "text in a frame";
    // 100 bytes into frame 0, in the middle of its zeros: it breaks the run of equal lines. 100 is
    // 6 * 16 + 4, so the text begins at the fifth byte of its line.
    std::copy(text.begin(), text.end(), bytes.begin() + 133100);
    return bytes;
}

// What hexdump -C prints for count bytes of path from offset on.
std::string hexdumpOf(const std::string &path, std::uint64_t offset, std::uint64_t count)
{
    // The path is put in single quotes for the shell, which holds for names without a quote in
    // them. If the pipe cannot be opened, the text returned equals no dump, so the comparison
    // fails and does not pass unseen.
    const std::string command = "/usr/bin/hexdump -C -s " + std::to_string(offset) + " -n " + std::to_string(count)
                              + " '" + path + "'";
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "popen failed";
    std::string out;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

std::string withoutColorCodes(std::string text)
{
    // Takes out each escape up to and with the m that ends it, seven characters for "\033[1;34m".
    // It is meant for colour codes alone, as other escapes may end in another letter.
    for (std::size_t at; (at = text.find('\033')) != std::string::npos;)
        text.erase(at, text.find('m', at) - at + 1);
    return text;
}

std::string firstLine(const std::string &text)
{
    // The line end stays part of the line. In a text without one, find gives npos, and npos + 1 is
    // 0, so the result is empty and not the whole text.
    return text.substr(0, text.find('\n') + 1);
}

std::string afterFirstLine(const std::string &text)
{
    // By the same sum a text without a line end is returned whole, as if it had no first line.
    return text.substr(text.find('\n') + 1);
}

std::size_t lineCount(const std::string &text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

// The system's hexdump is the reference, down to the lines it leaves out and the closing offset.
// Each case gives the part to dump and the same part as an offset and a count. The command's own
// heading is taken off before the two are compared.
TEST(CliDump, CanonicalLinesAreHexdumpsOfTheSameBytes)
{
    // Where the tool is not installed the test is skipped, since there is nothing to compare with.
    if (::access("/usr/bin/hexdump", X_OK) != 0)
        GTEST_SKIP() << "no /usr/bin/hexdump to compare with";
    CliFolder folder;
    folder.dir().write("zeros.avf", zeroFramesVideo());
    const struct {
        std::vector<std::string> args;
        std::string heading;
        std::string file;
        std::uint64_t offset, count;
    } cases[] = {
        {{"dump", "-C", "good.avf", "1", "-n", "all"}, "frame 1 @ 134180\n", "good.avf", 134180, 1599},
        {{"dump", "-C", "good.avf", "2", "-n", "20"}, "frame 2 @ 135779\n", "good.avf", 135779, 20},
        {{"dump", "--canonical", "good.avf", "--header"}, "header @ 0\n", "good.avf", 0, 16},
        {{"dump", "-C", "good.avf", "--lead-in", "-n", "all"}, "lead-in @ 281\n", "good.avf", 281, 132300},
        {{"dump", "-C", "zeros.avf", "0", "-n", "all"}, "frame 0 @ 133000\n", "zeros.avf", 133000, 4000},
        {{"dump", "-C", "zeros.avf", "1", "-n", "all"}, "frame 1 @ 137000\n", "zeros.avf", 137000, 4000},
        {{"dump", "-C", "zeros.avf", "2", "-n", "all"},
         "frame 2 @ 141000: past the 2 frames announced, not listed\n", "zeros.avf", 141000, 4003},
        {{"dump", "-C", "zeros.avf", "--lead-in"}, "lead-in @ 281\n", "zeros.avf", 281, 384},
        {{"dump", "-C", "zeros.avf", "--lead-in", "-n", "0x101"}, "lead-in @ 281\n", "zeros.avf", 281, 257},
    };
    // The cases cover a whole frame, a count that ends inside a line, the fixed parts, and frames
    // longer than the load keeps. The default for the lead-in is 384 bytes, and 0x101 is 257, one
    // more than 16 full lines.
    for (const auto &c : cases) {
        const CliRun run = folder.run(c.args);
        // A label for the messages. Every case has at least four arguments, so the fourth can be
        // named without a check.
        const std::string what = c.args[3] + " " + c.args.back();
        EXPECT_EQ(run.status, 0) << what;
        EXPECT_EQ(run.err, "") << what;
        EXPECT_EQ(firstLine(run.out), c.heading) << what;
        EXPECT_EQ(afterFirstLine(run.out), hexdumpOf(folder.dir().file(c.file), c.offset, c.count)) << what;
    }
    // The zeros are shown as hexdump shows them, a run as one "*".
    const CliRun zeros = folder.run({"dump", "-C", "zeros.avf", "0", "-n", "all"});
    // This makes sure that the zeros really led to a shortened run; otherwise the comparison above
    // would say nothing about it. The text line after it has four zero bytes as dots and the first
    // twelve characters of the text.
    EXPECT_NE(zeros.out.find("\n*\n"), std::string::npos);
    EXPECT_NE(zeros.out.find("|....text in a fr|\n"), std::string::npos);

    // Colour marks the marker's digits and characters and moves no column.
    const std::string Blue = "\033[1;34m";
    const std::string Plain = "\033[0m";
    // Both columns are marked from byte 5 on, and the wider gap after the eighth byte stays where
    // it was. With the codes taken out, the coloured dump must equal the plain one, which proves
    // it for the whole output and not just the first line.
    const CliRun colored = folder.run({"dump", "-C", "--color=always", "good.avf", "1"});
    EXPECT_EQ(firstLine(afterFirstLine(colored.out)),
              "00020c24  01 00 00 00 a5 " + Blue + "00 00 00  3f 00 00 00 3f 00 00 00" + Plain + "  |....."
                  + Blue + "...?...?..." + Plain + "|\n");
    EXPECT_EQ(withoutColorCodes(colored.out), folder.run({"dump", "-C", "good.avf", "1"}).out);
}

// Checks where each part ends by its number of lines, the offset of its last line and the bytes on
// it. The heading counts as a line where there is one: 132300 bytes of lead-in are 8268 full lines
// and one of 12, with the heading 8270.
TEST(CliDump, WholePartsAndTheirEnds)
{
    CliFolder folder;
    folder.dir().write("zeros.avf", zeroFramesVideo());
    const struct {
        std::vector<std::string> args;
        std::size_t lines;
        std::string lastOffset; // of the last line
        std::size_t lastBytes;  // on it
    } cases[] = {
        // A frame runs to the next frame's start, the last to the end of the file.
        {{"dump", "-n", "all", "good.avf", "0"}, 100, "00020c15", 15},
        {{"dump", "-n", "all", "good.avf", "2"}, 100, "00021893", 15},
        // more.avf lists 2 of its 4 frames: the last listed ends where the
        // first one past them starts, and that one at the next.
        {{"dump", "-n", "all", "more.avf", "1"}, 100, "00021254", 15},
        {{"dump", "-n", "all", "more.avf", "2"}, 101, "00021893", 15},
        {{"dump", "-n", "all", "good.avf", "--header"}, 2, "00000000", 16},
        {{"dump", "good.avf", "--header"}, 2, "00000000", 16},
        {{"dump", "-n", "all", "good.avf", "--lead-in"}, 8270, "000205d9", 12},
        {{"dump", "good.avf", "--lead-in"}, 25, "00000289", 16},
        // Frames longer than what the load kept are read again.
        {{"dump", "-n", "all", "zeros.avf", "0"}, 250, "00021718", 16},
    };
    // The first frame as an example: 1599 bytes give 100 lines, the last at 132581 + 99 * 16 =
    // 134165, which is 0x20c15, with 15 bytes on it. The first 2 frames of more.avf have no
    // heading; the third has one, hence 101.
    for (const auto &c : cases) {
        const CliRun run = folder.run(c.args);
        const std::string what = c.args[c.args.size() - 2] + " " + c.args.back();
        EXPECT_EQ(run.status, 0) << what;
        ASSERT_EQ(lineCount(run.out), c.lines) << what;
        // The search starts before the final line end, or it would find that one and not the start
        // of the last line. With a single line nothing is found and npos + 1 gives 0, the start of
        // the text.
        const std::size_t lastStart = run.out.rfind('\n', run.out.size() - 2) + 1;
        const std::string last = run.out.substr(lastStart, run.out.size() - 1 - lastStart);
        EXPECT_EQ(last.substr(0, 8), c.lastOffset) << what;
        // A line with n bytes has 8 + 2 + 3n - 1 = 9 + 3n characters. With 15 bytes that is 54,
        // and (54 - 9) / 3 gives 15 again.
        EXPECT_EQ((last.size() - 9) / 3, c.lastBytes) << what;
    }

    // Standard input is read once: what the load kept of it can be shown,
    // what it did not keep cannot be read again.
    CliRunOptions fromStandardInput;
    const auto good = readBytes(folder.dir().file("good.avf"));
    fromStandardInput.stdinBytes.assign(good.begin(), good.end());
    // Frames of 1599 bytes are within what the load keeps, so a pipe gives the same whole frame as
    // the named file.
    EXPECT_EQ(folder.run({"dump", "-n", "all", "-", "1"}, fromStandardInput).out,
              folder.run({"dump", "-n", "all", "good.avf", "1"}).out);
    const auto zeros = zeroFramesVideo();
    fromStandardInput.stdinBytes.assign(zeros.begin(), zeros.end());
    // Two different reasons to refuse. The 4000 bytes of frame 0 are more than was kept. Frame 1
    // is the last one listed, so its end is the marker of the frame after it, and to find that the
    // input would have to be searched again.
    const struct {
        std::string frame;
        std::string err;
    } notKept[] = {
        {"0", errorLine("-", "bytes 133000 to 136999 were not all kept: only a file named can be read again for it, "
                             "not standard input or a pipe.")},
        {"1", errorLine("-", "the end of frame 1 is past the frames listed: only a file named can be read again "
                             "for it, not standard input or a pipe.")},
    };
    for (const auto &c : notKept) {
        const CliRun run = folder.run({"dump", "-n", "all", "-", c.frame}, fromStandardInput);
        EXPECT_EQ(run.status, 1) << c.frame;
        // A dump that cannot be whole prints nothing at all, so a script cannot take the beginning
        // for the frame.
        EXPECT_EQ(run.out, "") << c.frame;
        EXPECT_EQ(run.err, c.err) << c.frame;
    }
}

// An offset is turned into a frame and the byte's place in it: 134200 - 134180 = 20. The cases
// stand at the edges: 134179 is the last byte of frame 0 and 134180 the first of frame 1. Offsets
// before the first frame or past the file get an error that says where they lie.
TEST(CliDump, AtShowsTheFrameHoldingAnOffset)
{
    CliFolder folder;
    folder.dir().write("zeros.avf", zeroFramesVideo());
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out; // the first line, or the error
    } cases[] = {
        {{"good.avf", "--at", "134200"}, 0, "frame 1 @ 134180: offset 134200 is its byte 20\n"},
        {{"good.avf", "--at", "0x20c24"}, 0, "frame 1 @ 134180: offset 134180 is its byte 0\n"},
        {{"good.avf", "--at", "0x20C23"}, 0, "frame 0 @ 132581: offset 134179 is its byte 1598\n"},
        {{"good.avf", "--at", "137377"}, 0, "frame 2 @ 135779: offset 137377 is its byte 1598\n"},
        {{"more.avf", "--at", "137400"}, 0,
         "frame 3 @ 137378: past the 2 frames announced, not listed; offset 137400 is its byte 22\n"},
        {{"zeros.avf", "--at", "136999"}, 0, "frame 0 @ 133000: offset 136999 is its byte 3999\n"},
        {{"good.avf", "--at", "137378"}, 1, errorLine("good.avf", "no frame holds offset 137378: the file has 137378 bytes")},
        {{"good.avf", "--at", "15"}, 1,
         errorLine("good.avf", "no frame holds offset 15: it lies in the header (bytes 0 to 15); the first frame "
                               "starts at 132581")},
        {{"good.avf", "--at", "132580"}, 1,
         errorLine("good.avf", "no frame holds offset 132580: it lies in the lead-in (bytes 281 to 132580); the "
                               "first frame starts at 132581")},
        {{"good.avf", "--at", "280"}, 1, errorLine("good.avf", "no frame holds offset 280: the first frame starts at 132581")},
    };
    // For a success only the heading is compared, as the lines below it are other tests' matter.
    // For a failure it is the whole of standard error. An offset of 280 lies between the header
    // and the lead-in, and so is said to be in neither.
    for (const auto &c : cases) {
        std::vector<std::string> args = {"dump"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = folder.run(args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args.back();
        EXPECT_EQ(c.status == 0 ? firstLine(run.out) : run.err, c.out) << c.args[0] << " " << c.args.back();
    }

    // However few bytes -n asks for, the dump reaches the byte's line; the
    // byte is in reverse video on a terminal, inside the marker's colour
    // here, and -C never hides its line among repeats.
    const CliRun few = folder.run({"dump", "-n", "1", "--color=always", "zeros.avf", "--at", "133016"});
    EXPECT_EQ(few.out, "frame 0 @ 133000: offset 133016 is its byte 16\n"
                       "00020788  00 00 00 00 00 \033[1;34m00 00 00 3F 00 00 00 3F 00 00 00\033[0m\n"
                       "00020798  \033[1;34;7m3F\033[0m \033[1;34m3F 3F 00 00 3F 3F 3F 00 3F 3F 3F 3F\033[0m 00 00 00\n");
    // Byte 90 is the eleventh of the line at 0x207d8. That line is all zeros like those before it
    // and would vanish in the run; here the star stands for the two lines at 0x207b8 and 0x207c8
    // and the line with the byte is printed.
    const CliRun inZeros = folder.run({"dump", "-C", "--color=always", "zeros.avf", "--at", "133090"});
    EXPECT_NE(inZeros.out.find("000207a8  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  |................|\n*\n"
                               "000207d8  00 00 00 00 00 00 00 00  00 00 \033[7m00\033[0m 00 00 00 00 00  "
                               "|..........\033[7m.\033[0m.....|\n"),
              std::string::npos)
        << inZeros.out;
}

// Raw output is the bytes of the part and nothing else, with no heading even for a frame that is
// not listed. The expected bytes are cut from the video by offset and count. It goes through the
// same refusals as the other outputs: no input and no video is replaced, and a terminal gets no
// raw bytes.
TEST(CliDump, RawWritesAPartsBytesThroughTheOneWriter)
{
    CliFolder folder;
    const auto more = readBytes(folder.dir().file("more.avf"));
    const auto slice = [&](std::size_t offset, std::size_t count) {
        return std::vector<std::uint8_t>(more.begin() + static_cast<std::ptrdiff_t>(offset),
                                         more.begin() + static_cast<std::ptrdiff_t>(offset + count));
    };
    // more.avf: frames at 132581, 134180 and, past the 2 announced, 135779
    // and 137378, to its end at 138977.
    const struct {
        std::vector<std::string> args;
        std::size_t offset, count;
    } cases[] = {
        {{"more.avf", "1"}, 134180, 1599},
        {{"more.avf", "3"}, 137378, 1599},
        {{"more.avf", "--header"}, 0, 16},
        {{"more.avf", "--lead-in"}, 281, 132300},
        {{"more.avf", "--at", "135000"}, 134180, 1599},
        {{"more.avf", "1", "-n", "0x10"}, 134180, 16},
    };
    // A file of its own each: the header's bytes make a file the writer
    // keeps as a video.
    int written = 0;
    // Each case writes a whole part: with --at it is the frame that holds the offset, so 135000
    // gives frame 1 from its start at 134180. A count of 0x10 cuts the part to 16 bytes.
    for (const auto &c : cases) {
        const std::string output = "part" + std::to_string(++written) + ".bin";
        std::vector<std::string> args = {"dump", "--raw", "-o", output};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = folder.run(args);
        EXPECT_EQ(run.status, 0) << c.args.back();
        EXPECT_EQ(run.err, "") << c.args.back();
        EXPECT_EQ(readBytes(folder.dir().file(output)), slice(c.offset, c.count)) << c.args.back();
    }
    // more.avf has zeros and bytes that are no text in it, so equality here also shows that a pipe
    // gets the bytes without any change of line ends.
    const CliRun piped = folder.run({"dump", "--raw", "-o", "-", "more.avf", "0"});
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(piped.out.begin(), piped.out.end()), slice(132581, 1599));

    // Neither the input nor another video is replaced.
    const auto good = readBytes(folder.dir().file("good.avf"));
    // The target is the input under another spelling; in the next run it is a video that is not an
    // input. The two refusals have words of their own, and both files are compared with their
    // earlier bytes afterwards.
    const CliRun input = folder.run({"dump", "--raw", "-o", "./more.avf", "more.avf", "0"});
    EXPECT_EQ(input.status, 1);
    EXPECT_EQ(input.err, errorLine("./more.avf", "is an input of this run; not replaced"));
    const CliRun video = folder.run({"dump", "--raw", "-o", "good.avf", "more.avf", "0"});
    EXPECT_EQ(video.status, 1);
    EXPECT_EQ(video.err, errorLine("good.avf", "is an [AVF-95] video; not replaced"));
    EXPECT_EQ(readBytes(folder.dir().file("more.avf")), more);
    EXPECT_EQ(readBytes(folder.dir().file("good.avf")), good);
    CliRunOptions terminal;
    terminal.stdoutIsTerminal = true;
    const CliRun onTerminal = folder.run({"dump", "--raw", "-o", "-", "more.avf", "0"}, terminal);
    // Status 2, a mistake in the call, and not 1, a failure with a file. Only the first line is
    // compared, as a hint about help may follow.
    EXPECT_EQ(onTerminal.status, 2);
    EXPECT_EQ(firstLine(onTerminal.err),
              "tessivar-cli: dump --raw -o -: standard output is a terminal; send it to a file or a pipe\n");
}

// A wrong call is told before anything is done: status 2, the message and the hint on standard
// error, nothing on standard output and no file. A dump needs exactly one choice of what to show,
// so both none and two give the same message.
TEST(CliDump, UsageErrors)
{
    CliFolder folder;
    const std::string onePart = "give one of FRAME, --at, --header or --lead-in";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"good.avf"}, onePart},
        {{"good.avf", "1", "--header"}, onePart},
        {{"good.avf", "--at", "5", "--lead-in"}, onePart},
        {{"--raw", "good.avf", "1"}, "--raw needs -o FILE (- for standard output)"},
        {{"-o", "x.bin", "good.avf", "1"}, "-o goes with --raw"},
        {{"--raw", "-C", "-o", "x.bin", "good.avf", "1"}, "--raw writes the bytes themselves, not the lines of -C"},
        {{"-n", "al", "good.avf", "1"},
         "--bytes: 'al' is not all or a whole number from 1 to 2147483647, in decimal or in hex after 0x"},
        {{"--at", "0x", "good.avf"},
         "--at: '0x' is not a whole number from 0 to 4294967295, in decimal or in hex after 0x"},
        {{"--at", "0x1g", "good.avf"},
         "--at: '0x1g' is not a whole number from 0 to 4294967295, in decimal or in hex after 0x"},
    };
    for (const auto &c : cases) {
        std::vector<std::string> args = {"dump"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = folder.run(args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, usageLines("dump", c.message));
        EXPECT_EQ(run.out, "");
    }
    // Several of the cases name x.bin as output; it must not have been made even as an empty file.
    EXPECT_FALSE(std::filesystem::exists(folder.dir().file("x.bin")));
    // Counts and offsets in hex are the same numbers.
    EXPECT_EQ(folder.run({"dump", "-n", "0x14", "good.avf", "0"}).out, folder.run({"dump", "-n", "20", "good.avf", "0"}).out);
    // The X may be a capital too. 0x20C24 is 134180, so both runs must name the same frame and
    // show the same lines.
    EXPECT_EQ(folder.run({"dump", "--at", "0X20C24", "good.avf"}).out,
              folder.run({"dump", "--at", "134180", "good.avf"}).out);
}

// Help that was asked for is a result, on standard output with status 0; a wrong call has its
// words on standard error with status 2. Only that there is some text is checked here. The
// arguments are joined for the message, since the first case has none to name.
TEST(CliUsage, StatusTwoForUsageErrorsAndQuietOnAClosedPipe)
{
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{}, 2},
        {{"info"}, 2},
        {{"probe", "x.avf"}, 2},
        {{"frames", "--json", "--csv", "x.avf"}, 2},
        {{"extract", "--jobs", "0", "x.avf"}, 2},
        {{"dump", "x.avf", "one"}, 2},
        {{"dump", "--color=sometimes", "x.avf", "1"}, 2},
        {{"--help"}, 0},
        {{"extract", "--help"}, 0},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(c.args);
        std::string line;
        for (const std::string &arg : c.args)
            line += arg + " ";
        EXPECT_EQ(run.status, c.status) << line;
        EXPECT_FALSE((c.status == 0 ? run.out : run.err).empty()) << line;
    }
    // The version is the one compiled into the tests, so both must be built with the same value.
    EXPECT_EQ(runCli({"--version"}).out, std::string("tessivar-cli ") + TESSIVAR_VERSION + "\n");

    // A frame list far longer than a pipe holds, into a pipe nobody reads.
    TempDir dir;
    // 20000 lines of at least 17 characters are over 340000 bytes. A shorter list might fit a
    // buffer and go out in one last write; this one meets the broken pipe while there is still
    // much to print.
    const std::string many = dir.write("many.avf", synthVideo(20000, 20000));
    CliRunOptions closedPipe;
    closedPipe.stdoutClosed = true;
    const CliRun closed = runCli({"frames", many}, closedPipe);
    // Ended by SIGPIPE without a word, as other tools in a pipeline are when their reader leaves
    // early.
    EXPECT_EQ(closed.signal, SIGPIPE);
    EXPECT_EQ(closed.err, "");
}

// Output that is lost must not end in status 0. /dev/full takes every write and answers that no
// space is left; a closed descriptor 1 gives another error. Both are tried on the text, JSON, CSV,
// dump and help outputs, as each of them prints.
TEST(CliOutput, EveryWriteToStandardOutputIsChecked)
{
    CliFolder folder;
    const std::string full = "tessivar-cli: standard output: No space left on device\n";
    const std::string closed = "tessivar-cli: standard output: Bad file descriptor\n";
    const struct {
        std::vector<std::string> args;
        bool notOpen; // descriptor 1 closed, rather than on a full disk
        std::string err;
    } cases[] = {
        {{"info", "good.avf"}, false, full},
        {{"frames", "good.avf"}, false, full},
        {{"frames", "--json", "good.avf", "more.avf"}, false, full},
        {{"frames", "--csv", "good.avf"}, false, full},
        {{"dump", "good.avf", "0"}, false, full},
        {{"--help"}, false, full},
        {{"info", "good.avf"}, true, closed},
        {{"frames", "--json", "good.avf"}, true, closed},
    };
    for (const auto &c : cases) {
        // One of the two ways is set for a case, not both: runCli would first open the path on
        // descriptor 1 and then close it again.
        CliRunOptions options;
        if (c.notOpen)
            options.stdoutNotOpen = true;
        else
            options.stdoutTo = "/dev/full";
        const CliRun run = folder.run(c.args, options);
        EXPECT_EQ(run.status, 1) << c.args[0] << " " << c.args.back();
        EXPECT_EQ(run.err, c.err) << c.args[0] << " " << c.args.back();
    }

    // extract prints no results: a closed standard output is no failure, and
    // the WAV file does not take its descriptor.
    CliRunOptions notOpen;
    // With descriptor 1 free, the next file opened could be given that number, and anything meant
    // for standard output would land in it. The exact size shows that the sound file got its own
    // bytes and no more.
    notOpen.stdoutNotOpen = true;
    const CliRun extract = folder.run({"extract", "good.avf"}, notOpen);
    EXPECT_EQ(extract.status, 0);
    EXPECT_EQ(extract.err, "");
    EXPECT_EQ(readBytes(folder.dir().file("good.wav")).size(), 44u + 132300 + 3 * 1470);
}

// One table for how the command line is read: the end of options, shortened and joined options,
// numbers, and the words for mistakes. A case with an empty err ran, whatever became of its files;
// the others are usage errors. Because out is compared as a beginning, an empty out says nothing
// about what a run printed.
TEST(CliUsage, ArgumentsAsGnuToolsTakeThemAndMistakesInTheirWords)
{
    CliFolder folder;
    const std::string infoOfGood = "width: 10\nheight: 10\nframes: 3\nframes listed: 3\nmarkers found: 3\nsize: 137378\n";
    // A name that looks like a group of short options, so it can be reached only after "--" and
    // otherwise fails at its first letter, d.
    folder.dir().write("-dash.avf", synthVideo(1, 1));
    const std::string dashFrames = "frame 0 @ 132581\n";
    const struct {
        std::vector<std::string> args;
        std::string out; // what standard output starts with, when the command ran
        std::string err; // the usage error's first line; empty: the command ran
    } cases[] = {
        // "--" ends the options wherever it stands, and only once.
        {{"frames", "--", "-dash.avf"}, dashFrames, ""},
        {{"frames", "-dash.avf"}, "", "invalid option -- 'd'"},
        {{"frames", "--csv", "good.avf", "--", "-dash.avf"}, "path,frame,offset,error,code\ngood.avf,0,", ""},
        {{"frames", "--csv", "--", "good.avf", "-dash.avf"}, "path,frame,offset,error,code\ngood.avf,0,", ""},
        {{"frames", "-dash.avf", "--"}, "", "invalid option -- 'd'"},
        {{"info", "--", "--", "good.avf"}, "good.avf:\nwidth: 10\n", ""}, // the second "--" is a file, not found
        {{"info", "good.avf", "--json"}, "[\n  {\n    \"path\": \"good.avf\"", ""},
        // Long options shortened, with "=" or apart; short ones grouped and joined.
        {{"info", "--csv", "--rec", "good.avf"}, "path,", ""},
        {{"info", "--json", "good.avf"}, "[\n  {", ""},
        {{"info", "--json-l", "good.avf"}, "{\"path\":", ""},
        {{"info", "--j", "good.avf"}, "", "option '--j' is ambiguous; possibilities: '--json' '--json-lines'"},
        {{"info", "--files-from=list.txt"}, infoOfGood, ""},
        {{"info", "--files-from", "list.txt"}, infoOfGood, ""},
        {{"dump", "-n16", "good.avf", "0"}, "000205e5  00 00 00 00 A5 00 00 00 3F 00 00 00 3F 00 00 00\n", ""},
        {{"dump", "good.avf", "-n", "16", "0"}, "000205e5  00 00 00 00 A5 00 00 00 3F 00 00 00 3F 00 00 00\n", ""},
        {{"extract", "-j2", "-o", "out", "good.avf"}, "", ""},
        // --color takes its value only after "=", and alone means always.
        {{"dump", "--color", "good.avf", "0"}, "000205e5  00 00 00 00 A5 \033[1;34m00", ""},
        {{"dump", "--colour", "good.avf", "0"}, "000205e5  00 00 00 00 A5 \033[1;34m00", ""},
        {{"dump", "--color=never", "good.avf", "0"}, "000205e5  00 00 00 00 A5 00", ""},
        {{"dump", "--colour=always", "good.avf", "0"}, "000205e5  00 00 00 00 A5 \033[1;34m00", ""},
        {{"dump", "--color=sometimes", "good.avf", "0"}, "",
         "invalid argument 'sometimes' for '--color'\nValid arguments are: 'never', 'always', 'auto'"},
        {{"dump", "--colour=", "good.avf", "0"}, "",
         "invalid argument '' for '--colour'\nValid arguments are: 'never', 'always', 'auto'"},
        {{"-V"}, std::string("tessivar-cli ") + TESSIVAR_VERSION + "\n", ""},
        {{"--version", "info"}, std::string("tessivar-cli ") + TESSIVAR_VERSION + "\n", ""},
        {{"info", "--help", "--bogus"}, "Usage: tessivar-cli info [OPTION]... FILE...\n", ""},
        // Offsets and byte counts may be hex after 0x; other numbers are decimal,
        // and leading zeros are no octal.
        {{"dump", "--at", "0x20c30", "good.avf"}, "frame 1 @ 134180: offset 134192 is its byte 12\n", ""},
        {{"dump", "--at=134192", "-n", "0x10", "good.avf"}, "frame 1 @ 134180: offset 134192 is its byte 12\n"
                                                           "00020c24  01 00 00 00 A5 00 00 00 3F 00 00 00 3F 00 00 00\n", ""},
        {{"dump", "good.avf", "02"}, "00021263  02 00", ""},
        {{"dump", "-n", "010", "good.avf", "0"}, "000205e5  00 00 00 00 A5 00 00 00 3F 00\n", ""},
        {{"extract", "-j", "010", "good.avf"}, "", ""},
        {{"dump", "good.avf", ""}, "", "FRAME: '' is not a whole number from 0 to 4294967295"},
        {{"dump", "good.avf", "--", "-1"}, "", "FRAME: '-1' is not a whole number from 0 to 4294967295"},
        {{"dump", "good.avf", "-1"}, "", "invalid option -- '1'"},
        {{"dump", "good.avf", "0x1"}, "", "FRAME: '0x1' is not a whole number from 0 to 4294967295"},
        {{"dump", "good.avf", "18446744073709551616"}, "",
         "FRAME: '18446744073709551616' is not a whole number from 0 to 4294967295"},
        {{"dump", "-n", "0", "good.avf", "0"}, "", "--bytes: '0' is not all or a whole number from 1 to 2147483647, in decimal or in hex after 0x"},
        {{"dump", "-n", "+5", "good.avf", "0"}, "", "--bytes: '+5' is not all or a whole number from 1 to 2147483647, in decimal or in hex after 0x"},
        {{"extract", "-j", "abc", "good.avf"}, "", "--jobs: 'abc' is not a whole number from 1 to 256"},
        {{"extract", "-j", "", "good.avf"}, "", "--jobs: '' is not a whole number from 1 to 256"},
        {{"extract", "-j", "257", "good.avf"}, "", "--jobs: '257' is not a whole number from 1 to 256"},
        // Mistakes, in GNU's words.
        {{}, "", "missing command"},
        {{"--json"}, "", "unrecognized option '--json'"},
        {{"bogus"}, "", "'bogus' is not a command: info, frames, extract, dump, plot, check or report"},
        {{"info"}, "", "missing file operand"},
        {{"info", "--bogus=1", "good.avf"}, "", "unrecognized option '--bogus=1'"},
        {{"info", "--=x", "good.avf"}, "", "unrecognized option '--=x'"},
        {{"info", "--json=yes", "good.avf"}, "", "option '--json' doesn't allow an argument"},
        {{"info", "-rz", "good.avf"}, "", "invalid option -- 'z'"},
        {{"frames", "--json", "--csv", "good.avf"}, "", "--json and --csv cannot be used together"},
        {{"extract", "good.avf", "-o"}, "", "option requires an argument -- 'o'"},
        {{"extract", "good.avf", "--output-dir"}, "", "option '--output-dir' requires an argument"},
        {{"extract", "-"}, "", "standard input (-) has no name to give its WAV file"},
        {{"check", "-0", "good.avf"}, "", "-0 goes with --files-from"},
        {{"check", "--files-from="}, "", "--files-from: an empty name is no list"},
        {{"extract", "-o", "", "good.avf"}, "", "--output-dir: an empty name is no folder"},
        {{"dump", "-n", "ALL", "good.avf", "0"}, "",
         "--bytes: 'ALL' is not all or a whole number from 1 to 2147483647, in decimal or in hex after 0x"},
        {{"report", "good.avf"}, "", "missing --output PAGE"},
        {{"dump"}, "", "missing operand"},
        {{"dump", "good.avf"}, "", "give one of FRAME, --at, --header or --lead-in"},
        {{"plot", "-o", "x.svg", "good.avf", "more.avf"}, "", "extra operand 'more.avf'"},
    };
    // The table already names this list; it has to exist before the first case runs.
    folder.dir().write("list.txt", std::string("good.avf\n"));
    for (const auto &c : cases) {
        const CliRun run = folder.run(c.args);
        std::string line;
        for (const std::string &arg : c.args)
            line += "'" + arg + "' ";
        if (c.err.empty()) {
            // Only as much is compared as the case gives. Status 2 is ruled out and 1 allowed,
            // because the case with a second "--" names a file that is not there.
            EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << line;
            EXPECT_NE(run.status, 2) << line << run.err;
        } else {
            EXPECT_EQ(run.status, 2) << line;
            EXPECT_EQ(run.out, "") << line;
            // The hint names a command only when one was recognised: with no argument, with an
            // option first, or with "bogus", it points to the general help. The check for an empty
            // list comes first, as front() needs an element.
            const bool toACommand = !c.args.empty() && c.args.front()[0] != '-' && c.args.front() != "bogus";
            EXPECT_EQ(run.err, usageLines(toACommand ? c.args.front() : "", c.err)) << line;
        }
    }
    // Past the first "--", a second is a file like any other.
    EXPECT_EQ(folder.run({"info", "--", "--", "good.avf"}).err, errorLine("--", "File not found."));
    // Leading zeros do not make octal: "010" is frame 10 (byte 0 holds its
    // number), and ten bytes of it.
    folder.dir().write("twelve.avf", synthVideo(12, 12));
    // Read as octal, 010 would be 8. Frame 10 starts at 132581 + 10 * 1599 = 148571 = 0x2445b, and
    // its first byte, 0A, is its number. The line has ten pairs, so the count was read as ten as
    // well.
    EXPECT_EQ(folder.run({"dump", "-n", "010", "twelve.avf", "010"}).out,
              "0002445b  0A 00 00 00 A5 00 00 00 3F 00\n");
}

// A pipe has no size to ask for and gives its bytes in pieces, so the load has to read until the
// end. The same video by "-", /dev/stdin and a FIFO must give the very output of the named file.
// In JSON the path is the "-" that was given.
TEST(CliInput, PipesAndStandardInputAreReadToTheirEnd)
{
    CliFolder folder;
    const auto video = synthVideo(3, 3);
    const std::string bytes(video.begin(), video.end());
    const CliRun fromFile = folder.run({"info", "good.avf"});

    CliRunOptions piped;
    piped.stdinBytes = bytes;
    EXPECT_EQ(folder.run({"info", "-"}, piped).out, fromFile.out);
    EXPECT_EQ(folder.run({"info", "/dev/stdin"}, piped).out, fromFile.out);
    EXPECT_EQ(folder.run({"dump", "-", "2"}, piped).out, folder.run({"dump", "good.avf", "2"}).out);
    const CliRun json = folder.run({"frames", "--json", "-"}, piped);
    EXPECT_EQ(json::parse(json.out)[0]["path"], "-");

    // A FIFO that a writer fills after the command has started.
    const std::string fifo = folder.dir().file("live.avf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Pieces of 4096 bytes with a pause between them make the reader find the pipe empty again and
    // again. The last piece is shorter, as 137378 is no multiple of 4096. The open waits here
    // until the command opens the other end.
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        for (std::size_t at = 0; at < bytes.size(); at += 4096) {
            if (::write(fd, bytes.data() + at, std::min<std::size_t>(4096, bytes.size() - at)) < 0)
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::close(fd);
    });
    const CliRun fromFifo = folder.run({"info", "live.avf"});
    // After this join the FIFO has been written to its end or the writer has given up, and the
    // thread no longer uses bytes and fifo.
    writer.join();
    EXPECT_EQ(fromFifo.status, 0);
    EXPECT_EQ(fromFifo.out, fromFile.out);

    // An empty pipe is no video.
    CliRunOptions empty;
    // With no stdinBytes and no stdinFrom, runCli puts /dev/null on standard input, whose first
    // read is already the end.
    const CliRun nothing = folder.run({"info", "-"}, empty);
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(nothing.err, errorLine("-", "invalid file!"));
}

// When the output cannot be made, the message names the output, since that is what the user has to
// look at; when the input cannot be read, it names the input. The texts are the system's, one for
// each cause. The two links that point to each other can never be resolved.
TEST(CliExtract, WriteErrorsNameTheSoundFileInTheSystemsWords)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    std::filesystem::create_directory(dir.file("v.wav"));
    dir.write("v.avf", synthVideo(1, 1));
    ASSERT_EQ(::symlink("loop-b.avf", dir.file("loop-a.avf").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a.avf", dir.file("loop-b.avf").c_str()), 0);
    const std::string longName = std::string(300, 'n') + ".avf";
    const struct {
        std::vector<std::string> args;
        long fileSizeLimit;
        std::string err;
    } cases[] = {
        {{"extract", "-o", "/proc", "good.avf"}, 0, errorLine("/proc/good.wav", "File not found.")},
        {{"extract", "v.avf"}, 0, errorLine("v.wav", "Is a directory.")},
        {{"plot", "v.avf", "-o", "missing/v.svg"}, 0, errorLine("missing/v.svg", "No such file or directory.")},
        {{"extract", "good.avf"}, 100 * 1024, errorLine("good.wav", "File too large.")},
        {{"extract", "loop-a.avf"}, 0, errorLine("loop-a.avf", "Too many levels of symbolic links.")},
        {{"extract", longName}, 0, errorLine(longName, "File name too long.")},
        {{"extract", "-o", "good.avf", "more.avf"}, 0, errorLine("good.avf/more.wav", "Not a directory.")},
    };
    for (const auto &c : cases) {
        CliRunOptions options;
        // 100 KiB is less than the 136754 bytes of good.wav, so the write fails part way. Past
        // this limit the system sends SIGXFSZ, which ends a process by default; a signal of 0
        // shows that the command got the error and reported it.
        options.fileSizeLimit = c.fileSizeLimit;
        const CliRun run = folder.run(c.args, options);
        EXPECT_EQ(run.signal, 0) << c.err;
        EXPECT_EQ(run.status, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
    }
    // The part that did fit under the limit must not be left under the final name.
    EXPECT_FALSE(fileExists(dir.file("good.wav")));
}

// A plan prints pairs of input and sound file, each name ended by a zero byte, so that a script
// can take names with spaces or line ends. It applies the refusals of a real run and tells them on
// standard error. ./good.avf is good.avf again and adds no second pair.
TEST(CliExtract, APlanSaysWhatWouldBeWrittenAndWritesNothing)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("twin.avf", synthVideo(1, 1));
    dir.write("twin.wav", synthVideo(1, 1));
    dir.write("clip.AVF", synthVideo(2, 2));
    dir.write("clip.avf", synthVideo(1, 1));
    const CliRun plan = folder.run({"extract", "--plan", "--", "good.avf", "./good.avf", "twin.avf", "clip.avf", "clip.AVF",
                                    "gone.avf", "-dash"});
    EXPECT_EQ(plan.status, 1);
    // The length is given because the literal has zero bytes inside and would otherwise end at the
    // first: four names of 8 characters, each with its zero byte, make 36.
    EXPECT_EQ(plan.out, std::string("good.avf\0good.wav\0clip.avf\0clip.wav\0", 36));
    EXPECT_EQ(plan.err, errorLine("twin.wav", "is an [AVF-95] video; not replaced")
                            + errorLine("clip.AVF", "Not written: an earlier file of this run has the same sound file.")
                            + errorLine("gone.avf", "File not found.") + errorLine("-dash", "File not found."));
    EXPECT_FALSE(fileExists(dir.file("good.wav")));
    EXPECT_FALSE(fileExists(dir.file("clip.wav")));
    // A folder under -o that is not there yet is one the run would make.
    const CliRun into = folder.run({"extract", "--plan", "-o", "new/sub", "good.avf"});
    EXPECT_EQ(into.status, 0) << into.err;
    // 8 + 1 for the input and 16 + 1 for the output make 26. The folders new and new/sub must not
    // have been made for it.
    EXPECT_EQ(into.out, std::string("good.avf\0new/sub/good.wav\0", 26));
    EXPECT_FALSE(fileExists(dir.file("new")));
}

namespace {

// Every entry below top, by its path there, with what it is: a file's
// bytes, a link's target, or a folder. What a run left, to the byte.
std::map<std::string, std::string> treeOf(const std::string &top)
{
    // The map is sorted by path, so two trees can be compared directly whatever order the walk
    // had. Links are asked about first, since is_directory would follow one and call a link to a
    // folder a folder. A FIFO below top would make readBytes wait; these trees have none.
    std::map<std::string, std::string> tree;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(top)) {
        const std::string below = std::filesystem::relative(entry.path(), top).string();
        if (entry.is_symlink()) {
            tree[below] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            tree[below] = "folder";
        } else {
            const std::vector<std::uint8_t> bytes = readBytes(entry.path().string());
            tree[below] = std::string(bytes.begin(), bytes.end());
        }
    }
    return tree;
}

// The names in after that are not in before.
std::vector<std::string> added(const std::map<std::string, std::string> &before,
                               const std::map<std::string, std::string> &after)
{
    std::vector<std::string> names;
    // Names come out in the order of the map, sorted by bytes, which is the order the expected
    // list has to be written in. A file whose content changed is not reported here.
    for (const auto &[name, what] : after)
        if (!before.count(name))
            names.push_back(name);
    return names;
}

} // namespace

// The same files go through a dry run and a real one with the same options, and the two must
// agree: errors alike in text and order, counts alike, and a "would be written" for each file then
// made. Of the 11 files 5 are written, 1 is already there and 5 fail.
TEST(CliExtract, ADryRunSaysWhatTheRunDoesAndWritesNothing)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("already.avf", synthVideo(1, 1));
    dir.write("already.wav", "an older sound file");
    dir.write("clip.avf", synthVideo(1, 1));
    dir.write("clip.AVF", synthVideo(2, 2));
    // The last 50 bytes are missing, from the sound of the third frame. The file is still
    // extracted, with a warning, and so counts as written and not as failed.
    dir.write("cut.avf", firstBytes(synthVideo(3, 3), 137378 - 50));
    dir.write("song.WAV", synthVideo(1, 1));
    std::filesystem::create_directory(dir.file("locked"));
    dir.write("locked/x.avf", synthVideo(1, 1));
    // Run as another user than root, whom no permission stops.
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(dir.file("locked").c_str(), 0555);
    CliRunOptions asUser;
    // Root may write into a folder of mode 0555, so the refusal in locked would not happen. The
    // folder of the test itself is opened to others above, since the other user must write sound
    // files into it.
    asUser.asNobodyWhenRoot = true;
    const std::vector<std::string> files = {"good.avf", "already.avf", "nosig.avf", "clip.avf", "clip.AVF", "cut.avf",
                                            "locked/x.avf", "song.WAV", "missing.avf", Latin1Name, "more.avf"};
    std::vector<std::string> dryArgs = {"extract", "--dry-run", "--skip-existing", "--jobs", "3"};
    std::vector<std::string> realArgs = {"extract", "--skip-existing", "--jobs", "3"};
    dryArgs.insert(dryArgs.end(), files.begin(), files.end());
    realArgs.insert(realArgs.end(), files.begin(), files.end());

    // Refusals and failures in the run's own words, in the order given; the
    // warning of a cut frame says what the run would do.
    const auto said = [](const std::string &cutWarning) {
        return errorLine("nosig.avf", "invalid file!")
             + errorLine("clip.AVF", "Not written: an earlier file of this run has the same sound file.")
             + errorLine("cut.avf", cutWarning) + errorLine("locked/x.wav", "Permission denied.")
             + errorLine("song.WAV", "Not written: the sound file would replace the video file itself.")
             + errorLine("missing.avf", "File not found.");
    };

    // Taken after all files are made and before the first run. Comparing the whole tree afterwards
    // finds a new, a missing and a changed file alike, and temporary files too.
    const auto before = treeOf(dir.path());
    const CliRun dry = folder.run(dryArgs, asUser);
    EXPECT_EQ(dry.status, 1);
    EXPECT_EQ(dry.out, "good.wav: would be written\nalready.wav: already there\nclip.wav: would be written\n"
                       "cut.wav: would be written\ncaf\xE9 intro.wav: would be written\nmore.wav: would be written\n");
    EXPECT_EQ(dry.err, said("would be written; the last frame is cut") + "5 to write, 1 already there, 5 failed (dry run)\n");
    EXPECT_EQ(treeOf(dir.path()), before);

    // The real run comes second, as it makes the files that the dry run must still have found
    // missing.
    const CliRun real = folder.run(realArgs, asUser);
    ::chmod(dir.file("locked").c_str(), 0755);
    EXPECT_EQ(real.status, 1);
    EXPECT_EQ(real.out, "");
    EXPECT_EQ(real.err, said("written; the last frame is cut") + "5 written, 1 already there, 5 failed\n");
    const auto after = treeOf(dir.path());
    EXPECT_EQ(added(before, after),
              (std::vector<std::string>{"caf\xE9 intro.wav", "clip.wav", "cut.wav", "good.wav", "more.wav"}));
    // --skip-existing goes by the name alone: the text is no sound file, and still it is kept as
    // it is.
    EXPECT_EQ(after.at("already.wav"), "an older sound file");
}

// For each kind of place the dry run must foresee what the real one meets: a video or a folder
// under the output's name, a folder that may not be written, one that would have to be made, a
// file where a folder is needed, a link that leads nowhere. Errors and status have to be the same
// from both.
TEST(CliExtract, ADryRunJudgesEachPlaceAndEachFolderToMakeAsTheRunWould)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("twin.avf", synthVideo(1, 1));
    dir.write("twin.wav", synthVideo(1, 1));
    dir.write("v.avf", synthVideo(1, 1));
    std::filesystem::create_directory(dir.file("v.wav"));
    std::filesystem::create_directory(dir.file("locked"));
    // A link to nothing is neither a folder that is there nor a free name where one could be made,
    // so outputs in it and below it are both refused.
    ASSERT_EQ(::symlink("gone", dir.file("dead").c_str()), 0);
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(dir.file("locked").c_str(), 0555);
    CliRunOptions asUser;
    asUser.asNobodyWhenRoot = true;
    const struct {
        std::vector<std::string> args; // after extract
        std::string out;               // of the dry run
        std::string err;               // of both
    } cases[] = {
        {{"twin.avf"}, "", errorLine("twin.wav", "is an [AVF-95] video; not replaced")},
        {{"v.avf"}, "", errorLine("v.wav", "Is a directory.")},
        {{"-o", "locked", "good.avf"}, "", errorLine("locked/good.wav", "Permission denied.")},
        {{"-o", "new/sub", "good.avf"}, "new/sub/good.wav: would be written\n", ""},
        {{"-o", "locked/new", "good.avf"}, "", errorLine("locked/new/good.wav", "Permission denied.")},
        {{"-o", "nosig.avf/sub", "good.avf"}, "", errorLine("nosig.avf/sub/good.wav", "Not a directory.")},
        {{"-o", "nosig.avf", "good.avf"}, "", errorLine("nosig.avf/good.wav", "Not a directory.")},
        {{"-o", "dead/sub", "good.avf"}, "", errorLine("dead/sub/good.wav", "No such file or directory.")},
        {{"-o", "dead", "good.avf"}, "", errorLine("dead/good.wav", "No such file or directory.")},
    };
    for (const auto &c : cases) {
        const std::string name = c.args.back() + " " + c.args.front();
        std::vector<std::string> dryArgs = {"extract", "--dry-run"};
        std::vector<std::string> realArgs = {"extract"};
        dryArgs.insert(dryArgs.end(), c.args.begin(), c.args.end());
        realArgs.insert(realArgs.end(), c.args.begin(), c.args.end());
        // Taken anew for each case, as the real run of an earlier case may have added files: after
        // the fourth, new/sub/good.wav is there.
        const auto before = treeOf(dir.path());
        const CliRun dry = folder.run(dryArgs, asUser);
        EXPECT_EQ(dry.out, c.out) << name;
        EXPECT_EQ(dry.err, c.err) << name;
        EXPECT_EQ(treeOf(dir.path()), before) << name;
        const CliRun real = folder.run(realArgs, asUser);
        EXPECT_EQ(real.err, c.err) << name;
        EXPECT_EQ(real.status, dry.status) << name;
        // A case has either an output or an error, so the expected status can be read from err.
        EXPECT_EQ(real.status, c.err.empty() ? 0 : 1) << name;
    }
    EXPECT_EQ(readBytes(dir.file("twin.wav")), synthVideo(1, 1));
    ::chmod(dir.file("locked").c_str(), 0755);
    EXPECT_TRUE(fileExists(dir.file("new/sub/good.wav")));
}

// --received takes a finished WAV file from standard input and puts it in the place that belongs
// to the named video. It is put there only if it is whole; otherwise the older sound file stays.
// Status 3 means that the bytes were not right, status 1 that the place was refused.
TEST(CliExtract, ASoundFileReceivedIsPutInPlaceOnlyWhole)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    // The right bytes come from the command itself, 136754 of them. The faulty cases are made from
    // these, each wrong in one way: nothing, the header only, a byte less, a byte more, and four
    // other letters at the start with the length kept.
    const std::string whole = folder.run({"extract", "-c", "good.avf"}).out;
    ASSERT_EQ(whole.size(), 44u + 132300 + 3 * 1470);
    const std::string notWhole = errorLine("good.avf", "what came back is not its whole WAV file.");
    const struct {
        const char *what;
        std::string received;
        std::string err;
    } cases[] = {
        {"nothing", "", errorLine("good.avf", "its WAV file did not come back.")},
        {"a header alone", whole.substr(0, 44), notWhole},
        {"cut in the samples", whole.substr(0, whole.size() - 1), notWhole},
        {"more than the header says", whole + "x", notWhole},
        {"another header", "RIFX" + whole.substr(4), notWhole},
        {"the whole file", whole, ""},
    };
    for (const auto &c : cases) {
        // Written again for each case, so that every one starts from the older file and a wrong
        // replacement in one case cannot hide in the next.
        dir.write("good.wav", "an older sound file");
        CliRunOptions options;
        options.stdinBytes = c.received;
        const CliRun run = folder.run({"extract", "--received", "good.avf"}, options);
        EXPECT_EQ(run.err, c.err) << c.what;
        EXPECT_EQ(run.status, c.err.empty() ? 0 : 3) << c.what;
        const std::vector<std::uint8_t> now = readBytes(dir.file("good.wav"));
        EXPECT_EQ(std::string(now.begin(), now.end()), c.err.empty() ? whole : "an older sound file") << c.what;
    }
    // Under extract's rules: a video where the WAV file goes stays.
    dir.write("twin.avf", synthVideo(1, 1));
    dir.write("twin.wav", synthVideo(1, 1));
    CliRunOptions options;
    options.stdinBytes = whole;
    // The bytes sent are good, so the refusal is about the place alone. They are the sound of
    // good.avf, but it does not come to a comparison with the video.
    const CliRun twin = folder.run({"extract", "--received", "twin.avf"}, options);
    EXPECT_EQ(twin.status, 1);
    EXPECT_EQ(twin.err, errorLine("twin.wav", "is an [AVF-95] video; not replaced"));
    EXPECT_EQ(readBytes(dir.file("twin.wav")), synthVideo(1, 1));
}

// ./good.avf is the same input as good.avf: it is done once and is neither counted twice nor
// refused as a second input for one sound file. A hard link has a name and a sound file of its
// own, so there both are written, with the same bytes.
TEST(CliExtract, AFileNamedTwiceIsDoneOnce)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    const CliRun twice = folder.run({"extract", "--jobs", "2", "good.avf", "./good.avf", "more.avf"});
    EXPECT_EQ(twice.status, 0);
    EXPECT_EQ(twice.err, "2 written, 0 failed\n");
    EXPECT_EQ(readBytes(dir.file("good.wav")).size(), 44u + 132300 + 3 * 1470);

    // Two names of one file with two sound files: a WAV file each.
    ASSERT_EQ(::link(dir.file("good.avf").c_str(), dir.file("again.avf").c_str()), 0);
    const CliRun links = folder.run({"extract", "good.avf", "again.avf"});
    EXPECT_EQ(links.status, 0);
    EXPECT_EQ(links.err, "2 written, 0 failed\n");
    EXPECT_EQ(readBytes(dir.file("again.wav")), readBytes(dir.file("good.wav")));
}

// On a terminal a file name could move the cursor or set the title, so control characters and
// bytes that are not UTF-8 are shown as \x and two digits. A pipe gets the exact bytes, as a
// script has to open the file by them.
TEST(CliTerminal, NamesAreEscapedOnATerminalAndExactElsewhere)
{
    CliFolder folder;
    const std::string name = "n\x1B]0;owned\x07 \xE9\n.avf"; // a title escape, Latin-1, a newline
    const std::string shown = "n\\x1B]0;owned\\x07 \\xE9\\x0A.avf";
    folder.dir().write(name, synthVideo(1, 1));
    const std::string missing = "gone\x1B[2J.avf";

    // Two files, so that the listing has headings; with one the name would not be printed at all.
    const CliRun piped = folder.run({"frames", name, "good.avf"});
    EXPECT_EQ(piped.out.substr(0, name.size() + 2), name + ":\n");

    CliRunOptions terminal;
    // Both outputs are put on terminals: names in results go to one, names in errors to the other,
    // and each has to be escaped.
    terminal.stdoutIsTerminal = true;
    terminal.stderrIsTerminal = true;
    const CliRun seen = folder.run({"frames", name, missing, "good.avf"}, terminal);
    const std::string out = noCarriageReturns(seen.out);
    EXPECT_EQ(out.substr(0, shown.size() + 2), shown + ":\n");
    // Not a single escape character may be in the results, wherever a name was printed.
    EXPECT_EQ(out.find('\x1B'), std::string::npos);
    EXPECT_EQ(noCarriageReturns(seen.err), "tessivar-cli: gone\\x1B[2J.avf: File not found.\n");

    // JSON keeps the exact bytes, as before, on a terminal too.
    const CliRun js = folder.run({"frames", "--json", name}, terminal);
    EXPECT_EQ(json::parse(noCarriageReturns(js.out))[0]["path_base64"], "bhtdMDtvd25lZAcg6QouYXZm");
}

// Each way a file can be wrong has its line, after the file's own name, and a file with two
// problems has two. The verdicts are the result and go to standard output, also those of files
// that could not be read; the sum goes to standard error. Of eight files one is good.
TEST(CliCheck, OneLineAProblemInArgumentOrder)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    // The marker at 135005 makes a proper frame at 135000. The second, at 139960, is 40 bytes from
    // the end and so in the last 63, where the scan does not look, but check tells of it.
    auto tail = avfBytes(1, 1, 1, 140000);
    putMarker(tail, 135005);
    putMarker(tail, 140000 - 40);
    dir.write("tail.avf", tail);
    dir.write("tiny.avf", avfBytes(1, 1, 0, 1000));
    // Markers at 600 and 1000 give frames at 595 and 995, far inside the lead-in. The sound of
    // frame 0 is the 1470 bytes before frame 1, and 995 - 1470 lies before the start of the file,
    // hence its second line.
    auto early = avfBytes(1, 1, 2, 140000);
    putMarker(early, 600);
    putMarker(early, 1000);
    dir.write("early.avf", early);

    const std::vector<std::string> files = {"good.avf", "fewer.avf", "more.avf", "tail.avf", "tiny.avf",
                                            "early.avf", "nosig.avf", "missing.avf"};
    const std::string expected = "good.avf: ok\n"
                                 "fewer.avf: 5 frames announced, 2 found\n"
                                 "more.avf: 2 frames announced, 4 found; the last 2 are not used\n"
                                 "tail.avf: a frame marker at 139960 lies in the last 63 bytes, where frames are never searched\n"
                                 "tiny.avf: the file is too short to hold its 6-second lead-in sound\n"
                                 "early.avf: frame 0 @ 595 starts before the lead-in ends (byte 132581)\n"
                                 "early.avf: frame 0's sound would start before the file: frame 1 starts at 995\n"
                                 "nosig.avf: invalid file!\n"
                                 "missing.avf: File not found.\n";
    // Three workers may finish in another order; the lines must come in argument order all the
    // same, so one expected text serves both.
    for (const char *jobs : {"1", "3"}) {
        std::vector<std::string> args = {"check", "--jobs", jobs};
        args.insert(args.end(), files.begin(), files.end());
        const CliRun run = folder.run(args);
        EXPECT_EQ(run.status, 1) << jobs;
        EXPECT_EQ(run.out, expected) << jobs;
        EXPECT_EQ(run.err, "1 ok, 7 with problems\n") << jobs;
    }
    EXPECT_EQ(folder.run({"check", "good.avf"}).status, 0);

    // In JSON a good file has an empty list and a problem has a code beside the text. The codes
    // are for scripts, the texts are those of the plain output.
    const CliRun js = folder.run({"check", "--json", "good.avf", "more.avf", "nosig.avf", "missing.avf", Latin1Name});
    EXPECT_EQ(json::parse(js.out), json::parse(R"([
        {"path": "good.avf", "problems": []},
        {"path": "more.avf", "problems": [{"code": "frames-extra",
                                           "text": "2 frames announced, 4 found; the last 2 are not used"}]},
        {"path": "nosig.avf", "problems": [{"code": "not-avf", "text": "invalid file!"}]},
        {"path": "missing.avf", "problems": [{"code": "unreadable", "text": "File not found."}]},
        {"path": "caf\uFFFD intro.avf", "path_base64": "Y2Fm6SBpbnRyby5hdmY=", "problems": []}])"));
}

// The last frame is cut at a point in each of its parts, and every command must say the same about
// it. Before the marker is whole the frame does not exist; after that, too close to the end, its
// marker is seen but not used; further on the frame is listed and called short or cut.
TEST(CliCheck, EveryCutAcrossTheLastFrameHasItsCodeInEveryOutput)
{
    // Three frames of 1599 bytes (prefix 5, marker 24, picture 100, sound
    // 1470), the last from 135779 to the end at 137378, cut short.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    const std::vector<std::uint8_t> whole = synthVideo(3, 3);
    const std::string missing = "3 frames announced, 2 found";
    // The bounds behind the sizes: 40 bytes leave 35 from the start of the marker to the end,
    // within the last 63, while 79 leave 74. A prefix, a marker and a sound take 5 + 24 + 1470 =
    // 1499 bytes, so 79 is too few, and 1599 - 50 = 1549 is enough but less than the other frames.
    const struct {
        const char *name;
        std::size_t size;
        std::vector<std::pair<std::string, std::string>> problems; // code, text
        std::uint64_t listed;
        std::uint64_t found;
    } cases[] = {
        {"whole.avf", 137378, {}, 3, 3},
        {"in-prefix.avf", 135779 + 3, {{"frames-missing", missing}}, 2, 2},
        {"in-marker.avf", 135779 + 15, {{"frames-missing", missing}}, 2, 2},
        // The marker whole, but in the last 63 bytes the scan never reaches.
        {"after-marker.avf", 135779 + 40,
         {{"frames-missing", missing}, {"marker-in-tail", "a frame marker at 135784 lies in the last 63 bytes, where frames are never searched"}},
         2, 2},
        {"in-picture.avf", 135779 + 79,
         {{"last-frame-short",
           "the last frame, frame 2 at 135779, holds 79 bytes, fewer than its prefix, marker and sound (1499)"}},
         3, 3},
        {"in-sound.avf", 137378 - 50,
         {{"last-frame-cut", "the last frame, frame 2 at 135779, holds 1549 bytes where the others hold 1599: it is cut"}},
         3, 3},
    };
    for (const auto &c : cases) {
        dir.write(c.name, firstBytes(whole, c.size));
        // The expected text, JSON and CSV are built from the one list of codes and texts, so the
        // three formats cannot drift apart. A good file has an "ok" row with an empty code in CSV
        // and an empty list in JSON.
        std::string said;
        json problems = json::array();
        std::string csv = "path,code,text\n" + std::string(c.problems.empty() ? std::string(c.name) + ",,ok\n" : "");
        for (const auto &[code, text] : c.problems) {
            said += std::string(c.name) + ": " + text + "\n";
            problems.push_back({{"code", code}, {"text", text}});
            // A text with a comma has to be in quotes in CSV; none of these texts has a quote to
            // double.
            csv += std::string(c.name) + "," + code + "," + (text.find(',') == std::string::npos ? text : '"' + text + '"')
                 + "\n";
        }
        const CliRun check = folder.run({"check", c.name});
        EXPECT_EQ(check.out, c.problems.empty() ? std::string(c.name) + ": ok\n" : said) << c.name;
        EXPECT_EQ(check.status, c.problems.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(json::parse(folder.run({"check", "--json", c.name}).out),
                  json::array({{{"path", c.name}, {"problems", problems}}})) << c.name;
        EXPECT_EQ(folder.run({"check", "--csv", c.name}).out, csv) << c.name;
        const json info = json::parse(folder.run({"info", "--json", c.name}).out).at(0);
        EXPECT_EQ(info.at("frames_announced"), 3) << c.name;
        EXPECT_EQ(info.at("frames_listed"), c.listed) << c.name;
        // With three frames announced, frames found and listed are the same number, so one field
        // of the table serves both.
        EXPECT_EQ(info.at("frames_found"), c.listed) << c.name;
        EXPECT_EQ(info.at("markers_found"), c.found) << c.name;
        const CliRun frames = folder.run({"frames", "--csv", c.name});
        // The header line and one row for each listed frame.
        EXPECT_EQ(std::count(frames.out.begin(), frames.out.end(), '\n'), 1 + static_cast<long>(c.listed)) << c.name;
        const CliRun page = folder.run({"report", "-o", "-", c.name});
        for (const auto &[code, text] : c.problems)
            EXPECT_NE(page.out.find("<div class=\"problem\" title=\"" + code + "\">" + text + "</div>"),
                      std::string::npos)
                << c.name;
        // The sound is written all the same, as the window writes it, and a
        // cut last frame is said.
        const CliRun extract = folder.run({"extract", c.name});
        EXPECT_EQ(extract.status, 0) << c.name;
        // Only a code that begins with "last-frame-" makes extract say something. A frame that was
        // not found at all brings no warning, since the command then writes the frames it has and
        // treats the file as usual.
        const bool cut = !c.problems.empty() && c.problems.front().first.rfind("last-frame-", 0) == 0;
        EXPECT_EQ(extract.err, cut ? errorLine(c.name, "written; the last frame is cut") : "") << c.name;
    }
    // A file with no frame at all keeps its row in a frame table.
    dir.write("none.avf", synthVideo(0, 0));
    // No error and no frame: the path stands alone with four empty fields, so a file does not drop
    // out of the table unnoticed.
    EXPECT_EQ(folder.run({"frames", "--csv", "none.avf"}).out, "path,frame,offset,error,code\nnone.avf,,,,\n");
}

// The code names what went wrong in the load: a file that announces 2^29 frames is refused for
// that count, not as something that is no video. The doubled name gives one row, and the sum
// counts three files, not four.
TEST(CliCheck, CodesComeFromWhatTheLoadWasAndAFileNamedTwiceCountsOnce)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("count-2-29.avf", avfBytes(1, 1, 1u << 29, 300));
    const CliRun run = folder.run({"check", "--json", "count-2-29.avf", "folder.avf", "good.avf", "./good.avf"});
    EXPECT_EQ(json::parse(run.out), json::parse(R"json([
        {"path": "count-2-29.avf", "problems": [{"code": "too-many-frames", "text": "Range check error."}]},
        {"path": "folder.avf", "problems": [{"code": "unreadable", "text": "Is a directory. (use -r to look inside)"}]},
        {"path": "good.avf", "problems": []}])json"));
    EXPECT_EQ(run.err, "1 ok, 2 with problems\n");
}

namespace {

// The output file as it stands.
std::string contentsOf(const std::string &path)
{
    // Results are read back as text while the command is still writing, so a part of a line may be
    // seen. The callers compare with the full expected text and ask again.
    const auto bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

} // namespace

// Inputs before one that never delivers must already be written out, whole, when the run is
// interrupted, and nothing of the inputs after it. The output goes into a file that is watched;
// once it holds the expected text the signal is sent, and it must not have grown by anything when
// the run has ended.
TEST(CliInterrupt, ResultsBeforeAStuckInputAreOutWholeAndTheSignalEndsTheRun)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    ASSERT_EQ(::mkfifo(dir.file("stuck.avf").c_str(), 0600), 0);
    const std::string good = "\"path\": \"good.avf\",\n    \"width\": 10,\n    \"height\": 10,\n    "
                             "\"frames_announced\": 3,\n    \"frames_found\": 3,\n    \"frames_listed\": 3,\n    "
                             "\"markers_found\": 3,\n    \"size\": 137378\n  }";
    const struct {
        std::vector<std::string> args;
        std::string before; // what the output holds when the run is stuck
    } cases[] = {
        {{"check", "good.avf", "fewer.avf", "stuck.avf", "more.avf"},
         "good.avf: ok\nfewer.avf: 5 frames announced, 2 found\n"},
        {{"info", "--csv", "good.avf", "stuck.avf", "more.avf"},
         "path,width,height,frames_announced,frames_found,frames_listed,markers_found,size,error,code\n"
         "good.avf,10,10,3,3,3,3,137378,,\n"},
        {{"info", "--json-lines", "good.avf", "stuck.avf"},
         R"({"path":"good.avf","width":10,"height":10,"frames_announced":3,"frames_found":3,"frames_listed":3,)"
         R"("markers_found":3,"size":137378})" "\n"},
        // An interrupted array stays open; every object in it is whole.
        {{"info", "--json", "good.avf", "stuck.avf"}, "[\n  {\n    " + good},
    };
    for (const bool writerThere : {true, false}) {
        // A writer that writes nothing: the run waits in read. None: it
        // waits in open.
        const int writer = writerThere ? ::open(dir.file("stuck.avf").c_str(), O_RDWR) : -1;
        for (const auto &c : cases) {
            const std::string output = dir.file("out.txt");
            // A new run opens the file empty again, so the text of the case before is gone and
            // cannot count as this one's.
            CliRunOptions options;
            options.stdoutTo = output;
            const auto start = std::chrono::steady_clock::now();
            // Asked every 10 ms by the thread in runCli. The limit of 20 seconds is for a command
            // that holds its results back: it is then interrupted as well, and the comparison of
            // the file fails instead of the test waiting for ever.
            options.interruptWhen = [&] {
                return contentsOf(output) == c.before || std::chrono::steady_clock::now() - start > std::chrono::seconds(20);
            };
            const CliRun run = folder.run(c.args, options);
            // SIGINT is what the options send unless told otherwise. Ending by the signal, not
            // with a status, lets the shell that called it know that it was interrupted.
            EXPECT_EQ(run.signal, SIGINT) << c.args[0] << " " << writerThere;
            EXPECT_EQ(contentsOf(output), c.before) << c.args[0] << " " << writerThere;
        }
        if (writer >= 0)
            ::close(writer);
    }
}

// The pipe is full and nobody empties it, so the command sits in a write. A handler that first had
// to finish the output would never come to its end. Here the command must be gone without a byte
// having been read.
TEST(CliInterrupt, ASignalEndsTheRunWhileItsReaderHasStopped)
{
    // frames into a FIFO whose reader stopped reading: the run waits in a
    // write that will never end, and SIGTERM ends it all the same (its last
    // line may be cut). The test drains the FIFO only if the run is still
    // there after ten seconds.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("many.avf", synthVideo(8000, 8000));
    const std::string fifo = dir.file("out.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opened for both reading and writing, the FIFO has a reader from the start: the command's
    // open does not wait and its writes do not meet a broken pipe. Without blocking, the drainer
    // can ask an empty FIFO and get an answer at once.
    const int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::atomic<bool> ended{false};
    std::atomic<bool> drained{false};
    // The way out if the signal has no effect: after 1000 waits of 10 ms it begins to read, which
    // lets the command finish and the test end. That it had to read is noted and fails the test
    // below.
    std::thread drainer([&] {
        for (int i = 0; i < 1000 && !ended; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        char buffer[65536];
        while (!ended) {
            if (::read(reader, buffer, sizeof buffer) > 0)
                drained = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    CliRunOptions options;
    options.stdoutTo = fifo;
    options.interruptSignal = SIGTERM;
    // FIONREAD tells how many bytes wait in the FIFO. A pipe on Linux usually holds 65536, so with
    // 60000 in it the command is at the point where it has to wait; 8000 lines of at least 17
    // characters are more than twice as much.
    options.interruptWhen = [&] {
        int held = 0;
        return ::ioctl(reader, FIONREAD, &held) == 0 && held >= 60000;
    };
    const CliRun run = folder.run({"frames", "many.avf"}, options);
    // Set before the join, or the drainer would go on waiting and then read without end.
    ended = true;
    drainer.join();
    ::close(reader);
    EXPECT_EQ(run.signal, SIGTERM);
    EXPECT_FALSE(drained) << "the run went on only once its output was read";
}

// Under each limit a command may do one of two things: give exactly what it gives without a limit,
// or fail with status 1, the words "Out of memory." and no part of a result. A signal, as an abort
// would be, is ruled out.
TEST(CliMemory, OutOfMemoryIsTheFilesResultNeverAnAbortNorAPart)
{
#if defined(__SANITIZE_ADDRESS__)
    // Under the limits nothing would run at all there, and the test would say nothing about the
    // command.
    GTEST_SKIP() << "AddressSanitizer maps more than any of these limits";
#endif
    // 100 MB announcing 2^29 - 1 frames, a marker every 24 bytes: the frame
    // table takes 2 GiB of address space, its lists and outputs the rest.
    TempDir dir;
    const std::size_t size = 100u << 20;
    // One frame fewer than the 2^29 that a load refuses outright, so this count gets as far as
    // asking for memory. The size is 104857600 bytes.
    auto bytes = avfBytes(1, 1, (1u << 29) - 1, size);
    // About 4.36 million markers, so frame 4000000, which the dump case asks for, is there. The
    // last one is kept 64 bytes from the end, outside the 63 in which frames are not searched.
    for (std::size_t at = 200000; at + 64 <= size; at += 24)
        putMarker(bytes, at);
    const std::string dense = dir.write("dense.avf", bytes);
    const std::string asFailed =
        "{\n    \"path\": \"" + dense + "\",\n    \"error\": \"Out of memory.\",\n    \"code\": \"out-of-memory\"\n  }";
    // JSON stays a complete array and CSV keeps its header, with the failure as the file's row, so
    // that what a script reads is still well formed. plot, dump and extract print nothing on
    // standard output.
    const struct {
        std::vector<std::string> args;
        std::string failed; // the whole output of a run that ran out of memory
    } cases[] = {
        {{"info", "--json", dense}, "[\n  " + asFailed + "\n]\n"},
        {{"frames", "--json", dense}, "[\n  " + asFailed + "\n]\n"},
        {{"frames", "--csv", dense}, "path,frame,offset,error,code\n" + dense + ",,,Out of memory.,out-of-memory\n"},
        {{"check", dense}, dense + ": Out of memory.\n"},
        {{"plot", dense, "-o", "-"}, ""},
        {{"dump", dense, "4000000"}, ""},
        {{"extract", "-o", dir.path(), dense}, ""},
    };
    for (const auto &c : cases) {
        // Run without a limit first, as the measure for the runs below.
        const CliRun whole = runCli(c.args);
        bool ranOut = false;
        // The limits are in MiB, shifted to bytes. They start just above the 2 GiB the frame table
        // takes and rise in steps, so that memory runs out at different points of the work.
        for (const long limit : {2100L << 20, 2400L << 20, 2700L << 20}) {
            CliRunOptions options;
            options.addressSpaceLimit = limit;
            const CliRun run = runCli(c.args, options);
            const std::string what = c.args[0] + " " + c.args[1] + " under " + std::to_string(limit >> 20) + " MiB";
            ASSERT_EQ(run.signal, 0) << what;
            if (run.status == whole.status && run.out == whole.out && run.err == whole.err)
                continue; // the same as with no limit
            ranOut = true;
            EXPECT_EQ(run.status, 1) << what;
            EXPECT_EQ(run.out, c.failed) << what;
            EXPECT_NE((run.out + run.err).find("Out of memory."), std::string::npos) << what << ": " << run.err;
        }
        // Without this a case could pass by never meeting a limit, for instance after the command
        // had come to need less memory.
        EXPECT_TRUE(ranOut) << c.args[0] << ": no limit made memory run out";
    }
}

// The seven names stand for five inputs. They are compared by their cleaned spelling, not by the
// file behind them, which is why the links stay and ./good.avf goes. The spelling shown is the
// first one given. All the names come after "--", as "-" and its like are easily taken for
// options.
TEST(CliArchive, OneRuleForTheInputsOfEveryCommand)
{
    // A name given again (./good.avf) is one input; a hard and a symbolic
    // link are inputs of their own; "-" is standard input and "./-" the
    // file of that name. Every command and format counts the same rows.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    ASSERT_EQ(::link(dir.file("good.avf").c_str(), dir.file("hard.avf").c_str()), 0);
    ASSERT_EQ(::symlink("good.avf", dir.file("soft.avf").c_str()), 0);
    dir.write("-", synthVideo(1, 1));
    const std::vector<std::string> names = {"good.avf", "./good.avf", ".//good.avf", "hard.avf", "soft.avf", "-", "./-"};
    const std::vector<std::string> rows = {"good.avf", "hard.avf", "soft.avf", "-", "./-"};
    const std::vector<std::uint8_t> video = synthVideo(2, 2);
    // Standard input gets a video of its own, so that "-" is a good file and every command can end
    // with status 0.
    CliRunOptions withInput;
    withInput.stdinBytes = std::string(video.begin(), video.end());
    for (const char *command : {"info", "frames", "check"}) {
        std::vector<std::string> args = {command, "--json", "--"};
        args.insert(args.end(), names.begin(), names.end());
        const CliRun run = folder.run(args, withInput);
        EXPECT_EQ(run.status, 0) << command << run.err;
        std::vector<std::string> paths;
        for (const auto &row : nlohmann::json::parse(run.out))
            paths.push_back(row.at("path"));
        EXPECT_EQ(paths, rows) << command;
    }
    for (const char *command : {"info", "frames"}) {
        std::vector<std::string> args = {command, "--csv", "--"};
        args.insert(args.end(), names.begin(), names.end());
        const CliRun run = folder.run(args, withInput);
        std::vector<std::string> paths;
        std::istringstream lines(run.out);
        std::string line;
        std::getline(lines, line); // the header
        // frames prints a row for each frame, so neighbouring rows with the same path are taken as
        // one; info has one row for a file anyway. None of these names has a comma, so the path is
        // what stands before the first.
        while (std::getline(lines, line))
            if (const std::string path = line.substr(0, line.find(',')); paths.empty() || paths.back() != path)
                paths.push_back(path);
        EXPECT_EQ(paths, rows) << command << " --csv";
    }
    std::vector<std::string> args = {"report", "-o", "page.html", "--"};
    args.insert(args.end(), names.begin(), names.end());
    const CliRun report = folder.run(args, withInput);
    EXPECT_EQ(report.status, 0) << report.err;
    const std::vector<std::uint8_t> page = readBytes(dir.file("page.html"));
    EXPECT_NE(std::string(page.begin(), page.end()).find("<h1>5 files, 5 ok"), std::string::npos);
    // extract: standard input has no name to give a WAV file.
    const CliRun extract = folder.run({"extract", "--", "good.avf", "./good.avf", "hard.avf", "soft.avf", "./-"});
    EXPECT_EQ(extract.status, 0) << extract.err;
    // Four and not five: "-" is left out of this call, and ./- is a file whose sound goes into
    // -.wav.
    EXPECT_EQ(extract.err, "4 written, 0 failed\n");
    for (const char *wav : {"good.wav", "hard.wav", "soft.wav", "-.wav"})
        EXPECT_TRUE(fileExists(dir.file(wav))) << wav;
}

// The address in the link has to carry the byte as %E9 and not the two bytes of the letter in
// UTF-8, or it would lead to a file of another name. What is shown is UTF-8: C3 A9 for the letter,
// E2 90 8A and E2 90 89 for the signs of line end and tab.
TEST(CliReport, NamesFromOldDiscsReadAsWindows1252AndControlCharactersShown)
{
    // The page shows the byte \xE9 as "é", and a line end or a tab as its
    // picture, marked, the exact bytes in the title; the link keeps the
    // bytes themselves.
    CliFolder folder;
    folder.dir().write("two\nlines\t.avf", synthVideo(3, 3));
    const CliRun page = folder.run({"report", "-o", "-", Latin1Name, "two\nlines\t.avf"});
    EXPECT_NE(page.out.find("<a href=\"caf%E9%20intro.avf\">caf<span class=\"read\" title=\"bytes \\xE9, read as "
                            "Windows-1252\">\xC3\xA9</span> intro.avf</a>"),
              std::string::npos)
        << page.out.substr(page.out.find("<tbody"), 600);
    EXPECT_NE(page.out.find("<a href=\"two%0Alines%09.avf\">two<span class=\"read\" title=\"bytes \\x0A, control "
                            "characters\">\xE2\x90\x8A</span>lines<span class=\"read\" title=\"bytes \\x09, control "
                            "characters\">\xE2\x90\x89</span>.avf</a>"),
              std::string::npos)
        << page.out.substr(page.out.find("<tbody"), 1200);
}

// Names from a list are added to those on the command line, and the run treats both alike: one
// order, one sum. An empty list is a run with no files and status 0, while no name and no list at
// all is a usage error. A list that cannot be read is a usage error too.
TEST(CliArchive, ListsAndNamesMakeOneRun)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    dir.write("list.txt", "more.avf\nnosig.avf\n");
    // Names ended by zero bytes, as find -print0 writes them. The length 10 takes in the zero byte
    // after the nine characters; without it the string would end before it.
    dir.write("list0", std::string("fewer.avf\0", 10) + Latin1Name + std::string(1, '\0'));
    dir.write("empty.txt", "");
    const struct {
        std::vector<std::string> args;
        std::string stdinBytes;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"check", "good.avf", "--files-from", "list.txt"}, "", 1,
         "good.avf: ok\nmore.avf: 2 frames announced, 4 found; the last 2 are not used\nnosig.avf: invalid file!\n",
         "1 ok, 2 with problems\n"},
        {{"check", "--files-from", "list0", "-0"}, "", 1, "fewer.avf: 5 frames announced, 2 found\n" + Latin1Name + ": ok\n",
         "1 ok, 1 with problems\n"},
        {{"info", "--json", "--files-from", "-"}, "good.avf\n", 0,
         "[\n  {\n    \"path\": \"good.avf\",\n    \"width\": 10,\n    \"height\": 10,\n    \"frames_announced\": 3,\n"
         "    \"frames_found\": 3,\n    \"frames_listed\": 3,\n    \"markers_found\": 3,\n    \"size\": 137378\n  }\n]\n",
         ""},
        // An empty list is an empty run.
        {{"check", "--json", "--files-from", "empty.txt"}, "", 0, "[]\n", "0 files\n"},
        {{"extract", "--files-from", "empty.txt"}, "", 0, "", "0 files\n"},
        // A list written on Windows: the carriage return ends each name.
        {{"check", "--files-from", "-"}, "good.avf\r\n", 1,
         "good.avf\r: File not found (the list seems to have Windows line ends)\n", ""},
        {{"check", "--files-from", "missing.txt"}, "", 2, "",
         usageLines("check", "--files-from: missing.txt: File not found")},
        {{"check", "--files-from", "-", "-"}, "", 2, "",
         usageLines("check", "standard input (-) cannot be both the list of names and a file")},
        {{"check"}, "", 2, "", usageLines("check", "missing file operand")},
    };
    // Standard input is either the list or a file, depending on the case; where stdinBytes is
    // empty it is /dev/null. The name from a list with Windows line ends keeps its carriage
    // return, is not found under it, and the message says why.
    for (const auto &c : cases) {
        CliRunOptions options;
        options.stdinBytes = c.stdinBytes;
        const CliRun run = folder.run(c.args, options);
        EXPECT_EQ(run.status, c.status) << c.args[1];
        EXPECT_EQ(run.out, c.out) << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[1];
    }
    // Standard input is a file like any other for check and report: the
    // full count of markers comes from the one read.
    CliRunOptions piped;
    const auto more = readBytes(dir.file("more.avf"));
    // A pipe cannot be read a second time, and still all four markers are counted though only two
    // frames are announced: the count has to be made during the load.
    piped.stdinBytes.assign(more.begin(), more.end());
    const CliRun check = folder.run({"check", "-"}, piped);
    EXPECT_EQ(check.out, "-: 2 frames announced, 4 found; the last 2 are not used\n");
    const CliRun report = folder.run({"report", "-o", "-", "-"}, piped);
    EXPECT_NE(report.out.find("the last 2 are not used"), std::string::npos);
}

// A walk takes in files with a video's ending in either case, follows a link to a file, and leaves
// out links to folders, FIFOs and other names. A dead link and a locked folder are told and make
// the status 1, but are counted apart from files with problems, since no video was judged.
TEST(CliArchive, FoldersAreWalkedInByteOrderNeverIntoALoop)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    for (const char *name : {"coll/b.avf", "coll/a.AVF", "coll/a/z.avf", "coll/notes.txt", "coll/disc1/x.avf",
                             "coll/locked/hidden.avf"}) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        dir.write(name, synthVideo(1, 1));
    }
    // The link leads back to the folder above it. Followed, it would give
    // coll/disc1/loop/disc1/loop and so on without end.
    ASSERT_EQ(::symlink("..", dir.file("coll/disc1/loop").c_str()), 0);
    ASSERT_EQ(::symlink("../good.avf", dir.file("coll/linked.avf").c_str()), 0);
    ASSERT_EQ(::symlink("gone.avf", dir.file("coll/dead.avf").c_str()), 0);
    ASSERT_EQ(::symlink("gone.txt", dir.file("coll/dead.txt").c_str()), 0); // not a video's name
    ASSERT_EQ(::mkfifo(dir.file("coll/fifo.avf").c_str(), 0644), 0);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(dir.file("coll").c_str(), 0777); // report's page is written there
    ::chmod(dir.file("coll/locked").c_str(), 0);
    // Root could look into the folder with mode 0, and its line would be missing from the result.
    CliRunOptions asUser;
    asUser.asNobodyWhenRoot = true;
    const CliRun run = folder.run({"check", "-r", "coll"}, asUser);
    const CliRun listed = folder.run({"check", "--json", "-r", "coll"}, asUser);
    const CliRun report = folder.run({"report", "-r", "coll", "-o", "coll/page.html"}, asUser);
    ::chmod(dir.file("coll/locked").c_str(), 0755);
    // '.' sorts before '/': coll/a.AVF before coll/a/z.avf.
    // What the walk could not read has its line among the verdicts too.
    EXPECT_EQ(run.out, "coll/a.AVF: ok\ncoll/a/z.avf: ok\ncoll/b.avf: ok\ncoll/dead.avf: File not found.\n"
                       "coll/disc1/x.avf: ok\ncoll/linked.avf: ok\ncoll/locked: Permission denied.\n");
    const std::string unread = errorLine("coll/dead.avf", "File not found.") + errorLine("coll/locked", "Permission denied.");
    EXPECT_EQ(run.err, unread + "5 ok, 0 with problems, 2 could not be read\n");
    EXPECT_EQ(run.status, 1);
    // What the walk could not read has a row with its code.
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.err, run.err);
    // Rows stand where the entry was met in the walk: the dead link is fourth, between b.avf and
    // disc1, and the locked folder last. Their codes are not those of a file that could not be
    // read.
    const json rows = json::parse(listed.out);
    ASSERT_EQ(rows.size(), 7u) << listed.out;
    EXPECT_EQ(rows[3], json::parse(R"({"path": "coll/dead.avf",
        "problems": [{"code": "broken-link", "text": "File not found."}]})"));
    EXPECT_EQ(rows[6], json::parse(R"({"path": "coll/locked",
        "problems": [{"code": "unreadable-folder", "text": "Permission denied."}]})"));
    // The page counts and names them above its table of files.
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.err, run.err);
    // The page lists the two entries before its table and does not count them as files, hence five
    // in its first heading. The <wbr> after a slash lets a browser break a long path there.
    const auto bytes = readBytes(dir.file("coll/page.html"));
    const std::string page(bytes.begin(), bytes.end());
    const std::size_t named = page.find("<h2>2 could not be read</h2>\n<ul>\n"
                                        "<li title=\"broken-link\">coll/<wbr>dead.avf: File not found.</li>\n"
                                        "<li title=\"unreadable-folder\">coll/<wbr>locked: Permission denied.</li>\n");
    EXPECT_NE(named, std::string::npos) << page.substr(0, 3000);
    // The earlier check must hold for this one to mean anything: npos is larger than every
    // position and would fail here as well.
    EXPECT_LT(named, page.find("<table"));
    EXPECT_NE(page.find("<h1>5 files, 5 ok, 0 with problems</h1>"), std::string::npos);
    // Without -r a folder is no video, and every command says how to look inside.
    EXPECT_EQ(folder.run({"check", "coll"}).out, "coll: Is a directory. (use -r to look inside)\n");
    // Without -r the folder is not searched but answered with the hint, and by each of these
    // commands in the same words.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"info", "coll"}, {"frames", "coll"}, {"extract", "coll"}, {"extract", "--plan", "coll"}})
        EXPECT_EQ(folder.run(args).err, errorLine("coll", "Is a directory. (use -r to look inside)")) << args[0];
    const CliRun folderPage = folder.run({"report", "-o", "-", "coll"});
    EXPECT_NE(folderPage.out.find("Is a directory. (use -r to look inside)"), std::string::npos);
}

// Patterns are tried against the names met in the walk, and a folder that matches is left out with
// all that is below it. Depth is counted from the folder given: 1 is what lies directly in it. The
// found paths are joined with spaces, so one string shows both the choice and the order.
TEST(CliArchive, ExcludeAndMaxDepthLeaveOutWhatTheySay)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    for (const char *name : {"tree/top.avf", "tree/a/x.avf", "tree/a/keep.avf", "tree/a/b/y.avf", "tree/a/b/c/z.avf",
                             "tree/b/t.avf", "tree/skip/s.avf"}) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        dir.write(name, synthVideo(1, 1));
    }
    // A folder left out is never opened: a locked one says nothing.
    std::filesystem::create_directories(dir.file("tree/skip/locked"));
    ::chmod(dir.file("tree/skip/locked").c_str(), 0);
    // As root the locked folder could be opened and its being left alone would not show. As
    // another user, a status of 0 proves that nobody tried.
    CliRunOptions asUser;
    asUser.asNobodyWhenRoot = true;
    ::chmod(dir.path().c_str(), 0755);
    const struct {
        std::vector<std::string> options;
        std::string found;
    } cases[] = {
        // Without '/' a name at any depth; with '/' the path below "tree".
        {{"--exclude", "skip", "--exclude", "a/b"}, "tree/a/keep.avf tree/a/x.avf tree/b/t.avf tree/top.avf"},
        // A trailing '/' matches folders only; '*' a part of a name.
        {{"--exclude", "b/", "--exclude", "*keep*", "--exclude=skip"}, "tree/a/x.avf tree/top.avf"},
        {{"--exclude", "/top.avf", "--max-depth", "2", "--exclude", "skip"}, "tree/a/keep.avf tree/a/x.avf tree/b/t.avf"},
        {{"--max-depth", "1"}, "tree/top.avf"},
    };
    // Worked through: "skip" and "a/b" take out tree/skip and tree/a/b with c below it and leave
    // four files. "b/" has no other slash, so it meets a folder b at any depth, tree/b and
    // tree/a/b. "/top.avf" means the one directly in tree.
    for (const auto &c : cases) {
        std::vector<std::string> args = {"check", "--json", "-r", "tree"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = folder.run(args, asUser);
        std::string found;
        for (const auto &row : json::parse(run.out))
            found += (found.empty() ? "" : " ") + row.at("path").get<std::string>();
        EXPECT_EQ(found, c.found) << c.options[1];
        EXPECT_EQ(run.status, 0) << c.options[1] << run.err;
    }
    ::chmod(dir.file("tree/skip/locked").c_str(), 0755);
    const CliRun alone = folder.run({"check", "tree", "--max-depth", "1"});
    // The two options say what a walk leaves out, so without a walk they are a mistake and not
    // something to ignore.
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.err, usageLines("check", "--exclude and --max-depth go with -r"));
}

// Makes the folders names, each in the one before, below top, and video.avf
// in the last, reaching each by a descriptor: no path need name the deepest.
void makeDeepTree(const std::string &top, const std::vector<std::string> &names, const std::vector<std::uint8_t> &video)
{
    // The function returns void because the ASSERT macros need to leave it with a plain return.
    // Such a failure ends this function and not the test that called it.
    ASSERT_EQ(::mkdir(top.c_str(), 0755), 0);
    int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    for (const std::string &name : names) {
        ASSERT_EQ(::mkdirat(folder, name.c_str(), 0755), 0);
        // The next folder is opened before the one above it is closed, as openat starts from that
        // one. So two descriptors are enough for any depth, and no name longer than one step is
        // handed to the system.
        const int next = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(folder);
        folder = next;
        ASSERT_GE(folder, 0);
    }
    const int file = ::openat(folder, "video.avf", O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(::write(file, video.data(), video.size()), static_cast<ssize_t>(video.size()));
    ::close(file);
    ::close(folder);
}

// Two limits of a walk: descriptors, if it kept each level open, and the length of a path, which
// Linux takes up to 4096 bytes. The deep tree must be walked in full in spite of the first. The
// long one ends in a path that cannot be opened, and this is told as that file's result while its
// neighbour is still found.
TEST(CliArchive, TreesOfAnyDepthAndPathsPastWhatTheSystemOpens)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    const std::vector<std::uint8_t> video = synthVideo(1, 1);
    // 1,100 levels, walked with 64 descriptors, and back up to the top;
    // with 12, fewer than the walk would keep open, too.
    makeDeepTree(dir.file("deep"), std::vector<std::string>(1100, "d"), video);
    // At the top of the deep tree and last in the order, so it is found only if the walk comes all
    // the way back up.
    dir.write("deep/z.avf", video);
    // 17 names of 250 bytes: the video below them has a path of 4,281 bytes.
    std::vector<std::string> longNames;
    for (char c = 'a'; c < 'a' + 17; ++c)
        longNames.push_back(std::string(250, c));
    makeDeepTree(dir.file("long"), longNames, video);
    dir.write("long/" + longNames[0] + "/near.avf", video);
    std::string deepPath = "deep/";
    for (int level = 0; level < 1100; ++level)
        deepPath += "d/";
    std::string longPath = "long/";
    for (const std::string &name : longNames)
        longPath += name + "/";
    deepPath += "video.avf";
    longPath += "video.avf";
    // 5 + 17 * 251 + 9 = 4281. The deep path has 5 + 1100 * 2 + 9 = 2214 bytes and can be opened
    // as it is.
    ASSERT_EQ(longPath.size(), 4281u);

    CliRunOptions fewer;
    // These limits count all descriptors of the process, the three standard ones among them, so
    // with 12 fewer than nine are left for the walk once a video is open.
    fewer.openFilesLimit = 12;
    const CliRun few = folder.run({"check", "-r", "deep"}, fewer);
    EXPECT_EQ(few.out, deepPath + ": ok\ndeep/z.avf: ok\n");
    EXPECT_EQ(few.err, "2 ok, 0 with problems\n");
    EXPECT_EQ(few.status, 0);
    CliRunOptions limited;
    limited.openFilesLimit = 64;
    const CliRun run = folder.run({"check", "--json", "-r", "deep", "long"}, limited);
    EXPECT_EQ(run.status, 1);
    // Three videos are good, the two of the deep tree and near.avf; the fourth row is the path
    // that is too long, counted as not read.
    EXPECT_EQ(run.err, errorLine(longPath, "File name too long.") + "3 ok, 0 with problems, 1 could not be read\n");
    const json rows = json::parse(run.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], json({{"path", deepPath}, {"problems", json::array()}}));
    EXPECT_EQ(rows[1], json({{"path", "deep/z.avf"}, {"problems", json::array()}}));
    // "long/aaa…/bbb…" sorts before "long/aaa…/near.avf".
    EXPECT_EQ(rows[2], json({{"path", longPath},
                             {"problems", {{{"code", "path-too-long"}, {"text", "File name too long."}}}}}));
    EXPECT_EQ(rows[3], json({{"path", "long/" + longNames[0] + "/near.avf"}, {"problems", json::array()}}));
}

// Files found by a walk keep their path below the folder given, without that folder's own name:
// coll/disc1/x.avf goes to new/sub/disc1/x.wav. So equal names from two discs stay apart. Files
// that are named go directly into the output folder, where the second x.wav is refused.
TEST(CliArchive, OneTreeUnderTheOutputFolderAndNoSoundFileTwice)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    for (const char *name : {"coll/disc1/x.avf", "coll/disc2/x.avf", "coll/y.avf"}) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        dir.write(name, synthVideo(1, 1));
    }
    // The output folder and its parents are made as needed.
    const CliRun tree = folder.run({"extract", "-r", "coll", "-o", "new/sub"});
    EXPECT_EQ(tree.status, 0) << tree.err;
    for (const char *wav : {"new/sub/disc1/x.wav", "new/sub/disc2/x.wav", "new/sub/y.wav"})
        EXPECT_EQ(readBytes(dir.file(wav)).size(), 44u + 132300 + 1470) << wav;

    // Named, the two get one name: the first is written, the later refused.
    const CliRun named = folder.run({"extract", "-o", "flat", "coll/disc1/x.avf", "coll/disc2/x.avf"});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.err, errorLine("coll/disc2/x.avf", "Not written: an earlier file of this run has the same sound file.")
                             + "1 written, 1 failed\n");

    // A broken link the walk met takes no sound file's name from a video.
    std::filesystem::create_directories(dir.file("links"));
    // The capital letters put the dead link before clip.avf in the order. Both would lead to
    // clip.wav, and if the link held that name the good video after it would be refused.
    ASSERT_EQ(::symlink("gone.avf", dir.file("links/clip.AVF").c_str()), 0);
    dir.write("links/clip.avf", synthVideo(1, 1));
    const CliRun linked = folder.run({"extract", "-r", "links", "-o", "out"});
    EXPECT_EQ(linked.status, 1);
    EXPECT_EQ(linked.err, errorLine("links/clip.AVF", "File not found.") + "1 written, 1 failed\n");
    EXPECT_TRUE(fileExists(dir.file("out/clip.wav")));
}

// A second run after an interrupted first one: what has its sound file is passed over, what lacks
// one is made up. One result is deleted to stand for the part that was not finished. Files that
// are skipped have their own place in the sum and are no failure.
TEST(CliArchive, ASecondRunSkipsWhatTheFirstWrote)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    ASSERT_EQ(folder.run({"extract", "good.avf", "fewer.avf"}).status, 0);
    struct stat before {};
    ASSERT_EQ(::stat(dir.file("good.wav").c_str(), &before), 0);
    std::filesystem::remove(dir.file("fewer.wav"));
    const CliRun resumed = folder.run({"extract", "--skip-existing", "good.avf", "fewer.avf", "more.avf", "nosig.avf"});
    EXPECT_EQ(resumed.status, 1);
    EXPECT_EQ(resumed.err, errorLine("nosig.avf", "invalid file!") + "2 written, 1 already there, 1 failed\n");
    struct stat after {};
    ASSERT_EQ(::stat(dir.file("good.wav").c_str(), &after), 0);
    // The same inode and time show that the file was neither replaced by a new one nor written
    // again; equal bytes alone would not tell.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_TRUE(fileExists(dir.file("fewer.wav")));
    // With everything there the run has nothing to do, and that is a success with status 0.
    const CliRun again = folder.run({"extract", "--skip-existing", "good.avf", "fewer.avf", "more.avf"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "0 written, 3 already there, 0 failed\n");
}

// Progress is drawn on standard error when that is a terminal and a load takes longer than about a
// second, and it is wiped off at the end. The results on standard output must be the same with it
// and without. A quick load, or -q, draws nothing.
TEST(CliProgress, ALongLoadOnATerminalTellsItsBytesThenErasesThem)
{
    // A FIFO whose writer stops half way for a second and a half: a load
    // that lasts longer than a second, as a slow disc's would.
    CliFolder folder;
    const TempDir &dir = folder.dir();
    ASSERT_EQ(::mkfifo(dir.file("slow.avf").c_str(), 0600), 0);
    const auto bytes = synthVideo(40, 40);
    CliRunOptions terminal;
    terminal.stderrIsTerminal = true;
    // Starts the writer anew for each run, as a FIFO has to be filled again every time, and joins
    // it before the result is returned, so no thread is left holding the FIFO.
    const auto slowRun = [&](const std::vector<std::string> &args) {
        std::thread writer([&] {
            const int fd = ::open(dir.file("slow.avf").c_str(), O_WRONLY);
            const std::size_t half = bytes.size() / 2;
            [[maybe_unused]] auto a = ::write(fd, bytes.data(), half);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            [[maybe_unused]] auto b = ::write(fd, bytes.data() + half, bytes.size() - half);
            ::close(fd);
        });
        const CliRun run = folder.run(args, terminal);
        writer.join();
        return run;
    };
    const CliRun run = slowRun({"info", "slow.avf"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, 9), "width: 10");
    // A pipe's size is not known: bytes and rate, no share. The line is
    // erased at the end.
    const std::string line = "\r\033[K96.0 KiB  "; // half of 196,541 bytes
    EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("KiB/s"), std::string::npos) << run.err;
    // The last four characters return to the start of the line and clear it, so the prompt that
    // follows finds an empty line.
    EXPECT_EQ(run.err.substr(run.err.size() - 4), "\r\033[K") << run.err;

    // Quick, or not on a terminal: nothing.
    EXPECT_EQ(folder.run({"info", "good.avf"}, terminal).err, "");
    // Quiet: nothing either, the result the same.
    const CliRun quiet = slowRun({"info", "-q", "slow.avf"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, run.out);
}

// Quiet takes away the sum and the progress and nothing else: results, errors and the status stay.
// Each case gives what is kept and what is dropped, and runs once without the option and once with
// each of its two spellings.
TEST(CliQuiet, DropsSummariesAndProgressAndKeepsErrorsAndResults)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    std::filesystem::create_directory(dir.file("walk"));
    dir.write("walk/ok.avf", synthVideo(1, 1));
    ASSERT_EQ(::symlink("gone.avf", dir.file("walk/dead.avf").c_str()), 0);
    dir.write("empty.txt", "");
    const struct {
        std::vector<std::string> args;
        std::string out;     // the same either way
        std::string errors;  // all a quiet run says on standard error
        std::string dropped; // what a run that is not quiet says there too
        int status;
    } cases[] = {
        {{"extract", "good.avf", "nosig.avf", "more.avf"}, "", errorLine("nosig.avf", "invalid file!"),
         "2 written, 1 failed\n", 1},
        {{"extract", "--dry-run", "good.avf", "more.avf"}, "good.wav: would be written\nmore.wav: would be written\n", "",
         "2 to write, 0 failed (dry run)\n", 0},
        {{"check", "good.avf", "nosig.avf"}, "good.avf: ok\nnosig.avf: invalid file!\n", "", "1 ok, 1 with problems\n",
         1},
        {{"check", "-r", "walk"}, "walk/dead.avf: File not found.\nwalk/ok.avf: ok\n",
         errorLine("walk/dead.avf", "File not found."), "1 ok, 0 with problems, 1 could not be read\n", 1},
        {{"check", "--files-from", "empty.txt"}, "", "", "0 files\n", 0},
        {{"info", "good.avf", "more.avf"}, "", "", "\033[K[1/2] good.avf", 0},
        {{"report", "-o", "page.html", "good.avf", "more.avf"}, "", "", "\033[K[1/2] good.avf", 0},
    };
    // Standard error on a terminal, where progress is drawn (and line ends
    // come with a carriage return).
    CliRunOptions terminal;
    terminal.stderrIsTerminal = true;
    for (const auto &c : cases) {
        const std::string name = c.args[0] + " " + c.args[1];
        const CliRun loud = folder.run(c.args, terminal);
        // Searched for and not compared whole, as the loud run also has the errors and whatever
        // progress was drawn. The carriage returns are gone by then, so a progress line is looked
        // for from its "\033[K" on.
        EXPECT_NE(noCarriageReturns(loud.err).find(c.dropped), std::string::npos) << name << ": " << loud.err;
        for (const char *quiet : {"-q", "--quiet"}) {
            std::vector<std::string> args = c.args;
            // Right after the command, before its other arguments, so that it cannot be taken for
            // the value of an option such as -o.
            args.insert(args.begin() + 1, quiet);
            const CliRun run = folder.run(args, terminal);
            EXPECT_EQ(noCarriageReturns(run.err), c.errors) << name << " " << quiet;
            EXPECT_EQ(run.status, c.status) << name << " " << quiet;
            // info's text is its own test's; here it is the loud run's.
            EXPECT_EQ(run.out, c.args[0] == "info" ? loud.out : c.out) << name << " " << quiet;
        }
    }
}

// With -c the WAV file goes to standard output and must have the bytes of the file that extract
// writes. No file is made, so no rule about names applies. Refused are calls where the bytes could
// not go to one reader: two files, a folder as well, a terminal, or the video itself.
TEST(CliExtract, ToStandardOutputForAPlayer)
{
    CliFolder folder;
    const TempDir &dir = folder.dir();
    ASSERT_EQ(folder.run({"extract", "good.avf"}).status, 0);
    const auto wav = readBytes(dir.file("good.wav"));
    const CliRun piped = folder.run({"extract", "--stdout", "good.avf"});
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, std::string(wav.begin(), wav.end()));
    // Standard input too, and a name the window would refuse to write.
    CliRunOptions fromPipe;
    const auto video = readBytes(dir.file("good.avf"));
    fromPipe.stdinBytes.assign(video.begin(), video.end());
    EXPECT_EQ(folder.run({"extract", "-c", "-"}, fromPipe).out, piped.out);
    // A video called song.wav would have itself as its sound file; to standard output there is
    // nothing to replace.
    dir.write("song.wav", video);
    EXPECT_EQ(folder.run({"extract", "-c", "song.wav"}).out, piped.out);

    // Some cases need options of their own, made in place by small functions that are called at
    // once. The one that sends output into good.avf opens it to append, as the shell does for
    // ">>"; opened the usual way it would be emptied before the command could look at it.
    const struct {
        std::vector<std::string> args;
        CliRunOptions options;
        std::string err;
    } refused[] = {
        {{"extract", "-c", "good.avf", "more.avf"}, {}, "--stdout takes one FILE"},
        {{"extract", "-c", "-o", ".", "good.avf"}, {}, "--stdout and --output-dir cannot be used together"},
        {{"extract", "-c", "good.avf"}, [] { CliRunOptions o; o.stdoutIsTerminal = true; return o; }(),
         "--stdout: standard output is a terminal; send it to a player or a file"},
        {{"extract", "-c", "good.avf"}, [&] { CliRunOptions o; o.stdoutTo = dir.file("good.avf"); o.stdoutAppends = true; return o; }(),
         "--stdout: standard output is the video file itself"},
    };
    for (const auto &c : refused) {
        const CliRun run = folder.run(c.args, c.options);
        EXPECT_EQ(run.status, 2) << c.err;
        EXPECT_EQ(run.err, usageLines("extract", c.err));
    }
    // The refusal must come before the first byte: the video that was standard output has not
    // grown.
    EXPECT_EQ(readBytes(dir.file("good.avf")), video);
    // A player that stops listening ends it as it ends any command.
    const std::string many = dir.write("many.avf", synthVideo(2000, 2000));
    CliRunOptions closedPipe;
    closedPipe.stdoutClosed = true;
    const CliRun closed = folder.run({"extract", "-c", many}, closedPipe);
    EXPECT_EQ(closed.signal, SIGPIPE);
}
