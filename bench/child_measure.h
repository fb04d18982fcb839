#pragma once

#include <chrono>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs job in a child process of its own, so that each job's peak memory is
// its own, and returns the job's wall time in seconds and peak resident
// memory in MiB. prepare, when given, runs first in the same child, untimed. The job's own result goes to check (written by the child to
// a pipe) so that the work cannot be optimised away.
struct Measured {
    double seconds = 0;
    double peakMiB = 0;
    unsigned long long check = 0;
};

inline Measured measureInChild(const std::function<unsigned long long()> &job,
                               const std::function<void()> &prepare = {})
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        const unsigned long long check = job();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const Measured m{seconds, 0, check};
        [[maybe_unused]] auto n = ::write(fds[1], &m, sizeof m);
        ::_exit(0);
    }
    ::close(fds[1]);
    Measured m;
    if (::read(fds[0], &m, sizeof m) != static_cast<ssize_t>(sizeof m))
        std::fprintf(stderr, "child job failed\n");
    ::close(fds[0]);
    rusage usage {};
    int status = 0;
    ::wait4(child, &status, 0, &usage);
    m.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return m;
}
