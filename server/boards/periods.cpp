/*
 * Finds the first and last day of the period around a day.
 */
#include "server/boards/periods.h"

namespace zarn::server {

DayRange PeriodAround(Period period, QDate day)
{
    if (period == Period::Daily)
        return {day, day};
    if (period == Period::Weekly)
        return {day.addDays(Qt::Monday - day.dayOfWeek()), day.addDays(Qt::Sunday - day.dayOfWeek())};
    const int months = period == Period::Monthly ? 1 : 3;
    // For quarters, month 8 gives 8 - 7 % 3 = 7, so July starts it.
    const QDate first(day.year(), day.month() - (day.month() - 1) % months, 1);
    return {first, first.addMonths(months).addDays(-1)};
}

} // namespace zarn::server
