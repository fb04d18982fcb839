// extract: the sound file of each input by the window's rules, written under
// a temporary name and renamed when complete, several files at a time.
#include "commands.h"
#include "analysis/file_check.h"
#include "cli/batch/file_loading.h"
#include "cli/batch/ordered_batch.h"
#include "cli/console/diagnostics.h"
#include "cli/console/failure_text.h"
#include "cli/console/standard_output.h"
#include "cli/console/text_escape.h"
#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/folder_walk.h"
#include "platform/little_endian.h"
#include "platform/path_text.h"
#include "platform/standard_streams.h"
#include "video/loaded_file.h"
#include "writers/output_writer.h"
#include "writers/wav_file.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

// The folder part of a path, resolved, and the name: two spellings of one
// folder ("./a", "a", a link to it) give the same key.
std::string outputKey(const std::string &path)
{
    const std::string folder = folderOf(path);
    return resolvedPath(folder.c_str()).value_or(folder) + "/" + nameOf(path);
}

struct Job {
    RunInput input;
    std::string soundFile;
    std::optional<Problem> refusal; // set before the workers start: nothing is done for it
    bool namedBefore = false; // the same file, with the same sound file, came earlier
};

struct Batch {
    std::vector<Job> jobs;
    OutputWriter writer;
};

using FileIdentity = std::pair<std::uint64_t, std::uint64_t>; // device, inode

// Marks an input named a second time (the same file and the same sound file,
// as overlapping globs give) and the later of two files whose sound files
// would be one file. Every input is protected from every sound file.
Batch planJobs(const RunInputs &inputs, const std::string &outputFolder)
{
    const std::vector<RunInput> &files = inputs.files;
    Batch batch{{}, runOutputWriter(inputs)};
    std::vector<std::optional<FileIdentity>> identities;
    for (const RunInput &file : files) {
        const std::optional<FileStamp> &input = file.seen;
        identities.push_back(input ? std::optional(FileIdentity{input->device, input->inode}) : std::nullopt);
    }
    std::map<std::string, std::optional<FileIdentity>> outputs; // sound file -> its input
    for (std::size_t i = 0; i < files.size(); ++i) {
        Job job{files[i], soundFilePath(files[i].path, outputFolder, files[i].placeInTree), {}, false};
        // What a walk could not read has no sound file to take a name from.
        if (files[i].finding) {
            batch.jobs.push_back(std::move(job));
            continue;
        }
        const auto [earlier, isNew] = outputs.emplace(outputKey(job.soundFile), identities[i]);
        if (!isNew && identities[i] && earlier->second == identities[i])
            job.namedBefore = true;
        else if (!isNew)
            job.refusal = Problem{"same-sound-file", ProblemWords::SameSoundFile, {}, {}};
        batch.jobs.push_back(std::move(job));
    }
    return batch;
}

// What became of one input. A failure names the file it concerns: the video,
// or the sound file when writing it failed.
struct Outcome {
    enum class Kind { Written, NamedBefore, AlreadyThere, Failed };
    Kind kind = Kind::Written;
    std::string path;
    std::string text; // for Written: a warning, if any
};

// A sound file written whole from a file whose last frame is cut: its last
// block holds what the end of the file holds, as the window writes it, and
// the run says so; a dry run says it would be.
std::string cutWarning(const LoadedFile &state, bool dryRun)
{
    if (lastFrameProblem(state.fileSize, state.frameOffsets.data(), state.framesFound))
        return dryRun ? ProblemWords::WouldBeWrittenButCut : ProblemWords::WrittenButCut;
    return {};
}

// A dry run's line for a sound file it would write or leave as it is.
void tellDryRun(Outcome::Kind kind, const std::string &shownSoundFile)
{
    if (kind == Outcome::Kind::Written)
        printOut(shownSoundFile + ": would be written\n");
    else if (kind == Outcome::Kind::AlreadyThere)
        printOut(shownSoundFile + ": already there\n");
}

Outcome failure(const std::string &path, std::string text)
{
    return {Outcome::Kind::Failed, path, std::move(text)};
}

// A refusal as extract says it: "Not written: ..." with its full stop.
std::string refusalSaid(const Problem &refusal)
{
    return errorBoxText(refusalText(refusal));
}

// What a WAV file that could not be put at sound says, called where the
// failure is being caught: a refusal names the place and says why, any
// other error names the sound file in the system's words.
Outcome placingFailure(const std::string &sound)
{
    try {
        throw;
    } catch (const OutputRefused &refused) {
        return failure(refused.path(), refused.reason());
    } catch (const AppError &error) {
        return failure(sound, commandLineText(error));
    }
}

void report(const Outcome &failed)
{
    reportFailure(failed.path, failed.text);
}

// What writing the sound file at outputPath would meet, judged as the
// write judges it, with nothing made: the folders -o would make, then what
// stands at the place.
void checkWriting(const std::string &outputPath, const ExtractOptions &options, const OutputWriter &writer)
{
    // A folder the run would make holds nothing yet, and takes a new file.
    if (!options.outputFolder.empty() && judgeMakingFolders(folderOf(outputPath)))
        return;
    writer.checkWrite(outputPath);
}

// One input: load, plan, write.
Outcome extractOne(LoadedFile &state, const Job &job, const ExtractOptions &options, const OutputWriter &writer,
                   const LoadTuning &tuning, bool alone)
{
    const std::string &input = job.input.path;
    if (job.namedBefore)
        return {Outcome::Kind::NamedBefore, input, {}};
    if (job.refusal)
        return failure(input, refusalSaid(*job.refusal));
    // A run that resumes one before it leaves what that one wrote.
    if (options.skipExisting && stampOfName(job.soundFile.c_str()))
        return {Outcome::Kind::AlreadyThere, input, {}};
    const LoadResult loaded = loadForCommandLine(state, input, tuning, alone);
    if (!loaded.accepted())
        return failure(input, commandLineText(loaded));
    const ExtractionPlan plan = planExtraction(state, options.outputFolder, job.input.placeInTree);
    if (plan.refusal)
        return failure(input, refusalSaid(*plan.refusal));
    try {
        if (options.dryRun) {
            checkWriting(plan.outputPath, options, writer);
        } else {
            // A file found in a folder tree goes to its place in the tree
            // under the output folder, made as needed.
            if (!options.outputFolder.empty())
                makeFolders(folderOf(plan.outputPath));
            writeWav(plan, state.snapshot, writer);
        }
    } catch (const AppError &) {
        return placingFailure(plan.outputPath);
    }
    return {Outcome::Kind::Written, input, cutWarning(state, options.dryRun)};
}

// A sound file made elsewhere that did not come back whole: told by the
// video it belongs to.
class NotReceived : public AppError {
public:
    using AppError::AppError;
};

// Reads up to n bytes from in, waiting for them; fewer only at its end.
std::size_t readUpTo(const File &in, std::uint8_t *to, std::size_t n)
{
    std::size_t got = 0;
    while (got < n) {
        const std::size_t more = in.readSome(to + got, n - got);
        if (more == 0)
            break;
        got += more;
    }
    return got;
}

// The header of a sound file made elsewhere, read before anything is
// written: nothing at all, or not the header extract writes, is not one.
std::array<std::uint8_t, WavHeaderBytes> receivedHeader(const File &in)
{
    std::array<std::uint8_t, WavHeaderBytes> header{};
    const std::size_t got = readUpTo(in, header.data(), header.size());
    if (got == 0)
        throw NotReceived("its WAV file did not come back");
    if (got < header.size() || header != wavHeader(littleEndian32(&header[40])))
        throw NotReceived("what came back is not its whole WAV file");
    return header;
}

// Copies the rest of a sound file from in to out after its header: exactly
// as many samples as the header says, then the end.
void copyReceivedSound(const std::array<std::uint8_t, WavHeaderBytes> &header, const File &in, File &out)
{
    out.write(header.data(), header.size());
    std::vector<std::uint8_t> block(1 << 20);
    for (std::uint64_t left = littleEndian32(&header[40]); left > 0;) {
        const std::size_t n = readUpTo(in, block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size())));
        if (n == 0)
            throw NotReceived("what came back is not its whole WAV file");
        out.write(block.data(), n);
        left -= n;
    }
    if (readUpTo(in, block.data(), 1) != 0)
        throw NotReceived("what came back is not its whole WAV file");
}

} // namespace

int runExtractPlan(const RunInputs &inputs, const ExtractOptions &options)
{
    const Batch batch = planJobs(inputs, options.outputFolder);
    int status = 0;
    for (const Job &job : batch.jobs) {
        const std::string &input = job.input.path;
        if (job.namedBefore)
            continue;
        if (reportFinding(job.input)) {
            status = 1;
            continue;
        }
        const std::optional<Problem> refusal =
            job.refusal ? job.refusal : placeRefusal(input, job.input.seen, job.soundFile, options.outputFolder);
        if (refusal) {
            reportFailure(input, refusalSaid(*refusal));
            status = 1;
            continue;
        }
        try {
            File::openRead(input.c_str());
        } catch (const FileError &error) {
            reportFailure(input, errorBoxText(withInputHint(input, error.systemText())));
            status = 1;
            continue;
        }
        try {
            // A folder under -o DIR that is not there yet is made by the
            // run: nothing stands at the place then.
            if (options.outputFolder.empty() || stampOf(folderOf(job.soundFile).c_str()))
                batch.writer.checkPlace(job.soundFile);
        } catch (const AppError &) {
            report(placingFailure(job.soundFile));
            status = 1;
            continue;
        }
        printOut(input + '\0' + job.soundFile + '\0');
    }
    return status;
}

int runExtractReceived(const RunInputs &inputs, const ExtractOptions &options)
{
    const RunInput &file = inputs.files.front();
    const std::string &input = file.path;
    if (reportFinding(file))
        return 1;
    const std::string sound = soundFilePath(input, options.outputFolder, file.placeInTree);
    const OutputWriter writer = runOutputWriter(inputs);
    try {
        const File in = File::standardInput();
        // Nothing is opened for writing before a sound file's header came.
        const auto header = receivedHeader(in);
        if (!options.outputFolder.empty())
            makeFolders(folderOf(sound));
        writer.write(sound, [&](File &out) { copyReceivedSound(header, in, out); });
    } catch (const NotReceived &missing) {
        reportFailure(input, errorBoxText(missing.what()));
        return 3;
    } catch (const AppError &) {
        report(placingFailure(sound));
        return 1;
    }
    return 0;
}

int runExtract(const RunInputs &inputs, const ExtractOptions &options)
{
    const std::vector<RunInput> &files = inputs.files;
    const Batch batch = planJobs(inputs, options.outputFolder);
    const std::vector<Job> &jobs = batch.jobs;
    // A dry run's lines are results, on standard output.
    const bool terminal = isTerminal(STDOUT_FILENO);
    ProgressLine progress(files.size(), options.dryRun);
    std::size_t written = 0;
    std::size_t alreadyThere = 0;
    std::size_t failed = 0;
    runBatch<Outcome>(
        files, options.jobs,
        [&](std::size_t i, LoadedFile &state, const LoadTuning &tuning) {
            return extractOne(state, jobs[i], options, batch.writer, tuning, jobs.size() == 1);
        },
        [&](std::size_t i, Outcome &result) {
            if (result.kind == Outcome::Kind::Failed)
                ++failed;
            if (!result.text.empty())
                reportFailure(result.path, result.text);
            written += result.kind == Outcome::Kind::Written;
            alreadyThere += result.kind == Outcome::Kind::AlreadyThere;
            if (options.dryRun)
                tellDryRun(result.kind, shownName(jobs[i].soundFile, terminal));
            progress.advance(jobs[i].input.path);
        },
        [&](std::size_t i, const Problem &problem) { return failure(jobs[i].input.path, problem.text()); });
    progress.finish();
    // A dry run counts what it would write, and says it was one.
    const std::string writtenWord = options.dryRun ? " to write, " : " written, ";
    const std::string marker = options.dryRun ? " (dry run)" : "";
    if (files.empty())
        reportSummary("0 files" + marker);
    else if (options.skipExisting)
        reportSummary(std::to_string(written) + writtenWord + std::to_string(alreadyThere) + " already there, "
                      + std::to_string(failed) + " failed" + marker);
    else if (files.size() > 1)
        reportSummary(std::to_string(written) + writtenWord + std::to_string(failed) + " failed" + marker);
    return failed > 0 ? 1 : 0;
}

int runExtractToStandardOutput(const std::string &file)
{
    try {
        LoadedFile state;
        if (!loadTheOneFile(state, file))
            return 1;
        const ExtractionPlan plan = planSound(state);
        if (plan.refusal) {
            reportFailure(file, refusalSaid(*plan.refusal));
            return 1;
        }
        streamWav(plan, state.snapshot, [](const std::uint8_t *bytes, std::size_t n) {
            printOut(std::string_view(reinterpret_cast<const char *>(bytes), n));
        });
        if (const std::string warning = cutWarning(state, false); !warning.empty())
            reportFailure(file, warning);
        return 0;
    } catch (...) {
        return reportFailedFile(file);
    }
}
