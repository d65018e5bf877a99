#pragma once

#include "FakePlatform.h"
#include "Unit1.h"

#include <QTemporaryDir>

#include <memory>

// One main window on a fake platform, with a fresh executable folder, user
// configuration folder and a folder for word lists.
class FormFixture
{
public:
    FormFixture();
    ~FormFixture();

    FakePlatform platform;
    QTemporaryDir folders;

    // Creates (and shows, offscreen) the window; FormCreate runs here.
    TForm1 &create();
    TForm1 &form() { return *m_form; }
    void destroy() { m_form.reset(); }

    QString settingsPath() const;
    void writeSettings(const QByteArray &bytes) const;
    QByteArray readSettings() const;

    // A word list of the given lines, each ended by a line break.
    QString writeList(const QString &name, const QStringList &lines) const;
    // "<prefix>1" ... "<prefix><count>"
    QString writeNumberedList(const QString &name, const QString &prefix, int count) const;

    // Picks both files through the browse buttons and closes the panel.
    void chooseLists(const QString &czech, const QString &foreign);

    // The same for two lists "cz1".."cz<czech>" and "en1".."en<foreign>".
    void chooseNumberedLists(int czech, int foreign);

    // Checks "Cizí slovíčka -> Česká slovíčka" in the settings panel and closes it.
    void chooseForeignToCzech();

    // Advances the fake clock by milliseconds and sends one timer tick.
    void tickAfter(int milliseconds);

    QStringList column(int firstBox) const; // texts of Edit<first>..Edit<first+9>
    QStringList hiddenAnswers() const;

private:
    std::unique_ptr<TForm1> m_form;
};

// Types text into a widget key by key, any letters (QTest::keyClicks knows
// ASCII only).
void typeText(QWidget *widget, const QString &text);
