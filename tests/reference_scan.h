#pragma once

#include "video/avf_layout.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// The frame scan's definition, byte by byte, for checking the real one: a
// marker is looked for at every position from 5 (a frame cannot start
// before the file) to size - 64, and the first capacity frames found are kept.
inline std::vector<std::uint32_t> referenceFrames(const std::uint8_t *data, std::size_t size,
                                                  std::size_t capacity = SIZE_MAX)
{
    std::vector<std::uint32_t> found;
    for (std::size_t p = FrameMarkerOffset; p + 64 <= size && found.size() < capacity; ++p)
        if (std::memcmp(data + p, FrameMarker.data(), FrameMarker.size()) == 0)
            found.push_back(static_cast<std::uint32_t>(p - FrameMarkerOffset));
    return found;
}
