#include "shown_problem.h"

#include "analysis/frame_summary.h"
#include "analysis/problem.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

// What a count in the table's words counts.
enum class Counted { FramesAnnounced, FramesFound, FramesListed, ListedAnnounced, ListedFound };

// The counts in the table's words: each is said through a plural of its
// own, so that the words beside a number agree with it ("1 image trouvée",
// "2 images trouvées") where one text holds two counts. English's are the
// number alone.
struct CountIn {
    const char *words;
    std::size_t value;
    Counted counted;
};
constexpr CountIn CountsIn[] = {
    {ProblemWords::FramesMissingOne, 0, Counted::FramesAnnounced},
    {ProblemWords::FramesMissingOne, 1, Counted::FramesFound},
    {ProblemWords::FramesMissing, 0, Counted::FramesAnnounced},
    {ProblemWords::FramesMissing, 1, Counted::FramesFound},
    {ProblemWords::FramesExtraOneOne, 0, Counted::FramesAnnounced},
    {ProblemWords::FramesExtraOneOne, 1, Counted::FramesFound},
    {ProblemWords::FramesExtraOne, 0, Counted::FramesAnnounced},
    {ProblemWords::FramesExtraOne, 1, Counted::FramesFound},
    {ProblemWords::FramesExtraLastOne, 0, Counted::FramesAnnounced},
    {ProblemWords::FramesExtraLastOne, 1, Counted::FramesFound},
    {ProblemWords::FramesExtra, 0, Counted::FramesAnnounced},
    {ProblemWords::FramesExtra, 1, Counted::FramesFound},
    {SummaryWords::ListedOne, 0, Counted::FramesListed},
    {SummaryWords::ListedOne, 1, Counted::ListedAnnounced},
    {SummaryWords::ListedOne, 2, Counted::ListedFound},
    {SummaryWords::Listed, 0, Counted::FramesListed},
    {SummaryWords::Listed, 1, Counted::ListedAnnounced},
    {SummaryWords::Listed, 2, Counted::ListedFound},
};

// A count as said: the number, and in a language whose words agree with
// it, those words, in the plural form the number takes (Polish has three).
QString counted(Counted what, const QString &number, int n)
{
    switch (what) {
    case Counted::FramesAnnounced:
        return QCoreApplication::translate("Problem", "%1", "frames announced, as in \"5 frames announced, 2 found\"", n)
            .arg(number);
    case Counted::FramesFound:
        return QCoreApplication::translate("Problem", "%1", "frames found, as in \"5 frames announced, 2 found\"", n)
            .arg(number);
    case Counted::FramesListed:
        return QCoreApplication::translate("Summary", "%1", "frames listed, as in \"3 frames listed (3 announced, 3 found)\"", n)
            .arg(number);
    case Counted::ListedAnnounced:
        return QCoreApplication::translate("Summary", "%1", "frames announced, as in \"3 frames listed (3 announced, 3 found)\"", n)
            .arg(number);
    case Counted::ListedFound:
        return QCoreApplication::translate("Summary", "%1", "frames found, as in \"3 frames listed (3 announced, 3 found)\"", n)
            .arg(number);
    }
    return number;
}

} // namespace

QString shownWords(const char *context, const char *words, std::vector<std::string> values)
{
    for (const CountIn &count : CountsIn) {
        if (std::string_view(count.words) != words || count.value >= values.size())
            continue;
        const QString number = QString::fromStdString(values[count.value]);
        bool isNumber = false;
        const qulonglong n = number.toULongLong(&isNumber);
        if (isNumber)
            values[count.value] =
                counted(count.counted, number, static_cast<int>(std::min<qulonglong>(n, INT_MAX))).toStdString();
    }
    return QString::fromStdString(filledIn(QCoreApplication::translate(context, words).toStdString(), values));
}

QString shownProblem(const Problem &problem)
{
    const QString shown = shownWords(ProblemWords::Context, problem.words, problem.values);
    // In another language than check's, the code tells which of its lines this is.
    if (QCoreApplication::translate(ProblemWords::Context, problem.words) != QString::fromUtf8(problem.words)
        && !problem.code.empty())
        return QStringLiteral("%1 (%2)").arg(shown, QString::fromStdString(problem.code));
    return shown;
}

QString shownRefusal(const Problem &refusal)
{
    return shownWords(ProblemWords::Context, ProblemWords::NotWritten, {shownProblem(refusal).toStdString()});
}
