#include "run_inputs.h"

#include "relative_path.h"
#include "cli/console/decimal_argument.h"
#include "cli/console/diagnostics.h"
#include "cli/console/failure_text.h"
#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/folder_walk.h"
#include "platform/path_text.h"
#include "video/load.h"
#include "writers/output_writer.h"

#include <algorithm>
#include <map>
#include <set>

#include <fnmatch.h>
#include <unistd.h>

namespace {

constexpr const char *BrokenLinkCode = "broken-link";

// What a walk could not read, as a problem: the system's words for it, as a
// load of that path gives them, under a code of its own.
Problem walkProblem(WalkFind what, const FileError &error)
{
    const char *code = what == WalkFind::BrokenLink    ? BrokenLinkCode
                     : what == WalkFind::PathTooLong   ? "path-too-long"
                                                       : "unreadable-folder";
    return {code, ProblemWords::AsGiven, {commandLineText(error)}, {}};
}

// Each name a manifest lists is the input of that place, when the run has
// it already (named, or found by a walk), or an input of its own after them.
// A broken link found where the manifest lists a file is that file, missing:
// told once, as the manifest's, and as without the walk.
void takeManifestNames(RunInputs &inputs, const std::vector<InputSources::ListedFile> &names)
{
    if (names.empty())
        return;
    const std::string working = resolvedPath(".").value_or(".");
    // Every input at a place takes the line that lists it, whichever its
    // spelling.
    std::multimap<std::string, std::size_t> inputAt;
    for (std::size_t i = 0; i < inputs.files.size(); ++i) {
        const RunInput &input = inputs.files[i];
        const bool file = !input.finding || input.finding->code == BrokenLinkCode;
        if (file && input.path != StandardInputName)
            inputAt.emplace(resolvedPlaceOf(input.path, working), i);
    }
    std::map<std::string, std::size_t> listedOn; // a place, and the line that lists it
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string &path = names[k].path;
        const std::string place = resolvedPlaceOf(path, working);
        if (const auto [before, first] = listedOn.emplace(place, names[k].line); !first)
            throw UsageError("--manifest: " + path + " is listed twice, on lines " + std::to_string(before->second)
                             + " and " + std::to_string(names[k].line));
        const auto [first, last] = inputAt.equal_range(place);
        for (auto found = first; found != last; ++found) {
            inputs.files[found->second].manifestEntry = k;
            inputs.files[found->second].finding.reset();
        }
        if (first == last)
            inputs.files.push_back({path, nameOf(path), {}, k, true, stampOf(path.c_str()), true});
    }
}

} // namespace

void readList(const std::string &path, std::string_view option, const std::function<void(const FileStamp &)> &opened,
              const std::function<void(std::string_view bytes)> &take)
{
    try {
        const File list = path == StandardInputName ? File::standardInput() : File::openRead(path.c_str(), true);
        opened(list.stamp());
        char buffer[65536];
        for (std::size_t got; (got = list.readSome(buffer, sizeof buffer)) > 0;)
            take(std::string_view(buffer, got));
    } catch (const FileError &error) {
        throw UsageError(std::string(option) + ": " + path + ": " + error.systemText());
    }
}

std::string listBytes(const std::string &path, std::string_view option)
{
    std::string bytes;
    readList(path, option, [](const FileStamp &) {}, [&](std::string_view chunk) { bytes.append(chunk); });
    return bytes;
}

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
    return listedName(folded);
}

bool reportFinding(const RunInput &input)
{
    if (input.finding)
        reportFailure(input.path, input.finding->text());
    return input.finding.has_value();
}

std::string listedName(std::string_view name)
{
    return name == StandardInputName ? "./-" : std::string(name);
}

std::vector<std::string> namesInList(std::string_view list, bool nullEnded)
{
    std::vector<std::string> names;
    const char end = nullEnded ? '\0' : '\n';
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t next = std::min(list.find(end, at), list.size());
        const std::string_view name = list.substr(at, next - at);
        if (!name.empty())
            names.push_back(listedName(name));
        at = next + 1;
    }
    return names;
}

bool excludedBy(const std::string &pattern, const std::string &below, bool folder)
{
    std::string_view rule = pattern;
    if (!rule.empty() && rule.back() == '/') {
        if (!folder)
            return false;
        rule.remove_suffix(1);
    }
    if (rule.find('/') == std::string_view::npos)
        return ::fnmatch(std::string(rule).c_str(), nameOf(below).c_str(), 0) == 0;
    if (rule.front() == '/')
        rule.remove_prefix(1);
    return ::fnmatch(std::string(rule).c_str(), below.c_str(), FNM_PATHNAME) == 0;
}

bool hasVideoExtension(const std::string &path)
{
    return path.size() >= 4 && asciiLowerCase(std::string_view(path).substr(path.size() - 4)) == ".avf";
}

OutputWriter runOutputWriter(const RunInputs &inputs)
{
    OutputWriter writer;
    const auto keep = [&](const std::string &path) {
        if (path != StandardInputName)
            writer.protect(path);
        else if (const std::optional<FileStamp> read = stampOfDescriptor(STDIN_FILENO); read && read->regular())
            writer.protect(*read); // a terminal or a pipe is written into, never replaced
    };
    // What stands at each input's path as the writer is made, and the place
    // itself, whatever stands there by the time an output is written.
    for (const RunInput &file : inputs.files) {
        keep(file.path);
        // And the file the run took, wherever it has gone since.
        if (file.seen)
            writer.protect(*file.seen);
    }
    for (const std::string &list : inputs.namesReadFrom)
        keep(list);
    return writer;
}

RunInputs gatherInputs(const InputSources &sources)
{
    std::vector<std::string> named = sources.files;
    if (!sources.listPath.empty()) {
        const std::vector<std::string> listed = namesInList(listBytes(sources.listPath, "--files-from"), sources.nullEnded);
        named.insert(named.end(), listed.begin(), listed.end());
    }
    RunInputs inputs;
    std::set<std::string> taken;
    const auto take = [&](RunInput input) {
        if (taken.insert(foldedName(input.path)).second)
            inputs.files.push_back(std::move(input));
    };
    for (const std::string &path : named) {
        if (taken.count(foldedName(path)))
            continue; // named again: looked at once
        const std::optional<FileStamp> seenAt = path == StandardInputName ? std::nullopt : stampOf(path.c_str());
        if (!sources.recursive || !seenAt || seenAt->kind != FileKind::Folder) {
            take({path, nameOf(path), {}, {}, false, seenAt, seenAt && seenAt->regular()});
            continue;
        }
        const std::size_t rootLength = path.back() == '/' ? path.size() : path.size() + 1;
        WalkRules rules;
        rules.maxDepth = sources.maxDepth;
        if (!sources.excludes.empty())
            rules.skip = [&](const std::string &below, bool folder) {
                return std::any_of(sources.excludes.begin(), sources.excludes.end(),
                                   [&](const std::string &pattern) { return excludedBy(pattern, below, folder); });
            };
        walkFolder(
            path,
            [&](const std::string &found, WalkFind what, int error) {
                if (what != WalkFind::UnreadableFolder && !hasVideoExtension(found))
                    return;
                RunInput input{found, found.size() > rootLength ? found.substr(rootLength) : nameOf(found), {}, {}, false};
                if (what != WalkFind::File)
                    input.finding = walkProblem(what, FileError::fromSystem(error, found.c_str()));
                else
                    input.seen = stampOf(found.c_str());
                input.onlyAFile = true;
                take(std::move(input));
            },
            rules);
    }
    takeManifestNames(inputs, sources.manifestNames);
    for (const std::string &list : {sources.listPath, sources.manifestPath})
        if (!list.empty())
            inputs.namesReadFrom.push_back(list);
    return inputs;
}
