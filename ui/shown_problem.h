#pragma once

#include <QString>

#include <string>
#include <vector>

struct Problem;

// Words of the problem or summary table (context is the table's) in the
// user's language, filled in with values; a count among them is said in
// the words that agree with it.
QString shownWords(const char *context, const char *words, std::vector<std::string> values);

// A problem in the user's language: its words as translated (the English
// table's where there is no translation), filled in with its values; a
// translated one ends with its code ("... (frames-missing)"), by which it is
// matched with check's line.
QString shownProblem(const Problem &problem);
// A refusal to write the sound file: "Not written: " and the problem.
QString shownRefusal(const Problem &refusal);
