/*
 * Fixes the generator's output. The seed starts at zero, and each nextBelow call advances it to
 * seed × 134775813 + 1 modulo 2^32, whatever the bound. The returned indices are compared against
 * recorded sequences.
 */
#include "RandomGenerator.h"

#include <QTest>

using Indices = QList<quint32>;

class RandomGeneratorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sequences_data()
    {
        QTest::addColumn<quint32>("bound");
        QTest::addColumn<Indices>("expected");
        // Twenty draws cover two ten-row tests. These are the same indices that tst_TestDraw
        // expects from a fresh generator with 100 entries.
        QTest::newRow("100 entries, two tests")
            << 100u << Indices{0, 3, 86, 20, 27, 67, 31, 16, 37, 42, 8, 47, 7, 84, 5, 29, 91, 36, 77, 32};
        QTest::newRow("10 entries") << 10u << Indices{0, 0, 8, 2, 2, 6, 3, 1, 3, 4};
        // Bounds 0 and 1 give 0 in every draw listed, so bound 0 returns a value not below it.
        // That is why indexAlwaysBelowBound starts at 1.
        QTest::newRow("empty list") << 0u << Indices{0, 0, 0, 0};
        QTest::newRow("one entry") << 1u << Indices{0, 0, 0, 0};
    }
    void sequences()
    {
        QFETCH(quint32, bound);
        QFETCH(Indices, expected);
        RandomGenerator generator;
        Indices drawn;
        for (qsizetype i = 0; i < expected.size(); ++i)
            drawn << generator.nextBelow(bound);
        QCOMPARE(drawn, expected);
    }

    void seedAdvancesEvenForAnEmptyBound()
    {
        RandomGenerator generator;
        generator.nextBelow(0);
        QCOMPARE(generator.seed(), 1u);
        generator.nextBelow(0);
        QCOMPARE(generator.seed(), 134775814u);
    }

    void seedWrapsModulo2To32()
    {
        RandomGenerator generator;
        for (int i = 0; i < 3; ++i)
            generator.nextBelow(7);
        // 134775814 * 134775813 + 1 = 18164519904586783, kept to 32 bits
        QCOMPARE(generator.seed(), 3698175007u);
    }

    void indexAlwaysBelowBound()
    {
        RandomGenerator generator;
        // The largest 32-bit bound checks that the index stays in range at the top of the type.
        for (quint32 bound : {1u, 2u, 3u, 1000u, 0xFFFFFFFFu})
            for (int i = 0; i < 1000; ++i)
                QVERIFY(generator.nextBelow(bound) < bound);
    }
};

QTEST_APPLESS_MAIN(RandomGeneratorTest)
#include "tst_RandomGenerator.moc"
