#include "found_frames.h"

#include "frame_scan.h"
#include "loaded_file.h"
#include "loaded_file_reader.h"
#include "platform/app_error.h"

#include <algorithm>
#include <vector>

std::size_t FoundFrames::count() const
{
    return static_cast<std::size_t>(state_.markers.tested);
}

FrameSpan FoundFrames::frame(std::size_t k, bool withEnd)
{
    FrameSpan span;
    span.index = k;
    if (k < state_.framesFound) {
        span.begin = state_.frameOffsets[k];
        if (k + 1 < state_.framesFound)
            span.end = state_.frameOffsets[k + 1];
        else if (withEnd)
            span.end = endOfLastListed(k);
        return span;
    }
    span.listed = false;
    bool found = false;
    forEachUnlisted("frame " + std::to_string(k) + " is past the frames listed",
                    [&](std::size_t index, std::uint64_t begin) {
                        if (index == k) {
                            span.begin = begin;
                            found = true;
                            return withEnd;
                        }
                        if (index == k + 1) {
                            span.end = begin;
                            return false;
                        }
                        return true;
                    });
    if (!found)
        throw AppError(ChangedSinceLoaded);
    if (withEnd && !span.end)
        span.end = state_.fileSize;
    return span;
}

std::uint64_t FoundFrames::endOfLastListed(std::size_t k)
{
    if (count() == state_.framesFound)
        return state_.fileSize;
    std::uint64_t end = state_.fileSize;
    forEachUnlisted("the end of frame " + std::to_string(k) + " is past the frames listed",
                    [&](std::size_t, std::uint64_t begin) {
                        end = begin;
                        return false;
                    });
    return end;
}

std::optional<FrameSpan> FoundFrames::holding(std::uint64_t offset)
{
    const std::optional<std::size_t> listed = listedFrameHolding(state_, offset);
    const bool lastListed = listed ? *listed + 1 == state_.framesFound : state_.framesFound == 0;
    if (!lastListed || count() == state_.framesFound) {
        if (!listed)
            return std::nullopt;
        return frame(*listed, true);
    }
    // Past the listed frames, or before any with none listed: the frames
    // that follow are found again.
    std::optional<FrameSpan> span;
    if (listed)
        span = frame(*listed, false);
    forEachUnlisted("offset " + std::to_string(offset) + " is past the frames listed",
                    [&](std::size_t index, std::uint64_t begin) {
                        if (begin > offset) {
                            if (span)
                                span->end = begin;
                            return false;
                        }
                        span = FrameSpan{index, begin, std::nullopt, false};
                        return true;
                    });
    if (span && !span->end)
        span->end = state_.fileSize;
    return span;
}

void FoundFrames::forEachUnlisted(const std::string &neededFor,
                                  const std::function<bool(std::size_t, std::uint64_t)> &visit)
{
    reader_.file(neededFor); // refused before anything is read, as for standard input
    const std::uint64_t size = state_.fileSize;
    const std::uint64_t testedEnd = size > UntestedTail ? size - UntestedTail : 0;
    // Right past the last listed frame's marker, where the next may start.
    std::uint64_t at = state_.framesFound > 0
                         ? std::uint64_t{state_.frameOffsets[state_.framesFound - 1]} + FrameMarkerOffset + 1
                         : 0;
    std::size_t index = state_.framesFound;
    std::vector<std::uint8_t> chunk;
    while (at < testedEnd) {
        const std::size_t positions = static_cast<std::size_t>(std::min<std::uint64_t>(testedEnd - at, 1 << 20));
        chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(positions + FrameMarker.size() - 1, size - at)));
        reader_.readFromFile(at, chunk.size(), chunk.data(), neededFor);
        for (const std::uint64_t marker : markersAt(chunk.data(), at, positions)) {
            if (index >= count())
                throw AppError(ChangedSinceLoaded);
            if (!visit(index++, marker - FrameMarkerOffset))
                return;
        }
        at += positions;
    }
    if (index != count())
        throw AppError(ChangedSinceLoaded);
}
