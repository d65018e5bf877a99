/*
 * Checks how the main window loads, shows and saves its settings file, driving a TForm1 built by
 * FormFixture and comparing the bytes stored afterwards. Each test writes a settings file or none,
 * creates the form and reads the controls filled from it: titulek, SpinEdit1, the two direction
 * items and Label1. It then closes the form or presses settings-panel buttons and checks what was
 * written. The data-driven tests pair a stored value with the text or check state the form must
 * show, which pins down the parsing and clamping rules. Error boxes are not shown but collected in
 * fixture.platform.errorBoxes, so tests assert their count and text.
 */
#include "CentredStatusBar.h"
#include "FormFixture.h"
#include "ProgramTimer.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Prefixes the keys with the [Nastavení] section header, so settingsFile("a=1\n") gives
// "[Nastavení]\na=1\n". Each key must carry its own trailing newline.
QByteArray settingsFile(const QByteArray &keys)
{
    return "[Nastavení]\n" + keys;
}

// These are the exact bytes a close writes when every setting is at its default: the four keys in
// this order, LF endings, minutes 1, and only the Czech direction on. Several tests compare whole
// files to this, so any change in key order or default has to be matched here.
constexpr char kDefaultsWritten[] = "[Nastavení]\nNastavení času=Bez času\nČas na vyplnění testu=1\n"
                                    "Česká slovíčka=1\nCizí slovíčka=0\n";

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // With no settings file the form shows the defaults, and closing it creates the file with
    // exactly kDefaultsWritten.
    void noFileGivesDefaultsAndClosingWritesThem()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        QCOMPARE(form.titulek->text(), QStringLiteral("Bez času"));
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("1"));
        QVERIFY(form.ceskycizi1->isChecked());
        form.close();
        QCOMPARE(fixture.readSettings(), QByteArray(kDefaultsWritten));
    }

    // A directory that takes the settings file's name is read like a missing file: the defaults
    // show and no error box appears.
    void folderOfTheSettingsNameIsNoFile()
    {
        FormFixture fixture;
        QVERIFY(QDir(fixture.platform.executable).mkdir(SettingsFile::kFileName));
        TForm1 &form = fixture.create();
        QCOMPARE(form.titulek->text(), QStringLiteral("Bez času"));
        QVERIFY(fixture.platform.errorBoxes.isEmpty());
    }

    // The mode caption is taken verbatim, case included, so "na čas" stays lower case. A file that
    // lacks the key inside [Nastavení] gives an empty caption, not the "Bez času" that a missing
    // file gives.
    void timeMode_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("mode");
        QTest::newRow("timed") << settingsFile("Nastavení času=Na čas\n") << "Na čas";
        QTest::newRow("no mode key") << settingsFile("Čas na vyplnění testu=5\n") << "";
        QTest::newRow("other text") << settingsFile("Nastavení času=na čas\n") << "na čas";
        QTest::newRow("other section only") << QByteArray("[Jiné]\nNastavení času=Na čas\n") << "";
    }
    void timeMode()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, mode);
        FormFixture fixture;
        fixture.writeSettings(file);
        TForm1 &form = fixture.create();
        QCOMPARE(form.titulek->text(), mode);
        form.close();
        // Whatever text was loaded, even an empty one, is written back unchanged under the same
        // key.
        QVERIFY(fixture.readSettings().contains("Nastavení času=" + mode.toUtf8() + '\n'));
    }

    // Stored minutes are parsed as integers, with the 0x and $ hex prefixes accepted ($A is 10),
    // and then clamped to 1..10: 0 and -5 become 1, and 25 becomes 10. Text that is not a whole
    // number, such as abc, 1,5 or nothing, falls back to 1.
    void minutes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << QByteArray("0") << "1";
        QTest::newRow("-5") << QByteArray("-5") << "1";
        QTest::newRow("25") << QByteArray("25") << "10";
        QTest::newRow("7") << QByteArray("7") << "7";
        QTest::newRow("0x0A") << QByteArray("0x0A") << "10";
        QTest::newRow("$A") << QByteArray("$A") << "10";
        QTest::newRow("abc") << QByteArray("abc") << "1";
        QTest::newRow("1,5") << QByteArray("1,5") << "1";
        QTest::newRow("empty") << QByteArray() << "1";
    }
    void minutes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        FormFixture fixture;
        fixture.writeSettings(settingsFile("Čas na vyplnění testu=" + stored + "\n"));
        QCOMPARE(fixture.create().SpinEdit1->text(), shown);
    }

    // Each direction flag reads any nonzero integer as on. When the value does not parse, it falls
    // back to its default (Czech 1, foreign 0), so yes gives 1 and an empty value gives 0. A
    // foreign flag that is on wins and clears the Czech item, as with both 1 or with 2 and -1.
    // Both off leaves neither item checked, under the "Česká slova" heading.
    void directions_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("czech");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QString>("heading");
        QTest::newRow("1 and 0") << QByteArray("Česká slovíčka=1\nCizí slovíčka=0\n") << true << false << "Česká slova";
        QTest::newRow("both missing") << QByteArray() << true << false << "Česká slova";
        QTest::newRow("0 and 1") << QByteArray("Česká slovíčka=0\nCizí slovíčka=1\n") << false << true << "Cizí slova";
        QTest::newRow("both 1") << QByteArray("Česká slovíčka=1\nCizí slovíčka=1\n") << false << true << "Cizí slova";
        QTest::newRow("missing and 1") << QByteArray("Cizí slovíčka=1\n") << false << true << "Cizí slova";
        QTest::newRow("both 0") << QByteArray("Česká slovíčka=0\nCizí slovíčka=0\n") << false << false << "Česká slova";
        QTest::newRow("0 and missing") << QByteArray("Česká slovíčka=0\n") << false << false << "Česká slova";
        QTest::newRow("2 and -1") << QByteArray("Česká slovíčka=2\nCizí slovíčka=-1\n") << false << true << "Cizí slova";
        QTest::newRow("yes and empty") << QByteArray("Česká slovíčka=yes\nCizí slovíčka=\n") << true << false << "Česká slova";
    }
    void directions()
    {
        QFETCH(QByteArray, keys);
        QFETCH(bool, czech);
        QFETCH(bool, foreign);
        QFETCH(QString, heading);
        FormFixture fixture;
        // The time mode key is fixed so that only the direction keys vary between rows.
        fixture.writeSettings(settingsFile("Nastavení času=Bez času\n" + keys));
        TForm1 &form = fixture.create();
        QCOMPARE(form.ceskycizi1->isChecked(), czech);
        QCOMPARE(form.cizicesky1->isChecked(), foreign);
        QCOMPARE(form.Label1->text(), heading);
        form.close();
        const QByteArray written = fixture.readSettings();
        // The flags are written as 0 or 1 from the check states shown, not copied from the stored
        // text, so 2 and -1 come back as 0 and 1.
        QVERIFY(written.contains(QByteArray("Česká slovíčka=") + (czech ? "1" : "0")));
        QVERIFY(written.contains(QByteArray("Cizí slovíčka=") + (foreign ? "1" : "0")));
    }

    // Closing writes the minutes box text as typed, 25, without the 1..10 clamp. The clamp applies
    // only when the file is read again at the next create, which gives 10.
    void closingWritesTheUnclampedMinutes()
    {
        FormFixture fixture;
        {
            TForm1 &form = fixture.create();
            form.Nastaveni1->trigger();
            QTest::mouseClick(form.Button7, Qt::LeftButton);
            form.SpinEdit1->setText(QStringLiteral("25")); // typed, box not left
            form.close();
            QVERIFY(fixture.readSettings().contains("Čas na vyplnění testu=25\n"));
            // The form is destroyed before the second create, so the new form reads the file just
            // written.
            fixture.destroy();
        }
        QCOMPARE(fixture.create().SpinEdit1->text(), QStringLiteral("10"));
    }

    // Button1 in the settings panel hides the panel, re-enables the Nastaveni1 and Soubor1 menus
    // and writes all four keys with the values chosen by the clicks.
    void saveClosesThePanelThenWrites()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        form.stav->setPanelText(QStringLiteral("Do konce testu zbývá: 0:00:05 minut"));
        form.Nastaveni1->trigger();
        QTest::mouseClick(form.nacas, Qt::LeftButton);
        QTest::mouseClick(form.cizicesky1, Qt::LeftButton);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(form.panelnastaveni->isHidden());
        QVERIFY(form.Nastaveni1->isEnabled());
        QVERIFY(form.Soubor1->menuAction()->isEnabled());
        QVERIFY(!form.stav->panelText().isEmpty()); // timed mode: the text stays
        QCOMPARE(fixture.readSettings(),
                 QByteArray("[Nastavení]\nNastavení času=Na čas\nČas na vyplnění testu=1\n"
                            "Česká slovíčka=0\nCizí slovíčka=1\n"));

        form.Nastaveni1->trigger();
        QTest::mouseClick(form.bezcasu, Qt::LeftButton);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(form.stav->panelText().isEmpty()); // untimed: emptied
    }

    // Button3 resets every control to its default at once while the panel stays open, but it
    // writes nothing. Button2 then leaves the file byte for byte as it was, and only the later
    // close stores the defaults.
    void defaultsWriteNothing()
    {
        FormFixture fixture;
        fixture.writeSettings(settingsFile("Nastavení času=Na čas\nČas na vyplnění testu=7\n"
                                           "Česká slovíčka=0\nCizí slovíčka=1\n"));
        TForm1 &form = fixture.create();
        const QByteArray before = fixture.readSettings();
        form.Nastaveni1->trigger();
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        QCOMPARE(form.titulek->text(), QStringLiteral("Bez času"));
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("1"));
        QVERIFY(form.ceskycizi1->isChecked() && !form.cizicesky1->isChecked());
        QCOMPARE(form.Label1->text(), QStringLiteral("Česká slova"));
        QVERIFY(!form.panelnastaveni->isHidden());
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(fixture.readSettings(), before);
        form.close();
        QCOMPARE(fixture.readSettings(), QByteArray(kDefaultsWritten));
    }

    void defaultsStopTheTimer()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        // The timer is switched on by hand so the test can see Button3 turn it off.
        form.Timer1->setEnabled(true);
        form.Nastaveni1->trigger();
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        QVERIFY(!form.Timer1->isEnabled());
    }

    // Saving edits the file in place. The comment line, the other section, the blank line, the
    // unknown key and the CRLF endings are all kept. Keys missing from [Nastavení] are appended at
    // the end of that section in the usual order, with the file's CRLF ending.
    void unknownLinesSurviveASave()
    {
        FormFixture fixture;
        const QByteArray before = "; poznámka\r\n[Barvy]\r\npozadí=modré\r\n\r\n[Nastavení]\r\n"
                                  "Nastavení času=Na čas\r\nvlastní klíč=ano\r\n";
        fixture.writeSettings(before);
        TForm1 &form = fixture.create();
        form.close();
        QCOMPARE(fixture.readSettings(),
                 QByteArray("; poznámka\r\n[Barvy]\r\npozadí=modré\r\n\r\n[Nastavení]\r\n"
                            "Nastavení času=Na čas\r\nvlastní klíč=ano\r\nČas na vyplnění testu=1\r\n"
                            "Česká slovíčka=1\r\nCizí slovíčka=0\r\n"));
    }

    // The user may read this settings file but not write it.
    void readOnlyFile()
    {
        FormFixture fixture;
        fixture.writeSettings(kDefaultsWritten);
        QVERIFY(QFile::setPermissions(fixture.settingsPath(), QFileDevice::ReadOwner));
        TForm1 &form = fixture.create();
        const QString message = QStringLiteral("Unable to write to ") + fixture.settingsPath() + u'.';

        // Saving: the panel is already closed when the error shows.
        bool panelClosedWhenShown = false;
        // The hook runs while the error box is open and records whether the panel was already
        // hidden at that moment.
        fixture.platform.whileBoxIsOpen = [&] { panelClosedWhenShown = form.panelnastaveni->isHidden(); };
        form.Nastaveni1->trigger();
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(fixture.platform.errorBoxes, QStringList{message});
        QVERIFY(panelClosedWhenShown);
        QVERIFY(form.Nastaveni1->isEnabled());

        // Closing: the error shows and the window stays open, every time.
        form.close();
        QVERIFY(form.isVisible());
        form.Konec1->trigger();
        QVERIFY(form.isVisible());
        // Three boxes carry the same message: one from saving, one from close and one from Konec1.
        QCOMPARE(fixture.platform.errorBoxes.size(), 3);
        QCOMPARE(fixture.platform.errorBoxes.last(), message);

        // Once the file is writable again, close succeeds and adds no further box.
        QVERIFY(QFile::setPermissions(fixture.settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        form.close();
        QVERIFY(!form.isVisible());
        QCOMPARE(fixture.platform.errorBoxes.size(), 3);
    }

    // When the executable's folder cannot be written, closing stores the settings in
    // fixture.platform.userConfig under SettingsFile::kFileName. No file is made beside the
    // executable, and the window still closes.
    void installedProgramKeepsSettingsInTheUserFolder()
    {
        FormFixture fixture;
        QVERIFY(QFile::setPermissions(fixture.platform.executable, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        TForm1 &form = fixture.create();
        form.close();
        QVERIFY(!form.isVisible());
        QVERIFY(QFile::exists(QDir(fixture.platform.userConfig).filePath(SettingsFile::kFileName)));
        QVERIFY(!QFile::exists(fixture.settingsPath()));
        QFile::setPermissions(fixture.platform.executable,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

QTEST_MAIN(SettingsTest)
#include "tst_Settings.moc"
