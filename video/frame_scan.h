#pragma once

#include "snapshot.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LoadedFile;

// The positions a frame marker is tested at run from 0 to size - 64: the
// last 63 positions of a file are never tested, even where a marker would fit.
inline constexpr std::size_t UntestedTail = 63;

// Tests count positions from file offset at on, in file order, where bytes
// holds the file's bytes from at on, 23 more than count. Writes each frame's
// start (the marker's position less 5) into table, at most capacity of them,
// and returns how many it wrote.
std::size_t scanPositions(const std::uint8_t *bytes, std::uint64_t at, std::size_t count,
                          std::uint32_t *table, std::size_t capacity);

// How many markers stand among count positions from file offset at on, as
// scanPositions would find them with no end to its table; and where.
std::uint64_t countMarkers(const std::uint8_t *bytes, std::uint64_t at, std::size_t count);
std::vector<std::uint64_t> markersAt(const std::uint8_t *bytes, std::uint64_t at, std::size_t count);

// Every frame marker of a file, counted while it is read: what the frame
// table, which holds only as many frames as the header announces, does not
// show.
struct MarkerCensus {
    // Markers at the positions the frame scan tests: 5 to size - 64.
    std::uint64_t tested = 0;
    // Markers in the last 63 positions, which the scan never reaches.
    std::vector<std::uint64_t> inTail;
};

// Tests the positions p in [from, to) of data (size bytes, the whole file),
// clipped to the tested positions.
std::size_t scanFrames(const std::uint8_t *data, std::size_t size, std::size_t from,
                       std::size_t to, std::uint32_t *table, std::size_t capacity);

// The whole file: entry k of the table is always the k-th frame of the file,
// and a file with more markers than the table holds keeps the first ones.
inline std::size_t scanFrames(const std::uint8_t *data, std::size_t size,
                              std::uint32_t *table, std::size_t capacity)
{
    return scanFrames(data, size, 0, size, table, capacity);
}

// What one range of positions gave while the file was read: the positions
// [begin, testedTo) were tested and their frames are in frames; [testedTo,
// end) are still to test, from the bytes kept. kept holds the bytes the
// outputs may read for those frames, and the fixed runs that start in the
// range. A range stops listing when its list is full or holds as many
// frames as the header announces; no later frame of it could be listed then.
struct ScannedRange {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    std::uint64_t testedTo = 0;
    std::vector<std::uint32_t> frames;
    // Markers the range found and could not list, and in the file's last
    // 63 positions (the last range alone).
    std::uint64_t unlisted = 0;
    std::vector<std::uint64_t> inTail;
    std::vector<Run> fixed;
    KeptBytes kept;
};

// Joins the ranges: fills the frame table with their frames in file order,
// tests what they left untested, records how many were found, and keeps of
// each range only the bytes the listed frames and the fixed runs need: they
// become the snapshot.
void scanLoadedFile(LoadedFile &state);

// "frame 3 @ 205000": the list entry of frame k.
std::string frameEntryText(std::size_t k, std::uint32_t offset);
