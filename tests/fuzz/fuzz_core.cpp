// Feeds arbitrary bytes through everything the window does with a dropped
// file, without the window: load from a file, signature check, frame table,
// scan, sound extraction, and the dump of every frame found. One loaded-file
// state serves every input, as in the running program, so frame tables left
// by earlier inputs are part of what is tried.
#include "output/frame_dump.h"
#include "output/wav_file.h"
#include "platform/app_error.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const std::string &folder()
{
    static const std::string path = [] {
        std::string pattern = "/tmp/tessivar-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static LoadedFile state;
    const std::string input = folder() + "/input.avf";
    std::FILE *out = std::fopen(input.c_str(), "wb");
    if (!out || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0)
        std::abort();

    try {
        if (loadFile(state, input) != LoadOutcome::Accepted)
            return 0;
        (void)headerLines(state.header);
        scanLoadedFile(state);
        for (std::uint32_t k = 0; k < state.framesFound; ++k)
            (void)frameDump(state.fileData.data(), state.fileData.size(), state.frameOffsets[k]);
        extractAudio(state);
    } catch (const AppError &) {
        // A clear message for the user; nothing to check here.
    }
    ::unlink(wavPathFor(input).c_str());
    return 0;
}
