// info: the header lines, the frames found and the size of each file.
#include "commands.h"
#include "file_batch.h"
#include "video/load.h"
#include "video/loaded_file.h"

int runInfo(const std::vector<RunInput> &files, TableFormat format)
{
    const auto writer = makeReportWriter(format, files.size(),
                                         {"path", "width", "height", "frames_announced", "frames_found", "size"});
    return forEachFile(files, *writer, [](const LoadedFile &state, FileReport &report) {
        report.numbers = {
            {"width", HeaderLabels[0], state.header.width()},
            {"height", HeaderLabels[1], state.header.height()},
            {"frames_announced", HeaderLabels[2], state.header.frames()},
            {"frames_found", "frames found", state.framesFound},
            {"size", "size", state.fileSize},
        };
    });
}
