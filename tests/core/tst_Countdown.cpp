/*
 * Checks the countdown arithmetic. Moments become fractional day counts, and a deadline adds
 * minutes to such a count. The remaining fraction is formatted as h:mm:ss with the default
 * TimeFormat: its sign is dropped, whole seconds are truncated and whole days are discarded.
 */
#include "Countdown.h"
#include "TimeFormat.h"

#include <QDateTime>
#include <QTest>

namespace {

TimeFormat czechFormat()
{
    return TimeFormat{}; // no leading zero, ":", 24-hour clock
}

// A fixed start moment keeps every expected text independent of the real clock.
const QDateTime kStart(QDate(2026, 12, 15), QTime(10, 0, 0));

} // namespace

class CountdownTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void daysSince1899()
    {
        QCOMPARE(toDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
        QCOMPARE(toDays(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), 36526.0);
        QCOMPARE(toDays(QDateTime(QDate(2000, 1, 1), QTime(18, 0))), 36526.75);
        // Day counts run linearly through zero: noon of the day before day zero is −0.5, just as
        // 18:00 adds 0.75.
        QCOMPARE(toDays(QDateTime(QDate(1899, 12, 29), QTime(12, 0))), -0.5);
    }

    void deadline()
    {
        const double now = toDays(kStart);
        // 1440 minutes is exactly one day, so the deadline is one whole unit later.
        QCOMPARE(deadlineAfterMinutes(now, 1440), now + 1.0);
        QCOMPARE(deadlineAfterMinutes(now, 0), now);
    }

    // One-minute test started at kStart, ticked after the given milliseconds.
    void tickOfAOneMinuteTest_data()
    {
        QTest::addColumn<int>("tickAfterMs");
        QTest::addColumn<QString>("text");
        // Ticked after 1.2 s, 58.8 s remain, and the seconds truncate to 58.
        QTest::newRow("first tick at 1.2 s") << 1200 << "0:00:58";
        QTest::newRow("start") << 0 << "0:01:00";
        QTest::newRow("half a second left") << 59500 << "0:00:00";
        QTest::newRow("exactly at the end") << 60000 << "0:00:00";
        QTest::newRow("just after the end") << 60400 << "0:00:00";
        // 1.5 s past the deadline, the remaining value is negative. Its magnitude is shown rather
        // than zero.
        QTest::newRow("1.5 s late") << 61500 << "0:00:01";
    }
    void tickOfAOneMinuteTest()
    {
        QFETCH(int, tickAfterMs);
        QFETCH(QString, text);
        const double deadline = deadlineAfterMinutes(toDays(kStart), 1);
        const double remaining = deadline - toDays(kStart.addMSecs(tickAfterMs));
        QCOMPARE(formatRemainingTime(remaining, czechFormat()), text);
    }

    void remainingTime_data()
    {
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("ten minutes") << 600000.0 << "0:10:00";
        QTest::newRow("four fifty-nine") << 299999.0 << "0:04:59";
        QTest::newRow("seconds truncate") << 1999.0 << "0:00:01";
        // 999.6 ms is first rounded to 1000 ms, so it shows one second instead of truncating to
        // zero.
        QTest::newRow("milliseconds round before seconds truncate") << 999.6 << "0:00:01";
        QTest::newRow("negative") << -61000.0 << "0:01:01";
        QTest::newRow("hours") << 3600000.0 * 5 + 1000 << "5:00:01";
        // One day plus 2 s shows only the 2 s, because the day part is dropped.
        QTest::newRow("more than a day wraps") << 86400000.0 + 2000 << "0:00:02";
    }
    void remainingTime()
    {
        QFETCH(double, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(formatRemainingTime(milliseconds / 86400000.0, czechFormat()), text);
    }

    void nonFiniteValuesGiveZero()
    {
        QCOMPARE(formatRemainingTime(std::numeric_limits<double>::quiet_NaN(), czechFormat()),
                 QStringLiteral("0:00:00"));
        QCOMPARE(formatRemainingTime(std::numeric_limits<double>::infinity(), czechFormat()),
                 QStringLiteral("0:00:00"));
        // A finite but huge value still yields a text. Only its length is checked: seven
        // characters, as in 0:00:00.
        QCOMPARE(formatRemainingTime(1e300, czechFormat()).size(), 7);
    }

    void statusText()
    {
        QCOMPARE(remainingTimeStatusText(299000 / 86400000.0, czechFormat()),
                 QStringLiteral("Do konce testu zbývá: 0:04:59 minut"));
    }
};

QTEST_APPLESS_MAIN(CountdownTest)
#include "tst_Countdown.moc"
