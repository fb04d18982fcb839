#pragma once

#include "problem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LoadedFile;
enum class LoadOutcome;

// What is wrong with a loaded and scanned file: frames missing or more than
// announced (by every marker the read saw), a marker the scan never
// reaches, a frame that starts before the lead-in ends (it overlaps the
// lead-in or the header), too short for the lead-in, a frame whose sound
// would start before the file, a sound too long for a WAV file, a last
// frame cut short. Empty when the file is whole.
std::vector<Problem> problemsOf(const LoadedFile &state);

// The problem of a file that could not be loaded: its code from the load's
// outcome, and text as the front end tells it (its words as given).
Problem loadProblem(LoadOutcome outcome, const std::string &text);

// What is wrong with a last frame the file's end cuts: shorter than its
// prefix, marker and sound (last-frame-short), or, where every other frame
// (two at least) has one length, shorter than that (last-frame-cut). Its sound is still
// the file's last bytes, as the window writes it.
std::optional<Problem> lastFrameProblem(std::uint64_t fileSize, const std::uint32_t *frameOffsets, std::size_t frames);
