#pragma once

#include <QString>

#include <string>

// Numbers in the window's own words, a duration or a number of seconds,
// with the decimal separator of the language the window speaks (the
// default QLocale, which the language's choice sets): "0:12,5" in German.
// The file's data (offsets, sizes, a list line's "frame k @ offset") are
// shown as they are, and so are whole numbers: no group separators.
std::string shownDecimalPoint();
QString shownDuration(double seconds);
QString shownDecimal(double value);
