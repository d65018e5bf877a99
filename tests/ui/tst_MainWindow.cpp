/*
 * Checks the main form as first shown, and the controls around the settings panel. The tests cover
 * layout and default values, which widgets start hidden or disabled, label sizing, when Escape
 * closes the window, what closing saves, browsing for and clearing list paths, the direction radio
 * buttons, and accessible names. Every test makes its own FormFixture and form. Saved settings are
 * read back with readSettings, and file dialogs take their answers from the fixture's fileAnswers
 * queue.
 */
#include "CentredStatusBar.h"
#include "FormFixture.h"
#include "LabelSizing.h"
#include "ProgramTimer.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

class MainWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initialState()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        QCOMPARE(form.windowTitle(), QStringLiteral("Brelano"));
        QCOMPARE(form.centralWidget()->size(), QSize(508, 381));
        QCOMPARE(form.stav->height(), 19);
        // Thirty boxes sit in three columns of ten. Box n has its top at 48 + 18 * ((n - 1) % 10),
        // so Edit1, Edit11 and Edit21 are at 48 and Edit10 is at 210.
        for (int box = 1; box <= 30; ++box) {
            auto *edit = form.findChild<EditBox *>(QStringLiteral("Edit%1").arg(box));
            QVERIFY(!edit->isEnabled());
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->geometry().top(), 48 + 18 * ((box - 1) % 10));
            QCOMPARE(edit->height(), 17);
        }
        for (QWidget *hidden : std::initializer_list<QWidget *>{form.panelnastaveni, form.nastavenicasu, form.dialog,
                                                                form.StaticText1, form.novy, form.znamka,
                                                                form.pocetchyb, form.zdroj, form.zdroj2})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        // Placeholder captions such as text3 and slovo8 show before any list is loaded.
        QCOMPARE(form.text3->text(), QStringLiteral("text3"));
        QCOMPARE(form.Label118->text(), QStringLiteral("slovo8"));
        QCOMPARE(form.Label200->text(), QStringLiteral("slovo10"));
        QVERIFY(form.stav->panelText().isEmpty());
        QVERIFY(!form.Timer1->isEnabled());
        QCOMPARE(form.Timer1->interval(), 1000);
        QVERIFY(form.Soubor1->menuAction()->isEnabled());
        QVERIFY(form.Spustittest1->isEnabled());
        QVERIFY(!form.Vyhodnoceni1->isEnabled());
        QVERIFY(form.Nastaveni1->isEnabled());
        // Default settings: untimed, a value of 1, and Czech-to-foreign direction with its
        // heading.
        QCOMPARE(form.titulek->text(), QStringLiteral("Bez času"));
        QCOMPARE(form.SpinEdit1->value(), 1);
        QVERIFY(form.ceskycizi1->isChecked());
        QVERIFY(!form.cizicesky1->isChecked());
        QCOMPARE(form.Label1->text(), QStringLiteral("Česká slova"));
        QCOMPARE(form.Oprogramumenu->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(form.Tipyatrikymenu->shortcut(), QKeySequence(Qt::Key_F2));
    }

    void labelsAreNotClipped()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        for (QLabel *label : form.findChildren<QLabel *>()) {
            // Only labels accepted by isAutoSized are held to their size hint.
            if (isAutoSized(label))
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        }
        // The header's captions stay inside the header.
        QVERIFY(form.Label3->geometry().right() < form.Panel1->width());
    }

    void settingsPanelOpensAndCloses()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        form.Nastaveni1->trigger();
        QVERIFY(!form.panelnastaveni->isHidden());
        // While the panel is open, Nastaveni1 and the Soubor menu are disabled. Cancelling with
        // Button2 restores both and writes no settings.
        QVERIFY(!form.Nastaveni1->isEnabled());
        QVERIFY(!form.Soubor1->menuAction()->isEnabled());
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QVERIFY(form.panelnastaveni->isHidden());
        QVERIFY(form.Nastaveni1->isEnabled());
        QVERIFY(form.Soubor1->menuAction()->isEnabled());
        QVERIFY(fixture.readSettings().isEmpty());
    }

    void escapeFromTheWindowCloses()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        QApplication::setActiveWindow(&form);
        // Escape must reach the form itself, so no child may hold the focus.
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &form);
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        // Closing by Escape saves the settings.
        QVERIFY(fixture.readSettings().contains("Nastavení času=Bez času"));
    }

    void escapeAfterClosingTheSettingsPanelCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Uložit nastavení") << "Button1";
        QTest::newRow("Zrušit nastavení") << "Button2";
    }
    void escapeAfterClosingTheSettingsPanelCloses()
    {
        QFETCH(QString, button);
        FormFixture fixture;
        TForm1 &form = fixture.create();
        QApplication::setActiveWindow(&form);
        form.Nastaveni1->trigger();
        auto *closing = form.findChild<QPushButton *>(button);
        closing->setFocus(); // as a click gives it
        QTest::mouseClick(closing, Qt::LeftButton);
        // Escape goes to whatever holds the focus after the panel closes, or to the form. In
        // either case the window must close, whether the panel was saved or cancelled.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void escapeFromAFocusedControlDoesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("answer box") << "Edit11";
        QTest::newRow("button") << "Button1";
    }
    void escapeFromAFocusedControlDoesNothing()
    {
        QFETCH(QString, control);
        FormFixture fixture;
        TForm1 &form = fixture.create();
        QApplication::setActiveWindow(&form);
        form.Nastaveni1->trigger();
        // Edit11 is enabled by hand so it can take the focus. Escape from it or from Button1 must
        // leave the window open and save nothing.
        form.Edit11->setEnabled(true);
        auto *widget = form.findChild<QWidget *>(control);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QVERIFY(fixture.readSettings().isEmpty());
    }

    void konecClosesAndWritesTheSettings()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        form.Konec1->trigger();
        QVERIFY(!form.isVisible());
        // Konec must write exactly the default section: the caption, time 1, and the direction
        // flags 1 and 0.
        QCOMPARE(fixture.readSettings(),
                 QByteArray("[Nastavení]\nNastavení času=Bez času\nČas na vyplnění testu=1\n"
                            "Česká slovíčka=1\nCizí slovíčka=0\n"));
    }

    void browseAndClearPaths()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        fixture.platform.samples = QStringLiteral("/samples");
        form.Nastaveni1->trigger();

        // Each browse click takes the next queued answer: a path selects that file, and nullopt
        // cancels.
        fixture.platform.fileAnswers.push_back(QStringLiteral("/lists/czech.dat"));
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(form.cesta1->text(), QStringLiteral("/lists/czech.dat"));
        // The request asks for .dat files and, while no path is chosen, starts in
        // platform.samples.
        QCOMPARE(fixture.platform.fileRequests.last().filter, QStringLiteral("Datový soubor ( *.dat )|*.dat"));
        QCOMPARE(fixture.platform.fileRequests.last().defaultSuffix, QStringLiteral("dat"));
        QCOMPARE(fixture.platform.fileRequests.last().folder, QStringLiteral("/samples"));

        // Cancelling leaves the path; the dialog opens with an empty name
        // box, in the folder last used.
        fixture.platform.fileAnswers.push_back(std::nullopt);
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(form.cesta1->text(), QStringLiteral("/lists/czech.dat"));
        QVERIFY(fixture.platform.fileRequests.last().fileName.isEmpty());
        QCOMPARE(fixture.platform.fileRequests.last().folder, QStringLiteral("/lists"));

        fixture.platform.fileAnswers.push_back(QStringLiteral("/lists/foreign.dat"));
        QTest::mouseClick(form.Button9, Qt::LeftButton);
        QCOMPARE(form.cesta2->text(), QStringLiteral("/lists/foreign.dat"));

        // Button10 clears only cesta1 and Button13 clears only cesta2. The path boxes are
        // read-only, so they cannot be typed into.
        QTest::mouseClick(form.Button10, Qt::LeftButton);
        QVERIFY(form.cesta1->text().isEmpty());
        QCOMPARE(form.cesta2->text(), QStringLiteral("/lists/foreign.dat"));
        QTest::mouseClick(form.Button13, Qt::LeftButton);
        QVERIFY(form.cesta2->text().isEmpty());
        QVERIFY(form.cesta1->isReadOnly());
    }

    void directionRadiosSetTheHeading()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        form.Nastaveni1->trigger();
        // Choosing the foreign-to-Czech direction unchecks the other button and switches the
        // column heading.
        QTest::mouseClick(form.cizicesky1, Qt::LeftButton);
        QVERIFY(form.cizicesky1->isChecked());
        QVERIFY(!form.ceskycizi1->isChecked());
        QCOMPARE(form.Label1->text(), QStringLiteral("Cizí slova"));
        // A click on the checked button keeps it checked.
        QTest::mouseClick(form.cizicesky1, Qt::LeftButton);
        QVERIFY(form.cizicesky1->isChecked());
        QTest::mouseClick(form.ceskycizi1, Qt::LeftButton);
        QVERIFY(form.ceskycizi1->isChecked());
        QVERIFY(!form.cizicesky1->isChecked());
        QCOMPARE(form.Label1->text(), QStringLiteral("Česká slova"));
    }

    void accessibleNames()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        // Every control a user can reach has a name, its caption or a short Czech one.
        for (QWidget *control : form.findChildren<QWidget *>()) {
            // A control counts as reachable if it can take focus. The status bar also counts, so
            // it must be named even though it takes no focus.
            const bool reachable = control->focusPolicy() != Qt::NoFocus || qobject_cast<QStatusBar *>(control);
            // Qt's own inner parts (the spin box's line edit) speak through their owner.
            if (!reachable || control->isHidden() || qobject_cast<QMenu *>(control)
                || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
        // Answer boxes are named after their row: Edit15 is row 5.
        QCOMPARE(form.Edit15->accessibleName(), QStringLiteral("Vaše odpověď 5"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
