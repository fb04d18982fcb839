#pragma once

#include <cstddef>
#include <string>

// What the command line says on standard error: one line per failed file,
// "tessivar-cli: PATH: text", and while a batch runs on a terminal, a
// progress line that failures and the end of the batch clear. Safe to use
// from several threads.
void reportFailure(const std::string &path, const std::string &text);
void reportProblem(const std::string &text);

// A line of its own on standard error that the next line replaces: for
// what goes on now. Shown only on a terminal; cleared by any line told.
void showStatusLine(const std::string &text);
void clearStatusLine();

class ProgressLine {
public:
    // Shown only when there is more than one file and standard error is a
    // terminal, and not where it would break into results printed on the
    // same terminal.
    ProgressLine(std::size_t total, bool resultsOnStandardOutput);
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // One more file is done.
    void advance(const std::string &path);
    // Clears the line for good, so that a closing line starts clean.
    void finish();

private:
    std::size_t total_;
    std::size_t done_ = 0;
    bool shown_;
};
