#pragma once

#include <cstdint>
#include <string>

// "1 frame", "3 frames": a count with its noun in the number it takes.
inline std::string counted(std::uint64_t n, const std::string &one, const std::string &many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
