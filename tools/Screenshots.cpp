// Renders the real windows offscreen in their main states, for the README
// and for checking the layout by eye: brelano_screenshots <output folder>.
#include "FormFixture.h"
#include "oprogramu1.h"
#include "tipyatriky1.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace {

// QWidget::grab renders the widget into a pixmap without it having to be visible on screen, and
// the ".png" suffix picks the image format, so every shot becomes "<name>.png" in the output
// folder.
void save(QWidget &widget, const QDir &folder, const QString &name)
{
    widget.grab().save(folder.filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The first argument is decoded in the local 8-bit encoding; without one, the images land in
    // the current directory.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Creates the folder and any missing parents before the first save writes into it.
    QDir().mkpath(folder.path());

    FormFixture fixture;
    TForm1 &form = fixture.create();
    save(form, folder, QStringLiteral("idle"));
    // Each menu is popped up at the form's top-left corner, grabbed, and hidden again before the
    // next one opens, so each image shows one menu; the file name comes from the menu's
    // objectName.
    for (QMenu *menu : {form.Soubor1, form.Napoveda1}) {
        menu->popup(form.mapToGlobal(QPoint(0, 0)));
        save(*menu, folder, QStringLiteral("menu-") + menu->objectName());
        menu->hide();
    }

    // The two lists have twelve words each, in matching order, so the Czech word at each index
    // lines up with the English word at the same index.
    const QString czech = fixture.writeList(QStringLiteral("česká.dat"),
        {QStringLiteral("pes"), QStringLiteral("kočka"), QStringLiteral("dům"), QStringLiteral("škola"),
         QStringLiteral("čaj"), QStringLiteral("jablko"), QStringLiteral("kniha"), QStringLiteral("řeka"),
         QStringLiteral("slunce"), QStringLiteral("přítel"), QStringLiteral("voda"), QStringLiteral("okno")});
    const QString foreign = fixture.writeList(QStringLiteral("anglická.dat"),
        {QStringLiteral("dog"), QStringLiteral("cat"), QStringLiteral("house"), QStringLiteral("school"),
         QStringLiteral("tea"), QStringLiteral("apple"), QStringLiteral("book"), QStringLiteral("river"),
         QStringLiteral("sun"), QStringLiteral("friend"), QStringLiteral("water"), QStringLiteral("window")});
    form.Nastaveni1->trigger();
    // Each path is queued before the click that follows it, so it is already waiting when that
    // button's handler runs.
    fixture.platform.fileAnswers.push_back(czech);
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    fixture.platform.fileAnswers.push_back(foreign);
    QTest::mouseClick(form.Button9, Qt::LeftButton);
    QTest::mouseClick(form.nacas, Qt::LeftButton);
    QTest::mouseClick(form.Button7, Qt::LeftButton);
    form.SpinEdit1->setValue(5);
    save(form, folder, QStringLiteral("settings"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);

    form.Spustittest1->trigger();
    fixture.tickAfter(1200);
    for (int row = 1; row <= 10; ++row) {
        // Row 3, for example, pairs the answer field Edit13 with text3.
        auto *answer = form.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(10 + row));
        auto *correct = form.findChild<QLineEdit *>(QStringLiteral("text%1").arg(row));
        // Two wrong answers, one of them a typo.
        const QString typed = row == 3 ? QStringLiteral("hose") : row == 7 ? QString() : correct->text();
        typeText(answer, typed);
    }
    save(form, folder, QStringLiteral("running"));

    form.Vyhodnoceni1->trigger();
    save(form, folder, QStringLiteral("stopped"));
    QTest::mouseClick(form.zobrazvyhodnoceni, Qt::LeftButton);
    save(form, folder, QStringLiteral("evaluated"));

    Toprogramu about(&form);
    about.show();
    save(about, folder, QStringLiteral("about"));
    Ttipyatriky tips(&form);
    tips.show();
    save(tips, folder, QStringLiteral("tips"));
    // Returns 0 whether or not the image saves succeeded.
    return 0;
}
