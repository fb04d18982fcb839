#pragma once

#include <string>
#include <string_view>

// A duration as people read it, wherever it is shown: "0:08.0", "12:03.4",
// past an hour "1:06:46"; the tenths after decimalPoint, which the window
// takes from the language it speaks ("0:08,0").
std::string durationText(double seconds, std::string_view decimalPoint = ".");
