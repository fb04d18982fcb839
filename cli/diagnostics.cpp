#include "diagnostics.h"

#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace {

std::mutex lineLock;
bool progressOnScreen = false;

// Erases the progress line, if one is shown, so that the next line starts clean.
void clearProgressLocked()
{
    if (progressOnScreen)
        std::fputs("\r\033[K", stderr);
    progressOnScreen = false;
}

} // namespace

void reportFailure(const std::string &path, const std::string &text)
{
    reportProblem(path + ": " + text);
}

void reportProblem(const std::string &text)
{
    const std::lock_guard<std::mutex> lock(lineLock);
    clearProgressLocked();
    std::fprintf(stderr, "tessivar-cli: %s\n", text.c_str());
    std::fflush(stderr);
}

ProgressLine::ProgressLine(std::size_t total, bool resultsOnStandardOutput)
    : total_(total),
      shown_(total > 1 && ::isatty(STDERR_FILENO) == 1
             && !(resultsOnStandardOutput && ::isatty(STDOUT_FILENO) == 1))
{
}

ProgressLine::~ProgressLine()
{
    finish();
}

void ProgressLine::finish()
{
    const std::lock_guard<std::mutex> lock(lineLock);
    shown_ = false;
    clearProgressLocked();
    std::fflush(stderr);
}

void ProgressLine::advance(const std::string &path)
{
    const std::lock_guard<std::mutex> lock(lineLock);
    ++done_;
    if (!shown_)
        return;
    std::fprintf(stderr, "\r\033[K[%zu/%zu] %s", done_, total_, path.c_str());
    std::fflush(stderr);
    progressOnScreen = true;
}
