/*
 * Reads a locale's long time pattern once into TimeFormat fields, and later builds time strings
 * from those fields alone. fromLocale finds the first hour letter and the first AM/PM letter
 * outside quotes. format applies the stored hour padding, separator and marker placement.
 */
#include "TimeFormat.h"

#include <QLocale>

namespace {

// Index of the first occurrence of any of the characters outside quoted text.
qsizetype findUnquoted(const QString &format, QStringView characters)
{
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // A doubled quote toggles twice, so quoted state is unchanged after it.
        if (format[i] == u'\'')
            quoted = !quoted;
        else if (!quoted && characters.contains(format[i]))
            return i;
    }
    return -1;
}

} // namespace

TimeFormat TimeFormat::fromLocale(const QLocale &locale)
{
    const QString pattern = locale.timeFormat(QLocale::LongFormat);
    TimeFormat result;
    const qsizetype hour = findUnquoted(pattern, u"hH");
    const qsizetype marker = findUnquoted(pattern, u"aA");
    if (hour >= 0) {
        qsizetype after = hour;
        // Measures the run of the same hour letter: "HH" gives 2, so hours get a leading zero; "h"
        // gives 1.
        while (after < pattern.size() && pattern[after] == pattern[hour])
            ++after;
        result.leadingZeroInHours = after - hour >= 2;
        // Only a single character counts as the separator, as on the system
        // the format comes from.
        if (after < pattern.size() && !pattern[after].isLetterOrNumber() && pattern[after] != u'\''
            && (after + 1 >= pattern.size() || pattern[after + 1].isLetter()))
            result.separator = pattern[after];
    }
    result.twelveHourClock = marker >= 0;
    if (result.twelveHourClock) {
        result.morningMarker = locale.amText();
        result.afternoonMarker = locale.pmText();
        // Example: in "a h:mm:ss" the marker is at 0 and the hour at 2, so the marker goes first.
        result.markerFirst = hour >= 0 && marker < hour;
    }
    return result;
}

QString TimeFormat::format(int hours, int minutes, int seconds) const
{
    int shownHours = hours;
    if (twelveHourClock) {
        // Example: 0 shows as 12 with the morning marker, 13 as 1, and 12 as 12 with the afternoon
        // marker, since 12 < 12 is false.
        shownHours = hours % 12;
        if (shownHours == 0)
            shownHours = 12;
    }
    QString text = QString::number(shownHours).rightJustified(leadingZeroInHours ? 2 : 1, u'0')
                   + separator + QString::number(minutes).rightJustified(2, u'0')
                   + separator + QString::number(seconds).rightJustified(2, u'0');
    if (twelveHourClock) {
        const QString &marker = hours < 12 ? morningMarker : afternoonMarker;
        text = markerFirst ? marker + u' ' + text : text + u' ' + marker;
    }
    return text;
}
