// The summary behind the pictures, for a file of many frames: how long it
// takes beside one pass over the sound's bytes, and how long the answer for
// a range at 1,000 pixels takes at every zoom, for the frame sizes and for
// the waveform.
//   bench_overview [FRAMES] [FOLDER]   (default 1000000 frames, /tmp)
#include "avf_synth.h"
#include "analysis/frame_summary.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

double secondsOf(const std::function<void()> &job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    AvfRecipe recipe;
    recipe.width = 1;
    recipe.height = 1;
    recipe.announcedFrames = recipe.writtenFrames = argc > 1 ? static_cast<std::uint32_t>(std::atoi(argv[1])) : 1000000;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    const std::string path = folder + "/tessivar-bench-" + std::to_string(::getpid()) + ".avf";
    if (!writeAvf(recipe, path))
        return 1;
    LoadedFile state;
    if (loadFile(state, path) != LoadOutcome::Accepted)
        return 1;
    scanLoadedFile(state);
    ::unlink(path.c_str());
    std::printf("%u frames, %.1f MiB, %.1f MiB kept\n", state.framesFound, state.fileSize / 1048576.0,
                state.snapshot.keptBytes() / 1048576.0);

    // One pass over the sound's bytes: every block read from the snapshot.
    std::uint64_t sum = 0;
    std::vector<std::uint8_t> block(132300);
    const double pass = secondsOf([&] {
        state.snapshot.read(281, 132300, block.data());
        for (std::uint32_t k = 1; k <= state.framesFound; ++k) {
            const std::uint64_t end = k < state.framesFound ? state.frameOffsets[k] : state.fileSize;
            state.snapshot.read(end - 1470, 1470, block.data());
            for (std::size_t i = 0; i < 1470; ++i)
                sum += block[i];
        }
    });
    FrameSummary summary;
    const double made = secondsOf([&] { summary = summarize(state); });
    std::printf("one pass over the sound: %.3f s; the summary: %.3f s (%.2f times) [%llu]\n", pass, made,
                made / pass, static_cast<unsigned long long>(sum % 7));

    std::printf("%-8s %14s %14s %14s\n", "zoom", "frames shown", "sizes ms", "waveform ms");
    const auto size = [&](std::size_t from, std::size_t to) { return frameSizeExtremes(summary, from, to); };
    const auto sample = [&](std::size_t from, std::size_t to) { return soundExtremes(summary, state, from, to); };
    for (std::size_t shown = summary.frameSizes.size(), zoom = 1; shown >= 10; shown /= 2, zoom *= 2) {
        // The range in the middle of the file, as a user zoomed in there.
        const std::size_t from = (summary.frameSizes.size() - shown) / 2;
        std::vector<double> sizes;
        std::vector<double> waves;
        for (int repeat = 0; repeat < 5; ++repeat) {
            sizes.push_back(secondsOf([&] { summary.sizePyramid.columns(from, from + shown, 1000, size); }));
            const std::size_t firstSample = 132300 + from * 1470;
            waves.push_back(secondsOf([&] {
                summary.soundPyramid.columns(firstSample, firstSample + shown * 1470, 1000, sample);
            }));
        }
        std::sort(sizes.begin(), sizes.end());
        std::sort(waves.begin(), waves.end());
        std::printf("%-8zu %14zu %14.3f %14.3f\n", zoom, shown, sizes[2] * 1e3, waves[2] * 1e3);
    }
    return 0;
}
