#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

struct LoadedFile;

// What Ctrl+G was given: a frame number, or a file offset (decimal, or
// hexadecimal after "0x"), and the frame it names, or why there is none:
// "No frame holds offset 12: the first frame starts at 132581.", "The file
// has 90 frames."
struct GoToAnswer {
    std::optional<std::size_t> frame;
    QString problem;
    // The offset asked for, when one was: the byte to show in the frame.
    std::optional<std::uint64_t> offset;
};
GoToAnswer goTo(const QString &typed, bool offset, const LoadedFile &file);
