#pragma once

#include <QLabel>

#include <cstddef>
#include <cstdint>
#include <vector>

// Under the dump's rows, while the dump has the focus: the byte under its
// cursor, "byte 134725 (0x20E45), frame 1 + 5: 0xA5 = 165, signed -91";
// its tool tip, and what a screen reader reads, add the 16- and 32-bit
// little-endian values that start there.
class ByteReadout : public QLabel {
    Q_OBJECT
public:
    explicit ByteReadout(QWidget *parent = nullptr);

    // Byte i of frame, which starts at frameOffset and of which shown are
    // the bytes the dump shows; i is one of them.
    void showByte(std::size_t frame, std::uint64_t frameOffset, const std::vector<std::uint8_t> &shown, std::size_t i);
};
