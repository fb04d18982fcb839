// A tree of 10,000 small files (in the page cache), walked whole:
// tessivar-cli check -r and report -r beside reading every file once with
// `find TREE -name '*.avf' | xargs cat`, as a user runs them, one after the
// other, the ratio taken pair by pair; medians of the rounds. Peak memory of
// each tessivar-cli run, at a quarter of the files and at all of them, shows
// what grows with the number of files.
//   bench_archive [FILES] [ROUNDS]   (default 10000 files, 7 rounds)
#include "avf_synth.h"
#include "whole_process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// check's status is 1 when a file has a problem: only more is a failure.
ProcessRun run(const std::vector<std::string> &command)
{
    const ProcessRun done = runWholeProcess(command);
    if (done.exitStatus < 0 || done.exitStatus > 1)
        std::fprintf(stderr, "failed: %s\n", command.back().c_str());
    return done;
}

} // namespace

int main(int argc, char **argv)
{
    const int files = argc > 1 ? std::max(4, std::atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tessivar-archive-" + std::to_string(::getpid()));
    // 100 files a folder, in folders of folders, as discs copied to disk.
    AvfRecipe recipe;
    recipe.width = 2;
    recipe.height = 2;
    recipe.announcedFrames = recipe.writtenFrames = 3;
    for (int i = 0; i < files; ++i) {
        const std::filesystem::path folder = root / ("disc" + std::to_string(i / 100 / 10)) / ("d" + std::to_string(i / 100));
        std::filesystem::create_directories(folder);
        recipe.seed = static_cast<std::uint32_t>(i + 1);
        writeAvf(recipe, (folder / ("clip" + std::to_string(i % 100) + ".avf")).string());
    }
    const double mib = files * static_cast<double>(synthFileSize(recipe)) / 1048576.0;
    std::printf("%d files of %.0f KiB, %.0f MiB in all, %d rounds, load %s\n", files,
                static_cast<double>(synthFileSize(recipe)) / 1024.0, mib, rounds, [] {
                    static char load[64] = "?";
                    if (std::FILE *f = std::fopen("/proc/loadavg", "r")) {
                        if (!std::fgets(load, sizeof load, f))
                            load[0] = '\0';
                        std::fclose(f);
                    }
                    load[std::strcspn(load, "\n")] = '\0';
                    return load;
                }());

    const std::string tree = root.string();
    const std::string page = (root / "page.html").string();
    const std::vector<std::string> cat = {"/bin/sh", "-c", "find '" + tree + "' -name '*.avf' | xargs cat > /dev/null"};
    const std::vector<std::string> check = {TESSIVAR_CLI, "check", "-r", tree};
    const std::vector<std::string> report = {TESSIVAR_CLI, "report", "-r", tree, "-o", page};
    run(cat); // into the page cache

    std::vector<double> catWall, catCpu, checkRatio, checkCpuRatio, reportRatio, reportCpuRatio, checkPeak, reportPeak;
    for (int round = 0; round < rounds; ++round) {
        const ProcessRun c1 = run(cat);
        const ProcessRun k = run(check);
        const ProcessRun c2 = run(cat);
        const ProcessRun r = run(report);
        catWall.push_back(c1.wall);
        catCpu.push_back(c1.cpu);
        checkRatio.push_back(k.wall / c1.wall);
        checkCpuRatio.push_back(k.cpu / c1.cpu);
        reportRatio.push_back(r.wall / c2.wall);
        reportCpuRatio.push_back(r.cpu / c2.cpu);
        checkPeak.push_back(k.peakMiB);
        reportPeak.push_back(r.peakMiB);
    }
    std::printf("find | xargs cat       %7.3f s wall  %7.3f s cpu\n", median(catWall), median(catCpu));
    std::printf("check -r               %6.2f x cat wall  %6.2f x cat cpu  peak %6.1f MiB\n", median(checkRatio),
                median(checkCpuRatio), median(checkPeak));
    std::printf("report -r              %6.2f x cat wall  %6.2f x cat cpu  peak %6.1f MiB (page %.1f MiB)\n",
                median(reportRatio), median(reportCpuRatio), median(reportPeak),
                static_cast<double>(std::filesystem::file_size(page)) / 1048576.0);

    // What grows with the number of files: a quarter of the tree.
    const std::string quarter = (root / "disc0").string();
    const ProcessRun quarterCheck = run({TESSIVAR_CLI, "check", "-r", quarter});
    const ProcessRun quarterReport = run({TESSIVAR_CLI, "report", "-r", quarter, "-o", page});
    std::printf("peak with the first %d files: check %.1f MiB, report %.1f MiB\n", std::min(files, 1000),
                quarterCheck.peakMiB, quarterReport.peakMiB);
    std::filesystem::remove_all(root);
    return 0;
}
