#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every frame marker of a file, counted in one more pass over it: what the
// load, which stops at the count the header announces, does not see.
struct MarkerCensus {
    // Markers at the positions the frame scan tests: 5 to size - 64.
    std::uint64_t tested = 0;
    // Markers in the last 63 positions, which the scan never reaches.
    std::vector<std::uint64_t> inTail;
};

// Reads the file at path in order and counts its markers. A file error
// throws FileError.
MarkerCensus censusOfMarkers(const std::string &path);
