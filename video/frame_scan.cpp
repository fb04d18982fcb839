#include "frame_scan.h"

#include "avf_layout.h"
#include "loaded_file.h"

#include <cstring>

namespace {

// The last 63 positions of a file are not tested, even where a marker would fit.
constexpr std::size_t UntestedTail = 63;

// The marker is searched for by its first 0x3F byte: memchr skips long runs of
// other bytes (black pictures are all zeros) far faster than a byte-by-byte
// comparison, and each candidate is then compared in full.
constexpr std::size_t AnchorIndex = 3;
constexpr std::uint8_t Anchor = FrameMarker[AnchorIndex];
static_assert(Anchor == 0x3F);

} // namespace

std::size_t scanFrames(const std::uint8_t *data, std::size_t size,
                       std::uint32_t *table, std::size_t capacity)
{
    if (size <= UntestedTail)
        return 0;
    const std::size_t lastPosition = size - 1 - UntestedTail;
    std::size_t found = 0;
    const std::uint8_t *anchor = data + AnchorIndex;
    const std::uint8_t *const anchorEnd = data + lastPosition + AnchorIndex + 1;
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
            && std::memcmp(position, FrameMarker.data(), FrameMarker.size()) == 0)
            table[found++] = static_cast<std::uint32_t>(p - FrameMarkerOffset);
        ++anchor;
    }
    return found;
}

void scanLoadedFile(LoadedFile &state)
{
    state.framesFound = static_cast<std::uint32_t>(
        scanFrames(state.fileData.data(), state.fileData.size(),
                   state.frameOffsets.data(), state.frameOffsets.size()));
}

std::string frameEntryText(std::size_t k, std::uint32_t offset)
{
    return "frame " + std::to_string(k) + " @ " + std::to_string(offset);
}
