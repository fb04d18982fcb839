#pragma once

#include "run_inputs.h"
#include "worker_pool.h"
#include "cli/console/failure_text.h"
#include "platform/system_info.h"
#include "video/load.h"
#include "video/loaded_file.h"
#include "video/read_scan.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// More workers than this would only wait for the disk.
inline constexpr unsigned MaxJobs = 256;

// How many files a batch works on at once: as asked (jobs), or as many as
// the cores, fewer when what each worker's load keeps, as much as the
// largest input's, would take more than half of the memory available.
unsigned workersFor(const std::vector<RunInput> &files, unsigned jobs);

// Runs work(i, state, tuning) for each of count files on workers workers,
// each keeping its loaded-file state from one file to the next. done(i,
// result) is called in order of i, one call at a time, as soon as the
// results of 0 to i are all in: results are told in argument order,
// whatever order the workers finish in. Work that fails (memory that runs
// out) gives failed(i, failure) as its result instead, and the batch goes on.
// No worker starts a file more than a few files ahead of the first one not
// told, so the results that wait are few, however slow that one is.
template <typename Result>
void runInOrder(std::size_t count, unsigned workers,
                const std::function<Result(std::size_t i, LoadedFile &state, const LoadTuning &tuning)> &work,
                const std::function<void(std::size_t i, Result &result)> &done,
                const std::function<Result(std::size_t i, const std::exception_ptr &failure)> &failed)
{
    LoadTuning tuning;
    tuning.cores = std::max(1u, coreCount() / std::max(1u, workers));
    const std::size_t ahead = 4 * std::size_t{std::max(1u, workers)};
    std::mutex lock;
    std::condition_variable toldMore;
    std::vector<std::optional<Result>> results(count);
    std::size_t told = 0;
    bool abandoned = false; // a worker left by an error: the others stop too
    std::atomic<std::size_t> next{0};
    runWorkers(workers, [&](unsigned) {
        LoadedFile state;
        try {
            for (std::size_t i; (i = next++) < count;) {
                {
                    // The worker on the first file not told never waits here.
                    std::unique_lock<std::mutex> guard(lock);
                    toldMore.wait(guard, [&] { return abandoned || i < told + ahead; });
                    if (abandoned)
                        return;
                }
                Result result = [&] {
                    try {
                        return work(i, state, tuning);
                    } catch (...) {
                        return failed(i, std::current_exception());
                    }
                }();
                const std::lock_guard<std::mutex> guard(lock);
                results[i] = std::move(result);
                for (; told < count && results[told]; ++told) {
                    done(told, *results[told]);
                    results[told].reset();
                }
                toldMore.notify_all();
            }
        } catch (...) {
            {
                const std::lock_guard<std::mutex> guard(lock);
                abandoned = true;
            }
            toldMore.notify_all();
            throw; // the run's error, once every worker has ended
        }
    });
}

// The one batch of every command that takes a run's inputs: runInOrder on
// them, with as many workers as jobs asks (workersFor). An input a walk
// found in place of a file is not worked on, and work that fails is its
// input's failure: failed(i, problem) gives the result of both.
template <typename Result>
void runBatch(const std::vector<RunInput> &inputs, unsigned jobs,
              const std::function<Result(std::size_t i, LoadedFile &state, const LoadTuning &tuning)> &work,
              const std::function<void(std::size_t i, Result &result)> &done,
              const std::function<Result(std::size_t i, const Problem &problem)> &failed)
{
    runInOrder<Result>(
        inputs.size(), workersFor(inputs, jobs),
        [&](std::size_t i, LoadedFile &state, const LoadTuning &tuning) {
            if (inputs[i].finding)
                return failed(i, *inputs[i].finding);
            LoadTuning asSeen = tuning;
            asSeen.onlyARegularFile = inputs[i].onlyAFile;
            return work(i, state, asSeen);
        },
        done, [&](std::size_t i, const std::exception_ptr &failure) { return failed(i, failureProblem(failure)); });
}
