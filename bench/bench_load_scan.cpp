// Loading and scanning a gigabyte file, each job in a process of its own and
// the jobs taken in turn, five rounds: cat's way of reading the file (128 KiB
// at a time into one buffer, nothing kept), the former whole-file load (a
// buffer of the file's size, one read, one memchr scan), our first load and
// our repeat load in the same process, and our load of a 1 KiB file, whose
// peak memory is what the process costs with next to no file. Medians are
// reported, with the peak resident memory of each.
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
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

std::size_t sizeOf(int fd)
{
    return static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
}

// What cat does: 128 KiB at a time into one buffer, to the end.
unsigned long long readLikeCat(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buffer(128 << 10);
    unsigned long long total = 0;
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
        total += static_cast<unsigned long long>(n);
    ::close(fd);
    return total;
}

// The former load: a fresh buffer of the file's size on huge pages, the
// whole file read into it, then one memchr-led scan of it.
unsigned long long wholeFileLoad(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const std::size_t size = sizeOf(fd);
    void *mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        std::abort();
    ::madvise(mapped, size, MADV_HUGEPAGE);
    auto *data = static_cast<std::uint8_t *>(mapped);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::pread(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0)
            std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::vector<std::uint32_t> table(size / 24 + 1);
    const std::size_t found = scanFrames(data, size, table.data(), table.size());
    ::munmap(mapped, size);
    return found;
}

// One state per child: the repeat load finds what the first one left.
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
    const double fileBytes = static_cast<double>(synthFileSize(recipe));
    const double fileMiB = fileBytes / (1024.0 * 1024.0);
    std::printf("file: %u frames of %ux%u, %.1f MiB (in the page cache), %d rounds\n",
                recipe.writtenFrames, recipe.width, recipe.height, fileMiB, rounds);
    const std::string tiny = folder + "/tessivar-bench-" + std::to_string(::getpid()) + "-1k.avf";
    {
        AvfRecipe small;
        small.width = small.height = 1;
        small.announcedFrames = small.writtenFrames = 0;
        std::vector<std::uint8_t> bytes = makeAvf(small);
        bytes.resize(1024);
        std::ofstream(tiny, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), 1024);
    }

    Series series[] = {
        {"cat (128 KiB reads)", [&] { return readLikeCat(path); }, {}, {}, {}, 0},
        {"former whole-file load+scan", [&] { return wholeFileLoad(path); }, {}, {}, {}, 0},
        {"ours: first load+scan", [&] { return ourLoadScan(path); }, {}, {}, {}, 0},
        {"ours: repeat load+scan", [&] { return ourLoadScan(path); }, [&] { ourLoadScan(path); }, {}, {}, 0},
        {"ours: a 1 KiB file", [&] { return ourLoadScan(tiny); }, {}, {}, {}, 0},
    };
    for (int round = 0; round < rounds; ++round)
        for (Series &s : series) {
            const Measured m = measureInChild(s.job, s.prepare);
            s.seconds.push_back(m.seconds);
            s.peakMiB.push_back(m.peakMiB);
            s.check = m.check;
        }

    const double cat = median(series[0].seconds);
    std::printf("%-30s %9s %9s %9s %11s %8s\n", "median of the rounds", "seconds", "min", "max", "peak MiB", "/ cat");
    for (const Series &s : series)
        std::printf("%-30s %9.3f %9.3f %9.3f %11.1f %8.2f\n", s.name, median(s.seconds),
                    *std::min_element(s.seconds.begin(), s.seconds.end()),
                    *std::max_element(s.seconds.begin(), s.seconds.end()),
                    *std::max_element(s.peakMiB.begin(), s.peakMiB.end()), median(s.seconds) / cat);
    const double frames = recipe.writtenFrames;
    const double budget = (std::min(fileBytes, 132581 + 1854 * frames) + 4 * frames) / 1048576 + 16;
    const double ours = *std::max_element(series[2].peakMiB.begin(), series[2].peakMiB.end())
                      - *std::min_element(series[4].peakMiB.begin(), series[4].peakMiB.end());
    std::printf("memory: first load's peak less a 1 KiB file's: %.1f MiB; budget %.1f MiB "
                "(min(file, 132581 + 1854 a frame) + 4 bytes a frame + 16 MiB)\n", ours, budget);
    std::printf("frames found: former %llu, ours %llu, %llu\n", series[1].check, series[2].check, series[3].check);
    if (series[1].check != series[2].check || series[1].check != series[3].check)
        std::printf("MISMATCH: the loads found different frame counts\n");
    ::unlink(tiny.c_str());
    ::unlink(path.c_str());
    return 0;
}
