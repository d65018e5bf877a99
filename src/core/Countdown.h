#pragma once

#include <QString>

class QDateTime;
struct TimeFormat;

// Date-time values as days since 30 December 1899, the time of day being the
// fraction, in local time.
double toDays(const QDateTime &localDateTime);

// The end of a timed test that starts now and lasts the given minutes.
double deadlineAfterMinutes(double nowDays, int minutes);

// The remaining time as a time of day: milliseconds rounded half to even,
// the absolute value, within one day; hours, minutes and seconds truncated.
QString formatRemainingTime(double remainingDays, const TimeFormat &format);

// "Do konce testu zbývá: <time> minut"
QString remainingTimeStatusText(double remainingDays, const TimeFormat &format);
