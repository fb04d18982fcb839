#include "background_job.h"

#include <QMetaObject>
#include <QObject>

#include <system_error>

BackgroundJob::BackgroundJob(QObject *context, std::function<void()> work, std::function<void()> done)
    : done_(std::make_shared<Done>(Done{std::move(done)}))
{
    const std::weak_ptr<Done> toCall = done_;
    auto tell = [context, toCall] {
        QMetaObject::invokeMethod(
            context,
            [toCall] {
                if (const std::shared_ptr<Done> done = toCall.lock())
                    done->call();
            },
            Qt::QueuedConnection);
    };
    try {
        thread_ = std::thread([work, tell] {
            work();
            tell();
        });
    } catch (const std::system_error &) {
        work();
        tell();
    }
}

BackgroundJob::~BackgroundJob()
{
    done_.reset();
    if (thread_.joinable())
        thread_.join();
}
