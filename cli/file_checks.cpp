#include "file_checks.h"

#include "diagnostics.h"
#include "inspect.h"
#include "ordered_batch.h"
#include "analysis/frame_summary.h"
#include "platform/app_error.h"
#include "video/marker_census.h"
#include "writers/plot_svg.h"

namespace {

FileCheck checkOne(const std::string &path, LoadedFile &state, const LoadTuning &tuning, bool pictures)
{
    FileCheck check;
    check.path = path;
    const std::string error = loadForCommandLine(state, path, tuning);
    if (!error.empty()) {
        check.problems.push_back(loadProblem(error));
        return check;
    }
    check.loaded = true;
    check.size = state.fileSize;
    check.width = state.header.width();
    check.height = state.header.height();
    check.framesAnnounced = state.header.frames();
    check.framesFound = state.framesFound;
    check.durationSeconds = LeadInSeconds + state.framesFound / FramesPerSecond;
    try {
        check.problems = problemsOf(state, censusOfMarkers(path));
    } catch (const AppError &failure) {
        check.problems.push_back(loadProblem(commandLineText(failure)));
    }
    if (pictures) {
        PlotOptions small;
        small.width = 120;
        small.height = 36;
        small.small = true;
        check.picture = plotSvg(summarize(state), state, path, small);
    }
    return check;
}

} // namespace

std::size_t checkFiles(const std::vector<std::string> &files, unsigned jobs, bool pictures,
                       const std::function<void(const FileCheck &check)> &done)
{
    ProgressLine progress(files.size(), true);
    std::size_t withProblems = 0;
    runInOrder<FileCheck>(
        files.size(), workersFor(files, jobs),
        [&](std::size_t i, LoadedFile &state, const LoadTuning &tuning) {
            return checkOne(files[i], state, tuning, pictures);
        },
        [&](std::size_t i, FileCheck &check) {
            withProblems += !check.problems.empty();
            progress.advance(files[i]);
            done(check);
        });
    progress.finish();
    return withProblems;
}
