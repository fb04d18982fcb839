/*
 * One lock guards the counters and the flag. The reader and the test wait on the same condition
 * variable, so each change wakes all waiters and each checks its own condition again.
 */
#include "chunk_latch.h"

#include <chrono>

void ChunkLatch::hold()
{
    std::unique_lock<std::mutex> guard(lock_);
    const int me = ++arrived_;
    changed_.notify_all();
    changed_.wait(guard, [&] { return open_ || allowed_ >= me; });
}

void ChunkLatch::letThrough(int n)
{
    const std::lock_guard<std::mutex> guard(lock_);
    // Counted from the arrivals so far: with 3 arrived and n = 1, arrivals up to 4 pass and 5
    // waits.
    allowed_ = arrived_ + n;
    changed_.notify_all();
}

void ChunkLatch::open()
{
    const std::lock_guard<std::mutex> guard(lock_);
    open_ = true;
    changed_.notify_all();
}

bool ChunkLatch::waitForArrivals(int n)
{
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, std::chrono::seconds(10), [&] { return arrived_ >= n; });
}

int ChunkLatch::arrivals() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return arrived_;
}
