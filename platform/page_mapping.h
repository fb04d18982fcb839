#pragma once

#include <cstddef>
#include <cstdint>

// Memory taken straight from the system as zero pages: a page costs nothing
// until it is first written. Large arrays stand on it so that a gigabyte file
// or a table of half a billion entries costs only the pages really written.
// A failed mapping throws OutOfMemoryError.
class PageMapping {
public:
    // Large pages (2 MiB where the system gives them) suit memory written
    // through from end to end; small ones sparse tables.
    enum class Pages { Small, Large };
    explicit PageMapping(Pages pages = Pages::Small) : pages_(pages) {}
    PageMapping(const PageMapping &) = delete;
    PageMapping &operator=(const PageMapping &) = delete;
    PageMapping(PageMapping &&other) noexcept;
    PageMapping &operator=(PageMapping &&other) noexcept;
    ~PageMapping();

    // Makes the mapping bytes long, rounded up to whole pages. Growing keeps
    // the contents and the pages already faulted in (the mapping may move);
    // shrinking gives the tail back; 0 gives everything back.
    void resize(std::size_t bytes);

    std::uint8_t *data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    std::uint8_t *data_ = nullptr;
    std::size_t size_ = 0;
    Pages pages_;
};
