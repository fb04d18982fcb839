#pragma once

#include "avf_format.h"
#include "frame_scan.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ByteSink;
class File;
class LoadWatch;

// How a load splits its work. Tests and the fuzzer make them tiny so that
// every join between chunks and between ranges is crossed.
struct LoadTuning {
    // Bytes read in one call and tested for markers right after, while they
    // are still in the processor's cache.
    std::size_t chunkBytes = std::size_t(256) << 10;
    // Parts of the file read and scanned side by side, each on a thread of
    // its own; 0 takes one per core, and one for a small file.
    unsigned ranges = 0;
    // Frames one range's list holds before it keeps every byte of the rest
    // of its range and leaves it to be tested after the read; 0 shares
    // 32 MiB of lists among the ranges.
    std::size_t listCapacity = 0;
    // Whether the ranges run on threads of their own. Without, they are
    // read one after the other on the calling thread, split and joined all
    // the same: the fuzzer tries thousands of splits a second this way.
    bool threads = true;
    // A frame whose dump will show more than its first 384 bytes, and how
    // many: those are kept too. The file is then read as one range, where
    // each frame is known by its number as soon as it is found.
    std::size_t longFrame = SIZE_MAX;
    std::size_t longFrameBytes = 0;
    // Told of each chunk read, and asked whether to go on; none by default.
    LoadWatch *watch = nullptr;
    // Given every byte of the file once, in order, right after it is read;
    // none by default. The file is then read as one range, from its first
    // byte to its last: a batch of files keeps the cores busy with files
    // side by side instead.
    ByteSink *sink = nullptr;
    // The cores that ranges taken by size may use: 0 for all of them. A
    // batch shares the cores among the files it loads side by side.
    unsigned cores = 0;
    // Whether only a regular file is read at the path (one a run found or
    // saw as one): it is opened without waiting, and anything else in its
    // place by then (a FIFO, a folder) is a file that changed, neither
    // waited for nor read in its stead.
    bool onlyARegularFile = false;
};

// Reads the regular file file of size bytes, whose header announces
// announced frames (0 for a file that is not signed), and tests every chunk
// for frame markers right after it is read. Of each chunk only the bytes the
// outputs may read are kept. The ranges come back in file order and cover
// every position of the file. A failed read throws the FileError of the
// first range, in file order, that failed. Each range keeps its bytes in a
// store taken from spares (when given), emptied, while there are any.
std::vector<ScannedRange> readAndScan(const File &file, std::uint64_t size, std::uint32_t announced,
                                      const LoadTuning &tuning, std::vector<KeptBytes> *spares = nullptr);

// Reads a pipe, FIFO or device in order to its end, as one range, the same
// way. Its size and its header come back too; more than 2 GiB - 1 bytes
// throw RangeError.
struct StreamRead {
    std::uint64_t size = 0;
    AvfHeader header;
    ScannedRange range;
};
StreamRead readStreamAndScan(const File &file, const LoadTuning &tuning, std::vector<KeptBytes> *spares = nullptr);
