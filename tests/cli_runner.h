#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Runs tessivar-cli as a script would: arguments as bytes, no standard input,
// standard output and standard error captured apart.
struct CliRun {
    int status = -1;  // the exit status, when it exited
    int signal = 0;   // the signal that ended it, when one did
    std::string out;
    std::string err;
};

struct CliRunOptions {
    std::vector<std::string> setEnv;   // "NAME=value"
    std::vector<std::string> unsetEnv; // "NAME"
    bool stdoutIsTerminal = false;     // standard output on a pseudo-terminal
    bool stdoutClosed = false;         // standard output a pipe nobody reads
    bool stdoutNotOpen = false;        // descriptor 1 not open at all (">&-")
    std::string stdoutTo;              // standard output opened on this path instead
    bool stdoutAppends = false;        // on stdoutTo, at its end, as ">>" opens it
    bool stderrIsTerminal = false;     // standard error on a pseudo-terminal
    std::string stdinBytes;            // standard input a pipe that gives these bytes
    std::string stdinFrom;             // standard input opened on this file instead, as "<" opens it
    long fileSizeLimit = 0;            // bytes, as "ulimit -f" sets it; 0: none
    long openFilesLimit = 0;           // descriptors, as "ulimit -n" sets it; 0: as inherited
    std::string workingFolder;
    int terminateAfterMs = 0;          // sends SIGTERM this long after the start
    bool asNobodyWhenRoot = false;     // runs as user and group 65534 when the test runs as root
    long addressSpaceLimit = 0;        // bytes of memory the process may map, as "ulimit -v" sets it; 0: none
    // Sends interruptSignal as soon as this says so, asked every 10 ms.
    std::function<bool()> interruptWhen;
    int interruptSignal = 2;           // SIGINT
};

CliRun runCli(const std::vector<std::string> &args, const CliRunOptions &options = {});

// Writes bytes into fd as far as its reader takes them, then closes it.
void writeAllAndClose(int fd, const void *bytes, std::size_t count);
