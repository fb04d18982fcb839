// plot: a picture of a file's frame sizes and sound, as SVG.
#include "commands.h"
#include "diagnostics.h"
#include "inspect.h"
#include "standard_output.h"
#include "analysis/frame_summary.h"
#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/whole_file.h"
#include "video/load.h"
#include "video/loaded_file.h"
#include "writers/plot_svg.h"

int runPlot(const std::string &file, const std::string &output, const PlotOptions &options)
{
    LoadedFile state;
    const std::string error = loadForCommandLine(state, file);
    if (!error.empty()) {
        reportFailure(file, error);
        return 1;
    }
    const std::string svg = plotSvg(summarize(state), state, file, options);
    if (output == StandardInputName) {
        printOut(svg);
        return 0;
    }
    try {
        writeFileWhole(output, svg);
    } catch (const AppError &failure) {
        reportFailure(output, commandLineText(failure));
        return 1;
    }
    return 0;
}
