/*
 * Runs scanFrames over built byte buffers and compares the offsets it returns with hand-worked
 * tables or with referenceFrames, a byte-by-byte scan. A listed frame starts 5 bytes before its
 * 24-byte marker, and a marker counts only if at least 64 bytes of the file remain from its first
 * byte. The candidate searches are checked apart from the scan, each against a plain loop. Random
 * inputs use fixed seeds, so a failure repeats.
 */
#include "avf_bytes.h"
#include "avf_synth.h"
#include "video/frame_scan.h"
#include "video/marker_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

std::vector<std::uint32_t> scan(const std::vector<std::uint8_t> &data, std::size_t capacity = 1000)
{
    // The filler makes a slot that was counted but not written show up as 0xFFFFFFFF, not as a
    // believable offset.
    std::vector<std::uint32_t> table(capacity, 0xFFFFFFFF);
    table.resize(scanFrames(data.data(), data.size(), table.data(), table.size()));
    return table;
}

} // namespace

TEST(FrameScan, BoundsOfTheTestedPositions)
{
    // With 200 bytes the last tested position is 200 - 64 = 136. A marker at 137 ends at 161,
    // whole inside the file, and still must not be listed.
    const struct {
        const char *what;
        std::size_t size;
        std::vector<std::size_t> markers;
        std::vector<std::uint32_t> frames;
    } cases[] = {
        {"63 bytes: nothing tested", 63, {}, {}},
        {"64 bytes: position 0 only", 64, {}, {}},
        {"marker right after the header", 200, {16}, {11}},
        {"marker at L-64 is found", 200, {136}, {131}},
        {"marker at L-63 is not", 200, {137}, {}},
        {"back to back, 24 bytes apart", 200, {40, 64}, {35, 59}},
        {"three in file order", 400, {20, 100, 300}, {15, 95, 295}},
    };
    for (const auto &c : cases) {
        auto bytes = avfBytes(1, 1, 10, c.size);
        bytes.resize(c.size);
        for (std::size_t at : c.markers)
            putMarker(bytes, at);
        EXPECT_EQ(scan(bytes), c.frames) << c.what;
    }
}

TEST(FrameScan, KeepsOnlyAsManyFramesAsTheTableHolds)
{
    auto bytes = avfBytes(1, 1, 2, 400);
    for (std::size_t at : {20, 100, 300})
        putMarker(bytes, at);
    EXPECT_EQ(scan(bytes, 2), (std::vector<std::uint32_t>{15, 95}));
    // An empty vector's data() may be null, so a capacity of 0 also requires that nothing is
    // written through the table pointer.
    EXPECT_EQ(scan(bytes, 0), std::vector<std::uint32_t>{});
}

TEST(FrameScan, MatchesTheByteByByteDefinition)
{
    std::vector<std::pair<const char *, std::vector<std::uint8_t>>> inputs;

    AvfRecipe noise;
    noise.writtenFrames = noise.announcedFrames = 20;
    inputs.emplace_back("noise pictures", makeAvf(noise));
    AvfRecipe black = noise;
    black.picture = AvfRecipe::Picture::Black;
    inputs.emplace_back("black pictures", makeAvf(black));

    // Runs of partial markers: every prefix of the marker, then one whole.
    auto partial = avfBytes(1, 1, 10, 16);
    // The prefixes take 1 + 2 + ... + 24 = 300 bytes, so the whole marker starts at 16 + 276 =
    // 292. Without the 63 bytes added after it, only 24 would follow that position and it would
    // not be tested.
    for (std::size_t n = 1; n <= FrameMarker.size(); ++n)
        partial.insert(partial.end(), FrameMarker.begin(), FrameMarker.begin() + static_cast<long>(n));
    partial.resize(partial.size() + 63, 0x3F);
    inputs.emplace_back("partial markers", partial);

    // All anchor bytes, and markers packed as tightly as they go.
    auto dense = avfBytes(1, 1, 10, 16);
    dense.resize(1000, 0x3F);
    for (std::size_t at = 20; at + 64 <= dense.size(); at += 24)
        putMarker(dense, at);
    inputs.emplace_back("back-to-back markers in 0x3F", dense);

    // Random bytes drawn from the marker's two values.
    std::mt19937 random(7);
    auto twoValues = avfBytes(1, 1, 10, 16);
    // Nearly every position is a near miss: a full 24-byte match has a chance of 1 in 2^24 at
    // each.
    for (int i = 0; i < 200000; ++i)
        twoValues.push_back((random() & 1) ? 0x3F : 0x00);
    inputs.emplace_back("zeros and 0x3F at random", twoValues);

    // A marker at L-64 and one cut by the end of the file.
    auto tail = makeAvf(noise);
    putMarker(tail, tail.size() - 64);
    // This marker's 24 bytes fit before the end, but L-30 lies beyond the last tested position, so
    // only the one at L-64 may add a frame.
    putMarker(tail, tail.size() - 30);
    inputs.emplace_back("markers at the end", tail);

    for (const auto &[what, bytes] : inputs) {
        const auto expected = referenceFrames(bytes);
        // Five spare slots let wrongly found frames appear in the result; a table of the exact
        // size would cut them off.
        EXPECT_EQ(scan(bytes, expected.size() + 5), expected) << what;
    }
}

// Each way of the candidate search this processor runs gives the first
// position whose bytes 3 and 14 are 0x3F and 0x00, from any start, for
// counts on both sides of its 64-position steps, reading no byte past
// count + 23 (the buffer ends there, for the sanitizer build to see).
TEST(FrameScan, CandidateSearchesMatchTheDefinition)
{
    std::mt19937 random(11);
    // 0x3F and 0x00 each fill two of six entries, so about one position in nine is a candidate.
    const std::uint8_t values[] = {0x00, 0x3F, 0x3F, 0x00, 0x7F, 0xFF};
    for (const NamedMarkerSearch &way : markerCandidateSearches()) {
        for (std::size_t count : {0, 1, 13, 63, 64, 65, 127, 128, 129, 200, 1000}) {
            std::vector<std::uint8_t> bytes(count + 23);
            for (int round = 0; round < 4; ++round) {
                for (std::uint8_t &byte : bytes)
                    byte = round == 0 ? 0x3F : values[random() % std::size(values)];
                for (std::size_t from = 0; from <= count; ++from) {
                    std::size_t expected = from;
                    while (expected < count && !(bytes[expected + 3] == 0x3F && bytes[expected + 14] == 0x00))
                        ++expected;
                    ASSERT_EQ(way.search(bytes.data(), from, count), expected)
                        << way.name << ", count " << count << ", from " << from << ", round " << round;
                }
            }
        }
    }
}

TEST(FrameScan, FindsEveryGeneratedFrame)
{
    AvfRecipe recipe;
    recipe.announcedFrames = recipe.writtenFrames = 3;
    const auto bytes = makeAvf(recipe);
    EXPECT_EQ(scan(bytes), (std::vector<std::uint32_t>{static_cast<std::uint32_t>(synthFrameOffset(recipe, 0)),
                                                       static_cast<std::uint32_t>(synthFrameOffset(recipe, 1)),
                                                       static_cast<std::uint32_t>(synthFrameOffset(recipe, 2))}));
    // 281 + 132300 = 132581: frame 0 starts where the lead-in sound ends. The fixed number also
    // catches an error that the scan's input and synthFrameOffset would share.
    EXPECT_EQ(synthFrameOffset(recipe, 0), 132581u);
}

TEST(FrameScan, EntryText)
{
    EXPECT_EQ(frameEntryText(0, 11), "frame 0 @ 11");
    // The largest 32-bit offset; printed as a signed value it would come out as -1.
    EXPECT_EQ(frameEntryText(3, 4294967295u), "frame 3 @ 4294967295");
}
