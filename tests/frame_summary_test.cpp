// The summary of a loaded file against a direct computation, and the
// pyramid's answers against a pass over every value.
#include "refusal_said.h"
#include "avf_bytes.h"
#include "temp_dir.h"
#include "analysis/file_check.h"
#include "analysis/frame_summary.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a file whose sound bytes tell their own position. A block of 1470 samples is not a
// multiple of 251, so reading the neighbouring block gives other values and the comparison fails.
// The header's 16 bytes and each marker's 24 are left alone, since changing them would change what
// is loaded or found.
Bytes withMarkers(std::uint32_t announced, std::size_t size, const std::vector<std::size_t> &markers)
{
    auto bytes = avfBytes(1, 1, announced, size);
    for (std::size_t at : markers)
        putMarker(bytes, at);
    // A sound that is not flat: byte i holds i mod 251 outside the markers.
    for (std::size_t i = 16; i < bytes.size(); ++i)
        if (std::find_if(markers.begin(), markers.end(), [&](std::size_t m) { return i >= m && i < m + 24; })
            == markers.end())
            bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

} // namespace

TEST(FrameSummary, AgainstADirectComputation)
{
    // A frame's size runs to the next listed frame, or to the end of the file for the last.
    // Markers at 135005 and 137005 give frames at 135000 and 137000, so sizes 2000 and 140000 -
    // 137000 = 3000. A third marker beyond the announced two is not listed and does not shorten
    // the second frame.
    const struct {
        const char *what;
        Bytes bytes;
        std::vector<std::uint32_t> sizes; // what each frame's size must be
        std::uint32_t announced;
        std::string refusal;
    } cases[] = {
        {"no frame", withMarkers(0, 140000, {}), {}, 0, ""},
        {"one frame", withMarkers(1, 140000, {135005}), {5000}, 1, ""},
        {"two frames", withMarkers(2, 140000, {135005, 137005}), {2000, 3000}, 2, ""},
        {"more markers than announced", withMarkers(2, 140000, {135005, 137005, 139005}), {2000, 3000}, 2, ""},
        {"fewer markers than announced", withMarkers(9, 140000, {135005, 137005}), {2000, 3000}, 9, ""},
        {"a last frame shorter than 384 bytes", withMarkers(2, 140000, {135005, 139805}), {4800, 200}, 2, ""},
        {"too short for the lead-in", withMarkers(2, 100000, {50005, 60005}), {10000, 40000}, 2,
         "Not written: the file is too short to hold its 6-second lead-in sound"},
    };
    TempDir dir;
    for (const auto &c : cases) {
        LoadedFile state;
        ASSERT_EQ(loadFile(state, dir.write("case.avf", c.bytes)), LoadOutcome::Accepted) << c.what;
        // The frame table is joined here from what loading found, so it has to run before
        // summarize and before frameOffsets is read below.
        scanLoadedFile(state);
        const FrameSummary summary = summarize(state, {4, 4});
        EXPECT_EQ(summary.frameSizes, c.sizes) << c.what;
        EXPECT_EQ(summary.framesAnnounced, c.announced) << c.what;
        EXPECT_EQ(summary.framesFound, c.sizes.size()) << c.what;
        // The duration follows the frames found, not those announced: nine announced and two found
        // still give 6 + 2/15 seconds. The six seconds count in full even when the file cuts the
        // lead-in short.
        EXPECT_DOUBLE_EQ(summary.durationSeconds, 6.0 + c.sizes.size() / 15.0) << c.what;
        EXPECT_EQ(said(summary.refusal), c.refusal) << c.what;
        if (!c.sizes.empty()) {
            std::vector<std::uint32_t> sorted = c.sizes;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(summary.smallestFrame, sorted.front()) << c.what;
            EXPECT_EQ(summary.largestFrame, sorted.back()) << c.what;
            // For an even count this is the upper of the two middle sizes: 2000 and 3000 give
            // 3000.
            EXPECT_EQ(summary.medianFrame, sorted[sorted.size() / 2]) << c.what;
        }
        // The sound, sample by sample, as the WAV file would hold it: the
        // part of the lead-in the file holds, then the frames' blocks.
        Bytes sound(c.bytes.begin() + 281, c.bytes.begin() + std::min<std::size_t>(281 + 132300, c.bytes.size()));
        // The block before frame k is the sound of frame k - 1, so the loop starts at 1 and the
        // last frame takes the file's last 1470 bytes. When the last frame has only 200 bytes,
        // that final block starts before it and shares 1270 bytes with the block ahead of it; both
        // are still counted in full.
        for (std::size_t k = 1; k < c.sizes.size(); ++k) {
            const std::size_t start = state.frameOffsets[k];
            sound.insert(sound.end(), c.bytes.begin() + static_cast<long>(start - 1470), c.bytes.begin() + static_cast<long>(start));
        }
        if (!c.sizes.empty())
            sound.insert(sound.end(), c.bytes.end() - 1470, c.bytes.end());
        ASSERT_EQ(summary.sampleCount, sound.size()) << c.what;
        // 97 shares no factor with 1470, so the probes fall at changing places within the blocks.
        // A range of one sample must have that sample as both least and most.
        for (std::size_t i = 0; i < sound.size(); i += 97) {
            const MinMax one = soundExtremes(summary, state, i, i + 1);
            ASSERT_EQ(one, (MinMax{sound[i], sound[i]})) << c.what << ", sample " << i;
        }
        // The last range crosses the join between lead-in and first block at sample 132300. It is
        // skipped for the file without frames, which has exactly 132300 samples, and for the file
        // too short for the lead-in.
        for (const auto &[from, to] : {std::pair<std::size_t, std::size_t>{0, sound.size()}, {3, 5000}, {132290, 132310}}) {
            if (to > sound.size())
                continue;
            const auto least = std::min_element(sound.begin() + static_cast<long>(from), sound.begin() + static_cast<long>(to));
            const auto most = std::max_element(sound.begin() + static_cast<long>(from), sound.begin() + static_cast<long>(to));
            const MinMax got = summary.soundPyramid.range(
                from, to, [&](std::size_t a, std::size_t b) { return soundExtremes(summary, state, a, b); });
            EXPECT_EQ(got, (MinMax{*least, *most})) << c.what << ", samples " << from << " to " << to;
        }
    }
}

TEST(MinMaxPyramid, AnyRangeAtAnyWidthMatchesAPassOverTheValues)
{
    // Small buckets, so that 1000 values make ten levels and every kind of
    // range crosses them.
    std::mt19937 random(7);
    std::vector<std::uint32_t> values(1000);
    for (std::uint32_t &v : values)
        v = random() % 100000;
    for (std::size_t bucket : {1, 3, 4, 64, 5000}) {
        // Counts the values read through the callback. Building the pyramid reads through it too,
        // hence the reset before each range.
        std::size_t edgeReads = 0;
        const auto value = [&](std::size_t a, std::size_t b) {
            MinMax extremes;
            for (std::size_t i = a; i < b; ++i, ++edgeReads)
                extremes.add(values[i]);
            return extremes;
        };
        const MinMaxPyramid pyramid(values.size(), bucket, value);
        for (int trial = 0; trial < 300; ++trial) {
            std::size_t from = random() % values.size();
            // The end may be 1000, one past the last value, and may equal the start; an empty
            // range must then give an untouched MinMax.
            std::size_t to = random() % (values.size() + 1);
            if (from > to)
                std::swap(from, to);
            MinMax expected;
            for (std::size_t i = from; i < to; ++i)
                expected.add(values[i]);
            edgeReads = 0;
            EXPECT_EQ(pyramid.range(from, to, value), expected) << bucket << ": " << from << " to " << to;
            // Partial buckets at the two ends hold at most bucket - 1 values each: with buckets of
            // 4 that is 6 reads, under the limit of 8.
            EXPECT_LT(edgeReads, 2 * bucket) << "a range reads only its edges";
        }
        // Columns of 114 values: with buckets of 64 and more, each column's
        // own values; with smaller ones, edges at the nearest bucket's edge.
        const auto columns = pyramid.columns(100, 900, 7, value);
        ASSERT_EQ(columns.size(), 7u);
        // 800 values in 7 columns put the first column's end at 100 + 114 = 214. Buckets of 3 move
        // it to 213 and buckets of 4 to 216, while the start stays at 100.
        const std::size_t end = bucket >= 64 ? 214 : (214 + bucket / 2) / bucket * bucket;
        const auto first = std::minmax_element(values.begin() + 100, values.begin() + static_cast<long>(end));
        EXPECT_EQ(columns[0], (MinMax{*first.first, *first.second})) << bucket;
    }
}

TEST(FileCheck, SoundTooLongForAWavFile)
{
    // 2,922,000 frames of sound pass the WAV file's 4 GiB; no file need be
    // that large to say so.
    LoadedFile state;
    // 132300 + 2922000 * 1470 = 4,295,472,300 bytes of samples, just over the 4,294,967,296 of 4
    // GiB.
    const std::uint32_t frames = 2922000;
    const auto header = avfBytes(1, 1, frames, 16);
    state.header = AvfHeader(header.data(), header.size());
    state.fileSize = 2000000000;
    state.frameOffsets.resize(frames);
    // The last offset is 1,753,339,400, which fits 32 bits and stays below the file size set
    // above.
    for (std::uint32_t k = 0; k < frames; ++k)
        state.frameOffsets[k] = 140000 + 600 * k;
    state.framesFound = frames;
    state.markers.tested = frames;
    using Said = std::vector<std::pair<std::string, std::string>>;
    // Asks problemsOf again at each call, so the changes to state further down are seen. The whole
    // list is compared, so an additional problem fails the test as well.
    const auto said = [&] {
        Said codesAndTexts;
        for (const Problem &problem : problemsOf(state))
            codesAndTexts.emplace_back(problem.code, problem.text());
        return codesAndTexts;
    };
    EXPECT_EQ(said(), (Said{{"sound-too-long", "the sound is too long for a WAV file"}}));
    // Only the counts drop; frameOffsets keeps its announced length, as it does after a real load.
    // 2,000,000 frames of sound fit in 4 GiB, so the first problem must go away.
    state.framesFound = 2000000;
    state.markers.tested = 2000000;
    EXPECT_EQ(said(), (Said{{"frames-missing", "2922000 frames announced, 2000000 found"}}));
}

TEST(FrameSummary, SummaryLineWritesTheDurationAsTheReportPageDoes)
{
    // 16000 frames: 6 s of lead-in and 1066.7 s of frames.
    FrameSummary summary;
    summary.framesAnnounced = summary.framesFound = 16000;
    summary.markersFound = 16000;
    // 6 + 1066.67 = 1072.67 seconds, which is 17 minutes and 52.67 seconds, rounded to 17:52.7.
    summary.durationSeconds = LeadInSeconds + 16000 / FramesPerSecond;
    summary.smallestFrame = summary.medianFrame = summary.largestFrame = 2139;
    EXPECT_EQ(summaryLine(summary, ""), "16000 frames listed (16000 announced, 16000 found) \xC2\xB7 17:52.7 \xC2\xB7 "
                                        "frame sizes 2139 to 2139 bytes, median 2139");
    // 4006 = 3600 + 6 * 60 + 46, so an hour field appears and the minutes gain a leading zero. The
    // separators in the search text make sure that nothing else stands in the duration field.
    summary.durationSeconds = 4006;
    EXPECT_NE(summaryLine(summary, "").find("\xC2\xB7 1:06:46 \xC2\xB7"), std::string::npos);
}
