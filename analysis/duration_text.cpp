#include "duration_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string durationText(double seconds, std::string_view decimalPoint)
{
    const long long tenths = std::llround(std::max(seconds, 0.0) * 10);
    char text[48];
    if (tenths < 36000) {
        std::snprintf(text, sizeof text, "%lld:%02lld", tenths / 600, tenths / 10 % 60);
        return text + std::string(decimalPoint) + std::to_string(tenths % 10);
    } else {
        const long long whole = std::llround(seconds);
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    }
    return text;
}
