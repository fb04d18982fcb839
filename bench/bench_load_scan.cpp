// Loading and scanning a gigabyte file: our load+scan beside a plain
// baseline of the same job, each in a process of its own.
//   bench_load_scan [FRAMES] [FOLDER]   (default 16000 frames of 320x200, /tmp)
#include "avf_synth.h"
#include "child_measure.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The baseline: a new buffer of the file's size, one read, then the
// byte-by-byte comparison at every position.
unsigned long long baselineLoadScan(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const auto size = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
    ::lseek(fd, 0, SEEK_SET);
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[size]);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::read(fd, data.get() + done, size - done);
        if (n <= 0)
            std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    unsigned long long found = 0;
    for (std::size_t p = 0; p + 64 <= size; ++p) {
        std::size_t i = 0;
        while (i < FrameMarker.size() && data[p + i] == FrameMarker[i])
            ++i;
        found += i == FrameMarker.size();
    }
    return found;
}

unsigned long long ourLoadScan(const std::string &path)
{
    LoadedFile state;
    if (loadFile(state, path) != LoadOutcome::Accepted)
        std::abort();
    scanLoadedFile(state);
    return state.framesFound;
}

double secondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Within one process: the scan alone beside one memchr-driven pass over the
// same buffer that stops at every 0x3F byte, the scan's own candidate byte.
void scanBesideMemchr(const std::string &path, double fileMiB)
{
    LoadedFile state;
    loadFile(state, path);
    const std::uint8_t *data = state.fileData.data();
    const std::size_t size = state.fileData.size();
    unsigned long long hits = 0;
    const double memchrSeconds = secondsOf([&] {
        for (const std::uint8_t *p = data; (p = static_cast<const std::uint8_t *>(
                                                 std::memchr(p, 0x3F, size - std::size_t(p - data))));
             ++p)
            ++hits;
    });
    const double scanSeconds = secondsOf([&] { scanLoadedFile(state); });
    std::printf("scan alone            %7.3f s  %6.2f GB/s  (%u frames)\n", scanSeconds,
                fileMiB * 1.048576 / 1000 / scanSeconds, state.framesFound);
    std::printf("memchr pass, 0x3F     %7.3f s  %6.2f GB/s  (%llu stops)\n", memchrSeconds,
                fileMiB * 1.048576 / 1000 / memchrSeconds, hits);
    std::printf("scan / memchr         %7.2f x\n", scanSeconds / memchrSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    AvfRecipe recipe;
    recipe.width = 320;
    recipe.height = 200;
    recipe.announcedFrames = recipe.writtenFrames = argc > 1 ? static_cast<std::uint32_t>(std::atoi(argv[1])) : 16000;
    recipe.picture = AvfRecipe::Picture::HalfBlack;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    const std::string path = folder + "/tessivar-bench-" + std::to_string(::getpid()) + ".avf";
    if (!writeAvf(recipe, path)) {
        std::perror(path.c_str());
        return 1;
    }
    const double fileMiB = static_cast<double>(synthFileSize(recipe)) / (1024.0 * 1024.0);
    std::printf("file: %u frames of %ux%u, %.1f MiB (in the page cache)\n", recipe.writtenFrames,
                recipe.width, recipe.height, fileMiB);
    std::printf("budget for peak memory: %.1f MiB\n", fileMiB + recipe.writtenFrames * 4.0 / 1048576 + 64);

    for (int round = 1; round <= 2; ++round) {
        const Measured base = measureInChild([&] { return baselineLoadScan(path); });
        const Measured ours = measureInChild([&] { return ourLoadScan(path); });
        std::printf("round %d\n", round);
        std::printf("  baseline load+scan  %7.3f s  peak %7.1f MiB  (%llu frames)\n", base.seconds,
                    base.peakMiB, base.check);
        std::printf("  our load+scan       %7.3f s  peak %7.1f MiB  (%llu frames)\n", ours.seconds,
                    ours.peakMiB, ours.check);
        std::printf("  speed-up            %7.2f x\n", base.seconds / ours.seconds);
        if (base.check != ours.check)
            std::printf("  MISMATCH: the two found different frame counts\n");
    }
    scanBesideMemchr(path, fileMiB);
    ::unlink(path.c_str());
    return 0;
}
