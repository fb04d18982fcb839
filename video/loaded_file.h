#pragma once

#include "avf_layout.h"
#include "frame_scan.h"
#include "paged_arrays.h"
#include "platform/file.h"

#include <cstdint>
#include <string>

// The file most recently dropped, kept from one event to the next. Loading
// writes it; the outputs only read it. Nothing is cleared between loads:
// each load overwrites what it writes and leaves the rest.
struct LoadedFile {
    // The path as bytes, set before the file is read.
    std::string fileName;
    ByteArray fileData;
    AvfHeader header;
    OffsetTable frameOffsets;
    // How many leading entries of frameOffsets the last scan filled. Entries
    // past them may still hold an earlier file's offsets and are never read.
    std::uint32_t framesFound = 0;
    // The frames found while the file was read, joined into frameOffsets
    // by the frame scan.
    std::vector<ScannedRange> scannedRanges;
    // The file as it stood when opened and when the read was done; they
    // differ when it was changed meanwhile.
    FileStamp openedStamp;
    FileStamp readStamp;
};
