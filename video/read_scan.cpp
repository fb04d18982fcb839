#include "read_scan.h"

#include "avf_layout.h"
#include "platform/file.h"
#include "platform/page_mapping.h"
#include "platform/system_info.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace {

// Below this a range is not worth a thread of its own.
constexpr std::size_t MinRangeBytes = std::size_t(16) << 20;
constexpr std::size_t ListBudgetBytes = std::size_t(32) << 20;

// Markers are 24 bytes long and never overlap, so a span of n positions holds
// at most this many frames.
std::size_t mostFramesIn(std::size_t positions)
{
    return positions / FrameMarker.size() + 1;
}

unsigned rangeCount(const LoadTuning &tuning, std::size_t size)
{
    if (tuning.ranges > 0)
        return tuning.ranges;
    return static_cast<unsigned>(std::clamp<std::size_t>(size / MinRangeBytes, 1, coreCount()));
}

// One range: read chunk by chunk, each chunk tested as soon as it is in.
// Positions whose marker would reach into the next range are left untested.
class RangeReader {
public:
    RangeReader(const File &file, std::uint8_t *data, std::size_t size, ScannedRange &range,
                std::size_t chunkBytes, std::size_t listCapacity)
        : file_(file), data_(data), size_(size), range_(range), chunkBytes_(chunkBytes),
          listCapacity_(listCapacity)
    {
    }

    void run() noexcept
    {
        try {
            for (std::size_t at = range_.begin; at < range_.end;) {
                const std::size_t n = std::min(chunkBytes_, range_.end - at);
                populateForWriting(data_ + at, n);
                file_.readAt(data_ + at, n, at);
                at += n;
                testUpTo(at);
            }
        } catch (...) {
            error = std::current_exception();
        }
    }

    std::exception_ptr error;

private:
    // Tests the positions whose 24 marker bytes lie before readTo.
    void testUpTo(std::size_t readTo)
    {
        if (full_ || readTo < FrameMarker.size())
            return;
        const std::size_t to = std::min(readTo - FrameMarker.size() + 1, range_.end);
        if (to <= range_.testedTo)
            return;
        std::vector<std::uint32_t> &frames = range_.frames;
        const std::size_t had = frames.size();
        frames.resize(std::min(listCapacity_, had + mostFramesIn(to - range_.testedTo)));
        const std::size_t found = scanFrames(data_, size_, range_.testedTo, to,
                                             frames.data() + had, frames.size() - had);
        frames.resize(had + found);
        if (frames.size() == listCapacity_) {
            // Full: the positions after the last frame listed are tested
            // once the read is done.
            full_ = true;
            range_.testedTo = frames.back() + FrameMarkerOffset + 1;
            return;
        }
        range_.testedTo = std::max(range_.testedTo, to);
    }

    const File &file_;
    std::uint8_t *data_;
    std::size_t size_;
    ScannedRange &range_;
    std::size_t chunkBytes_;
    std::size_t listCapacity_;
    bool full_ = false;
};

} // namespace

std::vector<ScannedRange> readAndScan(const File &file, std::uint8_t *data, std::size_t size,
                                      const LoadTuning &tuning)
{
    const unsigned count = rangeCount(tuning, size);
    const std::size_t chunk = std::max<std::size_t>(tuning.chunkBytes, 1);
    const std::size_t capacity =
        tuning.listCapacity > 0 ? tuning.listCapacity
                                : std::max<std::size_t>(1, ListBudgetBytes / sizeof(std::uint32_t) / count);

    std::vector<ScannedRange> ranges(count);
    for (unsigned r = 0; r < count; ++r) {
        ranges[r].begin = ranges[r].testedTo = size / count * r;
        ranges[r].end = r + 1 == count ? size : size / count * (r + 1);
    }
    std::vector<RangeReader> readers;
    readers.reserve(count);
    for (ScannedRange &range : ranges)
        readers.emplace_back(file, data, size, range, chunk, capacity);

    // Each thread faults in its own part of the buffer as it reads into it.
    std::vector<std::thread> threads;
    for (unsigned r = 1; r < count; ++r) {
        try {
            if (tuning.threads) {
                threads.emplace_back(&RangeReader::run, &readers[r]);
                continue;
            }
        } catch (const std::system_error &) {
            // no thread to be had: read it here
        }
        readers[r].run();
    }
    readers[0].run();
    for (std::thread &thread : threads)
        thread.join();

    for (const RangeReader &reader : readers)
        if (reader.error)
            std::rethrow_exception(reader.error);
    return ranges;
}
