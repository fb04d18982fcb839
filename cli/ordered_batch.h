#pragma once

#include "worker_pool.h"
#include "platform/system_info.h"
#include "video/load.h"
#include "video/loaded_file.h"
#include "video/read_scan.h"

#include <algorithm>
#include <atomic>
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
unsigned workersFor(const std::vector<std::string> &files, unsigned jobs);

// Runs work(i, state, tuning) for each of count files on workers workers,
// each keeping its loaded-file state from one file to the next. done(i,
// result) is called in order of i, one call at a time, as soon as the
// results of 0 to i are all in: results are told in argument order,
// whatever order the workers finish in. Work that fails (memory that runs
// out) gives failed(i, failure) as its result instead, and the batch goes on.
template <typename Result>
void runInOrder(std::size_t count, unsigned workers,
                const std::function<Result(std::size_t i, LoadedFile &state, const LoadTuning &tuning)> &work,
                const std::function<void(std::size_t i, Result &result)> &done,
                const std::function<Result(std::size_t i, const std::exception_ptr &failure)> &failed)
{
    LoadTuning tuning;
    tuning.ranges = std::max(1u, coreCount() / std::max(1u, workers));
    std::mutex lock;
    std::vector<std::optional<Result>> results(count);
    std::size_t told = 0;
    std::atomic<std::size_t> next{0};
    runWorkers(workers, [&](unsigned) {
        LoadedFile state;
        for (std::size_t i; (i = next++) < count;) {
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
        }
    });
}
