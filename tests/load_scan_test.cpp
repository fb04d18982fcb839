// Reading a file in chunks on several threads, each chunk scanned as soon as
// it is in, must give exactly what one byte-by-byte pass over the whole file
// gives, whatever the chunk size, the number of ranges and the room in each
// range's list.
#include "avf_bytes.h"
#include "platform/app_error.h"
#include "platform/file.h"
#include "temp_dir.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<std::uint32_t> framesOf(const LoadedFile &state)
{
    return {state.frameOffsets.data(), state.frameOffsets.data() + state.framesFound};
}

Bytes withMarkers(std::uint32_t announced, std::size_t size, const std::vector<std::size_t> &markers)
{
    auto bytes = avfBytes(1, 1, announced, size);
    for (std::size_t at : markers)
        putMarker(bytes, at);
    return bytes;
}

// Loads the file at path, holding bytes, with tuning and checks the data and
// the table against the definition.
void expectLoadsExactly(LoadedFile &state, const std::string &path, const Bytes &bytes,
                        const LoadTuning &tuning, const std::string &what)
{
    ASSERT_EQ(loadFile(state, path, tuning), LoadOutcome::Accepted) << what;
    scanLoadedFile(state);
    ASSERT_EQ(state.fileData.size(), bytes.size()) << what;
    EXPECT_EQ(std::memcmp(state.fileData.data(), bytes.data(), bytes.size()), 0) << what;
    const std::size_t announced = state.header.frames();
    EXPECT_EQ(state.frameOffsets.size(), announced) << what;
    EXPECT_EQ(framesOf(state), referenceFrames(bytes, announced)) << what;
}

} // namespace

TEST(ChunkedLoad, MatchesTheByteByByteScanAcrossEveryJoin)
{
    // Markers packed back to back from byte 16 on: whatever the chunk size
    // and range count, some boundary falls inside a marker.
    std::vector<std::size_t> packed;
    for (std::size_t at = 16; at + 24 <= 400; at += 24)
        packed.push_back(at);

    const struct {
        const char *what;
        Bytes bytes;
    } cases[] = {
        {"markers packed back to back", withMarkers(100, 400, packed)},
        {"markers at L-64 (found) and L-40 (not)", withMarkers(10, 300, {100, 236, 260})},
        {"more markers than announced, the extra ones late", withMarkers(2, 600, {40, 300, 400, 500, 520})},
        {"fewer markers than announced", withMarkers(9, 500, {200, 300})},
        {"no markers", withMarkers(3, 500, {})},
        {"a file of the header alone", avfBytes(1, 1, 3, 16)},
        {"64 bytes, one position", withMarkers(3, 64, {16})},
        {"a generated video", synthVideo(4, 4)},
    };
    const std::size_t chunks[] = {1, 5, 23, 24, 25, 64, 4096};
    const unsigned rangeCounts[] = {1, 2, 3, 7, 100};
    const std::size_t listCapacities[] = {0, 1, 2};

    TempDir dir;
    LoadedFile state; // one state for every load, as in the running program
    for (const auto &c : cases) {
        const std::string path = dir.write("case.avf", c.bytes);
        for (std::size_t chunk : chunks)
            for (unsigned ranges : rangeCounts)
                for (std::size_t list : listCapacities) {
                    // The big video is read in whole ranges only: one byte a
                    // chunk would take long and test nothing new.
                    if (c.bytes.size() > 10000 && chunk < 64)
                        continue;
                    expectLoadsExactly(state, path, c.bytes, {chunk, ranges, list},
                                       std::string(c.what) + ", chunk " + std::to_string(chunk)
                                           + ", ranges " + std::to_string(ranges) + ", list "
                                           + std::to_string(list));
                }
    }
}

TEST(ChunkedLoad, EachFileKeepsItsOwnBytesWhenTheBufferIsReused)
{
    // 80 MiB, then 1 MiB (the buffer gives back its excess), then 80 MiB again.
    auto big = withMarkers(3, std::size_t(80) << 20, {1000, (std::size_t(60) << 20) + 7});
    std::fill(big.begin() + 2000, big.begin() + 3000, 0xB1);
    auto small = withMarkers(5, std::size_t(1) << 20, {500, 900, 5000});
    std::fill(small.begin() + 2000, small.begin() + 3000, 0x5A);
    auto bigAgain = withMarkers(4, (std::size_t(80) << 20) + 123, {2000, (std::size_t(79) << 20)});

    TempDir dir;
    LoadedFile state;
    for (const Bytes *bytes : {&big, &small, &bigAgain, &small})
        expectLoadsExactly(state, dir.write("file.avf", *bytes), *bytes, {},
                           "file of " + std::to_string(bytes->size()) + " bytes");
}

TEST(ChunkedLoad, AFileShorterThanItsSizeIsReadBeyondEnd)
{
    // What a file that shrinks while it is read looks like to the readers:
    // fewer bytes than the size it had when opened. Every range count gives
    // the same error, never a partial success.
    TempDir dir;
    const std::string path = dir.write("shrunk.avf", withMarkers(1, 1000, {100}));
    for (unsigned ranges : {1u, 2u, 5u}) {
        std::vector<std::uint8_t> buffer(4000);
        File file = File::openRead(path.c_str());
        try {
            readAndScan(file, buffer.data(), buffer.size(), {64, ranges, 0});
            ADD_FAILURE() << "no error with " << ranges << " ranges";
        } catch (const FileError &e) {
            EXPECT_EQ(std::string(e.what()), "Read beyond end of file") << ranges;
        }
    }
}
