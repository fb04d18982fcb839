/*
 * Starts tessivar-cli as a child process and gathers what it writes and how it ends. runCli
 * prepares arguments, environment and descriptors before it forks; the child puts them in place,
 * sets its limits and user, and executes the program. The parent closes its copies of the write
 * ends, without which drain would not see the outputs end, then reads both before it waits for the
 * child. Threads feed standard input and send signals meanwhile, and are joined before the result
 * is returned.
 */
#include "cli_runner.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A name in setEnv is dropped from the inherited entries first, so the old value cannot stand
// beside the new one: with NO_COLOR=0 inherited and NO_COLOR=1 in setEnv, what remains is
// NO_COLOR=1, at the end.
std::vector<std::string> environmentFor(const CliRunOptions &options)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool dropped = false;
        for (const std::string &unset : options.unsetEnv)
            dropped = dropped || unset == name;
        for (const std::string &set : options.setEnv)
            dropped = dropped || set.substr(0, set.find('=')) == name;
        if (!dropped)
            env.push_back(entry);
    }
    env.insert(env.end(), options.setEnv.begin(), options.setEnv.end());
    return env;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged; execve finds the end of the list by the null pointer.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both descriptors to their ends; a terminal's end is EIO.
void drain(int outFd, int errFd, CliRun &run)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string *into[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        for (int i = 0; i < 2; ++i) {
            // A hang-up or an error is read too: what is still buffered comes first, then the end
            // that closes the descriptor.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll passes over a negative descriptor, so the other one can go on alone.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// The program as another user can run it: a copy in a folder anyone may
// enter, as the build may lie in a folder only its owner may (a clone in a
// 0700 folder). Made once, removed when the tests end.
std::string programAnyoneRuns()
{
    static const std::string copy = [] {
        char folder[] = "/tmp/tessivar-cli-XXXXXX";
        if (!::mkdtemp(folder) || ::chmod(folder, 0755) != 0)
            return std::string(TESSIVAR_CLI);
        const std::string path = std::string(folder) + "/tessivar-cli";
        const std::string command = "cp '" TESSIVAR_CLI "' '" + path + "' && chmod 0755 '" + path + "'";
        if (std::system(command.c_str()) != 0)
            return std::string(TESSIVAR_CLI);
        static const std::string removed = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        return path;
    }();
    return copy;
}

} // namespace

CliRun runCli(const std::vector<std::string> &args, const CliRunOptions &options)
{
    const bool asNobody = options.asNobodyWhenRoot && ::geteuid() == 0;
    std::vector<std::string> argv = {asNobody ? programAnyoneRuns() : std::string(TESSIVAR_CLI)};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = environmentFor(options);
    std::vector<char *> argp = pointersTo(argv);
    std::vector<char *> envp = pointersTo(env);

    int out[2];
    int err[2];
    if (options.stdoutIsTerminal) {
        if (::openpty(&out[0], &out[1], nullptr, nullptr, nullptr) != 0)
            return {};
    } else if (::pipe2(out, O_CLOEXEC) != 0) {
        return {};
    }
    if (options.stderrIsTerminal) {
        if (::openpty(&err[0], &err[1], nullptr, nullptr, nullptr) != 0)
            return {};
    } else if (::pipe2(err, O_CLOEXEC) != 0) {
        return {};
    }
    int in[2] = {-1, -1};
    if (!options.stdinBytes.empty() && ::pipe2(in, O_CLOEXEC) != 0)
        return {};
    // With the read end closed before the fork, neither process holds one, and what the program
    // writes finds the pipe broken.
    if (options.stdoutClosed) {
        ::close(out[0]);
        out[0] = -1;
    }

    const pid_t child = ::fork();
    if (child == 0) {
        const int none = ::open("/dev/null", O_RDONLY);
        ::dup2(in[0] >= 0                    ? in[0]
               : !options.stdinFrom.empty() ? ::open(options.stdinFrom.c_str(), O_RDONLY)
                                            : none,
               STDIN_FILENO);
        if (!options.stdoutTo.empty())
            ::dup2(::open(options.stdoutTo.c_str(), O_WRONLY | O_CREAT | (options.stdoutAppends ? O_APPEND : O_TRUNC), 0644),
                   STDOUT_FILENO);
        else
            ::dup2(out[1], STDOUT_FILENO);
        if (options.stdoutNotOpen)
            ::close(STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // Limits are set in the child alone and last through execve, so the process of the tests
        // keeps its own.
        if (options.addressSpaceLimit > 0) {
            const rlimit limit{static_cast<rlim_t>(options.addressSpaceLimit),
                               static_cast<rlim_t>(options.addressSpaceLimit)};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (options.openFilesLimit > 0) {
            const rlimit limit{static_cast<rlim_t>(options.openFilesLimit), static_cast<rlim_t>(options.openFilesLimit)};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        if (options.fileSizeLimit > 0) {
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (!options.workingFolder.empty() && ::chdir(options.workingFolder.c_str()) != 0)
            ::_exit(127);
        // The group goes first: once the user is no longer root, the group could not be changed.
        if (options.asNobodyWhenRoot && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(127);
        ::execve(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // A thread feeds the input because a pipe holds little: a video of 137378 bytes, written here
    // before the outputs are drained, could leave parent and child waiting for each other.
    std::thread feeder;
    if (in[0] >= 0) {
        ::close(in[0]);
        feeder = std::thread([fd = in[1], bytes = options.stdinBytes] {
            // A child that ends before it has read its whole input must not end the tests by
            // SIGPIPE; write then fails and writeAllAndClose stops.
            std::signal(SIGPIPE, SIG_IGN);
            writeAllAndClose(fd, bytes.data(), bytes.size());
        });
    }
    std::thread terminator;
    if (options.terminateAfterMs > 0)
        terminator = std::thread([child, ms = options.terminateAfterMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            ::kill(child, SIGTERM);
        });
    std::atomic<bool> ended{false};
    std::thread interrupter;
    if (options.interruptWhen)
        interrupter = std::thread([&] {
            while (!ended && !options.interruptWhen())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!ended)
                ::kill(child, options.interruptSignal);
        });
    CliRun run;
    if (options.stdoutClosed) {
        // drain expects two descriptors; /dev/null is at its end at once, which leaves standard
        // error to be read.
        drain(::open("/dev/null", O_RDONLY), err[0], run);
    } else {
        drain(out[0], err[0], run);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Set once the child is gone, so the interrupter stops asking even when its condition has not
    // come true, and the join below returns.
    ended = true;
    if (interrupter.joinable())
        interrupter.join();
    if (feeder.joinable())
        feeder.join();
    if (terminator.joinable())
        terminator.join();
    // At most one of the two is filled in: status stays -1 for a child ended by a signal, signal
    // stays 0 for one that exited.
    if (WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

void writeAllAndClose(int fd, const void *bytes, std::size_t count)
{
    // One write may take a part of the bytes; the next goes on from there. An error, such as a
    // reader that is gone, ends the loop, and the descriptor is closed all the same.
    for (std::size_t at = 0; at < count;) {
        const ssize_t n = ::write(fd, static_cast<const char *>(bytes) + at, count - at);
        if (n <= 0)
            break;
        at += static_cast<std::size_t>(n);
    }
    ::close(fd);
}
