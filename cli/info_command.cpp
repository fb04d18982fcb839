// info: the header lines, the frames found and the size of each file.
#include "commands.h"
#include "diagnostics.h"
#include "inspect.h"
#include "json_path.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>

int runInfo(const std::vector<std::string> &files, TableFormat format)
{
    LoadedFile state;
    ProgressLine progress(files.size(), true);
    nlohmann::ordered_json documents = nlohmann::ordered_json::array();
    int status = 0;
    for (const std::string &path : files) {
        const std::string error = loadForCommandLine(state, path);
        progress.advance(path);
        nlohmann::ordered_json entry;
        putPath(entry, path);
        if (!error.empty()) {
            reportFailure(path, error);
            status = 1;
            entry["error"] = error;
        } else if (format == TableFormat::Json) {
            entry["size"] = state.fileData.size();
            entry["width"] = state.header.width();
            entry["height"] = state.header.height();
            entry["frames_announced"] = state.header.frames();
            entry["frames_found"] = state.framesFound;
        } else {
            if (files.size() > 1)
                std::printf("%s:\n", path.c_str());
            for (const std::string &line : headerLines(state.header))
                std::printf("%s\n", line.c_str());
            std::printf("frames found: %u\nsize: %zu\n", state.framesFound, state.fileData.size());
            if (files.size() > 1 && &path != &files.back())
                std::printf("\n");
        }
        documents.push_back(std::move(entry));
    }
    if (format == TableFormat::Json)
        std::fputs(jsonText(documents).c_str(), stdout);
    return status;
}
