#pragma once

#include <string>

// A duration as people read it, wherever it is shown: "0:08.0", "12:03.4",
// past an hour "1:06:46".
std::string durationText(double seconds);
