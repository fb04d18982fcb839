#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

struct LoadedFile;

// info and frames: each file loaded in turn, each failure told on standard
// error and the batch going on. show is called for every file that loaded,
// with its JSON object (its path already in it) to fill when the output is
// JSON. With json the array of every file's object, failures with their
// error, is printed at the end. Returns the exit status.
using ShowFile = std::function<void(const LoadedFile &state, const std::string &path, nlohmann::ordered_json &entry)>;
int forEachFile(const std::vector<std::string> &files, bool json, const ShowFile &show);
