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
