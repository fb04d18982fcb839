#include "file_batch.h"

#include "diagnostics.h"
#include "inspect.h"
#include "json_path.h"
#include "video/loaded_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>

int forEachFile(const std::vector<std::string> &files, bool json, const ShowFile &show)
{
    LoadedFile state; // one buffer for the whole batch
    ProgressLine progress(files.size(), true);
    nlohmann::ordered_json documents = nlohmann::ordered_json::array();
    int status = 0;
    for (const std::string &path : files) {
        const std::string error = loadForCommandLine(state, path);
        progress.advance(path);
        nlohmann::ordered_json entry;
        putPath(entry, path);
        if (error.empty()) {
            show(state, path, entry);
        } else {
            reportFailure(path, error);
            status = 1;
            entry["error"] = error;
        }
        if (json)
            documents.push_back(std::move(entry));
    }
    progress.finish();
    if (json)
        std::fputs(jsonText(documents).c_str(), stdout);
    return status;
}
