/*
 * Does the calendar arithmetic for days, weeks and quarters, and converts dates to and from text.
 * Parsers return an empty optional, never an invalid QDate.
 */
#include "core/records/dates.h"

#include "platform/base/numbers.h"

#include <QRegularExpression>

namespace zarn {
namespace {

constexpr QStringView DateFormat = u"dd-MM-yyyy";

std::optional<QDate> IfValid(QDate date)
{
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

int GetGiorno(QDate date)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns only Sunday into 0.
    return date.dayOfWeek() % 7;
}

int GetStagione(QDate date)
{
    return (date.month() - 1) / 3 + 1;
}

int GetSettimanaFromDay(QDate date)
{
    const int daysSinceMonday = QDate(date.year(), date.month(), 1).dayOfWeek() - Qt::Monday;
    // If the 1st is a Wednesday, two days precede it: the 5th gives 6 / 7 = 0, and Monday the 6th
    // gives 7 / 7 = 1.
    return (date.day() + daysSinceMonday - 1) / 7;
}

int GetSettimana(QDate date)
{
    const int firstMonday = 1 + (8 - QDate(date.year(), 1, 1).dayOfWeek()) % 7;
    // If January 1st is a Thursday, firstMonday is 5. January 1st then gives -4 / 7, which
    // truncates to 0, hence week 1; the 12th gives week 2.
    return (date.dayOfYear() - firstMonday) / 7 + 1;
}

int GetDifference(QDate from, QDate to)
{
    return Saturated(std::max<qint64>(0, from.daysTo(to)));
}

QString DateToString(QDate date)
{
    return date.toString(DateFormat);
}

std::optional<QDate> StringToDate(const QString& text)
{
    return IfValid(QDate::fromString(text, DateFormat));
}

std::optional<QDate> ParseAnyDate(const QString& text)
{
    static const QRegularExpression numeric(R"(^\s*(\d{1,4})[-/.](\d{1,2})[-/.](\d{1,4})(?:[T\s]|$))");
    const auto match = numeric.match(text);
    if (!match.hasMatch())
        return IfValid(QDateTime::fromString(text.trimmed(), Qt::RFC2822Date).date());
    const auto part = [&](int index) { return match.capturedView(index).toInt(); };
    const bool yearFirst = match.capturedLength(1) == 4;
    return IfValid(yearFirst ? QDate(part(1), part(2), part(3)) : QDate(part(3), part(2), part(1)));
}

} // namespace zarn
