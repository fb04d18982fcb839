#include "range_reader.h"

#include <algorithm>
#include <cstring>

RangeReader::RangeReader(ScannedRange &range, std::uint64_t readFrom, std::size_t chunkBytes,
                         const LoadTuning &tuning, std::size_t listCapacity)
    : range_(range), chunkBytes_(chunkBytes), listCapacity_(listCapacity), longFrame_(tuning.longFrame),
      longFrameBytes_(tuning.longFrameBytes), windowStart_(readFrom), windowEnd_(readFrom), decided_(readFrom)
{
}

void RangeReader::know(std::uint64_t fileSize, std::uint32_t announced)
{
    size_ = fileSize;
    announced_ = announced;
    announcedKnown_ = true;
}

void RangeReader::expect(std::size_t n)
{
    range_.kept.reserve(n + chunkBytes_ + 4 * ReachBack);
}

std::uint8_t *RangeReader::room(std::size_t n)
{
    // Bytes below decided_ are settled: they leave the window, which moves
    // to the start of the room, after what was kept of them.
    const std::size_t held = static_cast<std::size_t>(windowEnd_ - decided_);
    const std::size_t heldAt = window_ ? static_cast<std::size_t>(at(decided_) - range_.kept.room(0)) : 0;
    std::uint8_t *room = range_.kept.room(std::max(heldAt + held + n, chunkBytes_ + 4 * ReachBack));
    if (heldAt > 0)
        std::memmove(room, room + heldAt, held);
    window_ = room;
    windowStart_ = decided_;
    return at(windowEnd_);
}

void RangeReader::grew(std::size_t n)
{
    windowEnd_ += n;
    test();
    keepUpTo(settledBelow());
}

void RangeReader::finish(std::uint64_t fileSize)
{
    size_ = fileSize;
    nextFixed_ = 0; // a stream's fixed runs are only now known in full
    test();
    keepUpTo(windowEnd_);
}

void RangeReader::test()
{
    if (!announcedKnown_)
        return;
    const std::uint64_t known = size_ == UnknownSize ? windowEnd_ : size_;
    std::uint64_t to = std::min(range_.end, known > UntestedTail ? known - UntestedTail : 0);
    to = std::min(to, windowEnd_ >= FrameMarker.size() - 1 ? windowEnd_ - (FrameMarker.size() - 1) : 0);
    testTail();
    if (counting_) {
        countTo(to);
        return;
    }
    if (stopped_ || to <= range_.testedTo)
        return;
    const std::uint64_t from = range_.testedTo;
    const std::size_t space = std::min<std::size_t>(announced_, listCapacity_) - range_.frames.size();
    std::vector<std::uint32_t> &frames = range_.frames;
    const std::size_t had = frames.size();
    const auto count = static_cast<std::size_t>(to - from);
    frames.resize(had + std::min(space, count / FrameMarker.size() + 1));
    const std::size_t found = scanPositions(at(from), from, count, frames.data() + had, frames.size() - had);
    frames.resize(had + found);
    for (std::size_t k = had; k < frames.size(); ++k) {
        const std::uint64_t head = k == longFrame_ ? longFrameBytes_ : FrameHeadBytes;
        want(frameRun(frames[k], size_, head));
    }
    range_.testedTo = to;
    if (frames.size() == announced_) {
        // No later frame of this range can be listed: the rest of its
        // markers are only counted.
        stopped_ = true;
        counting_ = true;
        range_.testedTo = range_.end;
        countedTo_ = found > 0 ? frames.back() + FrameMarkerOffset + 1 : from;
        countTo(to);
    } else if (frames.size() == listCapacity_) {
        // Full: every byte from the last frame's sound on is kept, and
        // the positions after it are tested from them after the read.
        stopped_ = true;
        range_.testedTo = frames.back() + FrameMarkerOffset + 1;
        want({frames.back() > FrameAudioBytes ? frames.back() - FrameAudioBytes : 0, UnknownSize});
    }
}

void RangeReader::countTo(std::uint64_t to)
{
    if (to <= countedTo_)
        return;
    range_.unlisted += countMarkers(at(countedTo_), countedTo_, static_cast<std::size_t>(to - countedTo_));
    countedTo_ = to;
}

std::uint64_t RangeReader::firstOfTail() const
{
    return size_ > UntestedTail ? size_ - UntestedTail : 0;
}

bool RangeReader::holdsTail() const
{
    // The range whose positions hold the first of them; it reads to the end.
    const std::uint64_t first = firstOfTail();
    return size_ != UnknownSize && first >= range_.begin && (first < range_.end || range_.end == size_);
}

void RangeReader::testTail()
{
    // The file's last 63 positions, which the scan never reaches, once
    // their bytes are all in.
    if (tailTested_ || !holdsTail() || windowEnd_ < size_)
        return;
    tailTested_ = true;
    const std::uint64_t first = firstOfTail();
    if (size_ >= first + FrameMarker.size())
        range_.inTail = markersAt(at(first), first, static_cast<std::size_t>(size_ - FrameMarker.size() + 1 - first));
}

std::uint64_t RangeReader::settledBelow() const
{
    std::uint64_t below = windowEnd_;
    if (!announcedKnown_)
        return decided_;
    if (!stopped_ && range_.testedTo < range_.end)
        below = range_.testedTo > ReachBack ? range_.testedTo - ReachBack : 0;
    // Positions still to count, and the file's last 63, need their bytes.
    if (counting_)
        below = std::min(below, countedTo_);
    if (!tailTested_ && holdsTail())
        below = std::min(below, firstOfTail());
    // The last 1470 bytes of a stream of unknown size may be its end.
    if (size_ == UnknownSize)
        below = std::min(below, windowEnd_ > FrameAudioBytes ? windowEnd_ - FrameAudioBytes : 0);
    return std::max(decided_, std::min(below, windowEnd_));
}

void RangeReader::want(Run run)
{
    if (!wanted_.empty() && run.begin <= wanted_.back().end)
        wanted_.back().end = std::max(wanted_.back().end, run.end);
    else
        wanted_.push_back(run);
}

void RangeReader::keepUpTo(std::uint64_t to)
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
