#include "avf_bytes.h"
#include "temp_dir.h"
#include "video/byte_sink.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/load_watch.h"
#include "video/loaded_file.h"
#include "platform/app_error.h"
#include "platform/file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes exactly the characters the string counts, with no terminating zero: "[AVF-95" gives seven
// bytes, one short of a signature.
std::vector<std::uint8_t> bytesOf(const std::string &text)
{
    return {text.begin(), text.end()};
}

// A whole header whose first eight bytes are replaced by signature.
std::vector<std::uint8_t> headerSignedWith(const std::string &signature)
{
    // The copy below has no bound of its own, so a signature must not be longer than these 16
    // bytes; the callers here pass eight.
    auto bytes = avfBytes(1, 1, 0, 16);
    std::copy(signature.begin(), signature.end(), bytes.begin());
    return bytes;
}

// "TooLarge: Range check error": what a load that failed tells.
std::string loadError(LoadedFile &state, const std::string &path)
{
    const LoadResult result = loadFile(state, path);
    if (result.accepted())
        return "no error";
    // Indexed by the number of the outcome, so the names must stand in the order of LoadOutcome's
    // enumerators. "Accepted" is there to keep the others at their index.
    static const char *const Kinds[] = {"Accepted", "NotAvf", "TooLarge", "TooManyFrames", "OutOfMemory",
                                        "Folder", "Unreadable", "ChangedWhileRead", "Cancelled"};
    // The parentheses build a std::string first; without them a pointer would be added to a
    // literal, which does not compile.
    return Kinds[static_cast<int>(result.outcome)] + (": " + result.text);
}

// Copies the table into a vector, so that a test can compare it whole and keep a result that later
// loads cannot change.
std::vector<std::uint32_t> tableOf(const LoadedFile &state)
{
    return {state.frameOffsets.data(), state.frameOffsets.data() + state.frameOffsets.size()};
}

// A sparse file of the given size: no disk is used for its hole.
std::string sparseFile(const TempDir &dir, const std::string &name, off_t size)
{
    // The file begins as a whole valid header and is then stretched, so a refusal is about its
    // size and not its signature. A second call with the same name starts over from the short
    // file.
    const std::string path = dir.write(name, avfBytes(1, 1, 1, 16));
    EXPECT_EQ(::truncate(path.c_str(), size), 0);
    return path;
}

} // namespace

TEST(Load, SignatureDecidesAcceptance)
{
    // The explicit length 8 in the zero-byte case matters: a plain literal would end after seven
    // characters, leave the header's own eighth byte in place and so make a valid signature.
    const struct {
        const char *what;
        std::vector<std::uint8_t> bytes;
        LoadOutcome outcome;
    } cases[] = {
        {"empty", {}, LoadOutcome::NotAvf},
        {"seven bytes of it", bytesOf("[AVF-95"), LoadOutcome::NotAvf},
        {"lower case", headerSignedWith("[avf-95]"), LoadOutcome::NotAvf},
        {"first character differs", headerSignedWith("(AVF-95]"), LoadOutcome::NotAvf},
        {"last character differs", headerSignedWith("[AVF-96]"), LoadOutcome::NotAvf},
        {"zero eighth byte", headerSignedWith(std::string("[AVF-95\0", 8)), LoadOutcome::NotAvf},
        {"signature alone", bytesOf("[AVF-95]"), LoadOutcome::NotAvf},
        {"header cut at 15 bytes", firstBytes(avfBytes(1, 1, 0, 16), 15), LoadOutcome::NotAvf},
        {"whole header", avfBytes(640, 480, 0, 16), LoadOutcome::Accepted},
        {"header and more", avfBytes(640, 480, 2, 500), LoadOutcome::Accepted},
    };
    TempDir dir;
    for (const auto &c : cases) {
        // A new state for each case, since a table kept from an accepted file would spoil the
        // check that a rejected one has no entries.
        LoadedFile state;
        EXPECT_EQ(loadFile(state, dir.write("case.avf", c.bytes)), c.outcome) << c.what;
        // The size is expected for rejected files too: 0 for the empty one, 7 for the cut
        // signature.
        EXPECT_EQ(state.fileSize, c.bytes.size()) << c.what;
        EXPECT_EQ(state.frameOffsets.size(), c.outcome == LoadOutcome::Accepted ? state.header.frames() : 0u)
            << c.what;
    }
}

TEST(Load, FileNameAndDataDescribeTheFileRead)
{
    TempDir dir;
    const auto bytes = avfBytes(320, 200, 1, 300);
    const std::string path = dir.write("clip.avf", bytes);
    LoadedFile state;
    ASSERT_EQ(loadFile(state, path), LoadOutcome::Accepted);
    EXPECT_EQ(state.fileName, path);
    // Asserted, because the ranges below count on 300 bytes.
    ASSERT_EQ(state.fileSize, 300u);
    EXPECT_EQ(state.header.width(), 320);
    EXPECT_EQ(state.header.frames(), 1u);
    // Of a file with no frame found, its outputs read the header, the
    // lead-in the file holds of it, and the last 1470 bytes: here, all of it.
    scanLoadedFile(state);
    ASSERT_TRUE(state.snapshot.holds(0, 300));
    EXPECT_EQ(state.snapshot.read(0, 300), bytes);
}

TEST(Load, HeaderFieldsAreUnsigned)
{
    // The byte vector is a temporary that lives to the end of this statement, so the lines are
    // made from the header within it. Read as signed, 65535 would come out as -1 in 16 bits, and
    // 4294967295 as -1 in 32.
    const auto lines = headerLines(AvfHeader(avfBytes(65535, 65535, 4294967295u, 16).data(), 16));
    EXPECT_EQ(lines[0], "width: 65535");
    EXPECT_EQ(lines[1], "height: 65535");
    EXPECT_EQ(lines[2], "frames: 4294967295");

    const auto small = headerLines(AvfHeader(avfBytes(640, 480, 0, 16).data(), 16));
    EXPECT_EQ(small[0], "width: 640");
    EXPECT_EQ(small[1], "height: 480");
    EXPECT_EQ(small[2], "frames: 0");
}

TEST(Load, FrameTableKeepsOldEntriesAndZeroesNewOnes)
{
    TempDir dir;
    // One state goes through all five loads; each expected table builds on the one before it.
    LoadedFile state;

    // First accepted file of a run: three entries, all zero before the scan.
    ASSERT_EQ(loadFile(state, dir.write("a.avf", avfBytes(1, 1, 3, 100))), LoadOutcome::Accepted);
    EXPECT_EQ(tableOf(state), (std::vector<std::uint32_t>{0, 0, 0}));

    // A file with five frames fills five entries.
    auto five = avfBytes(1, 1, 5, 400);
    for (std::size_t at : {100, 150, 200, 250, 300})
        putMarker(five, at);
    ASSERT_EQ(loadFile(state, dir.write("b.avf", five)), LoadOutcome::Accepted);
    scanLoadedFile(state);
    // An entry lies five bytes before its marker: 100 gives 95, 300 gives 295.
    EXPECT_EQ(tableOf(state), (std::vector<std::uint32_t>{95, 145, 195, 245, 295}));

    // A rejected file leaves the table alone.
    ASSERT_EQ(loadFile(state, dir.write("c.avf", "not a video")), LoadOutcome::NotAvf);
    EXPECT_EQ(tableOf(state), (std::vector<std::uint32_t>{95, 145, 195, 245, 295}));

    // Three announced, one marker: entry 0 is its own, 1 and 2 are left over.
    auto three = avfBytes(1, 1, 3, 200);
    putMarker(three, 40);
    ASSERT_EQ(loadFile(state, dir.write("d.avf", three)), LoadOutcome::Accepted);
    scanLoadedFile(state);
    EXPECT_EQ(state.framesFound, 1u);
    // The load cut the table from five entries to three, and the scan then wrote entry 0 alone: 40
    // - 5 = 35.
    EXPECT_EQ(tableOf(state), (std::vector<std::uint32_t>{35, 145, 195}));

    // Growing again: the entries that come back are zero, not the old 245, 295.
    ASSERT_EQ(loadFile(state, dir.write("e.avf", avfBytes(1, 1, 6, 100))), LoadOutcome::Accepted);
    // No scan follows this load, so the table shows what loadFile itself did: three entries
    // carried over, three new ones zeroed.
    EXPECT_EQ(tableOf(state), (std::vector<std::uint32_t>{35, 145, 195, 0, 0, 0}));
}

TEST(Load, TooLargeFilesAndTablesAreRangeErrors)
{
    TempDir dir;
    LoadedFile state;
    EXPECT_EQ(loadError(state, dir.write("huge-count.avf", avfBytes(1, 1, 4294967295u, 16))),
              "TooManyFrames: Range check error");
    // 2^29 is the smallest count refused; the next test has 2^29 - 1 accepted. The file is 16
    // bytes long, so the count in the header decides, not the data behind it.
    EXPECT_EQ(loadError(state, dir.write("count-2-29.avf", avfBytes(1, 1, 1u << 29, 16))),
              "TooManyFrames: Range check error");
    // Sizes of 2^31 bytes and more, 2^32 and past it too: never read modulo 2^32.
    for (off_t size : {off_t(1) << 31, off_t(1) << 32, (off_t(1) << 32) + 300})
        EXPECT_EQ(loadError(state, sparseFile(dir, "big.avf", size)), "TooLarge: Range check error") << size;
}

namespace {

// Counts the bytes it is given and keeps the ones that are not zero, with
// their offsets: a sparse file's few bytes, in the order given.
class NonZeroSink : public ByteSink {
public:
    void take(const std::uint8_t *bytes, std::size_t count) override
    {
        for (std::size_t i = 0; i < count; ++i)
            if (bytes[i] != 0)
                nonZero.emplace_back(taken + i, bytes[i]);
        taken += count;
    }
    std::uint64_t taken = 0;
    std::vector<std::pair<std::uint64_t, std::uint8_t>> nonZero;
};

} // namespace

TEST(Load, AFileTooLargeIsReadToItsEndForASinkThatAsks)
{
    // A file too large to load is still given whole to a sink (a checksum
    // of a large file that is no video), and is too large all the same;
    // without a sink it is refused before any byte is read.
    TempDir dir;
    LoadedFile state;
    const std::string path = dir.write("disc.iso", bytesOf("ISO"));
    const off_t size = (off_t(1) << 31) + 5;
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
    {
        const int fd = ::open(path.c_str(), O_WRONLY);
        ASSERT_EQ(::pwrite(fd, "Z", 1, size - 2), 1);
        ::close(fd);
    }
    const std::vector<std::pair<std::uint64_t, std::uint8_t>> expected = {
        {0, 'I'}, {1, 'S'}, {2, 'O'}, {std::uint64_t(size) - 2, 'Z'}};

    NonZeroSink sink;
    LoadTuning tuning;
    tuning.sink = &sink;
    const LoadResult read = loadFile(state, path, tuning);
    EXPECT_EQ(read, LoadOutcome::TooLarge);
    EXPECT_TRUE(read.readInFull);
    EXPECT_EQ(sink.taken, std::uint64_t(size));
    EXPECT_EQ(sink.nonZero, expected);
    EXPECT_FALSE(state.header.signedAndComplete());
    EXPECT_EQ(state.readStamp, state.openedStamp);

    const LoadResult refused = loadFile(state, path);
    EXPECT_EQ(refused, LoadOutcome::TooLarge);
    EXPECT_FALSE(refused.readInFull);

    // Told of every chunk against the size it knows; a file changed while
    // it is read is told so, not its digest.
    LoadWatch watch;
    bool changed = false;
    watch.afterChunk = [&] {
        if (!changed)
            changed = ::truncate(path.c_str(), size + 1) == 0;
    };
    tuning.watch = &watch;
    NonZeroSink rewritten;
    tuning.sink = &rewritten;
    const LoadResult moved = loadFile(state, path, tuning);
    EXPECT_EQ(moved, LoadOutcome::ChangedWhileRead);
    EXPECT_FALSE(moved.readInFull);
    EXPECT_EQ(watch.fileSize(), std::uint64_t(size));
    EXPECT_EQ(watch.bytesRead(), std::uint64_t(size));

    // A stream is not read on past the limit: it may have no end.
    NonZeroSink endless;
    LoadTuning streamTuning;
    streamTuning.sink = &endless;
    const LoadResult zeros = loadFile(state, "/dev/zero", streamTuning, StreamReading::ToTheEnd);
    EXPECT_EQ(zeros, LoadOutcome::TooLarge);
    EXPECT_FALSE(zeros.readInFull);
    EXPECT_LE(endless.taken, (std::uint64_t(1) << 31) + (std::uint64_t(1) << 20));
}

TEST(Load, LargestTableComesAsZeroPages)
{
    TempDir dir;
    LoadedFile state;
    ASSERT_EQ(loadFile(state, dir.write("big-count.avf", avfBytes(1, 1, (1u << 29) - 1, 300))),
              LoadOutcome::Accepted);
    ASSERT_EQ(state.frameOffsets.size(), (1u << 29) - 1);
    // Just the first and last entries are read. The table is 536870911 * 4 = 2147483644 bytes, and
    // going through it all would bring nearly 2 GiB into memory.
    EXPECT_EQ(state.frameOffsets[0], 0u);
    EXPECT_EQ(state.frameOffsets[(1u << 29) - 2], 0u);
}

TEST(Load, PathErrors)
{
    TempDir dir;
    LoadedFile state;
    EXPECT_EQ(loadError(state, dir.file("missing.avf")), "Unreadable: File not found");
    EXPECT_EQ(loadError(state, dir.file("gone/missing.avf")), "Unreadable: Invalid filename");
    EXPECT_EQ(loadError(state, dir.path()), "Folder: File access denied");
    // The system's words go with texts that name an effect alone.
    EXPECT_EQ(loadFile(state, dir.file("missing.avf")).systemText, "File not found");
    // On Linux both missing paths fail with the same error number, so the two texts above rest on
    // more than that number.
    EXPECT_EQ(loadFile(state, dir.file("gone/missing.avf")).systemText, "No such file or directory");
    EXPECT_EQ(loadFile(state, dir.path()).systemText, "Is a directory");
    // Loading takes any path Linux takes; the window's own limit is 255
    // bytes, and one more is refused, never cut short.
    const std::string prefix = dir.path() + "/";
    // Filled up to 255 bytes whatever the length of the temporary folder's name. No such file
    // exists: the check looks at the path alone.
    const std::string longest = prefix + std::string(255 - prefix.size(), 'a');
    EXPECT_NO_THROW(checkWindowPath(longest));
    try {
        checkWindowPath(longest + "a");
        ADD_FAILURE() << "a path of 256 bytes passed";
    } catch (const AppError &e) {
        EXPECT_EQ(std::string(e.what()), "Path too long: at most 255 bytes");
    }
    // Two names of 200 and 204 bytes make a path well over 255 bytes, while each name stays within
    // Linux's limit of 255 for a single one.
    std::filesystem::create_directories(prefix + std::string(200, 'd'));
    const std::string deep = dir.write(std::string(200, 'd') + "/" + std::string(200, 'f') + ".avf",
                                       avfBytes(1, 1, 0, 16));
    EXPECT_EQ(loadFile(state, deep), LoadOutcome::Accepted);
    EXPECT_EQ(state.fileName, deep);
}

TEST(Load, AWatchSeesEachChunkAndCallsTheLoadOffWithinOne)
{
    TempDir dir;
    const std::string path = dir.write("clip.avf", synthVideo(40, 40));
    for (const bool stream : {false, true}) {
        LoadWatch watch;
        std::vector<std::uint64_t> seen;
        // Runs after each chunk and cancels in the third call. A fourth entry in seen would mean
        // that the load went on after being called off.
        watch.afterChunk = [&] {
            seen.push_back(watch.bytesRead());
            if (seen.size() == 3)
                watch.cancel();
        };
        LoadTuning tuning;
        tuning.chunkBytes = 4096;
        // The callback fills seen without a lock, and the totals expected below rise by one chunk
        // at a time; both go with a single range.
        tuning.ranges = 1;
        tuning.watch = &watch;
        LoadedFile state;
        // A FIFO is read in order, as a stream, its size unknown.
        const std::string fifo = dir.file("fifo");
        std::thread writer;
        if (stream) {
            // Comes before the thread starts: a failed assertion returns from the test, and
            // destroying a thread not yet joined would end the program.
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            writer = std::thread([&] {
                // The cancelled load closes its end while bytes are still being written, and
                // SIGPIPE would by default end the whole test program. The setting holds for the
                // process, not just this thread.
                std::signal(SIGPIPE, SIG_IGN);
                const auto bytes = readBytes(path);
                // Waits until the load opens the FIFO for reading, which is why the writer needs
                // its own thread.
                const int fd = ::open(fifo.c_str(), O_WRONLY);
                // The result is ignored, as a write cut off by the cancelled load is expected
                // here.
                [[maybe_unused]] auto n = ::write(fd, bytes.data(), bytes.size());
                ::close(fd);
            });
        }
        const LoadResult result = stream ? loadFile(state, fifo, tuning, StreamReading::ToTheEnd) : loadFile(state, path, tuning);
        // Joined before path and fifo, which the thread uses by reference, go out of scope.
        if (writer.joinable())
            writer.join();
        EXPECT_EQ(result.outcome, LoadOutcome::Cancelled) << stream;
        EXPECT_EQ(seen, (std::vector<std::uint64_t>{4096, 8192, 12288})) << stream;
        EXPECT_EQ(watch.fileSize(), stream ? 0u : readBytes(path).size());
    }
}

TEST(Load, APathSeenAsAFileIsReadOnlyAsOne)
{
    // A run looks at its inputs' paths before it loads them, perhaps long
    // before: whatever stands at a path by its turn is what its load reads,
    // and only a file is read in place of a file, never waited for.
    struct Case {
        const char *what;
        std::function<void(TempDir &dir, const std::string &path)> meanwhile;
        LoadOutcome outcome;
        std::size_t frames;
    };
    const std::vector<Case> cases = {
        {"nothing happened", [](TempDir &, const std::string &) {}, LoadOutcome::Accepted, 7},
        {"another file renamed over it",
         [](TempDir &dir, const std::string &path) {
             const std::string other = dir.write("other.avf", synthVideo(3, 3));
             ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
         },
         LoadOutcome::Accepted, 3},
        {"a FIFO in its place",
         [](TempDir &, const std::string &path) {
             ASSERT_EQ(::unlink(path.c_str()), 0);
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         },
         LoadOutcome::ChangedWhileRead, 0},
        {"a folder in its place",
         [](TempDir &, const std::string &path) {
             ASSERT_EQ(::unlink(path.c_str()), 0);
             ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
         },
         LoadOutcome::ChangedWhileRead, 0},
    };
    for (const Case &c : cases) {
        TempDir dir;
        const std::string path = dir.write("clip.avf", synthVideo(7, 7));
        LoadTuning tuning;
        tuning.onlyARegularFile = true;
        c.meanwhile(dir, path);
        LoadedFile state;
        const LoadResult result = checkedAndScanned(state, loadFile(state, path, tuning, StreamReading::ToTheEnd));
        EXPECT_EQ(result.outcome, c.outcome) << c.what << ": " << result.text;
        if (result.accepted())
            EXPECT_EQ(state.framesFound, c.frames) << c.what;
    }
}

TEST(Load, AFileCutShortWhileItIsReadChangedWhileItWasRead)
{
    // Fewer bytes than it held when it was opened: not a file too short to
    // read, but one that changed.
    TempDir dir;
    const std::string path = dir.write("clip.avf", synthVideo(40, 40));
    LoadWatch watch;
    watch.afterChunk = [&] { ::truncate(path.c_str(), 1000); };
    LoadTuning tuning;
    tuning.chunkBytes = 4096;
    tuning.watch = &watch;
    LoadedFile state;
    const LoadResult result = loadFile(state, path, tuning);
    EXPECT_EQ(result.outcome, LoadOutcome::ChangedWhileRead) << result.text;
    EXPECT_EQ(result.text, "File changed while it was read");
}
