/*
 * Tests the custom controls on their own, with one FakePlatform installed for the whole run.
 * MinutesSpinBox is checked for reading, clamping, stepping, key filtering and its length limit.
 * EditBox is checked for upper-case mode and colour, DirectionRadioButton for partner pairs, and
 * ProgramTimer for enabling. The fake counts beeps, and init resets the count before each test, so
 * every beep check counts only its own test.
 */
#include "DirectionRadioButton.h"
#include "EditBox.h"
#include "FakePlatform.h"
#include "FormFixture.h"
#include "MinutesSpinBox.h"
#include "ProgramTimer.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

class ControlsTest : public QObject
{
    Q_OBJECT
private:
    FakePlatform m_platform;

private Q_SLOTS:
    // Installed once for every test; the form-level tests use FormFixture instead.
    void initTestCase() { setPlatform(&m_platform); }
    void cleanupTestCase() { setPlatform(nullptr); }
    void init() { m_platform.beeps = 0; }

    void minutesReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("in range") << "7" << 7;
        // Reading does not clamp: value() returns out-of-range numbers as typed, accepts the $
        // hexadecimal form, and gives 1 for text that is not a number.
        QTest::newRow("above, not clamped") << "25" << 25;
        QTest::newRow("below, not clamped") << "-3" << -3;
        QTest::newRow("hexadecimal") << "$A" << 10;
        QTest::newRow("not a number") << "abc" << 1;
        QTest::newRow("empty") << "" << 1;
    }
    void minutesReading()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        MinutesSpinBox box;
        box.setText(text);
        QCOMPARE(box.value(), value);
        QCOMPARE(box.text(), text);
    }

    void minutesSettingClamps_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("text");
        QTest::newRow("5") << 5 << "5";
        // setValue keeps the value within 1..10: 25 becomes 10, while 0 and -5 become 1.
        QTest::newRow("25") << 25 << "10";
        QTest::newRow("0") << 0 << "1";
        QTest::newRow("-5") << -5 << "1";
    }
    void minutesSettingClamps()
    {
        QFETCH(int, set);
        QFETCH(QString, text);
        MinutesSpinBox box;
        box.setValue(set);
        QCOMPARE(box.text(), text);
    }

    void minutesArrowsAndKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("up from 5") << "5" << int(Qt::Key_Up) << "6";
        QTest::newRow("down from 5") << "5" << int(Qt::Key_Down) << "4";
        QTest::newRow("up from 10 stays") << "10" << int(Qt::Key_Up) << "10";
        QTest::newRow("down from 1 stays") << "1" << int(Qt::Key_Down) << "1";
        // Stepping starts from the clamped reading. Unreadable text reads as 1, so up gives 2 and
        // down stays 1. The numbers 25 and 2147483647 both step up to 10, with no overflow.
        QTest::newRow("up from no number") << "abc" << int(Qt::Key_Up) << "2";
        QTest::newRow("down from no number") << "abc" << int(Qt::Key_Down) << "1";
        QTest::newRow("up from 25") << "25" << int(Qt::Key_Up) << "10";
        QTest::newRow("up from the largest number") << "2147483647" << int(Qt::Key_Up) << "10";
    }
    void minutesArrowsAndKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, after);
        MinutesSpinBox box;
        box.setText(text);
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(box.text(), after);
        box.setText(text);
        // stepBy stands for the arrow buttons, which must give the same results as the keys.
        box.stepBy(key == Qt::Key_Up ? 1 : -1); // the arrow buttons
        QCOMPARE(box.text(), after);
    }

    void minutesTypedCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        // The box starts at "1" with the cursor at the end, so typed text is appended. Digits and
        // signs are kept. Each other character is dropped with one beep, so "x2y" keeps only 2 and
        // beeps twice.
        QTest::newRow("digits") << "25" << "125" << 0;
        QTest::newRow("signs") << "+-" << "1+-" << 0;
        QTest::newRow("letter") << "a" << "1" << 1;
        QTest::newRow("space") << " " << "1" << 1;
        QTest::newRow("letters and digits") << "x2y" << "12" << 2;
    }
    void minutesTypedCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        MinutesSpinBox box;
        box.findChild<QLineEdit *>()->end(false);
        typeText(&box, typed);
        QCOMPARE(box.text(), text);
        QCOMPARE(m_platform.beeps, beeps);
    }

    void minutesEnterBeeps()
    {
        MinutesSpinBox box;
        // Enter does nothing but beep once; the text stays "1".
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(m_platform.beeps, 1);
        QCOMPARE(box.text(), QStringLiteral("1"));
    }

    void minutesBackspaceAndPasteAreNotFiltered()
    {
        MinutesSpinBox box;
        box.findChild<QLineEdit *>()->end(false);
        // Backspace empties the box. A paste bypasses the key filter, so "ab c" stays without a
        // beep, and value() reads it as 1.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QVERIFY(box.text().isEmpty());
        QApplication::clipboard()->setText(QStringLiteral("ab c"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("ab c"));
        QCOMPARE(m_platform.beeps, 0);
        QCOMPARE(box.value(), 1);
    }

    void minutesAtMostTenCharacters()
    {
        MinutesSpinBox box;
        // Text set from code is cut to 10 characters.
        box.setText(QString(15, u'1'));
        QCOMPARE(box.text().size(), 10);
    }

    void editBoxUpperCaseMode()
    {
        EditBox box;
        // Turning upper-case mode on converts the existing text, and ß becomes SS, so the length
        // changes. Letters typed afterwards are converted too. Turning the mode off keeps the text
        // and lets lower case through.
        box.setText(QStringLiteral("čaj a straße"));
        box.setUpperCaseMode(true);
        QCOMPARE(box.text(), QStringLiteral("ČAJ A STRASSE"));
        box.end(false);
        typeText(&box, QStringLiteral("ž"));
        QCOMPARE(box.text(), QStringLiteral("ČAJ A STRASSEŽ"));
        box.setUpperCaseMode(false);
        typeText(&box, QStringLiteral("x"));
        QCOMPARE(box.text(), QStringLiteral("ČAJ A STRASSEŽx"));
    }

    void editBoxColour()
    {
        EditBox box;
        box.setColour(Qt::red);
        QCOMPARE(box.colour(), QColor(Qt::red));
        box.setEnabled(false);
        // The colour is also set as the disabled Base colour, so a disabled box keeps it.
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::red));
    }

    void radioPairFromCode()
    {
        // Partners are set in both directions; each button clears and updates only its own
        // partner.
        DirectionRadioButton first, second;
        first.setPartner(&second);
        second.setPartner(&first);
        first.setChecked(true);
        QSignalSpy firstActivated(&first, &DirectionRadioButton::activated);
        QSignalSpy secondActivated(&second, &DirectionRadioButton::activated);

        // setCheckedFromCode(true) on an unchecked button checks it, clears its partner and emits
        // activated once; on a button already checked it emits nothing. setCheckedFromCode(false)
        // only unchecks.
        first.setCheckedFromCode(true); // already checked: nothing
        QCOMPARE(firstActivated.count(), 0);
        second.setCheckedFromCode(true);
        QVERIFY(second.isChecked() && !first.isChecked());
        QCOMPARE(secondActivated.count(), 1);
        second.setCheckedFromCode(false); // unchecking runs nothing, checks no other
        QVERIFY(!second.isChecked() && !first.isChecked());
        QCOMPARE(secondActivated.count(), 1);
        QCOMPARE(firstActivated.count(), 0);
    }

    void tabReachesOnlyTheCheckedRadio()
    {
        DirectionRadioButton first, second;
        first.setChecked(true);
        first.setPartner(&second);
        second.setPartner(&first);
        // A button is a tab stop when its focus policy includes TabFocus. Of a pair, only the
        // checked button is reachable, and both are when neither is checked.
        const auto tabStop = [](const QWidget &w) { return bool(w.focusPolicy() & Qt::TabFocus); };
        QVERIFY(tabStop(first) && !tabStop(second));
        second.setCheckedFromCode(true);
        QVERIFY(!tabStop(first) && tabStop(second));
        second.setCheckedFromCode(false); // neither checked: both reachable
        QVERIFY(tabStop(first) && tabStop(second));
    }

    void timerStartLeavesARunningTimerAlone()
    {
        ProgramTimer timer;
        timer.setInterval(1000);
        timer.setEnabled(true);
        // After 300 ms, enabling again must not raise the remaining time, so a running timer is
        // not restarted.
        QTest::qWait(300);
        const int left = timer.remainingTime();
        timer.setEnabled(true);
        QVERIFY(timer.remainingTime() <= left);
        timer.setEnabled(false);
        QVERIFY(!timer.isEnabled());
        // Disabling an already disabled timer leaves it disabled.
        timer.setEnabled(false);
        QVERIFY(!timer.isEnabled());
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_Controls.moc"
