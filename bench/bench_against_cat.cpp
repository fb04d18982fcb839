// A load as its user feels it: whole `tessivar-cli info FILE` processes
// beside whole `cat FILE > /dev/null` processes on the same file, in the page
// cache, taken in turn (cat, info, cat, info, ...). Each pair gives a ratio of
// wall time and one of CPU time (user + system, from wait4); the medians of
// the pairs are reported with their spread, and the medians of the times
// themselves, with tessivar-cli's peak resident memory.
//   bench_against_cat [PAIRS] [FOLDER]   (default 15 pairs, /tmp)
//
// The files: 1 GiB of 16,000 frames of 320x200; 1,000,000 frames of 1x1,
// where nearly every byte is kept; and 1 GiB of random bytes after a header,
// holding no marker.
#include "avf_synth.h"
#include "whole_process.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

bool writeRandomAvf(const std::string &path, std::size_t size)
{
    // A header announcing 16,000 frames of 320x200, then random bytes: a
    // marker's 24 bytes turn up by chance once in 2^192 positions.
    std::vector<std::uint8_t> header = makeAvf(AvfRecipe{320, 200, 16000, 0, AvfRecipe::Picture::Black, 440.0, 1});
    header.resize(16);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(header.data()), static_cast<std::streamsize>(header.size()));
    std::mt19937_64 random(7);
    std::vector<std::uint64_t> block(1 << 17);
    for (std::size_t written = header.size(); written < size;) {
        for (std::uint64_t &word : block)
            word = random();
        const std::size_t n = std::min(block.size() * 8, size - written);
        out.write(reinterpret_cast<const char *>(block.data()), static_cast<std::streamsize>(n));
        written += n;
    }
    return static_cast<bool>(out);
}

void measure(const char *what, const std::string &path, int pairs)
{
    // Read once by each first, so that every timed run finds it in the cache.
    runWholeProcess({"cat", path});
    if (runWholeProcess({TESSIVAR_CLI, "info", path}).exitStatus != 0) {
        std::printf("%s: tessivar-cli info failed\n", what);
        return;
    }
    std::vector<double> catWall, catCpu, ourWall, ourCpu, wallRatio, cpuRatio;
    double peak = 0;
    for (int i = 0; i < pairs; ++i) {
        const ProcessRun cat = runWholeProcess({"cat", path});
        const ProcessRun ours = runWholeProcess({TESSIVAR_CLI, "info", path});
        catWall.push_back(cat.wall);
        catCpu.push_back(cat.cpu);
        ourWall.push_back(ours.wall);
        ourCpu.push_back(ours.cpu);
        wallRatio.push_back(ours.wall / cat.wall);
        cpuRatio.push_back(ours.cpu / std::max(cat.cpu, 1e-3));
        peak = std::max(peak, ours.peakMiB);
    }
    std::printf("%s, %d pairs\n", what, pairs);
    std::printf("  cat FILE > /dev/null     wall %.3f s  cpu %.3f s\n", median(catWall), median(catCpu));
    std::printf("  tessivar-cli info FILE   wall %.3f s  cpu %.3f s  peak %.1f MiB\n", median(ourWall), median(ourCpu),
                peak);
    std::printf("  ratio, pair by pair      wall %.2fx (%.2f-%.2f)  cpu %.2fx (%.2f-%.2f)\n", median(wallRatio),
                *std::min_element(wallRatio.begin(), wallRatio.end()),
                *std::max_element(wallRatio.begin(), wallRatio.end()), median(cpuRatio),
                *std::min_element(cpuRatio.begin(), cpuRatio.end()), *std::max_element(cpuRatio.begin(), cpuRatio.end()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    const std::string base = folder + "/tessivar-against-cat-" + std::to_string(::getpid());
    double load[3] = {};
    if (::getloadavg(load, 3) > 0)
        std::printf("load average before: %.2f %.2f %.2f\n", load[0], load[1], load[2]);

    AvfRecipe big{320, 200, 16000, 16000, AvfRecipe::Picture::HalfBlack, 440.0, 1};
    AvfRecipe many{1, 1, 1000000, 1000000, AvfRecipe::Picture::Noise, 440.0, 1};
    const struct {
        const char *what;
        std::string path;
        bool made;
    } files[] = {
        {"1 GiB, 16,000 frames of 320x200", base + "-big.avf", writeAvf(big, base + "-big.avf")},
        {"1,000,000 frames of 1x1", base + "-many.avf", writeAvf(many, base + "-many.avf")},
        {"1 GiB of random bytes, no marker", base + "-random.avf", writeRandomAvf(base + "-random.avf", std::size_t(1) << 30)},
    };
    for (const auto &file : files) {
        if (file.made)
            measure(file.what, file.path, pairs);
        else
            std::printf("%s: cannot be written in %s\n", file.what, folder.c_str());
        ::unlink(file.path.c_str());
    }
    if (::getloadavg(load, 3) > 0)
        std::printf("load average after: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    return 0;
}
