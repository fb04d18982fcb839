#include "frame_scan.h"

#include "avf_layout.h"
#include "loaded_file.h"

#include <algorithm>
#include <cstring>

namespace {

// The marker is searched for by its first 0x3F byte: memchr skips long runs of
// other bytes (black pictures are all zeros) far faster than a byte-by-byte
// comparison, and each candidate is then compared in full.
constexpr std::size_t AnchorIndex = 3;
constexpr std::uint8_t Anchor = FrameMarker[AnchorIndex];
static_assert(Anchor == 0x3F);

} // namespace

std::size_t scanFrames(const std::uint8_t *data, std::size_t size, std::size_t from,
                       std::size_t to, std::uint32_t *table, std::size_t capacity)
{
    if (size <= UntestedTail)
        return 0;
    to = std::min(to, size - UntestedTail);
    if (from >= to)
        return 0;
    std::size_t found = 0;
    const std::uint8_t *anchor = data + from + AnchorIndex;
    const std::uint8_t *const anchorEnd = data + to + AnchorIndex;
    while (found < capacity && anchor < anchorEnd) {
        anchor = static_cast<const std::uint8_t *>(
            std::memchr(anchor, Anchor, static_cast<std::size_t>(anchorEnd - anchor)));
        if (!anchor)
            break;
        const std::uint8_t *position = anchor - AnchorIndex;
        const auto p = static_cast<std::size_t>(position - data);
        // A signed file holds no zero byte before position 8, so a marker
        // there, whose frame would start before the file, cannot occur.
        if (p >= FrameMarkerOffset
            && std::memcmp(position, FrameMarker.data(), FrameMarker.size()) == 0) {
            table[found++] = static_cast<std::uint32_t>(p - FrameMarkerOffset);
            // The marker overlaps itself at no shift of 1 to 23 bytes: the
            // next one can start 24 bytes on at the earliest.
            anchor += FrameMarker.size();
        } else {
            ++anchor;
        }
    }
    return found;
}

void scanLoadedFile(LoadedFile &state)
{
    const std::uint8_t *data = state.fileData.data();
    const std::size_t size = state.fileData.size();
    std::uint32_t *table = state.frameOffsets.data();
    const std::size_t capacity = state.frameOffsets.size();

    std::size_t found = 0;
    std::size_t next = 0; // the first position not yet accounted for
    for (const ScannedRange &range : state.scannedRanges) {
        if (range.begin != next)
            break; // not a cover of the file in order: test the rest below
        const std::size_t take = std::min(range.frames.size(), capacity - found);
        std::copy_n(range.frames.begin(), take, table + found);
        found += take;
        found += scanFrames(data, size, range.testedTo, range.end, table + found, capacity - found);
        next = range.end;
    }
    found += scanFrames(data, size, next, size, table + found, capacity - found);
    state.framesFound = static_cast<std::uint32_t>(found);
}

std::string frameEntryText(std::size_t k, std::uint32_t offset)
{
    return "frame " + std::to_string(k) + " @ " + std::to_string(offset);
}
