#include "inspect.h"

#include "platform/app_error.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <new>

std::string loadForCommandLine(LoadedFile &state, const std::string &path, const LoadTuning &tuning)
{
    try {
        if (loadFile(state, path, tuning) == LoadOutcome::Rejected)
            return "invalid file!";
        // Best effort: a rewrite in place at the same size and time is not seen.
        if (state.openedStamp != state.readStamp)
            return errorBoxText("File changed while it was read");
        scanLoadedFile(state);
        return {};
    } catch (const AppError &error) {
        return errorBoxText(error.what());
    } catch (const std::bad_alloc &) {
        return errorBoxText(OutOfMemoryError().what());
    }
}
