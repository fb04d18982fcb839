#pragma once

#include "platform/page_mapping.h"

#include <cstddef>
#include <cstdint>

// The frame offset table of a loaded file. It takes its memory straight from
// the system as zero pages: a table of half a billion entries costs only the
// pages that are really written. Like the array it stands in for, its length
// must fit a signed 32-bit number, in bytes too: a longer resize throws
// RangeError, a failed allocation OutOfMemoryError.

// The frame offset table. A resize keeps the entries that exist in both
// lengths and makes every added entry 0.
class OffsetTable {
public:
    void resize(std::size_t length);
    std::uint32_t *data() { return reinterpret_cast<std::uint32_t *>(pages_.data()); }
    const std::uint32_t *data() const { return reinterpret_cast<const std::uint32_t *>(pages_.data()); }
    std::size_t size() const { return size_; }
    std::uint32_t &operator[](std::size_t k) { return data()[k]; }
    std::uint32_t operator[](std::size_t k) const { return data()[k]; }

private:
    PageMapping pages_;
    std::size_t size_ = 0;
};
