/*
 * Checks the timed mode: the countdown in the status bar, expiry of a test, restarts, clock
 * changes, and the minutes box with its panel buttons. start builds a form on 10-entry lists, sets
 * the mode caption and the minutes, and starts a test. Each fixture.tickAfter call is followed by
 * a countdown update, and the expected texts follow from the sum of its millisecond arguments
 * since the start. remaining wraps a time string in the exact status sentence, so the checks
 * compare whole panel texts.
 */
#include "CentredStatusBar.h"
#include "FormFixture.h"
#include "MinutesSpinBox.h"
#include "ProgramTimer.h"

#include <QTest>

class TimeLimitTest : public QObject
{
    Q_OBJECT
private:
    // A test in the given mode on a 10-word list, started at the fixture's clock.
    TForm1 &start(FormFixture &fixture, const QString &mode, int minutes = 1)
    {
        TForm1 &form = fixture.create();
        fixture.chooseNumberedLists(10, 10);
        // The mode is chosen through the caption text that start reads, and the exact "Na čas"
        // turns the timer on.
        form.titulek->setText(mode);
        form.SpinEdit1->setValue(minutes);
        form.Spustittest1->trigger();
        return form;
    }

    // Wraps a time text in the status bar sentence; remaining("0:00:58") gives the text shown with
    // 58 s left.
    static QString remaining(const char *time)
    {
        return QStringLiteral("Do konce testu zbývá: %1 minut").arg(QLatin1String(time));
    }

private Q_SLOTS:
    // The status is empty at start until the first tick. At 1.2 s, 58.8 s remain and the whole
    // seconds, 58, are shown. At exactly 60 s the tick shows 0:00:00, stops the timer, opens the
    // dialog with the time-out title, makes the answers read-only and disables Soubor1 and
    // Nastaveni1.
    void countdownAndExpiry()
    {
        FormFixture fixture;
        TForm1 &form = start(fixture, QStringLiteral("Na čas"));
        QVERIFY(form.Timer1->isEnabled());
        QVERIFY(form.stav->panelText().isEmpty());

        fixture.tickAfter(1200);
        QCOMPARE(form.stav->panelText(), remaining("0:00:58"));
        QVERIFY(form.dialog->isHidden());
        QVERIFY(!form.Edit11->isReadOnly());

        fixture.tickAfter(58800); // exactly at the end
        QCOMPARE(form.stav->panelText(), remaining("0:00:00"));
        QVERIFY(!form.Timer1->isEnabled());
        QVERIFY(!form.dialog->isHidden());
        QCOMPARE(form.Panel6->text(), QStringLiteral("Čas na vyplnění testu vypršel"));
        QVERIFY(form.Edit11->isReadOnly() && form.Edit20->isReadOnly());
        QVERIFY(!form.Soubor1->menuAction()->isEnabled());
        QVERIFY(!form.Nastaveni1->isEnabled());
    }

    // A tick past the deadline still ends the test, and the text shows the overshoot in whole
    // seconds: 400 ms gives 0:00:00 and 1500 ms gives 0:00:01.
    void lateTicks_data()
    {
        QTest::addColumn<int>("afterEnd");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.4 s late") << 400 << "0:00:00";
        QTest::newRow("1.5 s late") << 1500 << "0:00:01";
    }
    void lateTicks()
    {
        QFETCH(int, afterEnd);
        QFETCH(QString, text);
        FormFixture fixture;
        TForm1 &form = start(fixture, QStringLiteral("Na čas"));
        fixture.tickAfter(60000 + afterEnd);
        QCOMPARE(form.stav->panelText(), remaining(text.toLatin1().constData()));
        QVERIFY(!form.dialog->isHidden());
    }

    // Restarting at 50 s sets a new deadline 60 s later but does not restart the timer, so its
    // next tick comes no later than before. At 70 s, which is 20 s after the restart, 40 s remain
    // and the test has not expired.
    void restartMovesOnlyTheDeadline()
    {
        FormFixture fixture;
        TForm1 &form = start(fixture, QStringLiteral("Na čas"));
        fixture.tickAfter(50000);
        const int remainingBefore = form.Timer1->remainingTime();
        form.Spustittest1->trigger();
        QVERIFY(form.Timer1->isEnabled());
        // The running timer was left alone: the rhythm of its ticks is kept.
        QVERIFY(form.Timer1->remainingTime() <= remainingBefore);
        fixture.tickAfter(20000); // 70 s after the first start, 20 s after the restart
        QCOMPARE(form.stav->panelText(), remaining("0:00:40"));
        QVERIFY(form.dialog->isHidden());
    }

    // The countdown follows the clock. Moving it back 120 s leaves 180 s, shown as 0:03:00, and
    // 150 s later 30 s remain instead of an expiry.
    void clockSetBackLengthensTheTest()
    {
        FormFixture fixture;
        TForm1 &form = start(fixture, QStringLiteral("Na čas"));
        fixture.tickAfter(-120000);
        QCOMPARE(form.stav->panelText(), remaining("0:03:00"));
        fixture.tickAfter(150000);
        QVERIFY(form.dialog->isHidden());
        QCOMPARE(form.stav->panelText(), remaining("0:00:30"));
    }

    // A stop turns the timer off but keeps the last text, 0:00:55 after 5 s, and the text is still
    // there after zrusit.
    void interruptingKeepsTheLastText()
    {
        FormFixture fixture;
        TForm1 &form = start(fixture, QStringLiteral("Na čas"));
        fixture.tickAfter(5000);
        form.Vyhodnoceni1->trigger();
        QVERIFY(!form.Timer1->isEnabled());
        QCOMPARE(form.stav->panelText(), remaining("0:00:55"));
        QTest::mouseClick(form.zrusit, Qt::LeftButton);
        QCOMPARE(form.stav->panelText(), remaining("0:00:55"));

        // An untimed start empties it.
        form.titulek->setText(QStringLiteral("Bez času"));
        form.Spustittest1->trigger();
        QVERIFY(form.stav->panelText().isEmpty());
        QVERIFY(!form.Timer1->isEnabled());
    }

    // A caption other than the two known modes, either empty or "na čas", starts the test without
    // touching the timer or the status. The stopped test's 0:00:57 therefore stays.
    void otherModeCaptionLeavesTimerAndStatusAlone_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("empty") << "";
        QTest::newRow("small letter") << "na čas";
    }
    void otherModeCaptionLeavesTimerAndStatusAlone()
    {
        QFETCH(QString, mode);
        FormFixture fixture;
        TForm1 &form = start(fixture, QStringLiteral("Na čas"));
        fixture.tickAfter(3000);
        form.Vyhodnoceni1->trigger();
        QTest::mouseClick(form.zrusit, Qt::LeftButton);
        form.titulek->setText(mode);
        form.Spustittest1->trigger();
        QVERIFY(!form.Timer1->isEnabled());
        QCOMPARE(form.stav->panelText(), remaining("0:00:57"));
    }

    // Button7 shows nastavenicasu and Button2 closes the settings panel before the two starts.
    void timedStartHidesTheMinutesPanel()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        fixture.chooseNumberedLists(3, 3);
        form.Nastaveni1->trigger();
        QTest::mouseClick(form.Button7, Qt::LeftButton);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        form.Spustittest1->trigger(); // untimed: the sub-panel keeps its visibility
        QVERIFY(!form.nastavenicasu->isHidden());
        form.titulek->setText(QStringLiteral("Na čas"));
        form.Spustittest1->trigger();
        QVERIFY(form.nastavenicasu->isHidden());
    }

    // Ok (Button5) leaves an empty minutes box empty. A timed start then uses one minute, so 59 s
    // remain after 1 s.
    void emptyMinutesBoxMeansOneMinute()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        fixture.chooseNumberedLists(3, 3);
        form.Nastaveni1->trigger();
        QTest::mouseClick(form.nacas, Qt::LeftButton);
        QTest::mouseClick(form.Button7, Qt::LeftButton);
        form.SpinEdit1->setText(QString());
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        QVERIFY(form.SpinEdit1->text().isEmpty());
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        form.Spustittest1->trigger();
        fixture.tickAfter(1000);
        QCOMPARE(form.stav->panelText(), remaining("0:00:59"));
    }

    // bezcasu keeps nastavenicasu open, while nacas sets the mode and closes it. vychozicas resets
    // the box to 1 and Button6 closes the sub-panel.
    void timeButtons()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        form.Nastaveni1->trigger();
        QTest::mouseClick(form.Button7, Qt::LeftButton);
        QVERIFY(!form.nastavenicasu->isHidden());
        QCOMPARE(form.titulek->text(), QStringLiteral("Bez času")); // "Nastavit čas" keeps the mode
        QTest::mouseClick(form.bezcasu, Qt::LeftButton);
        QVERIFY(!form.nastavenicasu->isHidden());
        QTest::mouseClick(form.nacas, Qt::LeftButton);
        QCOMPARE(form.titulek->text(), QStringLiteral("Na čas"));
        QVERIFY(form.nastavenicasu->isHidden());
        QTest::mouseClick(form.Button7, Qt::LeftButton);
        form.SpinEdit1->setText(QStringLiteral("7"));
        QTest::mouseClick(form.vychozicas, Qt::LeftButton);
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("1"));
        QVERIFY(!form.nastavenicasu->isHidden());
        QTest::mouseClick(form.Button6, Qt::LeftButton);
        QVERIFY(form.nastavenicasu->isHidden());
        QTest::mouseClick(form.bezcasu, Qt::LeftButton);
        QCOMPARE(form.titulek->text(), QStringLiteral("Bez času"));
    }

    // Leaving the focused box through Ok (Button5) or Zrušit (Button6) clamps a plain number to
    // 1..10: 25 becomes 10, and 0 or -3 becomes 1. Text with a leading zero or a plus sign, or an
    // empty box, is left as typed.
    void minutesBoxLeftThroughAButton_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("left");
        QTest::newRow("25 then Ok") << "25" << "Button5" << "10";
        QTest::newRow("0 then Zrušit") << "0" << "Button6" << "1";
        QTest::newRow("-3 then Ok") << "-3" << "Button5" << "1";
        QTest::newRow("007 stays") << "007" << "Button5" << "007";
        QTest::newRow("+5 stays") << "+5" << "Button5" << "+5";
        QTest::newRow("empty stays") << "" << "Button5" << "";
    }
    void minutesBoxLeftThroughAButton()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, left);
        FormFixture fixture;
        TForm1 &form = fixture.create();
        // The window is made active so that the box can take focus and receive the key clicks.
        QApplication::setActiveWindow(&form);
        form.Nastaveni1->trigger();
        QTest::mouseClick(form.Button7, Qt::LeftButton);
        form.SpinEdit1->setFocus();
        form.SpinEdit1->selectAll();
        QTest::keyClick(form.SpinEdit1, Qt::Key_Backspace);
        QTest::keyClicks(form.SpinEdit1, typed);
        QCOMPARE(form.SpinEdit1->text(), typed);
        // The button is looked up by object name from the data row.
        QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(form.SpinEdit1->text(), left);
    }

    // A LocaleChange event makes the form reread the time format. Here that means hours with a
    // leading zero and a "." separator, giving 00.00.58.
    void localeChangeRereadsTheTimeFormat()
    {
        FormFixture fixture;
        TForm1 &form = start(fixture, QStringLiteral("Na čas"));
        fixture.platform.format.leadingZeroInHours = true;
        fixture.platform.format.separator = QStringLiteral(".");
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(&form, &change);
        fixture.tickAfter(1200);
        QCOMPARE(form.stav->panelText(), remaining("00.00.58"));
    }
};

QTEST_MAIN(TimeLimitTest)
#include "tst_TimeLimit.moc"
