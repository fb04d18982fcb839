#pragma once

#include <cerrno>

// The one retry rule for system calls: a call that a signal interrupted
// before it did anything (-1 with EINTR) is made again. close() is the one
// call never retried: Linux frees the descriptor even when it says EINTR,
// and a second close could hit a descriptor another thread has just opened.
template <typename Call>
auto retryInterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        if (!(result < 0 && errno == EINTR))
            return result;
    }
}
