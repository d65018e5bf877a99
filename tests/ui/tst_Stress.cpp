#include "FormFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace {

// Resident memory of this process, from the kernel's own count.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * 4096;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

} // namespace

class StressTest : public QObject
{
    Q_OBJECT
private:
    static void cycle(FormFixture &fixture, int number)
    {
        TForm1 &form = fixture.form();
        typeText(form.Edit11, QStringLiteral("odpověď %1").arg(number));
        typeText(form.Edit15, QStringLiteral("cat"));
        form.Vyhodnoceni1->trigger();
        QTest::mouseClick(form.zobrazvyhodnoceni, Qt::LeftButton);
        QTest::mouseClick(form.novy, Qt::LeftButton);
        // The message loop runs between a user's actions: paints, deferred deletes.
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    // Ten thousand tests in one run: start, type, evaluate, new test. Memory
    // stays flat (the sanitizer build checks for leaks instead: its
    // quarantine holds freed memory on purpose).
    void tenThousandTestCycles()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        fixture.chooseNumberedLists(300, 300);
        form.Spustittest1->trigger();
        for (int i = 0; i < 1000; ++i)
            cycle(fixture, i);
        const qint64 warmedUp = residentBytes();
        for (int i = 1000; i < 10000; ++i)
            cycle(fixture, i);
        const qint64 grown = residentBytes() - warmedUp;
        QVERIFY(fixture.platform.errorBoxes.isEmpty());
        QVERIFY(!form.Edit21->isEnabled()); // the last new test is running
        if (!kAddressSanitizer)
            QVERIFY2(grown < 4 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(grown)));
    }
};

QTEST_MAIN(StressTest)
#include "tst_Stress.moc"
