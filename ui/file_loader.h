#pragma once

#include "video/load.h"
#include "video/read_scan.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct LoadedFile;

// Loads files off the window's thread, one at a time: a new load calls off
// the one before. Each load reads into a loaded file of its own, which is
// handed over on the window's thread when the load ends, so nothing on the
// screen reads a file that is being written. A load called off is told to
// no one; it ends within a chunk, and every thread is joined, never left.
class FileLoader : public QObject {
    Q_OBJECT
public:
    explicit FileLoader(QObject *parent = nullptr);
    ~FileLoader() override;

    // What a load that was not called off gives, on the window's thread:
    // its result and, when accepted, the file, read and scanned.
    using Finished = std::function<void(const LoadResult &result, std::shared_ptr<LoadedFile> file)>;
    // previous, the file shown before, is let go on the load's thread: a
    // gigabyte given back to the system takes the window's thread a while.
    void start(const std::string &path, Finished finished, std::shared_ptr<const LoadedFile> previous = {});
    void cancel();
    bool busy() const { return current_ != nullptr; }

    // The load under way: bytes read so far, and the file's size (0 while
    // it is not known: a FIFO's). A progress bar asks from time to time:
    // the reading threads post nothing, and so cost the window nothing.
    std::uint64_t bytesRead() const;
    std::uint64_t fileSize() const;

    // How loads split their work, and what runs on the reading thread after
    // each chunk: tests make chunks small and hold the reader there.
    void setTuning(const LoadTuning &tuning) { tuning_ = tuning; }
    void setAfterChunk(std::function<void()> afterChunk) { afterChunk_ = std::move(afterChunk); }

private:
    struct Job;
    void ended(Job *job);

    LoadTuning tuning_;
    std::function<void()> afterChunk_;
    std::vector<std::unique_ptr<Job>> jobs_; // the current one, and any called off that still run
    Job *current_ = nullptr;
};
