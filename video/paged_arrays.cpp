#include "paged_arrays.h"

#include "platform/app_error.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t MaxArrayBytes = std::numeric_limits<std::int32_t>::max();

} // namespace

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
