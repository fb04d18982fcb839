#include "decimal_argument.h"

#include "text_escape.h"

#include <optional>

namespace {

std::optional<std::uint64_t> decimalIn(std::string_view text, std::uint64_t least, std::uint64_t most)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (digit > most || value > (most - digit) / 10)
            return std::nullopt; // past most, and perhaps past 64 bits
        value = value * 10 + digit;
    }
    if (value < least)
        return std::nullopt;
    return value;
}

} // namespace

std::uint64_t decimalArgument(const std::string &name, std::string_view text, std::uint64_t least,
                              std::uint64_t most)
{
    if (const std::optional<std::uint64_t> value = decimalIn(text, least, most))
        return *value;
    throw UsageError(name + ": '" + escapedForTerminal(text) + "' is not a whole number from "
                     + std::to_string(least) + " to " + std::to_string(most));
}
