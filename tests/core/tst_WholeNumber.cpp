/*
 * Tests parseWholeNumber against a table of accepted and rejected texts. An accepted text must
 * give exactly its value, and a rejected one must give an empty optional. The rows set the rules.
 * Decimals may have one sign and leading blanks. Hexadecimal takes a 0x, x or $ prefix in either
 * case, and takes no sign. Trailing blanks are rejected. Values must fit a 32-bit int.
 */
#include "WholeNumber.h"

#include <QTest>

class WholeNumberTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("value");
        QTest::newRow("7") << "7" << true << 7;
        QTest::newRow("+7") << "+7" << true << 7;
        QTest::newRow("-5") << "-5" << true << -5;
        QTest::newRow("007") << "007" << true << 7;
        QTest::newRow("leading blanks") << "   25" << true << 25;
        QTest::newRow("0x0A") << "0x0A" << true << 10;
        QTest::newRow("0X0a") << "0X0a" << true << 10;
        QTest::newRow("$A") << "$A" << true << 10;
        QTest::newRow("xff") << "xff" << true << 255;
        QTest::newRow("Xff") << "Xff" << true << 255;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        // Hexadecimal reads as a 32-bit pattern, so FFFFFFFF gives -1. "$100000000" needs 33 bits
        // and is rejected further down.
        QTest::newRow("hex two's complement") << "$FFFFFFFF" << true << -1;
        // Leading zeros do not count toward the 32-bit limit.
        QTest::newRow("hex leading zeros") << "$000000000A" << true << 10;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("abc") << "abc" << false << 0;
        QTest::newRow("decimal comma") << "1,5" << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
        QTest::newRow("trailing blank") << "7 " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("two signs") << "+-1" << false << 0;
        QTest::newRow("signed hex") << "-$A" << false << 0;
        QTest::newRow("prefix only") << "0x" << false << 0;
        QTest::newRow("dollar only") << "$" << false << 0;
        QTest::newRow("bad hex digit") << "$G" << false << 0;
        QTest::newRow("decimal overflow") << "2147483648" << false << 0;
        QTest::newRow("negative overflow") << "-2147483649" << false << 0;
        QTest::newRow("hex overflow") << "$100000000" << false << 0;
        // Only ASCII digits are accepted; the Arabic-Indic digit three is rejected.
        QTest::newRow("Arabic-Indic digit") << "\u0663" << false << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(int, value);
        const auto parsed = parseWholeNumber(text);
        QCOMPARE(parsed.has_value(), isNumber);
        // For rejected rows only has_value is compared; the value column is never read.
        if (isNumber)
            QCOMPARE(*parsed, value);
    }
};

QTEST_APPLESS_MAIN(WholeNumberTest)
#include "tst_WholeNumber.moc"
