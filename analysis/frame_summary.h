#pragma once

#include "min_max_pyramid.h"
#include "problem.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LoadedFile;

// What a picture of a loaded file shows: each frame's size and the sound,
// both as min/max pyramids, and the totals. Worked out from the loaded file
// when first asked for, not while it loads.
struct FrameSummary {
    // Bytes from each frame's start to the next frame's start; for the last
    // frame, to the end of the file.
    std::vector<std::uint32_t> frameSizes;
    MinMaxPyramid sizePyramid;

    // The sound as the WAV file holds it: the lead-in, then the 1470 bytes
    // before each frame after the first, then the file's last 1470 bytes;
    // unsigned 8-bit samples centred on 128. Where extraction refuses the
    // file, the samples that lie inside it.
    std::uint64_t sampleCount = 0;
    MinMaxPyramid soundPyramid;
    // Where each block of samples starts, in samples and in the file.
    struct SoundBlock {
        std::uint64_t firstSample;
        std::uint64_t fileOffset;
        std::uint32_t samples;
    };
    std::vector<SoundBlock> soundBlocks;

    std::uint32_t framesAnnounced = 0;
    std::uint32_t framesFound = 0; // listed
    std::uint64_t markersFound = 0;
    // 6 s of lead-in and 1/15 s a frame, as the WAV file holds them.
    double durationSeconds = 0;
    std::uint32_t smallestFrame = 0;
    std::uint32_t medianFrame = 0;
    std::uint32_t largestFrame = 0;
    // Why extraction refuses the file; none when it does not.
    std::optional<Problem> refusal;
    // What a picture marks: the frames a problem names (one that starts
    // before the lead-in ends, one whose sound would start before the
    // file), and where the listed frames end when more were found.
    std::vector<std::size_t> problemFrames;
    std::optional<std::size_t> listedEnd;
};

inline constexpr double LeadInSeconds = 6.0;
inline constexpr double FramesPerSecond = 15.0;
inline constexpr std::uint32_t SamplesPerSecond = 22050;

// The pyramids' finest buckets, in frames and in samples.
struct SummaryBuckets {
    std::size_t frames = 64;
    std::size_t samples = 1024;
};
// stop, when given, calls the work off: it is asked every 64 Ki samples,
// and once it is set summarize throws Cancelled.
FrameSummary summarize(const LoadedFile &state, const SummaryBuckets &buckets = {},
                       const std::atomic<bool> *stop = nullptr);

// The extremes of frame sizes [from, to), and of samples [from, to) of the
// summary's sound, read from the loaded file's snapshot: what the pyramids
// need at the edges of a range.
MinMax frameSizeExtremes(const FrameSummary &summary, std::size_t from, std::size_t to);
MinMax soundExtremes(const FrameSummary &summary, const LoadedFile &state, std::size_t from, std::size_t to);

// The words of the summary line, with placeholders for its numbers, marked
// for translation as the problem words are: tessivar-cli plot says them as
// they are, the window in the user's language.
namespace SummaryWords {
inline constexpr const char *Context = "Summary";
inline constexpr const char *ListedOne = PROBLEM_WORDS("Summary", "%1 frame listed (%2 announced, %3 found)");
inline constexpr const char *Listed = PROBLEM_WORDS("Summary", "%1 frames listed (%2 announced, %3 found)");
inline constexpr const char *Sizes = PROBLEM_WORDS("Summary", "frame sizes %1 to %2 bytes, median %3");
} // namespace SummaryWords

// "90 frames listed (90 announced, 90 found) · 0:12.0 · frame sizes 1599 to 3198 bytes, median 1599",
// and the refusal as said (refusalText, or the window's words), if any.
// said gives each of SummaryWords's texts filled in with its values, in the
// words to use; without it they are used as they are. The duration's tenths
// follow decimalPoint.
std::string summaryLine(const FrameSummary &summary, const std::string &refusal,
                        const std::function<std::string(const char *, const std::vector<std::string> &)> &said = {},
                        std::string_view decimalPoint = ".");
