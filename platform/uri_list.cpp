/*
 * The list is taken line by line until the first file URI, whose text after "file:" goes through
 * the host check and then the decoding. Each step returns nothing as soon as one part is unusable,
 * and the caller gets that as an empty path. Nothing here looks at the disk.
 */
#include "uri_list.h"

#include "path_text.h"

#include <cctype>
#include <climits>
#include <optional>

#include <unistd.h>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "%E9" becomes the byte 0xE9; anything malformed, or a zero byte, is nothing.
std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%E" at the very end stops here, before either is
        // read.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

bool isThisMachine(std::string_view host)
{
    if (host.empty() || asciiLowerCase(host) == "localhost")
        return true;
    // One byte is held back from gethostname and stays zero, so the name ends even when the system
    // cuts it short.
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 && asciiLowerCase(host) == asciiLowerCase(name);
}

// The local path a file URI names, or nothing.
std::optional<std::string> localPathOf(std::string_view rest)
{
    // rest follows "file:": "///path", "//host/path" or "/path".
    if (rest.find_first_of("?#") != std::string_view::npos)
        return std::nullopt;
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        // In "///a.avf" the slash is at 0 and the host is empty; in "//localhost/a.avf" the host
        // is cut off and "/a.avf" remains.
        if (slash == std::string_view::npos || !isThisMachine(rest.substr(0, slash)))
            return std::nullopt;
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest.front() != '/')
        return std::nullopt;
    return percentDecoded(rest);
}

} // namespace

std::string firstLocalFile(std::string_view uriList)
{
    while (!uriList.empty()) {
        const std::size_t end = uriList.find('\n');
        std::string_view line = uriList.substr(0, end);
        uriList = end == std::string_view::npos ? std::string_view() : uriList.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (asciiLowerCase(line.substr(0, 5)) != "file:")
            continue;
        // Returning even when the URI gave no path keeps a later file URI from being taken in
        // place of the first.
        return localPathOf(line.substr(5)).value_or(std::string());
    }
    return {};
}
