/*
 * Pins down answer checking, grading and the error-count line with data-driven cases. Comparison
 * ignores letter case, Czech accented capitals included, and treats decomposed and precomposed
 * accents as equal. Accents, spaces and punctuation still count as differences.
 */
#include "AnswerCheck.h"

#include <QTest>

class AnswerCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comparison_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<bool>("match");
        QTest::newRow("same") << "dog" << "dog" << true;
        QTest::newRow("case of a to z") << "DoG" << "dog" << true;
        QTest::newRow("upper-case box against list") << "HOUSE" << "house" << true;
        QTest::newRow("accented letters in both cases") << "ČAJ" << "čaj" << true;
        QTest::newRow("all Czech letters")
            << "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ" << "áčďéěíňóřšťúůýž" << true;
        // A c followed by a combining caron must equal the single precomposed letter, so both
        // sides have to be normalized before comparing.
        QTest::newRow("decomposed against precomposed") << "c\u030Caj" << "čaj" << true;
        // Full case folding is required here: ß must match the two letters SS.
        QTest::newRow("sharp s against SS") << "STRASSE" << "straße" << true;
        QTest::newRow("missing accent") << "caj" << "čaj" << false;
        QTest::newRow("space before") << " dog" << "dog" << false;
        QTest::newRow("space inside") << "do g" << "dog" << false;
        QTest::newRow("space after") << "dog " << "dog" << false;
        QTest::newRow("punctuation") << "dog." << "dog" << false;
        QTest::newRow("empty against empty") << "" << "" << true;
        QTest::newRow("empty against a word") << "" << "dog" << false;
        QTest::newRow("a word against empty") << "dog" << "" << false;
    }
    void comparison()
    {
        QFETCH(QString, typed);
        QFETCH(QString, correct);
        QFETCH(bool, match);
        QCOMPARE(answersMatch(typed, correct), match);
        // Each row is also checked with the arguments swapped, so answersMatch must give the same
        // result in either order.
        QCOMPARE(answersMatch(correct, typed), match);
    }

    void grades_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("grade");
        // The table is indexed by error count, and each grade covers two counts. So 0–1 errors
        // give 1, 6–7 give 4, and 8, 9 and 10 all give 5.
        const char *grades[] = {"1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "5"};
        for (int errors = 0; errors <= 10; ++errors)
            QTest::addRow("%d errors", errors) << errors << QString::fromLatin1(grades[errors]);
    }
    void grades()
    {
        QFETCH(int, errors);
        QFETCH(QString, grade);
        QCOMPARE(gradeForErrors(errors), grade);
    }

    void errorCountLine()
    {
        QCOMPARE(errorCountText(0), QStringLiteral("Počet chyb v testu 0 z 10"));
        QCOMPARE(errorCountText(10), QStringLiteral("Počet chyb v testu 10 z 10"));
    }
};

QTEST_APPLESS_MAIN(AnswerCheckTest)
#include "tst_AnswerCheck.moc"
