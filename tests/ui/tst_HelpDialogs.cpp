/*
 * Checks the help side of the main form: the web and mail menu actions, the about and tips dialogs
 * with their texts, layout, focus and ways of closing, the animated strips, and the F1 and F2
 * shortcuts in each form state. A modal dialog runs its own event loop, so each check inside a
 * dialog is queued through whenModal before the action that opens it, and the queued code then
 * runs inside that loop. Link requests are read back from fixture.platform.links, and the widgets
 * that made them from linkOwners.
 */
#include "FormFixture.h"
#include "LabelSizing.h"
#include "LinkLabel.h"
#include "ProgramTimer.h"
#include "StripAnimator.h"
#include "oprogramu1.h"
#include "tipyatriky1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// Runs the check once the modal dialog is open. A dialog the check leaves
// open (a failed check returns early) is closed, so that no test hangs.
void whenModal(const std::function<void(QDialog *)> &check)
{
    // A zero-delay singleShot runs once control reaches an event loop, which here is the dialog's
    // modal loop. check is captured by value because whenModal returns before the dialog opens,
    // and the caller's temporary lambda may be gone by then.
    QTimer::singleShot(0, [check] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A failing QVERIFY returns from this lambda only. The failure is still recorded against
        // the running test.
        QVERIFY(dialog);
        // Making the dialog the active window lets the key clicks sent by a check reach it.
        QApplication::setActiveWindow(dialog);
        // If check deletes the dialog, the QPointer becomes null, so the close below never touches
        // a freed object.
        QPointer<QDialog> guard(dialog);
        check(dialog);
        if (guard && guard->isVisible())
            guard->close();
    });
}

} // namespace

class HelpDialogsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The three actions must request the web page, then two mailto links whose subjects name the
    // menu's topic, in this order. The main form must own every request.
    void links()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        form.wwwstranka->trigger();
        form.Dotazykprogramu->trigger();
        form.ohlasenichyb->trigger();
        const QString address = QStringLiteral(BRELANO_TEST_MAKER_EMAIL);
        const QString web = QStringLiteral(BRELANO_TEST_MAKER_WEB);
        QCOMPARE(fixture.platform.links,
                 (QStringList{web, QStringLiteral("mailto:") + address + QStringLiteral("?subject=Brelano 1.0 - Dotazy k programu"),
                              QStringLiteral("mailto:") + address + QStringLiteral("?subject=Brelano 1.0 - Ohlaseni chyb")}));
        for (const auto &owner : fixture.platform.linkOwners)
            QCOMPARE(owner.data(), static_cast<QWidget *>(&form));
    }

    // Eight rows: each of the two dialogs closed in each of four ways.
    void dialogsOpenAndClose_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("closeBy");
        for (bool about : {true, false}) {
            for (const char *way : {"ok", "escape", "enter", "closebox"})
                QTest::addRow("%s by %s", about ? "about" : "tips", way) << about << QString::fromLatin1(way);
        }
    }
    void dialogsOpenAndClose()
    {
        QFETCH(bool, about);
        QFETCH(QString, closeBy);
        FormFixture fixture;
        TForm1 &form = fixture.create();
        bool checked = false;
        // The lambda captures by reference. This is sound because it runs during the trigger call
        // below, while this stack frame is still alive.
        whenModal([&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), about ? QStringLiteral("O programu Brelano") : QStringLiteral("Tipy a triky"));
            QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(&form));
            QCOMPARE(dialog->size(), about ? QSize(353, 422) : QSize(353, 166));
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("Button1"));
            QCOMPARE(ok->text(), QStringLiteral("Ok"));
            // Ok holds the focus when the dialog opens, so the key rows below send their keys to
            // it.
            QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(ok));
            checked = true;
            if (closeBy == QStringLiteral("ok"))
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (closeBy == QStringLiteral("escape"))
                QTest::keyClick(ok, Qt::Key_Escape);
            else if (closeBy == QStringLiteral("enter"))
                QTest::keyClick(ok, Qt::Key_Return);
            else
                dialog->close();
        });
        (about ? form.Oprogramumenu : form.Tipyatrikymenu)->trigger();
        // checked proves that the queued check ran at all. Without it, a dialog that never opened
        // would still pass.
        QVERIFY(checked);
        QVERIFY(form.isVisible());
        // No QDialog may remain under the form after closing, so each dialog must be destroyed on
        // close, not just hidden.
        QVERIFY(form.findChildren<QDialog *>().isEmpty()); // destroyed
    }

    void aboutDialogTexts()
    {
        FormFixture fixture;
        // The dialog is built directly on a bare parent, with no modal loop. The fixture is still
        // made because its platform records the link clicks below.
        TForm1 parent;
        Toprogramu dialog(&parent);
        QCOMPARE(dialog.Label3->text(), QStringLiteral("Název Produktu:"));
        QCOMPARE(dialog.Label4->text(), QStringLiteral("Brelano"));
        QCOMPARE(dialog.Label20->text(), QStringLiteral("1.0"));
        QCOMPARE(dialog.Label8->text(), QStringLiteral(BRELANO_TEST_MAKER_EMAIL));
        QCOMPARE(dialog.Label22->text(), QStringLiteral(BRELANO_TEST_MAKER_WEB));
        QCOMPARE(dialog.Label8->toolTip(), QStringLiteral("Kliknutím vytvoříte zprávu elektronické pošty"));
        QCOMPARE(dialog.Label22->toolTip(), QStringLiteral("Kliknutím najedete  na internet"));
        // Only Label8 and Label22 may have a tooltip and the pointing-hand cursor. Every
        // auto-sized label must end inside the dialog.
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            const bool link = label == dialog.Label8 || label == dialog.Label22;
            QCOMPARE(label->toolTip().isEmpty(), !link);
            QCOMPARE(label->cursor().shape() == Qt::PointingHandCursor, link);
            if (isAutoSized(label))
                QVERIFY2(label->geometry().right() < dialog.width(), qPrintable(label->objectName()));
        }
        // Button1 must be the only child that can take focus.
        for (QWidget *child : dialog.findChildren<QWidget *>())
            QCOMPARE(child->focusPolicy() != Qt::NoFocus, child == dialog.Button1);

        // Clicking Label2 must record nothing, so exactly two links are expected. The mail link
        // from this dialog has no topic in its subject, unlike the menu ones.
        QTest::mouseClick(dialog.Label8, Qt::LeftButton);
        QTest::mouseClick(dialog.Label22, Qt::LeftButton);
        QTest::mouseClick(dialog.Label2, Qt::LeftButton); // not a link
        QCOMPARE(fixture.platform.links,
                 (QStringList{QStringLiteral("mailto:" BRELANO_TEST_MAKER_EMAIL "?subject=Brelano 1.0"),
                              QStringLiteral(BRELANO_TEST_MAKER_WEB)}));
        QCOMPARE(fixture.platform.linkOwners.first().data(), static_cast<QWidget *>(&dialog));
    }

    void tipsText()
    {
        FormFixture fixture;
        TForm1 parent;
        Ttipyatriky dialog(&parent);
        QCOMPARE(dialog.Label1->text(), QStringLiteral("Jak si vytvořit vlastní soubor se slovíčky?"));
        // The tips text is split on newlines and compared line by line, blank lines included.
        QCOMPARE(dialog.Label2->text().split(u'\n'),
                 (QStringList{QStringLiteral("1. Např. v poznámkovém bloku si napíšete česká slovíčka."),
                              QStringLiteral("2. Např. v poznámkovém bloku si napíšete cizí slovíčka."), QString(),
                              QStringLiteral("          - Oddělujte slovíčka klávesou enter -"), QString(),
                              QStringLiteral("3. Uložte soubory s přípopnou *.dat."),
                              QStringLiteral("4. Vložte soubory do programu.")}));
        // The text must end above the Ok button.
        QVERIFY(dialog.Label2->geometry().bottom() < dialog.Button1->y());
    }

    void stripsStartAtFrame25AndAnimate()
    {
        FormFixture fixture;
        TForm1 parent;
        // Two dialogs in a row must both start at frame 25, so a second showing starts fresh as
        // well. QTRY_VERIFY then waits until the strip moves off that frame.
        for (int showing = 0; showing < 2; ++showing) {
            Toprogramu dialog(&parent);
            for (auto *strip : dialog.findChildren<StripAnimator *>())
                QCOMPARE(strip->frame(), 25);
            QTRY_VERIFY(dialog.RxGIFAnimator1->frame() != 25);
        }
        // Frames come from static members: 38 frames, each 398 by 4 pixels, and frame 0 must
        // differ from frame 1.
        QVERIFY(StripAnimator::frameImage(0) != StripAnimator::frameImage(1));
        QCOMPARE(StripAnimator::frameImage(0).size(), QSize(398, 4));
        QCOMPARE(StripAnimator::kFrameCount, 38);
    }

    void timeRunsOutBehindTheAboutDialog()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        fixture.chooseNumberedLists(5, 5);
        // The timed caption is set on titulek before the start, so this test runs against the
        // clock.
        form.titulek->setText(QStringLiteral("Na čas"));
        form.Spustittest1->trigger();
        whenModal([&](QDialog *dialog) {
            // 61000 ms pass while the about dialog is open. The timeout panel must show already
            // inside the modal loop, and must still show after the dialog closes.
            fixture.tickAfter(61000);
            QVERIFY(!form.dialog->isHidden());
            dialog->close();
        });
        form.Oprogramumenu->trigger();
        QVERIFY(!form.dialog->isHidden());
        QCOMPARE(form.Panel6->text(), QStringLiteral("Čas na vyplnění testu vypršel"));
    }

    // F1 and F2 pressed inside the open about dialog must not open a second one: the form still
    // has exactly one QDialog child.
    void functionKeysInsideADialogOpenNoSecond()
    {
        FormFixture fixture;
        TForm1 &form = fixture.create();
        QApplication::setActiveWindow(&form);
        int dialogsSeen = 0;
        whenModal([&](QDialog *dialog) {
            QTest::keyClick(dialog, Qt::Key_F1);
            QTest::keyClick(dialog, Qt::Key_F2);
            dialogsSeen = form.findChildren<QDialog *>().size();
            dialog->close();
        });
        form.Oprogramumenu->trigger();
        QCOMPARE(dialogsSeen, 1);
    }

    // The four form states: idle, settings panel open, test running, and test evaluated.
    void functionKeysWorkInEveryState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("idle") << "idle";
        QTest::newRow("settings panel") << "settings";
        QTest::newRow("running test") << "running";
        QTest::newRow("end-of-test panel") << "stopped";
    }
    void functionKeysWorkInEveryState()
    {
        QFETCH(QString, state);
        FormFixture fixture;
        TForm1 &form = fixture.create();
        QApplication::setActiveWindow(&form);
        if (state == QStringLiteral("settings")) {
            form.Nastaveni1->trigger();
        } else if (state != QStringLiteral("idle")) {
            fixture.chooseNumberedLists(5, 5);
            form.Spustittest1->trigger();
            if (state == QStringLiteral("stopped"))
                form.Vyhodnoceni1->trigger();
        }
        // Each key gets its own queued check. The form is made active again before the key because
        // the previous dialog took the activation.
        for (int key : {int(Qt::Key_F1), int(Qt::Key_F2)}) {
            QString title;
            whenModal([&](QDialog *dialog) {
                title = dialog->windowTitle();
                dialog->close();
            });
            QApplication::setActiveWindow(&form);
            QTest::keyClick(&form, Qt::Key(key));
            // F1 must open the about dialog and F2 the tips.
            QCOMPARE(title, key == Qt::Key_F1 ? QStringLiteral("O programu Brelano") : QStringLiteral("Tipy a triky"));
        }
    }
};

QTEST_MAIN(HelpDialogsTest)
#include "tst_HelpDialogs.moc"
