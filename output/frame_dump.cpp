/*
 * Makes the hex dump of a frame that lies inside a larger buffer, as window cells or as lines of
 * text. frameDump and dumpLines both ask bytesAvailable first how many bytes they may read, and
 * only then index the buffer from offset. Positions within the frame decide the marker's colour,
 * positions in the buffer the offsets shown.
 */
#include "frame_dump.h"

#include <algorithm>
#include <cstdio>

namespace {

std::array<char, 3> hexDigits(std::uint8_t byte)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    return {Hex[byte >> 4], Hex[byte & 0x0F], '\0'};
}

// How many of the frame's first bytes the file holds.
std::size_t bytesAvailable(std::size_t size, std::size_t offset, std::size_t wanted)
{
    // The comparison comes first because size - offset is unsigned and would wrap. With size 1000
    // and offset 900, a wish for 384 bytes gives 100.
    return offset < size ? std::min(wanted, size - offset) : 0;
}

} // namespace

std::array<DumpCell, DumpBytes> frameDump(const std::uint8_t *data, std::size_t size,
                                          std::size_t offset)
{
    const std::size_t available = bytesAvailable(size, offset, DumpBytes);
    std::array<DumpCell, DumpBytes> cells;
    for (std::size_t i = 0; i < DumpBytes; ++i) {
        DumpCell &cell = cells[i];
        // The last byte, 383, is column 15 of row 23: x = 330, y = 200 + 368 = 568.
        cell.x = DumpLeft + static_cast<int>(i % DumpColumns) * DumpColumnWidth;
        cell.y = DumpTop + static_cast<int>(i / DumpColumns) * DumpRowHeight;
        // The cell keeps its place even without a byte, so the grid is always full.
        if (i >= available) {
            cell.text = {' ', ' ', '\0'};
            cell.role = DumpCell::Role::Blank;
            continue;
        }
        cell.text = hexDigits(data[offset + i]);
        cell.role = isMarkerByte(i) ? DumpCell::Role::Highlight : DumpCell::Role::Text;
    }
    return cells;
}

std::vector<DumpLine> dumpLines(const std::uint8_t *data, std::size_t size, std::size_t offset,
                                std::size_t bytes)
{
    const std::size_t available = bytesAvailable(size, offset, bytes);
    std::vector<DumpLine> lines;
    lines.reserve((available + DumpColumns - 1) / DumpColumns);
    for (std::size_t first = 0; first < available; first += DumpColumns) {
        DumpLine &line = lines.emplace_back();
        line.fileOffset = offset + first;
        const std::size_t end = std::min(first + DumpColumns, available);
        for (std::size_t i = first; i < end; ++i) {
            // The range restarts at 0 on a line that the marker enters from the line before.
            if (isMarkerByte(i) && (i == first || !isMarkerByte(i - 1)))
                line.markerBegin = i - first;
            if (isMarkerByte(i))
                line.markerEnd = i - first + 1;
            line.bytes.push_back(hexDigits(data[offset + i]));
        }
    }
    return lines;
}

std::string dumpOffsetText(std::size_t fileOffset)
{
    char text[24];
    std::snprintf(text, sizeof text, "%08zx", fileOffset);
    return text;
}
