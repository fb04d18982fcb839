// A tree of 10,000 small files (in the page cache), walked whole:
// tessivar-cli check -r and report -r beside reading every file once with
// `find TREE -name '*.avf' | xargs cat`, as a user runs them, one after the
// other, the ratio taken pair by pair; medians of the rounds. Peak memory of
// each tessivar-cli run, at a quarter of the files and at all of them, shows
// what grows with the number of files.
//   bench_archive [FILES] [ROUNDS]   (default 10000 files, 7 rounds)
#include "avf_synth.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
    double wall = 0;
    double cpu = 0;
    double peakMiB = 0;
};

// Runs argv with standard output to /dev/null, as a whole process.
Run run(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    ::wait4(child, &status, 0, &usage);
    Run r;
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
          + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        std::fprintf(stderr, "failed: %s\n", args.back().c_str());
    return r;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
        const Run c1 = run(cat);
        const Run k = run(check);
        const Run c2 = run(cat);
        const Run r = run(report);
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
    const Run quarterCheck = run({TESSIVAR_CLI, "check", "-r", quarter});
    const Run quarterReport = run({TESSIVAR_CLI, "report", "-r", quarter, "-o", page});
    std::printf("peak with the first %d files: check %.1f MiB, report %.1f MiB\n", std::min(files, 1000),
                quarterCheck.peakMiB, quarterReport.peakMiB);
    std::filesystem::remove_all(root);
    return 0;
}
