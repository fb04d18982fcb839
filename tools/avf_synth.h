#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Synthetic [AVF-95] files for tests, benchmarks and the demo: a header, a
// sine-tone lead-in, then frames of a marker, a picture and their sound.
struct AvfRecipe {
    enum class Picture { Black, Noise, HalfBlack };

    std::uint16_t width = 32;
    std::uint16_t height = 20;
    std::uint32_t announcedFrames = 3; // what the header says
    std::uint32_t writtenFrames = 3;   // what the file holds
    Picture picture = Picture::Noise;
    double toneHz = 440.0;
    std::uint32_t seed = 1;
};

// Where frame k of a file made from recipe starts.
std::size_t synthFrameOffset(const AvfRecipe &recipe, std::size_t k);
std::size_t synthFileSize(const AvfRecipe &recipe);

// Hands the file to sink in blocks, in order, so a gigabyte need not be held.
void generateAvf(const AvfRecipe &recipe,
                 const std::function<void(const std::uint8_t *, std::size_t)> &sink);
std::vector<std::uint8_t> makeAvf(const AvfRecipe &recipe);
// Returns false when the file cannot be written.
bool writeAvf(const AvfRecipe &recipe, const std::string &path);
