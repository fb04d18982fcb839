#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number as a person types it: decimal digits, leading zeros
// allowed ("010" is ten), or, where an offset or a count of bytes is asked
// for, hexadecimal digits after "0x" or "0X". No sign, no spaces, nothing
// past 64 bits; a value outside [least, most] is no number either.
enum class NumberBase { Decimal, DecimalOrHex };
// Whether text is written in hexadecimal: it starts with "0x" or "0X".
bool writtenInHex(std::string_view text);
std::optional<std::uint64_t> wholeNumberIn(std::string_view text, NumberBase base, std::uint64_t least = 0,
                                           std::uint64_t most = UINT64_MAX);
