#pragma once

#include "problem_words.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A fact about a file that keeps it from being whole: a stable code for
// programs, its words (the table's, problem_words.h) and the values that
// fill them in; and the frame it names, for a picture to mark (for
// frames-extra, where the listed frames end).
struct Problem {
    std::string code;
    const char *words = ProblemWords::AsGiven;
    std::vector<std::string> values;
    std::optional<std::size_t> frame;
    // In English.
    std::string text() const { return filledIn(words, values); }
    bool operator==(const Problem &other) const
    {
        return code == other.code && std::string_view(words) == other.words && values == other.values
            && frame == other.frame;
    }
};
