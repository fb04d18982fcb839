#include "shown_numbers.h"

#include "analysis/duration_text.h"

#include <QLocale>

std::string shownDecimalPoint()
{
    return QLocale().decimalPoint().toStdString();
}

QString shownDuration(double seconds)
{
    return QString::fromStdString(durationText(seconds, shownDecimalPoint()));
}

QString shownDecimal(double value)
{
    return QString::number(value).replace(QLatin1Char('.'), QString::fromStdString(shownDecimalPoint()));
}
