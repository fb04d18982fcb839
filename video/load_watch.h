#pragma once

#include "platform/app_error.h"

#include <atomic>
#include <cstdint>
#include <functional>

// What a load tells while it reads, and how it is called off: for a progress
// bar and a Cancel button on another thread. The reading threads tell it of
// each chunk; anyone may read it or call the load off at any time.
class LoadWatch {
public:
    std::uint64_t bytesRead() const { return bytesRead_.load(); }
    // The file's size, once the load knows it; 0 for a pipe or FIFO, whose
    // size is known only at its end.
    std::uint64_t fileSize() const { return fileSize_.load(); }
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_.load(); }
    // Called on a reading thread after each chunk: a test holds the reader
    // there.
    std::function<void()> afterChunk;

    // For the load: the size it found, and each chunk it read. A chunk read
    // after the load was called off throws Cancelled: the load ends there.
    void knowSize(std::uint64_t size) { fileSize_ = size; }
    void chunkRead(std::uint64_t bytes)
    {
        bytesRead_ += bytes;
        if (afterChunk)
            afterChunk();
        if (cancelled_)
            throw Cancelled();
    }

private:
    std::atomic<std::uint64_t> bytesRead_{0};
    std::atomic<std::uint64_t> fileSize_{0};
    std::atomic<bool> cancelled_{false};
};
