#pragma once

#include <cstddef>
#include <cstdint>

// Memory taken straight from the system as zero pages: a page costs nothing
// until it is first written. Large arrays stand on it so that a gigabyte file
// or a table of half a billion entries costs only the pages really written.
// A failed mapping throws OutOfMemoryError.
class PageMapping {
public:
    PageMapping() = default;
    PageMapping(const PageMapping &) = delete;
    PageMapping &operator=(const PageMapping &) = delete;
    PageMapping(PageMapping &&other) noexcept;
    PageMapping &operator=(PageMapping &&other) noexcept;
    ~PageMapping();

    // Makes the mapping bytes long, rounded up to whole pages. Growing keeps
    // the contents and the pages already faulted in (the mapping may move);
    // shrinking gives the tail back; 0 gives everything back.
    void resize(std::size_t bytes);

    // Asks for 2 MiB pages where the system gives them: for memory that is
    // written through from end to end, not for sparse tables. Called again
    // after resize, which may move the mapping.
    void preferLargePages();

    std::uint8_t *data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    std::uint8_t *data_ = nullptr;
    std::size_t size_ = 0;
};
