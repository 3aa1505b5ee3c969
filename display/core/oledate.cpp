#include "oledate.h"

#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
// Outside this range a serial is no date the data set can hold (OLE allows years 100 to 9999).
constexpr double kMinSerial = -657434.0;
constexpr double kMaxSerial = 2958465.999999;
} // namespace

namespace oledate {

double fromDate(const QDate &date) {
    return static_cast<double>(kEpoch.daysTo(date));
}

double fromDateTime(const QDateTime &dateTime) {
    const double days = fromDate(dateTime.date());
    const double frac = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    // The fraction adds forward in time for dates after the epoch, and is stored with the sign
    // of the day part for dates before it.
    return days >= 0 ? days + frac : days - frac;
}

QDate toDate(double serial) {
    if (!std::isfinite(serial) || serial < kMinSerial || serial > kMaxSerial)
        return QDate();
    return kEpoch.addDays(static_cast<qint64>(std::trunc(serial)));
}

QDateTime toDateTime(double serial) {
    const QDate d = toDate(serial);
    if (!d.isValid())
        return QDateTime();
    const double frac = std::fabs(serial - std::trunc(serial));
    qint64 ms = std::llround(frac * 86400000.0);
    if (ms >= 86400000)
        ms = 86399999;
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

const char *monthName(int month) {
    static const char *names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

QByteArray formatLong(double serial) {
    const QDate d = toDate(serial);
    if (!d.isValid())
        return QByteArray();
    return QByteArray(monthName(d.month())) + ' ' + QByteArray::number(d.day()) + ", " +
           QByteArray::number(d.year());
}

QByteArray formatShort(double serial) {
    const QDate d = toDate(serial);
    if (!d.isValid())
        return QByteArray();
    return QByteArray::number(d.month()) + '/' + QByteArray::number(d.day()) + '/' +
           QByteArray::number(d.year());
}

} // namespace oledate
