#pragma once

#include "frame_scan.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class File;

// How a load splits its work. Tests and the fuzzer make them tiny so that
// every join between chunks and between ranges is crossed.
struct LoadTuning {
    // Bytes read in one call and tested for markers right after, while they
    // are still in the processor's cache.
    std::size_t chunkBytes = std::size_t(2) << 20;
    // Parts of the file read and scanned side by side, each on a thread of
    // its own; 0 takes one per core, and one for a small file.
    unsigned ranges = 0;
    // Frames one range's list holds before it leaves the rest of its range
    // to be tested after the read; 0 shares 32 MiB of lists among the ranges.
    std::size_t listCapacity = 0;
    // Whether the ranges run on threads of their own. Without, they are
    // read one after the other on the calling thread, split and joined all
    // the same: the fuzzer tries thousands of splits a second this way.
    bool threads = true;
};

// Reads size bytes of file into data and tests every chunk for frame markers
// right after it is read. The ranges come back in file order and cover
// every position of the file. A failed read throws the FileError of the
// first range, in file order, that failed.
std::vector<ScannedRange> readAndScan(const File &file, std::uint8_t *data, std::size_t size,
                                      const LoadTuning &tuning);
