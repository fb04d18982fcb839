#pragma once

#include "problem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct LoadedFile;

// A loaded file's sound as a stream of samples, for listening: exactly the
// bytes of the WAV file's data, read from any sample on, and which frame is
// heard at each sample. Unsigned 8-bit mono at 22050 samples a second: the
// six seconds of lead-in, then 1470 samples a frame.
class SoundTrack {
public:
    // A file whose sound cannot be taken (refusal says why) has no samples.
    explicit SoundTrack(std::shared_ptr<const LoadedFile> file);

    const std::optional<Problem> &refusal() const { return refusal_; }
    std::uint64_t sampleCount() const { return sampleCount_; }
    std::size_t frames() const { return frames_; }
    // The first sample of frame k's sound; the frame heard at sample s
    // (none during the lead-in, or past the end).
    std::uint64_t firstSampleOf(std::size_t frame) const;
    std::optional<std::size_t> frameAt(std::uint64_t sample) const;

    // Copies up to n samples from sample on to to; returns how many (0 at
    // the end).
    std::size_t read(std::uint64_t sample, std::uint8_t *to, std::size_t n) const;

private:
    std::shared_ptr<const LoadedFile> file_;
    std::optional<Problem> refusal_;
    std::size_t frames_ = 0;
    std::uint64_t sampleCount_ = 0;
};
