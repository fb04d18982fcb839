#pragma once

#include <condition_variable>
#include <mutex>

// Holds a load's reader after each chunk until the test lets it go on: the
// test knows where the reader is without a single sleep.
class ChunkLatch {
public:
    // On the reading thread, after each chunk: waits to be let through.
    void hold();
    // Lets n more chunks through; open lets every one through from now on.
    void letThrough(int n);
    void open();
    // Waits until n chunks in all have reached the latch, for at most ten
    // seconds (a fail-safe, never a measure); false when they did not.
    bool waitForArrivals(int n);
    int arrivals() const;

private:
    mutable std::mutex lock_;
    std::condition_variable changed_;
    int arrived_ = 0;
    int allowed_ = 0;
    bool open_ = false;
};
