#pragma once

#include <QString>

class QLocale;

// The regional settings that shape a time of day: what the long time format
// of the system's locale asks for.
struct TimeFormat
{
    bool leadingZeroInHours = false;
    QString separator = QStringLiteral(":");
    bool twelveHourClock = false;
    QString morningMarker;
    QString afternoonMarker;
    bool markerFirst = false;

    static TimeFormat fromLocale(const QLocale &locale);

    // The time of day in this format; hours 0..23.
    QString format(int hours, int minutes, int seconds) const;

    friend bool operator==(const TimeFormat &, const TimeFormat &) = default;
};
