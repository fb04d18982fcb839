#include "read_scan.h"

#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/system_info.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <thread>

namespace {

// Below this a range is not worth a thread of its own.
constexpr std::size_t MinRangeBytes = std::size_t(16) << 20;
constexpr std::size_t ListBudgetBytes = std::size_t(32) << 20;
constexpr std::uint64_t Unknown = std::numeric_limits<std::uint64_t>::max();
// A frame's sound starts this far before its marker.
constexpr std::uint64_t ReachBack = FrameAudioBytes + FrameMarkerOffset;

unsigned rangeCount(const LoadTuning &tuning, std::uint64_t size)
{
    if (tuning.longFrame != SIZE_MAX)
        return 1;
    if (tuning.ranges > 0)
        return tuning.ranges;
    return static_cast<unsigned>(std::clamp<std::uint64_t>(size / MinRangeBytes, 1, coreCount()));
}

std::size_t listCapacityOf(const LoadTuning &tuning, unsigned ranges)
{
    return tuning.listCapacity > 0 ? tuning.listCapacity
                                   : std::max<std::size_t>(1, ListBudgetBytes / sizeof(std::uint32_t) / ranges);
}

// One range. Its bytes come in order, a chunk at a time, into a window that
// also holds the bytes a marker found next may still want: the sound before
// it. Each chunk is tested for markers as soon as it is in; bytes no marker
// can want any more are then kept, if the outputs read them, or let go.
class RangeReader {
public:
    RangeReader(ScannedRange &range, std::uint64_t readFrom, std::size_t chunkBytes, const LoadTuning &tuning,
                std::size_t listCapacity)
        : range_(range), chunkBytes_(chunkBytes), listCapacity_(listCapacity), longFrame_(tuning.longFrame),
          longFrameBytes_(tuning.longFrameBytes), windowStart_(readFrom), windowEnd_(readFrom), decided_(readFrom)
    {
    }

    // Sets how much the file holds, when that is known, and how many frames
    // it announces: no range keeps bytes for more markers than that.
    void know(std::uint64_t fileSize, std::uint32_t announced)
    {
        size_ = fileSize;
        announced_ = announced;
        announcedKnown_ = true;
    }

    // Room for n more bytes at the end of the window.
    std::uint8_t *room(std::size_t n)
    {
        // Bytes below decided_ are settled: they leave the window.
        const std::size_t held = static_cast<std::size_t>(windowEnd_ - decided_);
        if (!buffer_ || held + n > capacity_) {
            const std::size_t capacity = std::max(held + n, chunkBytes_ + 4 * ReachBack);
            auto bigger = std::make_unique<std::uint8_t[]>(capacity);
            if (buffer_)
                std::copy_n(at(decided_), held, bigger.get());
            buffer_ = std::move(bigger);
            capacity_ = capacity;
        } else if (decided_ > windowStart_) {
            std::copy(at(decided_), at(decided_) + held, buffer_.get());
        }
        windowStart_ = decided_;
        return at(windowEnd_);
    }

    // n bytes came in where room pointed.
    void grew(std::size_t n)
    {
        windowEnd_ += n;
        test();
        keepUpTo(settledBelow());
    }

    // Everything is in: tests and settles the rest.
    void finish(std::uint64_t fileSize)
    {
        size_ = fileSize;
        nextFixed_ = 0; // a stream's fixed runs are only now known in full
        test();
        keepUpTo(windowEnd_);
    }

    const std::uint8_t *window() const { return buffer_.get(); }
    std::uint64_t windowEnd() const { return windowEnd_; }

private:
    std::uint8_t *at(std::uint64_t fileOffset) { return buffer_.get() + (fileOffset - windowStart_); }

    // Tests the positions whose 24 bytes are in and that the scan reaches.
    void test()
    {
        if (stopped_ || !announcedKnown_)
            return;
        const std::uint64_t known = size_ == Unknown ? windowEnd_ : size_;
        std::uint64_t to = std::min(range_.end, known > UntestedTail ? known - UntestedTail : 0);
        to = std::min(to, windowEnd_ >= FrameMarker.size() - 1 ? windowEnd_ - (FrameMarker.size() - 1) : 0);
        if (to <= range_.testedTo)
            return;
        const std::size_t space = std::min<std::size_t>(announced_, listCapacity_) - range_.frames.size();
        std::vector<std::uint32_t> &frames = range_.frames;
        const std::size_t had = frames.size();
        const auto count = static_cast<std::size_t>(to - range_.testedTo);
        frames.resize(had + std::min(space, count / FrameMarker.size() + 1));
        const std::size_t found = scanPositions(at(range_.testedTo), range_.testedTo, count,
                                                frames.data() + had, frames.size() - had);
        frames.resize(had + found);
        for (std::size_t k = had; k < frames.size(); ++k) {
            const std::uint64_t head = k == longFrame_ ? longFrameBytes_ : FrameHeadBytes;
            want(frameRun(frames[k], size_, head));
        }
        range_.testedTo = to;
        if (frames.size() == announced_) {
            // No later frame of this range can be listed.
            stopped_ = true;
            range_.testedTo = range_.end;
        } else if (frames.size() == listCapacity_) {
            // Full: every byte from the last frame's sound on is kept, and
            // the positions after it are tested from them after the read.
            stopped_ = true;
            range_.testedTo = frames.back() + FrameMarkerOffset + 1;
            want({frames.back() > FrameAudioBytes ? frames.back() - FrameAudioBytes : 0, Unknown});
        }
    }

    // Every byte below this is settled: no marker still to be found wants it.
    std::uint64_t settledBelow() const
    {
        std::uint64_t below = windowEnd_;
        if (!announcedKnown_)
            return decided_;
        if (!stopped_ && range_.testedTo < range_.end)
            below = range_.testedTo > ReachBack ? range_.testedTo - ReachBack : 0;
        // The last 1470 bytes of a stream of unknown size may be its end.
        if (size_ == Unknown)
            below = std::min(below, windowEnd_ > FrameAudioBytes ? windowEnd_ - FrameAudioBytes : 0);
        return std::max(decided_, std::min(below, windowEnd_));
    }

    void want(Run run)
    {
        if (!wanted_.empty() && run.begin <= wanted_.back().end)
            wanted_.back().end = std::max(wanted_.back().end, run.end);
        else
            wanted_.push_back(run);
    }

    // Settles the bytes [decided_, to): keeps those of the fixed runs and of
    // the runs frames want, in file order, each byte once.
    void keepUpTo(std::uint64_t to)
    {
        std::size_t fixed = nextFixed_;
        std::size_t wanted = 0;
        for (;;) {
            const Run *a = fixed < range_.fixed.size() && range_.fixed[fixed].begin < to ? &range_.fixed[fixed] : nullptr;
            const Run *b = wanted < wanted_.size() && wanted_[wanted].begin < to ? &wanted_[wanted] : nullptr;
            if (!a && !b)
                break;
            const Run &run = !b || (a && a->begin <= b->begin) ? *a : *b;
            const std::uint64_t begin = std::max({run.begin, decided_, range_.kept.end()});
            const std::uint64_t end = std::min(run.end, to);
            if (begin < end)
                range_.kept.append(begin, at(begin), static_cast<std::size_t>(end - begin));
            if (&run == a) {
                if (run.end > to)
                    fixed = range_.fixed.size(); // the rest comes next time
                else
                    ++fixed;
            } else {
                if (run.end > to)
                    wanted = wanted_.size();
                else
                    ++wanted;
            }
        }
        while (nextFixed_ < range_.fixed.size() && range_.fixed[nextFixed_].end <= to)
            ++nextFixed_;
        while (!wanted_.empty() && wanted_.front().end <= to)
            wanted_.pop_front();
        decided_ = std::max(decided_, to);
    }

    ScannedRange &range_;
    std::size_t chunkBytes_;
    std::size_t listCapacity_;
    std::size_t longFrame_;
    std::uint64_t longFrameBytes_;
    std::uint64_t size_ = Unknown;
    std::uint32_t announced_ = 0;
    bool announcedKnown_ = false;
    bool stopped_ = false;

    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t capacity_ = 0;
    std::uint64_t windowStart_; // the file offset of buffer_[0]
    std::uint64_t windowEnd_;   // just past the last byte read
    std::uint64_t decided_;     // bytes below are kept or let go
    std::size_t nextFixed_ = 0;
    std::deque<Run> wanted_;    // what found frames want, in order, joined
};

// The fixed runs that start among positions [begin, end): the range that
// tests a position keeps a fixed run that starts there, whole.
std::vector<Run> fixedRunsStartingIn(std::uint64_t size, std::uint64_t begin, std::uint64_t end)
{
    std::vector<Run> runs;
    for (const Run &run : fixedRuns(size))
        if (run.begin >= begin && run.begin < end)
            runs.push_back(run);
    return runs;
}

// One range of a regular file: its positions, and the bytes it reads, from
// the sound of its first possible frame to the first bytes of its last.
class FileRange {
public:
    FileRange(const File &file, ScannedRange &range, std::uint64_t size, std::uint32_t announced,
              const LoadTuning &tuning, std::size_t listCapacity)
        : file_(file), chunk_(std::max<std::size_t>(tuning.chunkBytes, 1)),
          readFrom_(range.begin > ReachBack ? range.begin - ReachBack : 0),
          reader_(range, readFrom_, chunk_, tuning, listCapacity), size_(size)
    {
        range.fixed = fixedRunsStartingIn(size, range.begin, range.end);
        const std::uint64_t head = std::max<std::uint64_t>(FrameHeadBytes, tuning.longFrameBytes);
        readTo_ = std::min(size, range.end + head);
        for (const Run &run : range.fixed)
            readTo_ = std::max(readTo_, run.end);
        reader_.know(size, announced);
    }

    void run() noexcept
    {
        try {
            for (std::uint64_t at = readFrom_; at < readTo_;) {
                const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk_, readTo_ - at));
                file_.readAt(reader_.room(n), n, at);
                reader_.grew(n);
                at += n;
            }
            reader_.finish(size_);
        } catch (...) {
            error = std::current_exception();
        }
    }

    std::exception_ptr error;

private:
    const File &file_;
    std::size_t chunk_;
    std::uint64_t readFrom_;
    std::uint64_t readTo_ = 0;
    RangeReader reader_;
    std::uint64_t size_;
};

} // namespace

std::vector<ScannedRange> readAndScan(const File &file, std::uint64_t size, std::uint32_t announced,
                                      const LoadTuning &tuning)
{
    const unsigned count = rangeCount(tuning, size);
    const std::size_t listCapacity = listCapacityOf(tuning, count);
    std::vector<ScannedRange> ranges(count);
    for (unsigned r = 0; r < count; ++r) {
        ranges[r].begin = ranges[r].testedTo = size / count * r;
        ranges[r].end = r + 1 == count ? size : size / count * (r + 1);
    }
    std::vector<std::unique_ptr<FileRange>> readers;
    for (ScannedRange &range : ranges)
        readers.push_back(std::make_unique<FileRange>(file, range, size, announced, tuning, listCapacity));

    std::vector<std::thread> threads;
    for (unsigned r = 1; r < count; ++r) {
        try {
            if (tuning.threads) {
                threads.emplace_back(&FileRange::run, readers[r].get());
                continue;
            }
        } catch (const std::system_error &) {
            // no thread to be had: read it here
        }
        readers[r]->run();
    }
    readers[0]->run();
    for (std::thread &thread : threads)
        thread.join();

    for (const auto &reader : readers)
        if (reader->error)
            std::rethrow_exception(reader->error);
    return ranges;
}

StreamRead readStreamAndScan(const File &file, const LoadTuning &tuning)
{
    StreamRead read;
    read.range.end = Unknown;
    read.range.fixed = fixedRunsStartingIn(Unknown, 0, Unknown);
    const std::size_t chunk = std::max<std::size_t>(tuning.chunkBytes, 1);
    RangeReader reader(read.range, 0, chunk, tuning, listCapacityOf(tuning, 1));
    bool headerKnown = false;
    for (;;) {
        const std::size_t got = file.readSome(reader.room(chunk), chunk);
        if (got == 0)
            break;
        read.size += got;
        if (read.size > MaxFileBytes)
            throw RangeError();
        if (!headerKnown && read.size >= AvfHeaderBytes) {
            // The window still starts at the file's first byte.
            read.header = AvfHeader(reader.window(), AvfHeaderBytes);
            reader.know(Unknown, read.header.signedAndComplete() ? read.header.frames() : 0);
            headerKnown = true;
        }
        reader.grew(got);
    }
    if (!headerKnown) {
        read.header = AvfHeader(reader.window(), static_cast<std::size_t>(read.size));
        reader.know(read.size, 0);
    }
    read.range.end = read.size;
    read.range.fixed = fixedRuns(read.size);
    reader.finish(read.size);
    return read;
}
