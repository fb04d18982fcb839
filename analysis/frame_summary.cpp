#include "frame_summary.h"

#include "duration_text.h"
#include "extraction_plan.h"
#include "file_check.h"
#include "platform/app_error.h"
#include "video/avf_format.h"
#include "video/loaded_file.h"

#include <algorithm>

namespace {

// The extremes of n bytes, in a loop the compiler turns into vector code.
MinMax extremesOf(const std::uint8_t *bytes, std::size_t n)
{
    std::uint8_t least = 255;
    std::uint8_t most = 0;
    for (std::size_t i = 0; i < n; ++i) {
        least = std::min(least, bytes[i]);
        most = std::max(most, bytes[i]);
    }
    MinMax extremes;
    if (n > 0)
        extremes = {least, most};
    return extremes;
}

// The sound's blocks, as the plan gathers them, cut to what the file holds.
std::vector<FrameSummary::SoundBlock> soundBlocksOf(const LoadedFile &state)
{
    std::vector<FrameSummary::SoundBlock> blocks;
    std::uint64_t samples = 0;
    auto add = [&](std::uint64_t begin, std::uint64_t end) {
        begin = std::min(begin, state.fileSize);
        end = std::min(end, state.fileSize);
        if (begin >= end)
            return;
        blocks.push_back({samples, begin, static_cast<std::uint32_t>(end - begin)});
        samples += end - begin;
    };
    add(LeadAudioOffset, LeadAudioOffset + LeadAudioBytes);
    for (std::size_t k = 1; k < state.framesFound; ++k) {
        const std::uint64_t start = state.frameOffsets[k];
        add(start > FrameAudioBytes ? start - FrameAudioBytes : 0, start);
    }
    if (state.framesFound > 0)
        add(state.fileSize > FrameAudioBytes ? state.fileSize - FrameAudioBytes : 0, state.fileSize);
    return blocks;
}

// The block that holds sample i.
const FrameSummary::SoundBlock &blockOf(const FrameSummary &summary, std::uint64_t i)
{
    const auto after = std::upper_bound(
        summary.soundBlocks.begin(), summary.soundBlocks.end(), i,
        [](std::uint64_t sample, const FrameSummary::SoundBlock &block) { return sample < block.firstSample; });
    return *(after - 1);
}

} // namespace

FrameSummary summarize(const LoadedFile &state, const SummaryBuckets &buckets, const std::atomic<bool> *stop)
{
    FrameSummary summary;
    summary.framesAnnounced = state.header.frames();
    summary.framesFound = state.framesFound;
    summary.markersFound = state.markers.tested;
    summary.durationSeconds = LeadInSeconds + summary.framesFound / FramesPerSecond;
    summary.refusal = planExtraction(state).refusal;
    for (const Problem &problem : problemsOf(state)) {
        if (problem.code == "frames-extra")
            summary.listedEnd = problem.frame;
        else if (problem.frame && std::find(summary.problemFrames.begin(), summary.problemFrames.end(), *problem.frame)
                                      == summary.problemFrames.end())
            summary.problemFrames.push_back(*problem.frame); // each frame marked once, whatever names it
    }

    summary.frameSizes.resize(state.framesFound);
    for (std::size_t k = 0; k < state.framesFound; ++k) {
        const std::uint64_t next = k + 1 < state.framesFound ? state.frameOffsets[k + 1] : state.fileSize;
        summary.frameSizes[k] = static_cast<std::uint32_t>(next - state.frameOffsets[k]);
    }
    if (!summary.frameSizes.empty()) {
        std::vector<std::uint32_t> sorted = summary.frameSizes;
        const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        summary.medianFrame = *middle;
        const auto [smallest, largest] = std::minmax_element(summary.frameSizes.begin(), summary.frameSizes.end());
        summary.smallestFrame = *smallest;
        summary.largestFrame = *largest;
    }
    summary.sizePyramid = MinMaxPyramid(summary.frameSizes.size(), buckets.frames,
                                        [&](std::size_t from, std::size_t to) { return frameSizeExtremes(summary, from, to); });

    summary.soundBlocks = soundBlocksOf(state);
    if (!summary.soundBlocks.empty())
        summary.sampleCount = summary.soundBlocks.back().firstSample + summary.soundBlocks.back().samples;
    // One pass over the sound, in order, through a buffer of 64 Ki samples
    // filled block after block: each block is found after the one before.
    std::vector<std::uint8_t> buffer(std::size_t(64) << 10);
    std::uint64_t bufferFrom = 0;
    std::uint64_t bufferTo = 0;
    std::size_t cursor = 0;
    auto refill = [&](std::uint64_t from) {
        if (stop && stop->load())
            throw Cancelled();
        bufferFrom = bufferTo = from;
        while (cursor < summary.soundBlocks.size() && bufferTo - bufferFrom < buffer.size()) {
            const FrameSummary::SoundBlock &block = summary.soundBlocks[cursor];
            if (block.firstSample + block.samples <= bufferTo) {
                ++cursor;
                continue;
            }
            const std::uint64_t into = bufferTo - block.firstSample;
            const auto n = static_cast<std::size_t>(
                std::min<std::uint64_t>(block.samples - into, buffer.size() - (bufferTo - bufferFrom)));
            state.snapshot.read(block.fileOffset + into, n, buffer.data() + (bufferTo - bufferFrom));
            bufferTo += n;
        }
    };
    summary.soundPyramid = MinMaxPyramid(
        static_cast<std::size_t>(summary.sampleCount), buckets.samples, [&](std::size_t from, std::size_t to) {
            MinMax extremes;
            while (from < to) {
                if (from < bufferFrom || from >= bufferTo)
                    refill(from);
                const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(to, bufferTo) - from);
                extremes.add(extremesOf(buffer.data() + (from - bufferFrom), n));
                from += n;
            }
            return extremes;
        });
    return summary;
}

MinMax frameSizeExtremes(const FrameSummary &summary, std::size_t from, std::size_t to)
{
    MinMax extremes;
    for (std::size_t k = from; k < std::min(to, summary.frameSizes.size()); ++k)
        extremes.add(summary.frameSizes[k]);
    return extremes;
}

MinMax soundExtremes(const FrameSummary &summary, const LoadedFile &state, std::size_t from, std::size_t to)
{
    MinMax extremes;
    std::uint8_t bytes[4096];
    to = std::min<std::size_t>(to, summary.sampleCount);
    while (from < to) {
        const FrameSummary::SoundBlock &block = blockOf(summary, from);
        const std::uint64_t into = from - block.firstSample;
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>({to - from, block.samples - into, sizeof bytes}));
        state.snapshot.read(block.fileOffset + into, n, bytes);
        extremes.add(extremesOf(bytes, n));
        from += n;
    }
    return extremes;
}

std::string summaryLine(const FrameSummary &summary, const std::string &refusal,
                        const std::function<std::string(const char *, const std::vector<std::string> &)> &said,
                        std::string_view decimalPoint)
{
    const auto words = [&](const char *text, const std::vector<std::string> &values) {
        return said ? said(text, values) : filledIn(text, values);
    };
    std::string line = words(summary.framesFound == 1 ? SummaryWords::ListedOne : SummaryWords::Listed,
                             {std::to_string(summary.framesFound), std::to_string(summary.framesAnnounced),
                              std::to_string(summary.markersFound)})
        + " \xC2\xB7 " + durationText(summary.durationSeconds, decimalPoint);
    if (summary.framesFound > 0)
        line += " \xC2\xB7 "
            + words(SummaryWords::Sizes, {std::to_string(summary.smallestFrame), std::to_string(summary.largestFrame),
                                          std::to_string(summary.medianFrame)});
    if (!refusal.empty())
        line += " \xC2\xB7 " + refusal;
    return line;
}
