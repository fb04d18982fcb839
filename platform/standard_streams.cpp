#include "standard_streams.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

std::array<bool, 3> occupyClosedStandardDescriptors()
{
    std::array<bool, 3> closed{};
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closed[static_cast<std::size_t>(fd)] = true;
        // The lowest free number is fd itself: the lower ones are open.
        ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
    return closed;
}

bool isTerminal(int descriptor)
{
    return ::isatty(descriptor) == 1;
}
