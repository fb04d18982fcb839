#pragma once

#include <functional>
#include <memory>
#include <thread>

class QObject;

// Work done on a thread of its own, its end told on the thread of context
// (the window's): done runs there once work has returned, unless the job
// was destroyed first. Destroying the job waits for its thread: no thread
// is ever left running on its own. Where the system gives no thread, work
// runs at once on the calling thread, and done after, from the event loop.
class BackgroundJob {
public:
    BackgroundJob(QObject *context, std::function<void()> work, std::function<void()> done);
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob &) = delete;
    BackgroundJob &operator=(const BackgroundJob &) = delete;

private:
    struct Done {
        std::function<void()> call;
    };
    std::shared_ptr<Done> done_;
    std::thread thread_;
};
