#include "file_loader.h"

#include "background_job.h"

#include "video/load_watch.h"
#include "video/loaded_file.h"

#include <algorithm>

struct FileLoader::Job {
    std::string path;
    Finished finished;
    std::shared_ptr<LoadedFile> file = std::make_shared<LoadedFile>();
    LoadWatch watch;
    LoadResult result;
    std::unique_ptr<BackgroundJob> run;
};

FileLoader::FileLoader(QObject *parent) : QObject(parent) {}

FileLoader::~FileLoader()
{
    // Each job waits for its thread as it goes; called off, none waits long.
    for (const auto &job : jobs_)
        job->watch.cancel();
}

void FileLoader::start(const std::string &path, Finished finished, std::shared_ptr<const LoadedFile> previous)
{
    cancel();
    auto job = std::make_unique<Job>();
    job->path = path;
    job->finished = std::move(finished);
    Job *started = job.get();
    started->watch.afterChunk = afterChunk_;
    LoadTuning tuning = tuning_;
    tuning.watch = &started->watch;
    jobs_.reserve(jobs_.size() + 1); // no failure once the job runs
    started->run = std::make_unique<BackgroundJob>(
        this,
        [started, tuning, previous = std::move(previous)]() mutable {
            previous.reset();
            // The command line's load: read, refused when it changed
            // meanwhile, scanned. A FIFO or device is read by its size,
            // which says it holds nothing: never waited for.
            started->result = checkedAndScanned(*started->file, loadFile(*started->file, started->path, tuning));
        },
        [this, started] { ended(started); });
    jobs_.push_back(std::move(job));
    current_ = started;
}

void FileLoader::cancel()
{
    if (current_)
        current_->watch.cancel();
    current_ = nullptr;
}

std::uint64_t FileLoader::bytesRead() const
{
    return current_ ? current_->watch.bytesRead() : 0;
}

std::uint64_t FileLoader::fileSize() const
{
    return current_ ? current_->watch.fileSize() : 0;
}

void FileLoader::ended(Job *job)
{
    const auto owned = std::find_if(jobs_.begin(), jobs_.end(), [job](const auto &j) { return j.get() == job; });
    std::unique_ptr<Job> done = std::move(*owned);
    jobs_.erase(owned);
    if (job != current_)
        return; // called off: a later load took its place, or none
    current_ = nullptr;
    if (job->finished)
        job->finished(job->result, job->result.accepted() ? job->file : nullptr);
}
