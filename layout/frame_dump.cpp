/*
 * Formats a frame's bytes as hex, either as cells placed in a window or as lines of text. The
 * caller passes a pointer to the first byte and the count that may be read from there; the file
 * offset serves only as a label. dumpText is built on dumpLines, and the text forms share
 * dumpOffsetText, while canonicalLine makes one line a call and leaves the loop to its caller.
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

} // namespace

std::array<DumpCell, DumpBytes> frameDump(const std::uint8_t *frame, std::size_t available)
{
    std::array<DumpCell, DumpBytes> cells;
    for (std::size_t i = 0; i < DumpBytes; ++i) {
        DumpCell &cell = cells[i];
        // Byte 17 is column 1 of row 1: x = 0 + 1 * 22 = 22 and y = 200 + 1 * 16 = 216.
        cell.x = DumpLeft + static_cast<int>(i % DumpColumns) * DumpColumnWidth;
        cell.y = DumpTop + static_cast<int>(i / DumpColumns) * DumpRowHeight;
        if (i >= available) {
            cell.text = {' ', ' ', '\0'};
            cell.role = DumpCell::Role::Blank;
            continue;
        }
        cell.text = hexDigits(frame[i]);
        cell.role = isMarkerByte(i) ? DumpCell::Role::Highlight : DumpCell::Role::Text;
    }
    return cells;
}

std::vector<DumpLine> dumpLines(const std::uint8_t *frame, std::size_t available, std::uint64_t fileOffset)
{
    std::vector<DumpLine> lines;
    // Rounded up for a short last line: 20 bytes give 35 / 16 = 2 lines.
    lines.reserve((available + DumpColumns - 1) / DumpColumns);
    for (std::size_t first = 0; first < available; first += DumpColumns) {
        DumpLine &line = lines.emplace_back();
        line.fileOffset = fileOffset + first;
        const std::size_t end = std::min(first + DumpColumns, available);
        for (std::size_t i = first; i < end; ++i) {
            // Both ends count from the line's start, so a marker that runs over a line end must
            // begin again at 0 on the next line; the i == first test does that.
            if (isMarkerByte(i) && (i == first || !isMarkerByte(i - 1)))
                line.markerBegin = i - first;
            if (isMarkerByte(i))
                line.markerEnd = i - first + 1;
            line.bytes.push_back(hexDigits(frame[i]));
        }
    }
    return lines;
}

std::string dumpOffsetText(std::uint64_t fileOffset)
{
    char text[24];
    // Eight digits are the least, not the most: an offset past 0xFFFFFFFF makes the line longer
    // and shifts its bytes.
    std::snprintf(text, sizeof text, "%08llx", static_cast<unsigned long long>(fileOffset));
    return text;
}

DumpText dumpText(const std::uint8_t *frame, std::size_t available, std::uint64_t fileOffset)
{
    DumpText dump;
    bool marker = false;
    for (const DumpLine &line : dumpLines(frame, available, fileOffset)) {
        dump.text += dumpOffsetText(line.fileOffset) + ":";
        for (const auto &digits : line.bytes) {
            dump.text += ' ';
            // Noted after the space, so it is the first digit's place: 8 digits, a colon and a
            // space put byte 0 at 10.
            dump.byteAt.push_back(dump.text.size());
            dump.text += digits.data();
        }
        dump.text += '\n';
        marker = marker || line.markerBegin < line.markerEnd;
    }
    dump.linesEnd = dump.text.size();
    if (marker)
        dump.text += "marker: bytes " + std::to_string(FrameMarkerOffset) + " to "
                   + std::to_string(FrameMarkerOffset + FrameMarker.size() - 1) + " of the frame\n";
    return dump;
}

CanonicalLine canonicalLine(const std::uint8_t *bytes, std::size_t count, std::uint64_t fileOffset)
{
    static constexpr char Hex[] = "0123456789abcdef";
    count = std::min<std::size_t>(count, DumpColumns);
    CanonicalLine line;
    line.text = dumpOffsetText(fileOffset) + " ";
    for (std::size_t i = 0; i < DumpColumns; ++i) {
        // With the space after the offset this makes two before byte 0, and sets the groups apart:
        // with eight offset digits byte 0 stands at 10 and byte 8 at 10 + 24 + 1 = 35.
        if (i % 8 == 0)
            line.text += ' ';
        if (i < count) {
            line.digitsAt.push_back(line.text.size());
            line.text += Hex[bytes[i] >> 4];
            line.text += Hex[bytes[i] & 0x0F];
            line.text += ' ';
        } else {
            line.text += "   "; // the bars stay in their column
        }
    }
    line.text += " |";
    for (std::size_t i = 0; i < count; ++i) {
        line.characterAt.push_back(line.text.size());
        line.text += bytes[i] >= 0x20 && bytes[i] < 0x7F ? static_cast<char>(bytes[i]) : '.';
    }
    line.text += '|';
    return line;
}
