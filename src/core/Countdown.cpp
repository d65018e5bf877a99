/*
 * Turns local date-times into fractional days since 30 December 1899, puts a test deadline in the
 * same unit, and formats a remaining span through a TimeFormat.
 */
#include "Countdown.h"

#include "TimeFormat.h"

#include <QDateTime>

#include <cmath>

namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;
const QDate kDayZero(1899, 12, 30);

} // namespace

double toDays(const QDateTime &localDateTime)
{
    return double(kDayZero.daysTo(localDateTime.date()))
           + localDateTime.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
}

double deadlineAfterMinutes(double nowDays, int minutes)
{
    // A day has 1440 minutes, so 30 minutes add about 0.0208333 days.
    return nowDays + minutes / 1440.0;
}

QString formatRemainingTime(double remainingDays, const TimeFormat &format)
{
    // nearbyint rounds halves to even in the default rounding mode.
    double milliseconds = std::nearbyint(remainingDays * kMillisecondsPerDay);
    // An infinite or NaN product is treated as zero before fmod and the integer casts.
    if (!std::isfinite(milliseconds))
        milliseconds = 0;
    // For example, -0.5 days gives 43,200,000 ms, which is 12 h; 1.25 days wraps to 6 h.
    const auto withinDay = qint64(std::fmod(std::fabs(milliseconds), kMillisecondsPerDay));
    const int hours = int(withinDay / 3'600'000);
    const int minutes = int(withinDay / 60'000 % 60);
    const int seconds = int(withinDay / 1000 % 60);
    return format.format(hours, minutes, seconds);
}

QString remainingTimeStatusText(double remainingDays, const TimeFormat &format)
{
    return QStringLiteral("Do konce testu zbývá: ") + formatRemainingTime(remainingDays, format)
           + QStringLiteral(" minut");
}
