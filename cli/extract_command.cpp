// extract: the sound file of each input by the window's rules, written under
// a temporary name and renamed when complete, several files at a time.
#include "commands.h"
#include "diagnostics.h"
#include "inspect.h"
#include "ordered_batch.h"
#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/path_text.h"
#include "video/loaded_file.h"
#include "writers/output_guard.h"
#include "writers/wav_file.h"

#include <cstdio>
#include <map>
#include <optional>

namespace {

// The folder part of a path, resolved, and the name: two spellings of one
// folder ("./a", "a", a link to it) give the same key.
std::string outputKey(const std::string &path)
{
    const std::string folder = folderOf(path);
    return resolvedPath(folder.c_str()).value_or(folder) + "/" + nameOf(path);
}

struct Job {
    std::string input;
    std::string refusal; // set before the workers start: nothing is done for it
    bool namedBefore = false; // the same file, with the same sound file, came earlier
};

struct Batch {
    std::vector<Job> jobs;
    OutputGuard guard;
};

using FileIdentity = std::pair<std::uint64_t, std::uint64_t>; // device, inode

// Marks an input named a second time (the same file and the same sound file,
// as overlapping globs give) and the later of two files whose sound files
// would be one file. Every input is protected from every sound file.
Batch planJobs(const std::vector<std::string> &files, const std::string &outputFolder)
{
    Batch batch;
    std::vector<std::optional<FileIdentity>> identities;
    for (const std::string &file : files) {
        const std::optional<FileStamp> input = stampOf(file.c_str());
        identities.push_back(input ? std::optional(FileIdentity{input->device, input->inode}) : std::nullopt);
        if (input)
            batch.guard.protect(*input);
    }
    std::map<std::string, std::optional<FileIdentity>> outputs; // sound file -> its input
    for (std::size_t i = 0; i < files.size(); ++i) {
        Job job{files[i], {}, false};
        const std::string output = soundFilePath(files[i], outputFolder);
        const auto [earlier, isNew] = outputs.emplace(outputKey(output), identities[i]);
        if (!isNew && identities[i] && earlier->second == identities[i])
            job.namedBefore = true;
        else if (!isNew)
            job.refusal = "Not written: an earlier file of this run has the same sound file";
        batch.jobs.push_back(std::move(job));
    }
    return batch;
}

// What became of one input. A failure names the file it concerns: the video,
// or the sound file when writing it failed.
struct Outcome {
    enum class Kind { Written, NamedBefore, Failed };
    Kind kind = Kind::Written;
    std::string path;
    std::string text;
};

Outcome failure(const std::string &path, std::string text)
{
    return {Outcome::Kind::Failed, path, std::move(text)};
}

// One input: load, plan, write.
Outcome extractOne(LoadedFile &state, const Job &job, const std::string &outputFolder, const OutputGuard &guard,
                   const LoadTuning &tuning)
{
    if (job.namedBefore)
        return {Outcome::Kind::NamedBefore, job.input, {}};
    if (!job.refusal.empty())
        return failure(job.input, errorBoxText(job.refusal));
    const LoadResult loaded = loadForCommandLine(state, job.input, tuning);
    if (!loaded.accepted())
        return failure(job.input, commandLineText(loaded));
    const ExtractionPlan plan = planExtraction(state, outputFolder);
    if (!plan.refusal.empty())
        return failure(job.input, errorBoxText(plan.refusal));
    try {
        writeWav(plan, state.snapshot, guard);
    } catch (const OutputRefused &refused) {
        return failure(refused.path(), refused.reason());
    } catch (const AppError &error) {
        return failure(plan.outputPath, commandLineText(error));
    }
    return {};
}

} // namespace

int runExtract(const std::vector<std::string> &files, const ExtractOptions &options)
{
    const Batch batch = planJobs(files, options.outputFolder);
    const std::vector<Job> &jobs = batch.jobs;
    ProgressLine progress(files.size(), false);
    std::size_t written = 0;
    std::size_t failed = 0;
    runInOrder<Outcome>(
        jobs.size(), workersFor(files, options.jobs),
        [&](std::size_t i, LoadedFile &state, const LoadTuning &tuning) {
            return extractOne(state, jobs[i], options.outputFolder, batch.guard, tuning);
        },
        [&](std::size_t i, Outcome &result) {
            if (result.kind == Outcome::Kind::Failed) {
                reportFailure(result.path, result.text);
                ++failed;
            }
            written += result.kind == Outcome::Kind::Written;
            progress.advance(jobs[i].input);
        },
        [&](std::size_t i, const std::exception_ptr &failed) { return failure(jobs[i].input, failureText(failed)); });
    progress.finish();
    if (files.size() > 1)
        std::fprintf(stderr, "%zu written, %zu failed\n", written, failed);
    return failed > 0 ? 1 : 0;
}
