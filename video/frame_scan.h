#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct LoadedFile;

// Finds the frames of data by their marker, tested at every position from 0
// to size - 64 in file order, and writes each frame's start (the marker's
// position less 5) into table, at most capacity of them. Returns how many it
// wrote. A file with more markers than the table holds keeps the first ones:
// entry k of the table is always the k-th frame of the file.
std::size_t scanFrames(const std::uint8_t *data, std::size_t size,
                       std::uint32_t *table, std::size_t capacity);

// Scans the loaded file into its frame table and records how many were found.
void scanLoadedFile(LoadedFile &state);

// "frame 3 @ 205000": the list entry of frame k.
std::string frameEntryText(std::size_t k, std::uint32_t offset);
