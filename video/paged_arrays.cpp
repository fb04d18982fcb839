#include "paged_arrays.h"

#include "platform/app_error.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t MaxArrayBytes = std::numeric_limits<std::int32_t>::max();
// A buffer kept for the next load may hold this much more than the file in it.
constexpr std::size_t KeptExcessBytes = std::size_t(64) << 20;

} // namespace

void ByteArray::resize(std::size_t length)
{
    if (length > MaxArrayBytes)
        throw RangeError();
    if (length > pages_.size()) {
        // Growing keeps the pages already faulted in: a repeat load of the
        // same size, or a little larger, pays for no page faults.
        pages_.resize(length);
        pages_.adviseHugePages();
    } else if (pages_.size() - length > KeptExcessBytes) {
        // A much smaller file gives back what it does not use.
        pages_.resize(length);
    }
    size_ = length;
}

void OffsetTable::resize(std::size_t length)
{
    if (length > MaxArrayBytes / sizeof(std::uint32_t))
        throw RangeError();
    // Entries added inside the pages already mapped may hold values from a
    // longer table before; pages mapped anew come from the system as zeros.
    const std::size_t keptEnd = std::min(length, pages_.size() / sizeof(std::uint32_t));
    if (keptEnd > size_)
        std::memset(data() + size_, 0, (keptEnd - size_) * sizeof(std::uint32_t));
    pages_.resize(length * sizeof(std::uint32_t));
    size_ = length;
}
