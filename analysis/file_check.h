#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct LoadedFile;
enum class LoadOutcome;

// A fact about a file that keeps it from being whole: a stable code for
// programs and a text for people; and the frame it names, for a picture to
// mark (for frames-extra, where the listed frames end).
struct Problem {
    std::string code;
    std::string text;
    std::optional<std::size_t> frame;
    bool operator==(const Problem &) const = default;
};

// What is wrong with a loaded and scanned file: frames missing or more than
// announced (by every marker the read saw), a marker the scan never
// reaches, a frame that starts before the lead-in ends (it overlaps the
// lead-in or the header), too short for the lead-in, a frame whose sound
// would start before the file, a sound too long for a WAV file. Empty when
// the file is whole.
std::vector<Problem> problemsOf(const LoadedFile &state);

// The problem of a file that could not be loaded: its code from the load's
// outcome, and text as the front end tells it.
Problem loadProblem(LoadOutcome outcome, const std::string &text);
