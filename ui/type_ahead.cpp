#include "type_ahead.h"

#include <cctype>

void TypeAhead::forgetAfterPause(std::int64_t nowMs)
{
    if (nowMs - lastMs_ >= PauseMs)
        typed_.clear();
    lastMs_ = nowMs;
}

const std::string &TypeAhead::type(const std::string &characters, std::int64_t nowMs)
{
    forgetAfterPause(nowMs);
    typed_ += characters;
    return typed_;
}

const std::string &TypeAhead::backspace(std::int64_t nowMs)
{
    forgetAfterPause(nowMs);
    if (!typed_.empty())
        typed_.pop_back();
    return typed_;
}

bool startsWithIgnoringCase(const std::string &text, const std::string &prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i]))
            != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

std::optional<std::size_t> firstEntryStartingWith(const std::string &prefix, std::size_t count,
                                                  const std::function<std::string(std::size_t k)> &entry)
{
    static const std::string Lead = "frame ";
    if (count == 0)
        return std::nullopt;
    // Digits typed alone name the frame of that number ("40", frame 40).
    if (!prefix.empty() && prefix.find_first_not_of("0123456789") == std::string::npos)
        return firstEntryStartingWith(Lead + prefix, count, entry);
    if (prefix.size() <= Lead.size())
        return startsWithIgnoringCase(Lead, prefix) ? std::optional<std::size_t>(0) : std::nullopt;
    if (!startsWithIgnoringCase(prefix, Lead))
        return std::nullopt;
    // The digits typed are the frame's number, or its first digits: of the
    // numbers that begin with them, the number itself is the smallest.
    const std::size_t digitsEnd = prefix.find_first_not_of("0123456789", Lead.size());
    const std::string digits = prefix.substr(Lead.size(), digitsEnd - Lead.size());
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    const std::size_t k = std::stoull(digits);
    if (k >= count)
        return std::nullopt;
    if (digitsEnd == std::string::npos)
        return k;
    // More follows the number: the one entry that can match is frame k's.
    return startsWithIgnoringCase(entry(k), prefix) ? std::optional<std::size_t>(k) : std::nullopt;
}
