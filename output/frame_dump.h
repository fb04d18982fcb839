#pragma once

#include "video/avf_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The hex dump of a frame's first bytes: a grid of 16 columns and 24 rows,
// one cell a byte, below the "Extract Audio" button.
inline constexpr std::size_t DumpBytes = 384;
inline constexpr int DumpColumns = 16;
inline constexpr int DumpLeft = 0;
inline constexpr int DumpTop = 200;
inline constexpr int DumpColumnWidth = 22;
inline constexpr int DumpRowHeight = 16;

// Whether byte i of a frame belongs to its marker, drawn in the highlight colour.
inline bool isMarkerByte(std::size_t i)
{
    return i >= FrameMarkerOffset && i < FrameMarkerOffset + FrameMarker.size();
}

struct DumpCell {
    enum class Role {
        Text,      // a byte, in the window's text colour
        Highlight, // a byte of the frame marker, in the highlight colour
        Blank,     // past the end of the file: background only
    };
    int x = 0; // top left corner of the cell's text, in window pixels
    int y = 0;
    std::array<char, 3> text{}; // two upper-case hex digits, or two spaces
    Role role = Role::Blank;
};

// The cells for the frame that starts at offset in data (size bytes). Cells
// whose byte lies past the end of data are blank: nothing past it is read.
std::array<DumpCell, DumpBytes> frameDump(const std::uint8_t *data, std::size_t size,
                                          std::size_t offset);
