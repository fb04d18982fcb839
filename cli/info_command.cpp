// info: the header lines, the frames found and the size of each file.
#include "commands.h"
#include "file_batch.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>

int runInfo(const std::vector<std::string> &files, TableFormat format)
{
    const bool json = format == TableFormat::Json;
    return forEachFile(files, json, [&](const LoadedFile &state, const std::string &path, nlohmann::ordered_json &entry) {
        if (json) {
            entry["size"] = state.fileData.size();
            entry["width"] = state.header.width();
            entry["height"] = state.header.height();
            entry["frames_announced"] = state.header.frames();
            entry["frames_found"] = state.framesFound;
            return;
        }
        const bool named = files.size() > 1;
        if (named)
            std::printf("%s:\n", path.c_str());
        for (const std::string &line : headerLines(state.header))
            std::printf("%s\n", line.c_str());
        std::printf("frames found: %u\nsize: %zu\n", state.framesFound, state.fileData.size());
        if (named && &path != &files.back())
            std::printf("\n");
    });
}
