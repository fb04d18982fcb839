#include "paged_arrays.h"

#include "platform/app_error.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t MaxArrayBytes = std::numeric_limits<std::int32_t>::max();
// A buffer kept for the next load may hold this much more than the file in it.
constexpr std::size_t KeptExcessBytes = std::size_t(64) << 20;

std::size_t roundToPages(std::size_t bytes)
{
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

void *mapZeroPages(std::size_t bytes)
{
    void *at = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED)
        throw OutOfMemoryError();
    return at;
}

void unmap(void *at, std::size_t bytes)
{
    if (at)
        ::munmap(at, bytes);
}

} // namespace

ByteArray::~ByteArray()
{
    unmap(data_, mapped_);
}

void ByteArray::resize(std::size_t length)
{
    if (length > MaxArrayBytes)
        throw RangeError();
    const std::size_t wanted = roundToPages(length);
    if (wanted > mapped_) {
        // Growing keeps the pages already faulted in: a repeat load of the
        // same size, or a little larger, pays for no page faults.
        void *moved = mapped_ == 0 ? mapZeroPages(wanted)
                                   : ::mremap(data_, mapped_, wanted, MREMAP_MAYMOVE);
        if (moved == MAP_FAILED)
            throw OutOfMemoryError();
        data_ = static_cast<std::uint8_t *>(moved);
        mapped_ = wanted;
        // Huge pages: 512 times fewer page faults, and reading into them
        // was many times faster than into small pages on our machines.
        ::madvise(data_, mapped_, MADV_HUGEPAGE);
    } else if (mapped_ - wanted > KeptExcessBytes) {
        // A much smaller file gives back what it does not use.
        unmap(data_ + wanted, mapped_ - wanted);
        mapped_ = wanted;
        if (mapped_ == 0)
            data_ = nullptr;
    }
    size_ = length;
}

OffsetTable::~OffsetTable()
{
    unmap(data_, mapped_);
}

void OffsetTable::resize(std::size_t length)
{
    if (length > MaxArrayBytes / sizeof(std::uint32_t))
        throw RangeError();
    const std::size_t wanted = roundToPages(length * sizeof(std::uint32_t));

    // Entries added inside the pages already mapped may hold values from a
    // longer table before; pages mapped anew come from the system as zeros.
    const std::size_t keptEnd = std::min(length, mapped_ / sizeof(std::uint32_t));
    if (keptEnd > size_)
        std::memset(data_ + size_, 0, (keptEnd - size_) * sizeof(std::uint32_t));

    if (wanted != mapped_) {
        void *moved;
        if (mapped_ == 0)
            moved = mapZeroPages(wanted);
        else if (wanted == 0) {
            unmap(data_, mapped_);
            moved = nullptr;
        } else {
            moved = ::mremap(data_, mapped_, wanted, MREMAP_MAYMOVE);
            if (moved == MAP_FAILED)
                throw OutOfMemoryError();
        }
        data_ = static_cast<std::uint32_t *>(moved);
        mapped_ = wanted;
    }
    size_ = length;
}
