// dump: a frame's first bytes in hex, 16 a line, with the file offset in front
// and the marker bytes coloured on a terminal.
#include "commands.h"
#include "diagnostics.h"
#include "inspect.h"
#include "standard_output.h"
#include "analysis/counted.h"
#include "layout/frame_dump.h"
#include "platform/standard_streams.h"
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
        if (frame >= state.framesFound) {
            reportFailure(file, "no frame " + std::to_string(frame) + ": " + counted(state.framesFound, "frame", "frames")
                                    + " found");
            return 1;
        }
        const bool colored = useColor(color);
        const FrameHead head = frameHead(state, frame, bytes);
        std::string lines;
        for (const DumpLine &line : dumpLines(head.bytes.data(), head.bytes.size(), head.offset))
            lines += lineText(line, colored);
        printOut(lines);
        return 0;
    } catch (...) {
        return reportFailedFile(file);
    }
}
