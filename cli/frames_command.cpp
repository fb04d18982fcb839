// frames: the frame list of each file, as the window lists it, or as JSON or CSV.
#include "commands.h"
#include "file_batch.h"
#include "video/frame_scan.h"
#include "video/loaded_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void printText(const LoadedFile &state, const std::string &path, bool named, bool last)
{
    if (named)
        std::printf("%s:\n", path.c_str());
    for (std::uint32_t k = 0; k < state.framesFound; ++k)
        std::printf("%s\n", frameEntryText(k, state.frameOffsets[k]).c_str());
    if (named && !last)
        std::printf("\n");
}

void printCsv(const LoadedFile &state, const std::string &path)
{
    const std::string field = csvField(path);
    for (std::uint32_t k = 0; k < state.framesFound; ++k)
        std::printf("%s,%u,%u\n", field.c_str(), k, state.frameOffsets[k]);
}

} // namespace

int runFrames(const std::vector<std::string> &files, TableFormat format)
{
    if (format == TableFormat::Csv)
        std::printf("path,frame,offset\n");
    return forEachFile(files, format == TableFormat::Json,
                       [&](const LoadedFile &state, const std::string &path, nlohmann::ordered_json &entry) {
        if (format == TableFormat::Json) {
            entry["frames_announced"] = state.header.frames();
            entry["offsets"] = std::vector<std::uint32_t>(state.frameOffsets.data(),
                                                          state.frameOffsets.data() + state.framesFound);
        } else if (format == TableFormat::Csv) {
            printCsv(state, path);
        } else {
            printText(state, path, files.size() > 1, &path == &files.back());
        }
    });
}
