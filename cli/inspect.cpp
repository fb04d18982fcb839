#include "inspect.h"

#include "platform/app_error.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <new>

std::string commandLineText(const AppError &error)
{
    if (const auto *fileError = dynamic_cast<const FileError *>(&error))
        return errorBoxText(fileError->systemText());
    return errorBoxText(error.what());
}

std::string loadForCommandLine(LoadedFile &state, const std::string &path, const LoadTuning &tuning)
{
    try {
        const LoadOutcome outcome = path == StandardInputName
                                      ? loadStandardInput(state, tuning)
                                      : loadFile(state, path, tuning, StreamReading::ToTheEnd);
        if (outcome == LoadOutcome::Rejected)
            return "invalid file!";
        // Best effort: a rewrite in place at the same size and time is not seen.
        if (state.openedStamp != state.readStamp)
            return errorBoxText("File changed while it was read");
        scanLoadedFile(state);
        return {};
    } catch (const AppError &error) {
        return commandLineText(error);
    } catch (const std::bad_alloc &) {
        return errorBoxText(OutOfMemoryError().what());
    }
}
