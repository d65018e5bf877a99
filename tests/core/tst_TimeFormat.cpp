/*
 * Checks how TimeFormat writes a time of day. The first table sets every field by hand and
 * compares format(hours, 4, 59) with the expected text. The second builds formats from locales and
 * writes 0:04:59 in each. The last case checks a locale whose marker comes before the hour. Each
 * _data method adds columns that QFETCH reads back by name and type in the matching test, so the
 * names, types and order must agree.
 */
#include "TimeFormat.h"

#include <QLocale>
#include <QTest>

class TimeFormatTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void format_data()
    {
        QTest::addColumn<bool>("leadingZero");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<bool>("markerFirst");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("24 h, no zero") << false << ":" << false << false << 0 << "0:04:59";
        QTest::newRow("24 h, leading zero") << true << ":" << false << false << 0 << "00:04:59";
        QTest::newRow("24 h, zero, two digits") << true << ":" << false << false << 13 << "13:04:59";
        QTest::newRow("dot separator") << false << "." << false << false << 0 << "0.04.59";
        // In twelve-hour mode, hour 0 becomes 12 with the morning marker, hour 12 stays 12 with
        // the afternoon marker, and hour 13 becomes 1 PM.
        QTest::newRow("12 h, hour 0 is 12 AM") << false << ":" << true << false << 0 << "12:04:59 AM";
        QTest::newRow("12 h, hour 12 is PM") << false << ":" << true << false << 12 << "12:04:59 PM";
        QTest::newRow("12 h, hour 13") << false << ":" << true << false << 13 << "1:04:59 PM";
        // The leading zero also pads twelve-hour hours, so hour 5 is written "05".
        QTest::newRow("12 h, leading zero") << true << ":" << true << false << 5 << "05:04:59 AM";
        QTest::newRow("12 h, marker first") << false << ":" << true << true << 5 << "AM 5:04:59";
    }
    void format()
    {
        QFETCH(bool, leadingZero);
        QFETCH(QString, separator);
        QFETCH(bool, twelveHour);
        QFETCH(bool, markerFirst);
        QFETCH(int, hours);
        QFETCH(QString, text);
        TimeFormat format;
        format.leadingZeroInHours = leadingZero;
        format.separator = separator;
        format.twelveHourClock = twelveHour;
        // The markers are set explicitly, so these expectations do not depend on the locale the
        // test runs under.
        format.morningMarker = QStringLiteral("AM");
        format.afternoonMarker = QStringLiteral("PM");
        format.markerFirst = markerFirst;
        QCOMPARE(format.format(hours, 4, 59), text);
    }

    void fromLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("zeroOClock"); // 0:04:59 written in that locale
        QTest::newRow("Czech") << "cs_CZ" << "0:04:59";
        QTest::newRow("German") << "de_DE" << "00:04:59";
        QTest::newRow("US English") << "en_US" << "12:04:59 AM";
        QTest::newRow("Finnish") << "fi_FI" << "0.04.59";
    }
    void fromLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, zeroOClock);
        // The expected strings follow each locale's time pattern as QLocale reports it: separator,
        // padding and whether a 12-hour marker is used.
        const TimeFormat format = TimeFormat::fromLocale(QLocale(locale));
        QCOMPARE(format.format(0, 4, 59), zeroOClock);
    }

    void markerBeforeTheHourInLocaleFormat()
    {
        const TimeFormat format = TimeFormat::fromLocale(QLocale(QStringLiteral("ko_KR")));
        QVERIFY(format.twelveHourClock);
        QVERIFY(format.markerFirst);
        // Compared with the locale's own pmText, so the test does not spell out the marker itself.
        QVERIFY(format.format(13, 0, 0).startsWith(QLocale(QStringLiteral("ko_KR")).pmText()));
    }
};

QTEST_APPLESS_MAIN(TimeFormatTest)
#include "tst_TimeFormat.moc"
