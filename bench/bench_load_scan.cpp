// Loading and scanning a gigabyte file, each job in a process of its own and
// the jobs taken in turn, five rounds: the limit (the file's pages mapped
// from the page cache and one memchr pass over them), the page faults of a
// fresh buffer alone, a plain baseline (one read into a new buffer, then a
// byte-by-byte scan), our first load and our repeat load into the buffer the
// first one left. Medians are reported.
//   bench_load_scan [FRAMES] [FOLDER] [ROUNDS]   (default 16000 frames of 320x200, /tmp, 5)
#include "avf_synth.h"
#include "child_measure.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

std::size_t sizeOf(int fd)
{
    return static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
}

// What no load can beat: the bytes are already in memory, in the page cache.
unsigned long long limitMapAndMemchr(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const std::size_t size = sizeOf(fd);
    void *mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (mapped == MAP_FAILED)
        std::abort();
    const auto *data = static_cast<const std::uint8_t *>(mapped);
    unsigned long long stops = 0;
    for (const std::uint8_t *p = data;
         (p = static_cast<const std::uint8_t *>(std::memchr(p, 0x3F, size - std::size_t(p - data))));
         ++p)
        ++stops;
    ::munmap(mapped, size);
    ::close(fd);
    return stops;
}

// The plain way: a new buffer of the file's size, one read, then the
// byte-by-byte comparison at every position.
unsigned long long baselineLoadScan(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const std::size_t size = sizeOf(fd);
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[size]);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::pread(fd, data.get() + done, size - done, static_cast<off_t>(done));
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

// What any first load pays before it reads a byte: a fresh buffer of the
// file's size faulted in, on huge pages, by as many threads as there are
// cores. On a virtual machine whose host takes back freed memory, this is
// where a cold first load spends its time.
unsigned long long freshBufferFaults(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const std::size_t size = sizeOf(fd);
    ::close(fd);
    void *mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        std::abort();
    ::madvise(mapped, size, MADV_HUGEPAGE);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < cores; ++t)
        threads.emplace_back([=] {
            const std::size_t page = 4096;
            const std::size_t begin = size / cores * t / page * page;
            const std::size_t end = t + 1 == cores ? size : size / cores * (t + 1) / page * page;
            ::madvise(static_cast<char *>(mapped) + begin, end - begin, MADV_POPULATE_WRITE);
        });
    for (std::thread &thread : threads)
        thread.join();
    ::munmap(mapped, size);
    return cores;
}

// One state per child: the repeat load finds the buffer the first one left.
LoadedFile state;

unsigned long long ourLoadScan(const std::string &path)
{
    if (loadFile(state, path) != LoadOutcome::Accepted)
        std::abort();
    scanLoadedFile(state);
    return state.framesFound;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Series {
    const char *name;
    std::function<unsigned long long()> job;
    std::function<void()> prepare;
    std::vector<double> seconds;
    std::vector<double> peakMiB;
    unsigned long long check = 0;
};

} // namespace

int main(int argc, char **argv)
{
    AvfRecipe recipe;
    recipe.width = 320;
    recipe.height = 200;
    recipe.announcedFrames = recipe.writtenFrames = argc > 1 ? static_cast<std::uint32_t>(std::atoi(argv[1])) : 16000;
    recipe.picture = AvfRecipe::Picture::HalfBlack;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    const std::string path = folder + "/tessivar-bench-" + std::to_string(::getpid()) + ".avf";
    if (!writeAvf(recipe, path)) {
        std::perror(path.c_str());
        return 1;
    }
    const double fileMiB = static_cast<double>(synthFileSize(recipe)) / (1024.0 * 1024.0);
    std::printf("file: %u frames of %ux%u, %.1f MiB (in the page cache), %d rounds\n",
                recipe.writtenFrames, recipe.width, recipe.height, fileMiB, rounds);
    std::printf("budget for peak memory: %.1f MiB\n", fileMiB + recipe.writtenFrames * 4.0 / 1048576 + 64);

    Series series[] = {
        {"limit: mmap+populate+memchr", [&] { return limitMapAndMemchr(path); }, {}, {}, {}, 0},
        {"baseline: read+byte scan", [&] { return baselineLoadScan(path); }, {}, {}, {}, 0},
        {"ours: first load+scan", [&] { return ourLoadScan(path); }, {}, {}, {}, 0},
        {"a fresh buffer's faults alone", [&] { return freshBufferFaults(path); }, {}, {}, {}, 0},
        {"ours: repeat load+scan", [&] { return ourLoadScan(path); }, [&] { ourLoadScan(path); }, {}, {}, 0},
    };
    for (int round = 0; round < rounds; ++round)
        for (Series &s : series) {
            const Measured m = measureInChild(s.job, s.prepare);
            s.seconds.push_back(m.seconds);
            s.peakMiB.push_back(m.peakMiB);
            s.check = m.check;
        }

    const double limit = median(series[0].seconds);
    std::printf("%-30s %9s %9s %9s %11s %8s\n", "median of the rounds", "seconds", "min", "max", "peak MiB", "/ limit");
    for (const Series &s : series)
        std::printf("%-30s %9.3f %9.3f %9.3f %11.1f %8.2f\n", s.name, median(s.seconds),
                    *std::min_element(s.seconds.begin(), s.seconds.end()),
                    *std::max_element(s.seconds.begin(), s.seconds.end()),
                    *std::max_element(s.peakMiB.begin(), s.peakMiB.end()), median(s.seconds) / limit);
    std::printf("frames found: baseline %llu, ours %llu, %llu\n", series[1].check, series[2].check,
                series[4].check);
    if (series[1].check != series[2].check || series[1].check != series[4].check)
        std::printf("MISMATCH: the loads found different frame counts\n");
    ::unlink(path.c_str());
    return 0;
}
