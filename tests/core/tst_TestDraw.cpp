/*
 * Checks how drawTestRows fills the test rows. For each row it takes one number from the
 * generator, bounded by the Czech list's entry count, and writes that line of the question list,
 * then of the answer list. The direction chooses which list asks, and the generator keeps its
 * state between draws. A failing lookup throws ProgramError and leaves written whatever was done
 * before it.
 */
#include "ProgramError.h"
#include "RandomGenerator.h"
#include "TestDraw.h"
#include "WordList.h"

#include <QTest>

namespace {

// Ten rows as the window holds them, starting with marker texts so that a
// row the draw did not reach is visible.
struct RecordedRows : TestRows
{
    QStringList questions = QStringList(kTestRowCount, QStringLiteral("old question"));
    QStringList answers = QStringList(kTestRowCount, QStringLiteral("old answer"));
    // Rows are numbered from 1, so row 1 lands in element 0.
    void setQuestion(int row, const QString &word) override { questions[row - 1] = word; }
    void setCorrectAnswer(int row, const QString &word) override { answers[row - 1] = word; }
};

WordList numbered(const char *prefix, int count)
{
    QByteArray bytes;
    // Line n holds the prefix followed by n, which is the entry the draw's index n − 1 picks.
    for (int i = 1; i <= count; ++i)
        bytes += prefix + QByteArray::number(i) + '\n';
    return WordList::fromBytes(bytes);
}

QString drawError(const WordList &czech, const WordList &foreign, Direction direction,
                  RandomGenerator &generator, RecordedRows &rows)
{
    try {
        drawTestRows(czech, foreign, direction, generator, rows);
    } catch (const ProgramError &error) {
        return error.message();
    }
    return {};
}

QStringList prefixed(const char *prefix, const QList<int> &lines)
{
    QStringList words;
    for (int line : lines)
        words << QString::fromLatin1(prefix) + QString::number(line);
    return words;
}

} // namespace

// Registered so that WordList and Direction can be test-data columns read with QFETCH.
Q_DECLARE_METATYPE(WordList)
Q_DECLARE_METATYPE(Direction)

class TestDrawTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstTwoDrawsOnAHundredLines()
    {
        const WordList czech = numbered("cz", 100);
        const WordList foreign = numbered("en", 100);
        RandomGenerator generator;
        RecordedRows rows;
        drawTestRows(czech, foreign, Direction::CzechToForeign, generator, rows);
        // These are the first ten indices of the bound-100 sequence, 0, 3, 86, and so on, each
        // plus one, since lines count from 1.
        const QList<int> firstLines{1, 4, 87, 21, 28, 68, 32, 17, 38, 43};
        QCOMPARE(rows.questions, prefixed("cz", firstLines));
        QCOMPARE(rows.answers, prefixed("en", firstLines));

        drawTestRows(czech, foreign, Direction::ForeignToCzech, generator, rows);
        // The second draw continues the same generator, giving indices 8, 47, 7 and so on, and
        // swaps which list asks.
        const QList<int> secondLines{9, 48, 8, 85, 6, 30, 92, 37, 78, 33};
        QCOMPARE(rows.questions, prefixed("en", secondLines));
        QCOMPARE(rows.answers, prefixed("cz", secondLines));
    }

    void rangeComesFromTheCzechListInBothDirections()
    {
        // A longer foreign list: its extra lines are never asked.
        const WordList czech = numbered("cz", 10);
        const WordList foreign = numbered("en", 1000);
        RandomGenerator generator;
        RecordedRows rows;
        drawTestRows(czech, foreign, Direction::ForeignToCzech, generator, rows);
        // The bound is 10, taken from the Czech list, so indices repeat and a line can be asked
        // twice in one test.
        QCOMPARE(rows.questions, prefixed("en", {1, 1, 9, 3, 3, 7, 4, 2, 4, 5}));
    }

    void emptyLinesAreEntries()
    {
        const WordList czech = WordList::fromBytes("\n\n");
        RandomGenerator generator;
        RecordedRows rows;
        drawTestRows(czech, czech, Direction::CzechToForeign, generator, rows);
        QCOMPARE(rows.questions, QStringList(kTestRowCount, QString()));
        QCOMPARE(rows.answers, QStringList(kTestRowCount, QString()));
    }

    // Every failure leaves what the draw wrote before it.
    void failures_data()
    {
        QTest::addColumn<WordList>("czech");
        QTest::addColumn<WordList>("foreign");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rowsDone");      // rows completely written
        QTest::addColumn<bool>("questionOfNext"); // the failing row's question written
        QTest::addColumn<quint32>("seedSteps");

        const WordList empty;
        // With no Czech entries the bound is 0, yet index 0 is still drawn. The Czech question
        // lookup fails first, so nothing is written.
        QTest::newRow("empty Czech list, Czech to foreign")
            << empty << numbered("en", 5) << Direction::CzechToForeign
            << "List index out of bounds (0)" << 0 << false << 1u;
        // Here the question comes from the five-entry foreign list and is written before the Czech
        // answer lookup fails.
        QTest::newRow("empty Czech list, foreign to Czech")
            << empty << numbered("en", 5) << Direction::ForeignToCzech
            << "List index out of bounds (0)" << 0 << true << 1u;
        QTest::newRow("both empty, foreign to Czech")
            << empty << empty << Direction::ForeignToCzech
            << "List index out of bounds (0)" << 0 << false << 1u;
        // With 10 Czech entries the indices are 0, 0, 8, ...: a foreign list of
        // 5 fails at row 3 on index 8.
        QTest::newRow("short foreign list, Czech to foreign")
            << numbered("cz", 10) << numbered("en", 5) << Direction::CzechToForeign
            << "List index out of bounds (8)" << 2 << true << 3u;
        // Foreign to Czech fails on row 3's question itself, whereas Czech to foreign had written
        // cz9 as that question before its foreign lookup failed.
        QTest::newRow("short foreign list, foreign to Czech")
            << numbered("cz", 10) << numbered("en", 5) << Direction::ForeignToCzech
            << "List index out of bounds (8)" << 2 << false << 3u;
    }
    void failures()
    {
        QFETCH(WordList, czech);
        QFETCH(WordList, foreign);
        QFETCH(Direction, direction);
        QFETCH(QString, message);
        QFETCH(int, rowsDone);
        QFETCH(bool, questionOfNext);
        QFETCH(quint32, seedSteps);

        RandomGenerator generator;
        RecordedRows rows;
        QCOMPARE(drawError(czech, foreign, direction, generator, rows), message);

        RandomGenerator expectedGenerator;
        // nextBelow(0) only advances a reference generator. The seed steps do not depend on the
        // bound, so this gives the seed after one draw per row attempted.
        for (quint32 i = 0; i < seedSteps; ++i)
            expectedGenerator.nextBelow(0);
        QCOMPARE(generator.seed(), expectedGenerator.seed());

        for (int row = 0; row < kTestRowCount; ++row) {
            const bool done = row < rowsDone;
            QCOMPARE(rows.answers[row] != QStringLiteral("old answer"), done);
            // A question counts as written for every finished row, and for the failing row only
            // when its question lookup came first and succeeded.
            const bool questionWritten = done || (row == rowsDone && questionOfNext);
            QCOMPARE(rows.questions[row] != QStringLiteral("old question"), questionWritten);
        }
    }
};

QTEST_APPLESS_MAIN(TestDrawTest)
#include "tst_TestDraw.moc"
