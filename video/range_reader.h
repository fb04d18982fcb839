#pragma once

#include "frame_scan.h"
#include "read_scan.h"
#include "snapshot.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>

// A size not known yet: a stream's, until its end.
inline constexpr std::uint64_t UnknownSize = std::numeric_limits<std::uint64_t>::max();
// A frame's sound starts this far before its marker.
inline constexpr std::uint64_t ReachBack = FrameAudioBytes + FrameMarkerOffset;

// One range of a load. Its bytes come in order, a chunk at a time, into a
// window that also holds the bytes a marker found next may still want: the
// sound before it. Each chunk is tested for markers as soon as it is in;
// bytes no marker can want any more are then kept, if the outputs read
// them, or let go. The window is the room after the range's kept bytes, so
// that bytes kept stay where they were read: a file whose bytes are nearly
// all kept is copied once, by its reads.
class RangeReader {
public:
    RangeReader(ScannedRange &range, std::uint64_t readFrom, std::size_t chunkBytes, const LoadTuning &tuning,
                std::size_t listCapacity);

    // Sets how much the file holds, when that is known, and how many frames
    // it announces: no range keeps bytes for more markers than that.
    void know(std::uint64_t fileSize, std::uint32_t announced);
    // The range will read about n bytes in all: the window's room is set
    // aside for them at once.
    void expect(std::size_t n);
    // Room for n more bytes at the end of the window.
    std::uint8_t *room(std::size_t n);
    // n bytes came in where room pointed.
    void grew(std::size_t n);
    // Everything is in: tests and settles the rest.
    void finish(std::uint64_t fileSize);

    const std::uint8_t *window() const { return window_; }
    std::uint64_t windowEnd() const { return windowEnd_; }

private:
    std::uint8_t *at(std::uint64_t fileOffset) { return window_ + (fileOffset - windowStart_); }
    // Tests the positions whose 24 bytes are in and that the scan reaches:
    // lists their frames, then counts the markers it cannot list.
    void test();
    void countTo(std::uint64_t to);
    // The file's last 63 positions, tested by the range that holds the first.
    std::uint64_t firstOfTail() const;
    bool holdsTail() const;
    void testTail();
    // Every byte below this is settled: no marker still to be found wants it.
    std::uint64_t settledBelow() const;
    void want(Run run);
    // Settles the bytes [decided_, to): keeps those of the fixed runs and of
    // the runs frames want, in file order, each byte once.
    void keepUpTo(std::uint64_t to);

    ScannedRange &range_;
    std::size_t chunkBytes_;
    std::size_t listCapacity_;
    std::size_t longFrame_;
    std::uint64_t longFrameBytes_;
    std::uint64_t size_ = UnknownSize;
    std::uint32_t announced_ = 0;
    bool announcedKnown_ = false;
    bool stopped_ = false;
    bool counting_ = false;
    std::uint64_t countedTo_ = 0;
    bool tailTested_ = false;

    // In the room of range_.kept; valid until the next room().
    std::uint8_t *window_ = nullptr;
    std::uint64_t windowStart_; // the file offset of window_[0]
    std::uint64_t windowEnd_;   // just past the last byte read
    std::uint64_t decided_;     // bytes below are kept or let go
    std::size_t nextFixed_ = 0;
    std::deque<Run> wanted_;    // what found frames want, in order, joined
};
