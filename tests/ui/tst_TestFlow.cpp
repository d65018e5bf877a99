/*
 * Drives the whole test cycle of the window (start, stop, evaluate, new test and cancel) and
 * checks each step against a table of window states. WindowState reads twelve flags off a TForm1
 * at once, and the k-prefixed constants hold the expected rows, so one QCOMPARE checks menus, edit
 * boxes, panels and timer together. toString turns a mismatch into a readable failure. Most tests
 * load numbered word lists through startWithLists and compare drawn questions and hidden answers
 * by entry text. The expected draws, and the text1..text10 placeholders left in unfilled rows,
 * show exactly where a failing start stopped.
 */
#include "CentredStatusBar.h"
#include "FormFixture.h"
#include "ProgramTimer.h"

#include <QTest>

namespace {

// The properties the state table names, read off the window.
struct WindowState
{
    // These are the enable states of the four menu entries Soubor1, Spustittest1, Vyhodnoceni1 and
    // Nastaveni1.
    bool soubor, spustit, vyhodnoceni, nastaveni;
    // Each edit flag joins two boxes with and, so it is true only when both boxes agree: Edit1 and
    // Edit10, Edit11 and Edit20, or Edit21 and Edit30.
    bool questionsEnabled, answersEnabled, answersReadOnly, correctEnabled;
    // These are visibility flags. legendShown needs both StaticText1 and Shape1 visible, and
    // resultShown needs both novy and znamka.
    bool dialogShown, legendShown, resultShown, timerOn;

    // The braced initialiser fills the fields in declaration order, so a new field must be added
    // here at the same position.
    static WindowState of(const TForm1 &form)
    {
        return {form.Soubor1->menuAction()->isEnabled(), form.Spustittest1->isEnabled(),
                form.Vyhodnoceni1->isEnabled(), form.Nastaveni1->isEnabled(),
                form.Edit1->isEnabled() && form.Edit10->isEnabled(), form.Edit11->isEnabled() && form.Edit20->isEnabled(),
                form.Edit11->isReadOnly() && form.Edit20->isReadOnly(), form.Edit21->isEnabled() && form.Edit30->isEnabled(),
                !form.dialog->isHidden(), !form.StaticText1->isHidden() && !form.Shape1->isHidden(),
                !form.novy->isHidden() && !form.znamka->isHidden(), form.Timer1->isEnabled()};
    }
    // The defaulted comparison checks all twelve fields, and QCOMPARE relies on it.
    friend bool operator==(const WindowState &, const WindowState &) = default;
};

// QTest picks this overload to print both sides of a failed QCOMPARE. The qstrdup copy it returns
// is freed by QTest with delete[].
char *toString(const WindowState &s)
{
    return qstrdup(QStringLiteral("soubor=%1 spustit=%2 vyhodnoceni=%3 nastaveni=%4 questions=%5 answers=%6 "
                                  "readOnly=%7 correct=%8 dialog=%9 legend=%10 result=%11 timer=%12")
                       .arg(s.soubor).arg(s.spustit).arg(s.vyhodnoceni).arg(s.nastaveni).arg(s.questionsEnabled)
                       .arg(s.answersEnabled).arg(s.answersReadOnly).arg(s.correctEnabled).arg(s.dialogShown)
                       .arg(s.legendShown).arg(s.resultShown).arg(s.timerOn)
                       .toLatin1().constData());
}

//                                   sou  spu  vyh  nas  que  ans  ro   cor  dlg  leg  res  tim
const WindowState kIdle{true, true, false, true, false, false, false, false, false, false, false, false};
// While running, Soubor1 and start stay enabled, evaluation is possible and settings are closed
// off. Questions and answers are enabled and answers are editable. The timer flag is false because
// the default mode is untimed.
const WindowState kRunning{true, true, true, false, true, true, false, false, false, false, false, false};
// After Vyhodnoceni1, Soubor1 is off, the answers are read-only and the end-of-test dialog is
// shown.
const WindowState kStopped{false, true, true, false, true, true, true, false, true, false, false, false};
// After zobrazvyhodnoceni the dialog closes and the correct-answer boxes, the legend and the
// result appear.
const WindowState kEvaluated{false, true, true, false, true, true, true, true, false, true, true, false};
// After zrusit the menus match kIdle, but the filled boxes stay enabled and read-only.
const WindowState kCancelled{true, true, false, true, true, true, true, false, false, false, false, false};

} // namespace

Q_DECLARE_METATYPE(WindowState)

class TestFlowTest : public QObject
{
    Q_OBJECT
private:
    // Creates the form and selects numbered word lists of the given sizes, 100 each by default.
    // The form is reached afterwards through fixture.form().
    void startWithLists(FormFixture &fixture, int czechCount = 100, int foreignCount = 100)
    {
        fixture.create();
        fixture.chooseNumberedLists(czechCount, foreignCount);
    }

private Q_SLOTS:
    // Walks each transition of the state table in one run, checking side effects the flags do not
    // cover.
    void stateTable()
    {
        FormFixture fixture;
        startWithLists(fixture);
        TForm1 &form = fixture.form();
        QCOMPARE(WindowState::of(form), kIdle);

        form.Spustittest1->trigger();
        QCOMPARE(WindowState::of(form), kRunning);
        QVERIFY(form.Edit1->isReadOnly());
        // Answer boxes are editable and drawn in the normal window colour.
        QCOMPARE(form.Edit11->colour(), EditBox::windowColour());

        form.Vyhodnoceni1->trigger();
        QCOMPARE(WindowState::of(form), kStopped);
        // A stop by the user titles the end-of-test dialog "Přerušení testu".
        QCOMPARE(form.Panel6->text(), QStringLiteral("Přerušení testu"));

        QTest::mouseClick(form.zobrazvyhodnoceni, Qt::LeftButton);
        QCOMPARE(WindowState::of(form), kEvaluated);

        QTest::mouseClick(form.novy, Qt::LeftButton);
        QCOMPARE(WindowState::of(form), kRunning);

        form.Vyhodnoceni1->trigger();
        // novytest in the stopped dialog starts a fresh test directly, back to kRunning.
        QTest::mouseClick(form.novytest, Qt::LeftButton);
        QCOMPARE(WindowState::of(form), kRunning);

        typeText(form.Edit11, QStringLiteral("odpověď"));
        form.Vyhodnoceni1->trigger();
        QTest::mouseClick(form.zrusit, Qt::LeftButton);
        QCOMPARE(WindowState::of(form), kCancelled);
        // Cancelling keeps the typed answer and the questions, but the correct-answer boxes stay
        // empty.
        QCOMPARE(form.Edit11->text(), QStringLiteral("odpověď"));
        QVERIFY(!form.Edit1->text().isEmpty());
        QVERIFY(form.Edit21->text().isEmpty());

        // Settings open over Cancelled, and close back to it.
        form.Nastaveni1->trigger();
        QVERIFY(!form.panelnastaveni->isHidden());
        // Button2 closes the settings panel, and the window returns to kCancelled, not kIdle.
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(WindowState::of(form), kCancelled);

        form.Spustittest1->trigger();
        QCOMPARE(WindowState::of(form), kRunning);
        // Starting again clears the answers typed earlier.
        QVERIFY(form.Edit11->text().isEmpty());
    }

    // Right after the lists are loaded the window is idle and the legend is hidden.
    void settingsOverIdleKeepTheGrid()
    {
        FormFixture fixture;
        startWithLists(fixture);
        QCOMPARE(WindowState::of(fixture.form()), kIdle);
        QVERIFY(fixture.form().StaticText1->isHidden());
    }

    void firstDrawsAfterStart()
    {
        FormFixture fixture;
        startWithLists(fixture);
        TForm1 &form = fixture.form();
        form.Spustittest1->trigger();
        QStringList questions, answers;
        // These are the expected draws for 100-entry lists. Each number selects the same line in
        // both lists, so question czN pairs with hidden answer enN.
        for (int line : {1, 4, 87, 21, 28, 68, 32, 17, 38, 43}) {
            questions << QStringLiteral("cz%1").arg(line);
            answers << QStringLiteral("en%1").arg(line);
        }
        QCOMPARE(fixture.column(1), questions);
        QCOMPARE(fixture.hiddenAnswers(), answers);
        QCOMPARE(form.Label1->text(), QStringLiteral("Česká slova"));

        // A restart goes on with the generator where it stood.
        form.Spustittest1->trigger();
        // cz9 first and cz33 last are the next ten draws after the first ten shown above.
        QCOMPARE(fixture.column(1).first(), QStringLiteral("cz9"));
        QCOMPARE(fixture.column(1).last(), QStringLiteral("cz33"));
    }

    void foreignToCzech()
    {
        FormFixture fixture;
        startWithLists(fixture, 10, 10);
        TForm1 &form = fixture.form();
        fixture.chooseForeignToCzech();
        form.Spustittest1->trigger();
        // Draws can repeat, as en1, en3 and en4 do here. The questions come from the foreign list
        // and the answers from the Czech one.
        QCOMPARE(fixture.column(1), (QStringList{"en1", "en1", "en9", "en3", "en3", "en7", "en4", "en2", "en4", "en5"}));
        QCOMPARE(fixture.hiddenAnswers().first(), QStringLiteral("cz1"));
        QCOMPARE(form.Label1->text(), QStringLiteral("Cizí slova"));
    }

    // The Czech path is checked first, so when both are missing only the Czech message appears. A
    // missing path gives one "Chyba" message box rather than an error box, and the window stays
    // idle.
    void missingPaths_data()
    {
        QTest::addColumn<bool>("czech");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QString>("message");
        QTest::newRow("both missing") << false << false << "Nemáte načtený soubor s českými slovíčky";
        QTest::newRow("Czech missing") << false << true << "Nemáte načtený soubor s českými slovíčky";
        QTest::newRow("foreign missing") << true << false << "Nemáte načtený soubor s cizími slovíčky";
    }
    void missingPaths()
    {
        QFETCH(bool, czech);
        QFETCH(bool, foreign);
        QFETCH(QString, message);
        FormFixture fixture;
        startWithLists(fixture);
        TForm1 &form = fixture.form();
        form.Nastaveni1->trigger();
        // Button10 and Button13 are clicked to leave the Czech or the foreign list without a path.
        if (!czech)
            QTest::mouseClick(form.Button10, Qt::LeftButton);
        if (!foreign)
            QTest::mouseClick(form.Button13, Qt::LeftButton);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        form.Spustittest1->trigger();
        QCOMPARE(fixture.platform.messageBoxes.size(), 1);
        QCOMPARE(fixture.platform.messageBoxes.first().caption, QStringLiteral("Chyba"));
        QCOMPARE(fixture.platform.messageBoxes.first().text, message);
        QCOMPARE(WindowState::of(form), kIdle);
        QVERIFY(fixture.platform.errorBoxes.isEmpty());
    }

    void unopenableFiles_data()
    {
        QTest::addColumn<bool>("czechMissing");
        QTest::newRow("Czech file") << true;
        QTest::newRow("foreign file") << false;
    }
    // A list path whose file does not exist gives one "Cannot open file" error box with the full
    // path and leaves the window idle. The answer rows still hold placeholders such as text1.
    void unopenableFiles()
    {
        QFETCH(bool, czechMissing);
        FormFixture fixture;
        TForm1 &form = fixture.create();
        const QString good = fixture.writeNumberedList(QStringLiteral("cz.dat"), QStringLiteral("w"), 10);
        const QString missing = fixture.folders.filePath(QStringLiteral("lists/chybí.dat"));
        fixture.chooseLists(czechMissing ? missing : good, czechMissing ? good : missing);
        form.Spustittest1->trigger();
        QCOMPARE(fixture.platform.errorBoxes, QStringList{QStringLiteral("Cannot open file ") + missing + u'.'});
        QCOMPARE(WindowState::of(form), kIdle);
        QCOMPARE(fixture.hiddenAnswers().first(), QStringLiteral("text1"));
        // The Czech list was replaced before the foreign file failed.
        QCOMPARE(form.zdroj->count(), czechMissing ? 0 : 10);
    }

    // Restarting a running test after its foreign file was deleted shows one error and keeps the
    // current test as it was, typed answer included.
    void failureDuringARunningTestKeepsIt()
    {
        FormFixture fixture;
        startWithLists(fixture, 10, 10);
        TForm1 &form = fixture.form();
        form.Spustittest1->trigger();
        typeText(form.Edit11, QStringLiteral("typed"));
        QFile::remove(form.cesta2->text());
        form.Spustittest1->trigger();
        QCOMPARE(fixture.platform.errorBoxes.size(), 1);
        QCOMPARE(WindowState::of(form), kRunning);
        QCOMPARE(form.Edit11->text(), QStringLiteral("typed"));
    }

    // Index 8 is drawn at row 3 of a 10-entry Czech list; a 5-entry foreign
    // list fails there.
    void shortForeignList_data()
    {
        QTest::addColumn<bool>("czechToForeign");
        QTest::newRow("Czech to foreign") << true;
        QTest::newRow("foreign to Czech") << false;
    }
    // Rows 1 and 2 are filled before the failure. At row 3, the Czech-to-foreign run has already
    // written question cz9 when the foreign lookup fails. The foreign-to-Czech run fails on its
    // question lookup and leaves that question empty. Answer rows from 3 on keep placeholders
    // text3 and text4. Label1 is set only after a successful draw, so "before" survives.
    void shortForeignList()
    {
        QFETCH(bool, czechToForeign);
        FormFixture fixture;
        startWithLists(fixture, 10, 5);
        TForm1 &form = fixture.form();
        if (!czechToForeign) {
            fixture.chooseForeignToCzech();
            form.Label1->setText(QStringLiteral("before"));
        }
        form.Spustittest1->trigger();
        QCOMPARE(fixture.platform.errorBoxes, QStringList{QStringLiteral("List index out of bounds (8)")});
        QCOMPARE(WindowState::of(form), kIdle);
        const QStringList questions = fixture.column(1);
        const QStringList answers = fixture.hiddenAnswers();
        QCOMPARE(questions.mid(0, 2), czechToForeign ? (QStringList{"cz1", "cz1"}) : (QStringList{"en1", "en1"}));
        QCOMPARE(answers.mid(0, 2), czechToForeign ? (QStringList{"en1", "en1"}) : (QStringList{"cz1", "cz1"}));
        QCOMPARE(questions[2], czechToForeign ? QStringLiteral("cz9") : QString());
        QCOMPARE(answers[2], QStringLiteral("text3"));
        QCOMPARE(answers[3], QStringLiteral("text4"));
        if (!czechToForeign)
            QCOMPARE(form.Label1->text(), QStringLiteral("before"));
    }

    // With an empty Czech list and foreign to Czech, question en1 is written before the lookup of
    // Czech index 0 fails, so the answer still holds text1.
    void emptyCzechListForeignToCzech()
    {
        FormFixture fixture;
        startWithLists(fixture, 0, 3);
        TForm1 &form = fixture.form();
        fixture.chooseForeignToCzech();
        form.Spustittest1->trigger();
        QCOMPARE(fixture.platform.errorBoxes, QStringList{QStringLiteral("List index out of bounds (0)")});
        QCOMPARE(form.Edit1->text(), QStringLiteral("en1"));
        QCOMPARE(form.text1->text(), QStringLiteral("text1"));
    }

    // A failed new test started from the end-of-test dialog keeps the window in kStopped with the
    // dialog still open.
    void failingNewTestKeepsTheEndOfTestPanel()
    {
        FormFixture fixture;
        startWithLists(fixture, 10, 10);
        TForm1 &form = fixture.form();
        form.Spustittest1->trigger();
        form.Vyhodnoceni1->trigger();
        QFile::remove(form.cesta1->text());
        QTest::mouseClick(form.novytest, Qt::LeftButton);
        QCOMPARE(fixture.platform.errorBoxes.size(), 1);
        QCOMPARE(WindowState::of(form), kStopped);
    }

    // With neither direction checked, the run still reaches kRunning. All ten questions stay empty
    // and the answers keep their placeholders up to text10.
    void neitherDirectionDrawsNothing()
    {
        FormFixture fixture;
        startWithLists(fixture);
        TForm1 &form = fixture.form();
        form.ceskycizi1->setCheckedFromCode(false);
        form.Spustittest1->trigger();
        QCOMPARE(fixture.column(1), QStringList(10, QString()));
        QCOMPARE(fixture.hiddenAnswers().last(), QStringLiteral("text10"));
        QCOMPARE(WindowState::of(form), kRunning);
    }

    // The timed run with the default one minute expires after 61 s and shows the time-out title. A
    // later manual stop must set "Přerušení testu" again instead of keeping the previous title.
    void titleOfTheEndOfTestPanelIsSetEachTime()
    {
        FormFixture fixture;
        startWithLists(fixture);
        TForm1 &form = fixture.form();
        form.titulek->setText(QStringLiteral("Na čas"));
        form.Spustittest1->trigger();
        fixture.tickAfter(61000);
        QCOMPARE(form.Panel6->text(), QStringLiteral("Čas na vyplnění testu vypršel"));
        QTest::mouseClick(form.novytest, Qt::LeftButton);
        form.Vyhodnoceni1->trigger();
        QCOMPARE(form.Panel6->text(), QStringLiteral("Přerušení testu"));
    }

    // With one file for both lists, each question equals its hidden answer, which shows that both
    // lookups use the same line.
    void sameFileForBothLists()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        const QString list = fixture.writeNumberedList(QStringLiteral("both.dat"), QStringLiteral("w"), 20);
        fixture.chooseLists(list, list);
        form.Spustittest1->trigger();
        QCOMPARE(fixture.column(1), fixture.hiddenAnswers());
    }

    // The lists are read again at every start, so a rewritten file shows up in the next run.
    void editedFileTakesEffectAtTheNextTest()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        const QString czech = fixture.writeList(QStringLiteral("cz.dat"), {QStringLiteral("starý")});
        const QString foreign = fixture.writeList(QStringLiteral("en.dat"), {QStringLiteral("old")});
        fixture.chooseLists(czech, foreign);
        form.Spustittest1->trigger();
        QCOMPARE(form.Edit1->text(), QStringLiteral("starý"));
        fixture.writeList(QStringLiteral("cz.dat"), {QStringLiteral("nový")});
        form.Spustittest1->trigger();
        QCOMPARE(form.Edit1->text(), QStringLiteral("nový"));
    }
};

QTEST_MAIN(TestFlowTest)
#include "tst_TestFlow.moc"
