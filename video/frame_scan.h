#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LoadedFile;

// The positions a frame marker is tested at run from 0 to size - 64: the
// last 63 positions of a file are never tested, even where a marker would fit.
inline constexpr std::size_t UntestedTail = 63;

// Tests the positions p in [from, to) of data (size bytes), clipped to the
// tested positions, in file order, and writes each frame's start (the
// marker's position less 5) into table, at most capacity of them. Returns
// how many it wrote. Bytes of data past to are read for markers that start
// before it.
std::size_t scanFrames(const std::uint8_t *data, std::size_t size, std::size_t from,
                       std::size_t to, std::uint32_t *table, std::size_t capacity);

// The whole file: entry k of the table is always the k-th frame of the file,
// and a file with more markers than the table holds keeps the first ones.
inline std::size_t scanFrames(const std::uint8_t *data, std::size_t size,
                              std::uint32_t *table, std::size_t capacity)
{
    return scanFrames(data, size, 0, size, table, capacity);
}

// What was found in one range of positions while the file was read: the
// positions [begin, testedTo) were tested and their frames are in frames;
// [testedTo, end) are still to test. A range stops testing when its list is
// full, so a file dense with markers costs no more than the list's capacity.
struct ScannedRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t testedTo = 0;
    std::vector<std::uint32_t> frames;
};

// Fills the loaded file's frame table with the frames of its ranges in file
// order, testing what the ranges left untested, and records how many were
// found. With no ranges recorded it scans the whole file.
void scanLoadedFile(LoadedFile &state);

// "frame 3 @ 205000": the list entry of frame k.
std::string frameEntryText(std::size_t k, std::uint32_t offset);
