/*
 * Each function asks the kernel afresh on every call and, when it gets no answer, returns a value
 * the caller can still use: one core, the largest number, or mode 0644.
 */
#include "system_info.h"

#include <fstream>
#include <limits>
#include <string>

#include <sched.h>

unsigned coreCount()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 1;
    return static_cast<unsigned>(CPU_COUNT(&cores) > 0 ? CPU_COUNT(&cores) : 1);
}

std::uint64_t availableMemoryBytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit)
        if (key == "MemAvailable:")
            return kib * 1024;
    return std::numeric_limits<std::uint64_t>::max();
}

unsigned createdFileMode()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            unsigned mask = 022;
            // The mask is written in octal, so it must be read so: 0022 gives 0666 & ~022 = 0644.
            status >> std::oct >> mask;
            return 0666 & ~mask;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0644;
}
