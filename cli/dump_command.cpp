// dump: a frame's first bytes in hex, 16 a line, with the file offset in front
// and the marker bytes coloured on a terminal.
#include "commands.h"
#include "diagnostics.h"
#include "inspect.h"
#include "standard_output.h"
#include "analysis/counted.h"
#include "layout/frame_dump.h"
#include "platform/standard_streams.h"
#include "platform/app_error.h"
#include "platform/file.h"
#include "video/avf_layout.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

constexpr const char *MarkerColor = "\033[1;34m"; // the window's highlight is blue
constexpr const char *PlainColor = "\033[0m";

bool useColor(ColorChoice choice)
{
    if (choice != ColorChoice::Auto)
        return choice == ColorChoice::Always;
    const char *noColor = std::getenv("NO_COLOR");
    return isTerminal(STDOUT_FILENO) && !(noColor && *noColor);
}

// "00020c24  01 00 00 00 A5 00 ...", the marker's bytes in colour if asked.
std::string lineText(const DumpLine &line, bool colored)
{
    std::string text = dumpOffsetText(line.fileOffset) + " ";
    for (std::size_t i = 0; i < line.bytes.size(); ++i) {
        text += ' ';
        if (colored && i == line.markerBegin && line.markerBegin < line.markerEnd)
            text += MarkerColor;
        text += line.bytes[i].data();
        if (colored && i + 1 == line.markerEnd)
            text += PlainColor;
    }
    return text + "\n";
}

// A frame past those listed (the header announced fewer than the file
// holds): found by reading the file again from the last listed frame on,
// marker by marker, as the load counted them. Refused when the file is not
// the one loaded any more, or is no regular file to read again.
FrameHead unlistedFrameHead(const LoadedFile &state, std::size_t frame, std::size_t bytes)
{
    if (!state.readStamp.regular() || state.fileName == StandardInputName)
        throw AppError("frame " + std::to_string(frame) + " is past the frames listed: only a file named can be read "
                       "again for it, not standard input or a pipe");
    const File file = File::openRead(state.fileName.c_str());
    if (!file.stamp().regular() || file.stamp() != state.readStamp)
        throw AppError(changedWhileReadResult().text);
    const std::uint64_t size = state.fileSize;
    const std::uint64_t testedEnd = size > UntestedTail ? size - UntestedTail : 0;
    std::uint64_t at = state.framesFound > 0 ? std::uint64_t{state.frameOffsets[state.framesFound - 1]} + FrameMarkerOffset + 1 : 0;
    std::size_t wanted = frame - state.framesFound; // markers to pass before the frame's own
    std::vector<std::uint8_t> chunk;
    while (at < testedEnd) {
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(testedEnd - at, 1 << 20));
        chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count + FrameMarker.size() - 1, size - at)));
        file.readAt(chunk.data(), chunk.size(), at);
        for (const std::uint64_t marker : markersAt(chunk.data(), at, count)) {
            if (wanted-- == 0) {
                FrameHead head;
                head.offset = marker - FrameMarkerOffset;
                head.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(bytes, size - head.offset)));
                file.readAt(head.bytes.data(), head.bytes.size(), head.offset);
                return head;
            }
        }
        at += count;
    }
    throw AppError(changedWhileReadResult().text);
}

} // namespace

int runDump(const std::string &file, std::size_t frame, std::size_t bytes, ColorChoice color)
{
    try {
        LoadedFile state;
        LoadTuning tuning;
        if (bytes > DumpBytes) {
            // More than the snapshot keeps of every frame: kept for this one.
            tuning.longFrame = frame;
            tuning.longFrameBytes = bytes;
        }
        if (!loadTheOneFile(state, file, tuning))
            return 1;
        if (frame >= state.markers.tested) {
            reportFailure(file, "no frame " + std::to_string(frame) + ": " + counted(state.markers.tested, "frame", "frames")
                                    + " found");
            return 1;
        }
        const bool colored = useColor(color);
        const bool listed = frame < state.framesFound;
        const FrameHead head = listed ? frameHead(state, frame, bytes) : unlistedFrameHead(state, frame, bytes);
        std::string lines;
        // A frame the list does not show says so first.
        if (!listed)
            lines = frameEntryText(frame, static_cast<std::uint32_t>(head.offset)) + ": past the "
                  + counted(state.header.frames(), "frame", "frames") + " announced, not listed\n";
        for (const DumpLine &line : dumpLines(head.bytes.data(), head.bytes.size(), head.offset))
            lines += lineText(line, colored);
        printOut(lines);
        return 0;
    } catch (...) {
        return reportFailedFile(file);
    }
}
