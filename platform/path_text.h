#pragma once

#include <cctype>
#include <string>
#include <string_view>

// Small helpers for paths and URIs taken as bytes.

// The folder part of a path, as the system takes it: "." for a bare name,
// "/" for a name right under the root.
inline std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name after the last '/': the whole path when there is none.
inline std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ASCII letters in lower case; every other byte as it is.
inline std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
