#pragma once

#include "analysis/file_check.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What check and report tell of one file.
struct FileCheck {
    std::string path;
    bool loaded = false;
    // The file's size, when it is a regular file, loaded or not.
    std::optional<std::uint64_t> size;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t framesAnnounced = 0;
    std::uint32_t framesFound = 0;
    double durationSeconds = 0;
    std::vector<Problem> problems;
    // A small picture of its frame sizes and sound, when asked for.
    std::string picture;
};

// Checks each file once (a file named twice, ./a.avf after a.avf, is
// checked under its first name), several at a time, and hands the results to
// done in argument order, with the progress line on a terminal. Returns how
// many files were checked, and how many of them have problems.
struct CheckCounts {
    std::size_t checked = 0;
    std::size_t withProblems = 0;
};
CheckCounts checkFiles(const std::vector<std::string> &files, unsigned jobs, bool pictures,
                       const std::function<void(const FileCheck &check)> &done);
