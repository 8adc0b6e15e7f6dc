#pragma once

#include "core/records/boards.h"

namespace zarn::server {

/// Days, weeks from Monday, months and quarters, all in the server's time.
using Period = EnumNomeClassifica;

/// Both days are included.
struct DayRange {
    QDate first;
    QDate last;
};

DayRange PeriodAround(Period period, QDate day);

/// The database keeps a day as its Julian number.
inline int DayNumber(QDate day)
{
    return int(day.toJulianDay());
}

} // namespace zarn::server
