/*
 * Checks how an error message is finished for display. A full stop is added after letters, digits
 * and a slash, but not after a closing parenthesis, a full stop or a comma. An empty message stays
 * empty.
 */
#include "ErrorText.h"

#include <QTest>

class ErrorTextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a letter") << "Cannot open file /tmp/a.dat" << "Cannot open file /tmp/a.dat.";
        QTest::newRow("ends in a parenthesis") << "List index out of bounds (3)" << "List index out of bounds (3)";
        QTest::newRow("ends in a full stop") << "Done." << "Done.";
        QTest::newRow("ends in a digit") << "Error 5" << "Error 5.";
        QTest::newRow("ends in a slash") << "Unable to write to /" << "Unable to write to /.";
        QTest::newRow("ends in a comma") << "a," << "a,";
        // Accented letters get the full stop too, so the rule is not limited to ASCII letters.
        QTest::newRow("ends in an accented letter") << "Nastavení" << "Nastavení.";
        QTest::newRow("empty") << "" << "";
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(message), shown);
    }
};

QTEST_APPLESS_MAIN(ErrorTextTest)
#include "tst_ErrorText.moc"
