#include "layout/frame_dump.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

std::string textOf(const DumpCell &cell)
{
    return cell.text.data();
}

} // namespace

TEST(FrameDump, CellsStandInAGridBelowTheButton)
{
    std::vector<std::uint8_t> data(1000, 0);
    const auto cells = frameDump(data.data() + 100, data.size() - 100);
    const struct {
        std::size_t i;
        int x, y;
    } cases[] = {{0, 0, 200}, {15, 330, 200}, {16, 0, 216}, {17, 22, 216}, {383, 330, 568}};
    for (const auto &c : cases) {
        EXPECT_EQ(cells[c.i].x, c.x) << c.i;
        EXPECT_EQ(cells[c.i].y, c.y) << c.i;
    }
}

TEST(FrameDump, MarkerBytesAreHighlighted)
{
    std::vector<std::uint8_t> data(1000, 0);
    const auto cells = frameDump(data.data(), data.size());
    const std::pair<std::size_t, DumpCell::Role> cases[] = {
        {0, DumpCell::Role::Text},       {4, DumpCell::Role::Text},
        {5, DumpCell::Role::Highlight},  {28, DumpCell::Role::Highlight},
        {29, DumpCell::Role::Text},      {383, DumpCell::Role::Text},
    };
    for (const auto &[i, role] : cases)
        EXPECT_EQ(cells[i].role, role) << i;
}

TEST(FrameDump, BytesAreTwoUpperCaseHexDigits)
{
    std::vector<std::uint8_t> data(500);
    std::iota(data.begin(), data.end(), 0); // byte i holds i mod 256
    const auto cells = frameDump(data.data() + 10, 384);
    EXPECT_EQ(textOf(cells[0]), "0A");
    EXPECT_EQ(textOf(cells[5]), "0F");
    EXPECT_EQ(textOf(cells[245]), "FF");
    EXPECT_EQ(textOf(cells[246]), "00");
    EXPECT_EQ(textOf(cells[161]), "AB");
}

TEST(FrameDump, CellsPastTheEndOfTheFileAreBlank)
{
    std::vector<std::uint8_t> data(110, 0xEE);
    const auto cells = frameDump(data.data() + 100, data.size() - 100);
    EXPECT_EQ(textOf(cells[9]), "EE");
    EXPECT_EQ(cells[9].role, DumpCell::Role::Highlight);
    for (std::size_t i : {10, 28, 29, 383}) {
        EXPECT_EQ(textOf(cells[i]), "  ") << i;
        EXPECT_EQ(cells[i].role, DumpCell::Role::Blank) << i;
    }
    // With no byte of the frame in the file, nothing is read at all.
    const auto none = frameDump(nullptr, 0);
    EXPECT_EQ(none[0].role, DumpCell::Role::Blank);
}

TEST(FrameDump, AsTextARowALineAndTheMarkerNamed)
{
    std::vector<std::uint8_t> data(40);
    std::iota(data.begin(), data.end(), 0xF0); // 0xF0, 0xF1, ... wrapping past 0xFF
    const DumpText dump = dumpText(data.data(), data.size(), 0x20C24);
    EXPECT_EQ(dump.text, "00020c24: F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF\n"
                         "00020c34: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                         "00020c44: 10 11 12 13 14 15 16 17\n"
                         "marker: bytes 5 to 28 of the frame\n");
    ASSERT_EQ(dump.byteAt.size(), 40u);
    EXPECT_EQ(dump.byteAt[0], 10u);
    EXPECT_EQ(dump.byteAt[1], 13u);
    EXPECT_EQ(dump.byteAt[16], 68u); // the first line is 58 characters with its line break
    // Nothing of the frame in the file: no text at all.
    EXPECT_EQ(dumpText(nullptr, 0, 0).text, "");
}

TEST(FrameDump, CanonicalLineKeepsItsColumnsAndSaysWhereEachByteStands)
{
    const std::uint8_t bytes[] = {0x41, 0x00, 0x7E, 0x7F, 0x20, 0xFF, 0x1F, 0x80, 0x61};
    const CanonicalLine line = canonicalLine(bytes, sizeof bytes, 0x7fffffff);
    // A short line keeps its bars where a full line has them.
    EXPECT_EQ(line.text, "7fffffff  41 00 7e 7f 20 ff 1f 80  61                       |A.~. ...a|");
    EXPECT_EQ(line.digitsAt, (std::vector<std::size_t>{10, 13, 16, 19, 22, 25, 28, 31, 35}));
    EXPECT_EQ(line.characterAt, (std::vector<std::size_t>{61, 62, 63, 64, 65, 66, 67, 68, 69}));
}
