#include "run_inputs.h"

#include "decimal_argument.h"
#include "diagnostics.h"
#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/folder_walk.h"
#include "platform/path_text.h"
#include "video/load.h"

#include <set>

namespace {

// The list's bytes, from a file or standard input, to its end.
std::string listBytes(const std::string &path)
{
    try {
        const File list = path == StandardInputName ? File::standardInput() : File::openRead(path.c_str(), true);
        std::string bytes;
        char buffer[65536];
        for (std::size_t got; (got = list.readSome(buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        return bytes;
    } catch (const FileError &error) {
        throw UsageError("--files-from: " + path + ": " + error.systemText());
    }
}

} // namespace

std::string foldedName(const std::string &path)
{
    if (path == StandardInputName || path.empty())
        return path;
    std::string folded = path.front() == '/' ? "/" : "";
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string_view part = std::string_view(path).substr(at, slash - at);
        if (!part.empty() && part != ".")
            folded.append(part).push_back('/');
        at = slash + 1;
    }
    if (folded.size() > 1)
        folded.pop_back();
    if (folded.empty())
        return ".";
    // The file named "-" is never standard input.
    return folded == StandardInputName ? "./-" : folded;
}

std::vector<std::string> RunInputs::paths() const
{
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const RunInput &file : files)
        paths.push_back(file.path);
    return paths;
}

std::vector<std::string> namesInList(std::string_view list, bool nullEnded)
{
    std::vector<std::string> names;
    const char end = nullEnded ? '\0' : '\n';
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t next = std::min(list.find(end, at), list.size());
        const std::string_view name = list.substr(at, next - at);
        if (name == StandardInputName)
            names.push_back("./-");
        else if (!name.empty())
            names.emplace_back(name);
        at = next + 1;
    }
    return names;
}

bool hasVideoExtension(const std::string &path)
{
    return path.size() >= 4 && asciiLowerCase(std::string_view(path).substr(path.size() - 4)) == ".avf";
}

RunInputs gatherInputs(const InputSources &sources)
{
    std::vector<std::string> named = sources.files;
    if (!sources.listPath.empty()) {
        const std::vector<std::string> listed = namesInList(listBytes(sources.listPath), sources.nullEnded);
        named.insert(named.end(), listed.begin(), listed.end());
    }
    RunInputs inputs;
    std::set<std::string> seen;
    const auto take = [&](RunInput input) {
        if (seen.insert(foldedName(input.path)).second)
            inputs.files.push_back(std::move(input));
    };
    for (const std::string &path : named) {
        const std::optional<FileStamp> stamp = path == StandardInputName ? std::nullopt : stampOf(path.c_str());
        if (!sources.recursive || !stamp || stamp->kind != FileKind::Folder) {
            take({path, nameOf(path)});
            continue;
        }
        const std::size_t rootLength = path.back() == '/' ? path.size() : path.size() + 1;
        walkFolder(
            path,
            [&](const std::string &found) {
                if (hasVideoExtension(found))
                    take({found, found.substr(rootLength)});
            },
            [&](const std::string &folder, const std::string &error) {
                reportFailure(folder, error + ".");
                ++inputs.unreadableFolders;
            });
    }
    return inputs;
}
