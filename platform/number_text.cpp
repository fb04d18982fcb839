/*
 * Turns typed text into a bounded integer: the base is chosen and a hex prefix cut off first, then
 * one loop adds up the digits. Every refusal comes back as nullopt.
 */
#include "platform/number_text.h"

namespace {

std::optional<unsigned> digitValue(char c, unsigned base)
{
    // Stays 16 for a character that is no digit, which the base test then refuses.
    unsigned digit = 16;
    if (c >= '0' && c <= '9')
        digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
        digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        digit = static_cast<unsigned>(c - 'A' + 10);
    if (digit >= base)
        return std::nullopt;
    return digit;
}

std::optional<std::uint64_t> digitsIn(std::string_view text, unsigned base, std::uint64_t least, std::uint64_t most)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const std::optional<unsigned> digit = digitValue(c, base);
        // Dividing keeps the test itself from overflowing: with most 255 in base 10, 25 may take a
        // 5 but not a 6, since (255 - 6) / 10 is 24.
        if (!digit || *digit > most || value > (most - *digit) / base)
            return std::nullopt; // not a digit, or past most, and perhaps past 64 bits
        value = value * base + *digit;
    }
    if (value < least)
        return std::nullopt;
    return value;
}

} // namespace

bool writtenInHex(std::string_view text)
{
    return text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::optional<std::uint64_t> wholeNumberIn(std::string_view text, NumberBase base, std::uint64_t least,
                                           std::uint64_t most)
{
    const bool hex = base == NumberBase::DecimalOrHex && writtenInHex(text);
    // A bare "0x" leaves no digits and is refused as empty.
    return hex ? digitsIn(text.substr(2), 16, least, most) : digitsIn(text, 10, least, most);
}
