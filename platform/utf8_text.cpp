#include "utf8_text.h"

#include <cstdint>

std::size_t utf8SequenceAt(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length;
    std::uint32_t code;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and numbers past Unicode are not UTF-8.
    static constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text.substr(i));
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

namespace {

constexpr const char *Replacement = "\xEF\xBF\xBD";

} // namespace

std::string withInvalidBytesReplaced(std::string_view text)
{
    std::string valid;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text.substr(i));
        if (length == 0) {
            valid += Replacement;
            ++i;
            continue;
        }
        valid.append(text.substr(i, length));
        i += length;
    }
    return valid;
}

std::string xmlEscaped(std::string_view text)
{
    // What XML 1.0 takes as text, less carriage returns, which a parser
    // would read back as line feeds.
    const auto allowed = [](std::string_view character) {
        if (character.size() == 1) {
            const auto c = static_cast<unsigned char>(character[0]);
            return c >= 0x20 || c == '\t' || c == '\n';
        }
        return character != "\xEF\xBF\xBE" && character != "\xEF\xBF\xBF"; // U+FFFE, U+FFFF
    };
    const std::string valid = withInvalidBytesReplaced(text);
    std::string escaped;
    for (std::size_t i = 0; i < valid.size();) {
        const std::string_view character = std::string_view(valid).substr(i, utf8SequenceAt(std::string_view(valid).substr(i)));
        i += character.size();
        switch (character[0]) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += allowed(character) ? character : std::string_view(Replacement);
        }
    }
    return escaped;
}
