/*
 * Puts values into the numbered places of a text.
 */
#include "problem_words.h"

std::string filledIn(std::string_view words, const std::vector<std::string> &values)
{
    std::string text;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const char next = at + 1 < words.size() ? words[at + 1] : '\0';
        // With two values, %2 takes values[1], while %3 and %0 are copied unchanged.
        if (words[at] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < values.size()) {
            text += values[next - '1'];
            ++at;
        } else {
            text += words[at];
        }
    }
    return text;
}
