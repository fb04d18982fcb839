/*
 * Translates a problem's words before filling in its values, so that the translation is looked up
 * by the unfilled text.
 */
#include "shown_problem.h"

#include "analysis/problem.h"

#include <QCoreApplication>

namespace {

QString translated(const char *words)
{
    return QCoreApplication::translate(ProblemWords::Context, words);
}

QString filled(const char *words, const std::vector<std::string> &values)
{
    return QString::fromStdString(filledIn(translated(words).toStdString(), values));
}

} // namespace

QString shownProblem(const Problem &problem)
{
    return filled(problem.words, problem.values);
}

QString shownRefusal(const Problem &refusal)
{
    // The whole worded problem becomes the one value of the refusal's text.
    return filled(ProblemWords::NotWritten, {shownProblem(refusal).toStdString()});
}
