#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// File names are bytes; texts for people and for programs are UTF-8.

// The length of the valid UTF-8 sequence that starts text, or 0 when none
// does (text is not empty).
std::size_t utf8SequenceAt(std::string_view text);

bool isValidUtf8(std::string_view text);

// The text with each byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string withInvalidBytesReplaced(std::string_view text);

// Text for XML (SVG, HTML): valid UTF-8, '&', '<', '>', '"' and '\'' as
// entities, and what XML 1.0 does not take as text (control characters but
// tab and line feed, U+FFFE and U+FFFF) as U+FFFD. A carriage return is
// replaced too: a parser would give it back as a line feed.
std::string xmlEscaped(std::string_view text);
