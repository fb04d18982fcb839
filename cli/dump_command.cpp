// dump: a frame's first bytes in hex, 16 a line, with the file offset in front
// and the marker bytes coloured on a terminal.
#include "commands.h"
#include "diagnostics.h"
#include "inspect.h"
#include "output/frame_dump.h"
#include "video/loaded_file.h"

#include <cstdio>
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
    return ::isatty(STDOUT_FILENO) == 1 && !(noColor && *noColor);
}

} // namespace

int runDump(const std::string &file, std::size_t frame, std::size_t bytes, ColorChoice color)
{
    LoadedFile state;
    const std::string error = loadForCommandLine(state, file);
    if (!error.empty()) {
        reportFailure(file, error);
        return 1;
    }
    if (frame >= state.framesFound) {
        reportFailure(file, "no frame " + std::to_string(frame) + ": " + std::to_string(state.framesFound)
                                + " frames found");
        return 1;
    }
    const bool colored = useColor(color);
    const std::size_t start = state.frameOffsets[frame];
    const std::size_t size = state.fileData.size();
    const std::size_t end = start + std::min(bytes, size - start);
    const std::uint8_t *data = state.fileData.data();
    std::string line;
    for (std::size_t at = start; at < end; at += DumpColumns) {
        char text[32];
        std::snprintf(text, sizeof text, "%08zx ", at);
        line = text;
        bool inMarker = false;
        for (std::size_t i = at; i < std::min(at + DumpColumns, end); ++i) {
            const bool marker = isMarkerByte(i - start);
            line += ' ';
            if (colored && marker != inMarker) {
                line += marker ? MarkerColor : PlainColor;
                inMarker = marker;
            }
            std::snprintf(text, sizeof text, "%02X", data[i]);
            line += text;
        }
        if (inMarker)
            line += PlainColor;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
