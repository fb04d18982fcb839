#include "marker_census.h"

#include "avf_layout.h"
#include "frame_scan.h"
#include "platform/file.h"

#include <algorithm>
#include <cstring>
#include <vector>

MarkerCensus censusOfMarkers(const std::string &path)
{
    constexpr std::size_t Chunk = std::size_t(1) << 20;
    constexpr std::size_t Overlap = FrameMarker.size() - 1; // a marker that straddles two chunks
    const File file = File::openRead(path.c_str());
    const std::uint64_t size = file.size();
    const std::uint64_t testedEnd = size > UntestedTail ? size - UntestedTail : 0;

    MarkerCensus census;
    std::vector<std::uint8_t> window(Chunk + Overlap);
    std::vector<std::uint32_t> found(Chunk / FrameMarker.size() + 2);
    std::uint64_t windowStart = 0;
    std::size_t held = 0;
    for (std::uint64_t at = 0; at < size;) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(Chunk, size - at));
        file.readAt(window.data() + held, n, at);
        at += n;
        held += n;
        // Positions whose 24 bytes are in: [windowStart, windowStart + held - 23).
        const std::uint64_t end = held >= FrameMarker.size() ? windowStart + held - Overlap : windowStart;
        for (std::uint64_t p = windowStart; p < end;) {
            // Tested positions by the scan itself, the tail by comparison.
            const std::uint64_t stop = std::min(end, std::max(p, testedEnd));
            if (p < stop) {
                const auto count = static_cast<std::size_t>(stop - p);
                const std::size_t k = scanPositions(window.data() + (p - windowStart), p, count, found.data(), found.size());
                census.tested += k;
                p = k == found.size() ? found.back() + FrameMarkerOffset + 1 : stop;
                continue;
            }
            if (std::memcmp(window.data() + (p - windowStart), FrameMarker.data(), FrameMarker.size()) == 0)
                census.inTail.push_back(p);
            ++p;
        }
        // Keep the bytes a marker starting after end may still need.
        const std::size_t keep = static_cast<std::size_t>(windowStart + held - end);
        std::memmove(window.data(), window.data() + (held - keep), keep);
        windowStart = end;
        held = keep;
    }
    return census;
}
