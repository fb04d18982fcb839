#pragma once

#include <cstdint>

// What the system tells about this process and this machine.

// The cores this process may run on: fewer than the machine has under
// taskset or a cpuset limit. At least 1.
unsigned coreCount();

// The memory the system could give without swapping (MemAvailable); the
// largest number when it does not say.
std::uint64_t availableMemoryBytes();

// The permissions a file created the ordinary way gets: 0666 less the umask.
// The umask is read, never set and reset: that would let a file another
// thread creates meanwhile be made with no umask at all.
unsigned createdFileMode();
