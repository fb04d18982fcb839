#include "file_checks.h"

#include "file_loading.h"
#include "ordered_batch.h"
#include "analysis/frame_summary.h"
#include "cli/console/diagnostics.h"
#include "cli/console/failure_text.h"
#include "platform/app_error.h"
#include "platform/file.h"
#include "writers/plot_svg.h"

#include <algorithm>

namespace {

constexpr const char *ChecksumMismatchCode = "checksum-mismatch";
constexpr const char *MissingCode = "missing";
constexpr const char *NotInManifestCode = "not-in-manifest";

bool isManifestFinding(const Problem &problem)
{
    return problem.code == ChecksumMismatchCode || problem.code == MissingCode || problem.code == NotInManifestCode;
}

// A file that could not be used still has the size its folder gives it.
FileCheck failedCheck(const std::string &path, const Problem &problem)
{
    FileCheck check;
    check.path = path;
    const std::optional<FileStamp> stamp = stampOfName(path.c_str());
    if (stamp && stamp->regular())
        check.size = stamp->size;
    check.problems.push_back(problem);
    return check;
}

FileCheck checkLoaded(const std::string &path, const LoadedFile &state, bool pictures)
{
    FileCheck check;
    check.path = path;
    check.loaded = true;
    check.size = state.fileSize;
    check.width = state.header.width();
    check.height = state.header.height();
    check.framesAnnounced = state.header.frames();
    check.framesListed = state.framesFound;
    check.markersFound = state.markers.tested;
    check.durationSeconds = LeadInSeconds + state.framesFound / FramesPerSecond;
    check.problems = problemsOf(state);
    if (pictures) {
        PlotOptions small;
        small.width = RowPictureWidth;
        small.height = 36;
        small.small = true;
        check.picture = plotSvg(summarize(state), state, path, small);
    }
    return check;
}

// Holds a file against the manifest: its digest against its line's, or the
// problem of a file the manifest lists and that is not there, or of one it
// does not list.
void verify(FileCheck &check, const RunInput &input, const LoadResult &loaded, const LoadedFile &state,
            const CheckSettings &settings)
{
    if (!input.manifestEntry) {
        if (!loaded.missing)
            check.problems.push_back({NotInManifestCode, ProblemWords::NotInManifest, {}, {}});
        return;
    }
    const ManifestEntry &entry = settings.manifest->entries.at(*input.manifestEntry);
    const std::string line = std::to_string(entry.line);
    if (loaded.missing) {
        check.problems = {{MissingCode, ProblemWords::ListedButMissing, {line}, {}}};
        return;
    }
    if (check.digest.empty())
        return; // not read whole: its failure says why
    // A file only the manifest names, that is no video by its name or its
    // bytes, is held to its digest alone; one named *.avf, given or found,
    // keeps its verdict.
    const bool noVideo = loaded == LoadOutcome::NotAvf
                      || (loaded == LoadOutcome::TooLarge && !state.header.signedAndComplete());
    if (noVideo && input.listedOnly && !hasVideoExtension(input.path))
        check.problems.clear();
    if (check.digest != entry.digest)
        check.problems.insert(check.problems.begin(), {ChecksumMismatchCode, ProblemWords::ChecksumMismatch,
                                                       {settings.checksum, check.digest, line, entry.digest}, {}});
}

FileCheck checkOne(const RunInput &input, LoadedFile &state, const LoadTuning &tuning, bool pictures, bool alone,
                   const CheckSettings &settings)
{
    const std::string &path = input.path;
    const DigestedLoad load = loadDigested(state, path, tuning, alone, settings.checksum);
    FileCheck check = load.result.accepted() ? checkLoaded(path, state, pictures) : failedCheck(path, loadFailure(load.result));
    check.digest = load.digest;
    if (settings.manifest)
        verify(check, input, load.result, state, settings);
    return check;
}

} // namespace

std::string unreadCountText(std::size_t unread)
{
    return std::to_string(unread) + " could not be read";
}

void reportCheckSummary(const CheckCounts &counts)
{
    const std::string unread = counts.unread > 0 ? ", " + unreadCountText(counts.unread) : "";
    if (counts.checked == 0 && counts.unread == 0)
        reportSummary("0 files");
    else if (counts.checked + counts.unread > 1)
        reportSummary(std::to_string(counts.checked - counts.withProblems) + " ok, "
                      + std::to_string(counts.withProblems) + " with problems" + unread);
}

CheckCounts checkFiles(const std::vector<RunInput> &files, unsigned jobs, bool pictures, const CheckSettings &settings,
                       const std::function<void(const FileCheck &check)> &done)
{
    ProgressLine progress(files.size(), true);
    CheckCounts counts;
    runBatch<FileCheck>(
        files, jobs,
        [&](std::size_t i, LoadedFile &state, const LoadTuning &tuning) {
            return checkOne(files[i], state, tuning, pictures, files.size() == 1, settings);
        },
        [&](std::size_t i, FileCheck &check) {
            // What a walk could not read is no file's verdict: told as a failure.
            check.unread = reportFinding(files[i]);
            counts.unread += check.unread;
            counts.checked += !check.unread;
            counts.withProblems += !check.unread && !check.problems.empty();
            counts.withManifestFindings += std::any_of(check.problems.begin(), check.problems.end(), isManifestFinding);
            progress.advance(files[i].path);
            done(check);
        },
        [&](std::size_t i, const Problem &problem) { return failedCheck(files[i].path, problem); });
    progress.finish();
    return counts;
}
