/*
 * Feeds the form broken outside input and checks what follows: word lists that vanish, are not
 * regular files or hold binary bytes, and settings files that are garbage, very large, duplicated
 * or unwritable. Error messages are read from fixture.platform.errorBoxes. Settings are written
 * with writeSettings before create and read back with readSettings after the form closes, so each
 * test controls what the form loads at startup and sees what it saves.
 */
#include "CentredStatusBar.h"
#include "FormFixture.h"

#include <QFile>
#include <QTest>

// Outside input gone wrong: the program says so in its own words, goes on,
// and loses nothing.
class HostileInputTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listDeletedBetweenChoosingAndStarting()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        fixture.chooseNumberedLists(5, 5);
        const QString czech = form.cesta1->text();
        // The Czech list is deleted after it is chosen, so the failure can only show when the test
        // starts.
        QVERIFY(QFile::remove(czech));
        form.Spustittest1->trigger();
        QCOMPARE(fixture.platform.errorBoxes, QStringList{QStringLiteral("Cannot open file ") + czech + u'.'});
        // Start stays enabled and the boxes stay disabled, so the user can retry. Once the file is
        // written again, the second start shows its first word, cz1.
        QVERIFY(form.Spustittest1->isEnabled());
        QVERIFY(!form.Edit1->isEnabled()); // still idle
        fixture.writeNumberedList(QStringLiteral("cz.dat"), QStringLiteral("cz"), 5);
        form.Spustittest1->trigger();
        QCOMPARE(form.Edit1->text(), QStringLiteral("cz1"));
    }

    void listsThatAreNotFiles_data()
    {
        QTest::addColumn<QString>("path");
        // A directory and a device must give the same message as a missing file.
        QTest::newRow("directory") << "/";
        QTest::newRow("endless device") << "/dev/zero";
    }
    void listsThatAreNotFiles()
    {
        QFETCH(QString, path);
        FormFixture fixture;
        TForm1 &form = fixture.create();
        fixture.chooseLists(path, fixture.writeNumberedList(QStringLiteral("en.dat"), QStringLiteral("en"), 3));
        form.Spustittest1->trigger();
        QCOMPARE(fixture.platform.errorBoxes, QStringList{QStringLiteral("Cannot open file ") + path + u'.'});
    }

    void binaryGarbageIsAWordList()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        const QString garbage = fixture.folders.filePath(QStringLiteral("lists/garbage.dat"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes += char((i * 131 + 7) % 256 ? (i * 131 + 7) % 256 : 1);
        file.write(bytes);
        file.close();
        fixture.chooseLists(garbage, garbage);
        form.Spustittest1->trigger();
        QVERIFY(fixture.platform.errorBoxes.isEmpty());
        // Garbage must load as words without an error box, and the first column must equal
        // fixture.hiddenAnswers().
        QCOMPARE(fixture.column(1), fixture.hiddenAnswers());
    }

    void garbageSettingsFile()
    {
        FormFixture fixture;
        QByteArray garbage;
        for (int i = 0; i < 2048; ++i)
            garbage += char((i * 37 + 11) % 256);
        fixture.writeSettings(garbage);
        TForm1 &form = fixture.create();
        QVERIFY(fixture.platform.errorBoxes.isEmpty());
        // Unreadable settings fall back to a time limit of 1.
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("1"));
        form.close();
        QVERIFY(!form.isVisible());
        // The garbage is kept byte for byte, the section added after it in
        // the file's own encoding (not UTF-8, so Windows-1250).
        QVERIFY(fixture.readSettings().startsWith(garbage));
        QVERIFY(fixture.readSettings().contains("Ciz\xED slov\xED\xE8ka=0"));
    }

    void tenMegabyteSettingsFile()
    {
        FormFixture fixture;
        // More than 10 MiB of an unrelated section comes before the real one. Both values must
        // still be read, and on save everything before that section must be kept unchanged.
        QByteArray big = "[Poznámky]\n";
        while (big.size() < 10 * 1024 * 1024)
            big += "poznámka " + QByteArray::number(big.size()) + "=nějaký text\n";
        big += "[Nastavení]\nNastavení času=Na čas\nČas na vyplnění testu=4\n";
        fixture.writeSettings(big);
        TForm1 &form = fixture.create();
        QCOMPARE(form.titulek->text(), QStringLiteral("Na čas"));
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("4"));
        form.close();
        QVERIFY(fixture.readSettings().startsWith(big.left(big.indexOf("[Nastavení]"))));
    }

    void duplicateSectionsAndKeys()
    {
        FormFixture fixture;
        fixture.writeSettings("[Nastavení]\nČas na vyplnění testu=3\nČas na vyplnění testu=8\n"
                              "[Nastavení]\nČas na vyplnění testu=9\nNastavení času=Na čas\n");
        TForm1 &form = fixture.create();
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("3")); // the first key of the first section
        // Nastavení času appears only in the second section, so it is not read and the caption
        // stays empty.
        QVERIFY(form.titulek->text().isEmpty());
        form.close();
        const QByteArray written = fixture.readSettings();
        // On save, both duplicate sections must stay as they were, at the start and at the end of
        // the file.
        QVERIFY(written.startsWith("[Nastavení]\nČas na vyplnění testu=3\nČas na vyplnění testu=8\n"));
        QVERIFY(written.endsWith("[Nastavení]\nČas na vyplnění testu=9\nNastavení času=Na čas\n"));
    }

    void readOnlySettingsFolderKeepsTheWindowOpen()
    {
        FormFixture fixture;
        fixture.writeSettings("[Nastavení]\n");
        TForm1 &form = fixture.create();
        const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        // Owner write permission is taken from fixture.platform.executable, so the save fails. The
        // close is refused, the window stays visible, the error names the settings path, and the
        // file keeps its old content.
        QVERIFY(QFile::setPermissions(fixture.platform.executable, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        form.close();
        QVERIFY(form.isVisible());
        QCOMPARE(fixture.platform.errorBoxes,
                 QStringList{QStringLiteral("Unable to write to ") + fixture.settingsPath() + u'.'});
        QCOMPARE(fixture.readSettings(), QByteArray("[Nastavení]\n"));
        // With write permission restored, a second close must succeed.
        QVERIFY(QFile::setPermissions(fixture.platform.executable, writable));
        form.close();
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(HostileInputTest)
#include "tst_HostileInput.moc"
