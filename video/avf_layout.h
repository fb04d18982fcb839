#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The layout of an [AVF-95] video file, as far as this tool reads it.
// Multi-byte numbers are little-endian.

inline constexpr std::array<char, 8> AvfSignature = {'[', 'A', 'V', 'F', '-', '9', '5', ']'};
inline constexpr std::size_t AvfHeaderBytes = 16;

// Every frame carries this marker FrameMarkerOffset bytes after its start.
inline constexpr std::array<std::uint8_t, 24> FrameMarker = {
    0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x3F,
    0x3F, 0x3F, 0x00, 0x00, 0x3F, 0x3F, 0x3F, 0x00, 0x3F, 0x3F, 0x3F, 0x3F,
};
inline constexpr std::size_t FrameMarkerOffset = 5;

// Unsigned 8-bit mono sound at 22050 samples per second: a six-second
// lead-in, and one fifteenth of a second at the end of every frame.
inline constexpr std::size_t LeadAudioOffset = 281;
inline constexpr std::size_t LeadAudioBytes = 132300;
inline constexpr std::size_t FrameAudioBytes = 1470;

// A view onto the 16-byte file header at the start of a loaded file; never a
// copy. A view of fewer than 16 bytes is incomplete and reads as zeros.
class AvfHeader {
public:
    AvfHeader() = default;
    AvfHeader(const std::uint8_t *start, std::size_t available)
        : start_(start), available_(available) {}

    bool complete() const { return start_ && available_ >= AvfHeaderBytes; }
    const std::uint8_t *magic() const { return start_; }
    std::uint16_t width() const { return static_cast<std::uint16_t>(read(8, 2)); }
    std::uint16_t height() const { return static_cast<std::uint16_t>(read(10, 2)); }
    std::uint32_t frames() const { return read(12, 4); }

private:
    std::uint32_t read(std::size_t at, std::size_t bytes) const
    {
        if (!complete())
            return 0;
        std::uint32_t value = 0;
        for (std::size_t i = bytes; i-- > 0;)
            value = (value << 8) | start_[at + i];
        return value;
    }

    const std::uint8_t *start_ = nullptr;
    std::size_t available_ = 0;
};
