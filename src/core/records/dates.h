#pragma once

#include <QDateTime>

#include <optional>

namespace zarn {

/// Sunday is 0.
int GetGiorno(QDate date);
/// The quarter, 1 to 4.
int GetStagione(QDate date);
/// The week of the month. Weeks start on Monday, and the one that holds the 1st is week 0.
int GetSettimanaFromDay(QDate date);
/// The week of the year. The first Monday starts week 1, which also takes the days before it.
int GetSettimana(QDate date);
/// Whole days from one date to another; never negative.
int GetDifference(QDate from, QDate to);

/// "dd-MM-yyyy"
QString DateToString(QDate date);
/// Reads exactly what DateToString writes.
std::optional<QDate> StringToDate(const QString& text);
/// Reads the usual ways of writing a date, year first or day first, with or without a time of day.
std::optional<QDate> ParseAnyDate(const QString& text);

} // namespace zarn
