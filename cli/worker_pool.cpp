#include "worker_pool.h"

#include <system_error>
#include <vector>

std::thread startThread(std::function<void()> work)
{
    return std::thread(std::move(work));
}

unsigned runWorkers(unsigned workers, const std::function<void(unsigned slot)> &work,
                    const ThreadStarter &start)
{
    std::vector<std::thread> threads;
    for (unsigned slot = 1; slot < workers; ++slot) {
        try {
            threads.push_back(start([&work, slot] { work(slot); }));
        } catch (const std::system_error &) {
            break; // the system gives no more threads: go on with those there are
        }
    }
    work(0);
    for (std::thread &thread : threads)
        thread.join();
    return static_cast<unsigned>(threads.size()) + 1;
}
