#pragma once

#include "read_scan.h"

#include <array>
#include <string>

struct LoadedFile;
class AvfHeader;

enum class LoadOutcome {
    Accepted, // read, signed and its frame table sized
    Rejected, // read, but not an [AVF-95] file: the user is told "invalid file!"
};

// How a file that is not a regular file (a pipe, FIFO or device) is read.
enum class StreamReading {
    BySize,   // as much as it says it holds, without waiting: the window
    ToTheEnd, // in order, waiting for its bytes, to its end: a script's pipe
};

// Reads the file at path whole into state, checks its signature and sizes
// the frame table to the count the header announces. The frames are found
// while the file is read; the frame scan puts them into the table. A file
// error, a file of 2^31 bytes or more, or a table that cannot be made throws
// AppError. A rejected file leaves the frame table untouched.
LoadOutcome loadFile(LoadedFile &state, const std::string &path, const LoadTuning &tuning = {},
                     StreamReading streams = StreamReading::BySize);

// The header of the file at path, read alone: incomplete when the file is
// shorter or cannot be read. What a load will keep can be foreseen from it.
AvfHeader peekHeader(const std::string &path);

// At most how many bytes a load of a file of size bytes whose header
// announces frames keeps while it reads: the snapshot, the lists of frames
// found and the buffers the file is read through.
std::uint64_t loadMemoryBound(std::uint64_t size, std::uint32_t frames);

// The same for standard input, read to its end; its name is "-".
inline constexpr const char *StandardInputName = "-";
LoadOutcome loadStandardInput(LoadedFile &state, const LoadTuning &tuning = {});

// The window holds a dropped path in 255 bytes: a longer one is refused
// before anything is loaded. Other front ends take any path Linux takes.
inline constexpr std::size_t WindowPathBytes = 255;
void checkWindowPath(const std::string &path);

// "width: 640", "height: 480", "frames: 3": the header's fields under these labels.
inline constexpr std::array<const char *, 3> HeaderLabels = {"width", "height", "frames"};
std::array<std::string, 3> headerLines(const AvfHeader &header);
