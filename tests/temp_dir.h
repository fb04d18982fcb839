#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }
    // Writes bytes to name in this folder and returns the file's path.
    std::string write(const std::string &name, const std::vector<std::uint8_t> &bytes) const;
    std::string write(const std::string &name, const std::string &text) const;

private:
    std::string path_;
};

std::vector<std::uint8_t> readBytes(const std::string &path);
bool fileExists(const std::string &path);
bool runningAsRoot();

#include <functional>

// Runs work in a child process and returns the text it produced, for limits
// (open files, file size) that must not touch the test runner itself.
std::string runInChild(const std::function<std::string()> &work);
