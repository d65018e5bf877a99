/*
 * Drives the answer-checking step of the main form end to end through the FormFixture. Each test
 * builds a form, loads one-word Czech and foreign lists, starts a test, types into the answer
 * boxes, evaluates and clicks zobrazvyhodnoceni, then reads colours, accessible texts, the error
 * count and the grade. The evaluate helper fixes that order of calls. Every slot uses a fresh
 * fixture, so no state carries from one row or slot to the next.
 */
#include "FormFixture.h"

#include <QAccessible>
#include <QTest>

namespace {

// An evaluated answer box must have exactly one of these colours: lime when it matches, red
// otherwise.
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

} // namespace

class EvaluationTest : public QObject
{
    Q_OBJECT
private:
    // Starts a test on a one-word list pair, so every row asks the same
    // word, types the answers and evaluates.
    void evaluate(FormFixture &fixture, const QString &czech, const QString &foreign, const QStringList &typed)
    {
        // The form is created first, because the list choice, the start and the evaluation below
        // all act on it.
        TForm1 &form = fixture.create();
        fixture.chooseLists(fixture.writeList(QStringLiteral("cz.dat"), {czech}),
                            fixture.writeList(QStringLiteral("en.dat"), {foreign}));
        form.Spustittest1->trigger();
        // Answer rows 1 to 10 are the boxes Edit11 to Edit20. QStringList::value gives an empty
        // string past the end, so a list shorter than ten leaves the later rows blank.
        for (int row = 1; row <= 10; ++row)
            typeText(form.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(10 + row)), typed.value(row - 1));
        // The results are read only after both the Vyhodnoceni1 action and the click on
        // zobrazvyhodnoceni have run.
        form.Vyhodnoceni1->trigger();
        QTest::mouseClick(form.zobrazvyhodnoceni, Qt::LeftButton);
    }

private Q_SLOTS:
    // Case is ignored, accented letters included, and a decomposed accent equals the composed
    // letter. A missing accent or any extra space is a mismatch.
    void rowsAreJudgedAlike_data()
    {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("match");
        QTest::newRow("same") << "dog" << "dog" << true;
        QTest::newRow("case of a to z") << "dog" << "DoG" << true;
        QTest::newRow("accented letters, other case") << "čaj" << "ČAJ" << true;
        QTest::newRow("accented letters, same case") << "čaj" << "čaj" << true;
        // Here c is followed by the combining caron U+030C, which must count as equal to the
        // precomposed č.
        QTest::newRow("decomposed accents") << "čaj" << "c\u030Caj" << true;
        QTest::newRow("missing accent") << "čaj" << "caj" << false;
        QTest::newRow("space before") << "dog" << " dog" << false;
        QTest::newRow("space inside") << "dog" << "d og" << false;
        QTest::newRow("space after") << "dog" << "dog " << false;
        // An empty list word matched by an empty answer still counts as correct.
        QTest::newRow("empty against empty") << "" << "" << true;
        QTest::newRow("empty against a word") << "dog" << "" << false;
    }
    // The same word stands in all ten rows; each row is judged on its own and
    // by the same rule.
    void rowsAreJudgedAlike()
    {
        QFETCH(QString, correct);
        QFETCH(QString, typed);
        QFETCH(bool, match);
        FormFixture fixture;
        // correct goes into the foreign list, so it is the expected answer. QStringList(10, typed)
        // types the same input into all ten rows.
        evaluate(fixture, QStringLiteral("slovo"), correct, QStringList(10, typed));
        TForm1 &form = fixture.form();
        for (int row = 1; row <= 10; ++row) {
            auto *answer = form.findChild<EditBox *>(QStringLiteral("Edit%1").arg(10 + row));
            QCOMPARE(answer->colour(), match ? kLime : kRed);
            // What a screen reader is told, so that the verdict does not rest on colour alone.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(answer);
            // Each verdict is also given as an accessible description, and each box is named after
            // its row, e.g. row 3 gives "Vaše odpověď 3".
            QCOMPARE(accessible->text(QAccessible::Description),
                     match ? QStringLiteral("správně") : QStringLiteral("špatně"));
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Vaše odpověď %1").arg(row));
            // After evaluation the box shows the input in upper case, e.g. "DoG" becomes "DOG".
            QCOMPARE(answer->text(), typed.toUpper());
        }
        // The column starting at box 21 must show the list word ten times, in the list's own case.
        QCOMPARE(fixture.column(21), QStringList(10, correct));
        // All ten rows share one verdict, so the count is either 0 or 10 and the grade either 1 or
        // 5.
        QCOMPARE(form.pocetchyb->text(), QStringLiteral("Počet chyb v testu %1 z 10").arg(match ? 0 : 10));
        QCOMPARE(form.znamka->text(), match ? QStringLiteral("1") : QStringLiteral("5"));
    }

    // Error counts map to grades: 0 and 1 give 1, 3 gives 2, 5 gives 3, 7 gives 4, and 10 gives 5.
    void grades_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("grade");
        QTest::newRow("0") << 0 << "1";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("3") << 3 << "2";
        QTest::newRow("5") << 5 << "3";
        QTest::newRow("7") << 7 << "4";
        QTest::newRow("10") << 10 << "5";
    }
    void grades()
    {
        QFETCH(int, errors);
        QFETCH(QString, grade);
        QStringList typed;
        // The first errors rows get a wrong word and the rest get "Cat", which matches "cat"
        // because case is ignored. With errors = 3, rows 1 to 3 are wrong and rows 4 to 10 are
        // right.
        for (int row = 1; row <= 10; ++row)
            typed << (row <= errors ? QStringLiteral("špatně") : QStringLiteral("Cat"));
        FormFixture fixture;
        evaluate(fixture, QStringLiteral("kočka"), QStringLiteral("cat"), typed);
        TForm1 &form = fixture.form();
        QCOMPARE(form.pocetchyb->text(), QStringLiteral("Počet chyb v testu %1 z 10").arg(errors));
        QCOMPARE(form.znamka->text(), grade);
        // The count label must be at least as wide as its size hint, so a two-digit count such as
        // 10 is not clipped.
        QVERIFY(form.pocetchyb->width() >= form.pocetchyb->sizeHint().width());
    }

    void resultControlsAndFlags()
    {
        FormFixture fixture;
        // Only two answers are typed: row 1 matches "Dog" and row 2 does not. Rows 3 to 10 stay
        // empty.
        evaluate(fixture, QStringLiteral("pes"), QStringLiteral("Dog"), {QStringLiteral("dog"), QStringLiteral("cat")});
        TForm1 &form = fixture.form();
        QCOMPARE(form.Edit21->text(), QStringLiteral("Dog")); // as the list gives it
        QCOMPARE(form.Edit11->text(), QStringLiteral("DOG"));
        QCOMPARE(form.Label100->text(), QStringLiteral("Je shodné"));
        QCOMPARE(form.Label111->text(), QStringLiteral("Neni shodné"));
        QVERIFY(form.Label100->isHidden());
        QVERIFY(form.dialog->isHidden());
        for (QWidget *shown : std::initializer_list<QWidget *>{form.StaticText1, form.Bevel2, form.Bevel5, form.Shape1,
                                                               form.Shape2, form.Label4, form.Label5, form.pocetchyb,
                                                               form.hodnoceni, form.Bevel6, form.Bevel7, form.novy,
                                                               form.znamka})
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        // Answer boxes become read-only. The correct-answer boxes are enabled but read-only, so
        // they can be read and not edited.
        QVERIFY(form.Edit11->isReadOnly());
        QVERIFY(form.Edit21->isEnabled());
        QVERIFY(form.Edit21->isReadOnly());
    }

    void upperCaseModeHoldsForLaterTyping()
    {
        FormFixture fixture;
        evaluate(fixture, QStringLiteral("pes"), QStringLiteral("dog"), {QStringLiteral("žába")});
        TForm1 &form = fixture.form();
        QCOMPARE(form.Edit11->text(), QStringLiteral("ŽÁBA"));
        // The box is made writable by hand only to show that upper-case mode outlasts evaluation:
        // the typed ě must arrive as Ě.
        form.Edit11->setReadOnly(false);
        typeText(form.Edit11, QStringLiteral("ě"));
        QCOMPARE(form.Edit11->text(), QStringLiteral("ŽÁBAĚ"));
    }

    void newTestResetsTheAnswers()
    {
        FormFixture fixture;
        evaluate(fixture, QStringLiteral("pes"), QStringLiteral("dog"), {QStringLiteral("cat")});
        TForm1 &form = fixture.form();
        // The novy button must undo evaluation: window colour, no accessible verdict, no
        // upper-case mode, plain typing, and a disabled, empty Edit21.
        QTest::mouseClick(form.novy, Qt::LeftButton);
        QCOMPARE(form.Edit11->colour(), EditBox::windowColour());
        QVERIFY(form.Edit11->accessibleDescription().isEmpty());
        QVERIFY(!form.Edit11->upperCaseMode());
        typeText(form.Edit11, QStringLiteral("abc"));
        QCOMPARE(form.Edit11->text(), QStringLiteral("abc"));
        QVERIFY(!form.Edit21->isEnabled());
        QVERIFY(form.Edit21->text().isEmpty());
    }
};

// QTEST_MAIN builds the application object and runs each private slot in turn, every _data table
// before its slot.
QTEST_MAIN(EvaluationTest)
#include "tst_Evaluation.moc"
