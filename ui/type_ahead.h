#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The text typed into a list to jump to an entry. Characters typed less than
// half a second apart add up; after a longer pause typing starts afresh.
class TypeAhead {
public:
    static constexpr std::int64_t PauseMs = 500;

    // Adds typed characters at time nowMs and returns the text to look for.
    const std::string &type(const std::string &characters, std::int64_t nowMs);
    // Takes back the last character and returns what is left.
    const std::string &backspace(std::int64_t nowMs);
    // Whether a search is under way: something typed, less than the pause ago.
    bool typing(std::int64_t nowMs) const { return !typed_.empty() && nowMs - lastMs_ < PauseMs; }

private:
    void forgetAfterPause(std::int64_t nowMs);

    std::string typed_;
    std::int64_t lastMs_ = 0;
};

// Whether text begins with prefix, upper and lower case alike.
bool startsWithIgnoringCase(const std::string &text, const std::string &prefix);

// The first of count frame entries ("frame k @ o", entry(k) gives its text)
// that begins with prefix, upper and lower case alike; nothing when none
// does. Frame numbers and offsets both grow with k, so the numbers typed
// name the only entry that can match: at most one entry's text is read,
// whatever count is. Digits typed alone are the frame's number, as if
// "frame " came before them.
std::optional<std::size_t> firstEntryStartingWith(const std::string &prefix, std::size_t count,
                                                  const std::function<std::string(std::size_t k)> &entry);
