#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The positions worth comparing in full with the frame marker: those whose
// bytes 3 and 14 are the marker's, 0x3F and 0x00. One position in 65,536 of
// random bytes passes, and none of a run of one value (a black picture, a
// silent sound), so the 24-byte compare is rarely made.
//
// Returns the first such position in [from, count) of bytes, which holds
// count + 23 bytes; count when there is none.
std::size_t nextMarkerCandidate(const std::uint8_t *bytes, std::size_t from, std::size_t count);

// Every way of that search this processor can run, named, for the tests: the
// portable one led by memchr, and the one with AVX2 where the processor has it.
using MarkerCandidateSearch = std::size_t (*)(const std::uint8_t *bytes, std::size_t from, std::size_t count);
struct NamedMarkerSearch {
    std::string name;
    MarkerCandidateSearch search;
};
std::vector<NamedMarkerSearch> markerCandidateSearches();
