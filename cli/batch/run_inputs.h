#pragma once

#include "analysis/file_check.h"
#include "platform/file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a run's files come from: the FILEs given, a list of names
// (--files-from), and with --recursive the files of the folders among them.
struct InputSources {
    std::vector<std::string> files;
    std::string listPath;     // empty: no list; "-": standard input
    bool nullEnded = false;   // names ended by NUL bytes (-0) rather than lines
    bool recursive = false;
    // With recursive: what the walks leave out, by rsync's rule (see
    // excludedBy), and how deep they go (1: a folder's own files).
    std::vector<std::string> excludes;
    std::size_t maxDepth = SIZE_MAX;
    // The files a manifest lists (--manifest), in its order, as the run
    // opens them, with the lines that list them: each is the input of that
    // place, or one of its own.
    struct ListedFile {
        std::string path;
        std::size_t line;
    };
    std::vector<ListedFile> manifestNames;
    std::string manifestPath; // the manifest they were read from
};

// One file of a run, and its place in a tree of outputs (extract -o DIR):
// its path below the folder a walk found it in, or its name alone for a
// file given by name.
struct RunInput {
    std::string path;
    std::string placeInTree;
    // What a walk met at path in place of a file it could read: a folder
    // it could not read ("unreadable-folder"), a link named *.avf whose file
    // is not there ("broken-link"), a file whose path is longer than the
    // system opens ("path-too-long"). It is this input's failure.
    std::optional<Problem> finding;
    // The manifest's entry that lists this file (manifestNames' index),
    // when the run has a manifest and it lists it.
    std::optional<std::size_t> manifestEntry;
    // Whether only the manifest names it: neither given nor found by a walk.
    bool listedOnly = false;
    // The file path led to as the run took it: the run looks at each
    // input's path once, for its share of memory and its plan. Nothing for
    // standard input, for a finding, or for a path that led nowhere.
    std::optional<FileStamp> seen;
    // Whether only a regular file is read at path, never waited for: one a
    // walk found or only the manifest lists, or one named that was a regular
    // file as the run took it. A FIFO or device is read only when it is
    // named as one.
    bool onlyAFile = false;
};

struct RunInputs {
    std::vector<RunInput> files;
    // The list and the manifest the names were read from ("-": standard
    // input): inputs of the run too, though no file of it.
    std::vector<std::string> namesReadFrom;
};

class OutputWriter;
// The writer of a run's outputs (report's page, check's manifest): never
// over one of its files, the list or the manifest its names came from, or
// the file standard input reads when it is one of them.
OutputWriter runOutputWriter(const RunInputs &inputs);

// Tells what a walk found in place of input on standard error, as a failure
// of it; false, and nothing told, for an input without a finding.
bool reportFinding(const RunInput &input);

// Reads a list of names or a manifest, a file or standard input ("-"), to
// its end, handing its bytes to take a chunk at a time; what take throws
// stops the reading. opened is told first what was opened: a file, or a
// pipe or device. One that cannot be read is a UsageError naming option and
// path ("--files-from: PATH: File not found").
void readList(const std::string &path, std::string_view option, const std::function<void(const FileStamp &)> &opened,
              const std::function<void(std::string_view bytes)> &take);
// The bytes of a list, read whole.
std::string listBytes(const std::string &path, std::string_view option);

// A name as a list of names or a manifest holds it: "-" there is the file
// of that name, "./-", never standard input.
std::string listedName(std::string_view name);

// The names in a list's bytes: lines, or NUL-ended names, their bytes kept
// exactly; an empty name is none. Each is a listedName.
std::vector<std::string> namesInList(std::string_view list, bool nullEnded);

// The run's files in order: the FILEs, then the list's names; with
// recursive, each folder among them gives the files below it whose names end
// in ".avf" (any case), in byte order, and what the walk could not read
// there, each as an input with its finding. Each name is one input, and a name
// given again (equal once folded) is the same input, given once; two names
// of one file (a hard or symbolic link) are two inputs. A list that cannot
// be read is a UsageError. Then each of the manifest's names is matched
// to the input at its place (from the root, as pathParts spells it), which
// gets its manifestEntry; a name no input has is an input of its own, after
// the others. A place a manifest lists twice is a UsageError.
RunInputs gatherInputs(const InputSources &sources);

// A path with "." parts and repeated "/" folded away ("./a//b" is "a/b"),
// so that two spellings of one name are seen as one; ".." stays, as a link
// may stand before it. "-" is standard input; the file "./-" stays itself.
std::string foldedName(const std::string &path);

// Whether an entry a walk meets, at below (its path below the folder given),
// matches pattern, by rsync's rule: a pattern without '/' matches the last
// part of the path, one with '/' the whole path below the folder ('*' stays
// within a part; a leading '/' changes nothing); a pattern ending in '/'
// matches only folders.
bool excludedBy(const std::string &pattern, const std::string &below, bool folder);

// Whether a name ends in ".avf", in any case.
bool hasVideoExtension(const std::string &path);
