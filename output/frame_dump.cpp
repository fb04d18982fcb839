#include "frame_dump.h"

std::array<DumpCell, DumpBytes> frameDump(const std::uint8_t *data, std::size_t size,
                                          std::size_t offset)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const std::size_t available = offset < size ? size - offset : 0;

    std::array<DumpCell, DumpBytes> cells;
    for (std::size_t i = 0; i < DumpBytes; ++i) {
        DumpCell &cell = cells[i];
        cell.x = DumpLeft + static_cast<int>(i % DumpColumns) * DumpColumnWidth;
        cell.y = DumpTop + static_cast<int>(i / DumpColumns) * DumpRowHeight;
        if (i >= available) {
            cell.text = {' ', ' ', '\0'};
            cell.role = DumpCell::Role::Blank;
            continue;
        }
        const std::uint8_t byte = data[offset + i];
        cell.text = {Hex[byte >> 4], Hex[byte & 0x0F], '\0'};
        cell.role = isMarkerByte(i) ? DumpCell::Role::Highlight : DumpCell::Role::Text;
    }
    return cells;
}
