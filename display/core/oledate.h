#pragma once
// Dates as the data set stores them: a 64-bit float counting days from 30 December 1899, the
// fraction being the time of day. Days before 1900 are negative; the fraction then still counts
// forward from midnight (-1.25 is 29 December 1899, 06:00).

#include <QByteArray>
#include <QDate>
#include <QDateTime>

namespace oledate {

double fromDate(const QDate &date);
double fromDateTime(const QDateTime &dateTime); // local-free: the clock time is taken as it stands
QDate toDate(double serial);                    // invalid QDate for values out of the supported range
QDateTime toDateTime(double serial);

// Formats in English whatever the system locale.
QByteArray formatLong(double serial);  // "mmmm d, yyyy": "March 4, 1997"
QByteArray formatShort(double serial); // "m/d/yyyy": "3/4/1997"
const char *monthName(int month);      // 1..12

} // namespace oledate
