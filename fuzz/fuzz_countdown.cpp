// Any remaining time and any time settings give a well-formed time of day:
// hours in range, two-digit minutes and seconds, the separator between them.
#include "Countdown.h"
#include "TimeFormat.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input needs 8 bytes for the double, one flag byte and one separator byte.
    if (size < sizeof(double) + 2)
        return 0;
    double days;
    // Copying raw bytes lets the input be any double, including negatives, NaN and infinities.
    std::memcpy(&days, data, sizeof days);
    const uint8_t flags = data[sizeof days];
    TimeFormat format;
    format.leadingZeroInHours = flags & 1;
    format.twelveHourClock = flags & 2;
    format.markerFirst = flags & 4;
    // This yields 16 characters from '.' upward, which include the digits '0'–'9', ':', ';', '<'
    // and '='. A digit separator is why escape is needed below.
    format.separator = QString(QChar(u'.' + (data[sizeof days + 1] % 16)));
    format.morningMarker = QStringLiteral("AM");
    format.afternoonMarker = QStringLiteral("PM");

    const QString text = formatRemainingTime(days, format);
    const QString separator = QRegularExpression::escape(format.separator);
    const QRegularExpression shape(QStringLiteral("^(AM |PM )?(\\d{1,2})%1(\\d\\d)%1(\\d\\d)( AM| PM)?$").arg(separator));
    const auto match = shape.match(text);
    if (!match.hasMatch())
        std::abort();
    const int hours = match.captured(2).toInt();
    if (match.captured(3).toInt() > 59 || match.captured(4).toInt() > 59)
        std::abort();
    if (format.twelveHourClock ? (hours < 1 || hours > 12) : hours > 23)
        std::abort();
    // Hours of 10 or more always have two digits, so the leading-zero setting is checked only
    // below 10.
    if (format.leadingZeroInHours != (match.captured(2).size() == 2) && hours < 10)
        std::abort();
    // An AM or PM marker must appear exactly when the 12-hour clock is on.
    if (format.twelveHourClock == (match.captured(1).isEmpty() && match.captured(5).isEmpty()))
        std::abort();
    return 0;
}
