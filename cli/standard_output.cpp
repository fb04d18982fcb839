#include "standard_output.h"

#include "diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The system's error number of the first failed write; 0 while all went well.
int failure = 0;
bool closedAtStart = false;

void noteFailure(int error)
{
    if (failure == 0)
        failure = error != 0 ? error : EIO;
}

} // namespace

void standardOutputWasClosed()
{
    closedAtStart = true;
}

void printOut(std::string_view text)
{
    if (failure != 0 || text.empty())
        return;
    if (closedAtStart) {
        noteFailure(EBADF);
        return;
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        noteFailure(errno);
}

bool finishStandardOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        noteFailure(errno);
    if (failure == 0)
        return true;
    reportProblem(std::string("standard output: ") + std::strerror(failure));
    return false;
}
