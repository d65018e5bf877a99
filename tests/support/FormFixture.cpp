/*
 * Builds a main window on a FakePlatform inside a temporary folder tree and drives it the way a
 * user would. The constructor creates bin, config and lists folders, points the fake executable
 * and configuration folders at them, fixes the clock and installs the platform. The destructor
 * tears these down in reverse. Helpers write settings and word lists and pick lists through the
 * settings panel by queueing file-dialog answers before each browse click. Others advance the
 * clock with one timer tick and read line edits by object name.
 */
#include "FormFixture.h"

#include "Fonts.h"
#include "ProgramTimer.h"
#include "SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

FormFixture::FormFixture()
{
    installFontSubstitutes();
    // The lists folder only holds files from writeList; it is not given to the platform.
    QDir(folders.path()).mkpath(QStringLiteral("bin"));
    QDir(folders.path()).mkpath(QStringLiteral("config"));
    QDir(folders.path()).mkpath(QStringLiteral("lists"));
    platform.executable = folders.filePath(QStringLiteral("bin"));
    platform.userConfig = folders.filePath(QStringLiteral("config"));
    // A fixed date and time makes clock-dependent output repeat between runs.
    platform.now = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0));
    setPlatform(&platform);
}

FormFixture::~FormFixture()
{
    // The form is destroyed while the platform is still installed, so anything it does while
    // closing still reaches the fake.
    m_form.reset();
    setPlatform(nullptr);
}

TForm1 &FormFixture::create()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    return *m_form;
}

QString FormFixture::settingsPath() const
{
    // The settings file lives in the fake executable folder, where the form looks for it.
    return QDir(platform.executable).filePath(SettingsFile::kFileName);
}

void FormFixture::writeSettings(const QByteArray &bytes) const
{
    QFile file(settingsPath());
    // If the file cannot be opened, nothing is written and no error is raised.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray FormFixture::readSettings() const
{
    QFile file(settingsPath());
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString FormFixture::writeList(const QString &name, const QStringList &lines) const
{
    const QString path = folders.filePath(QStringLiteral("lists/") + name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        for (const QString &line : lines)
            file.write(line.toUtf8() + '\n');
    }
    return path;
}

QString FormFixture::writeNumberedList(const QString &name, const QString &prefix, int count) const
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << prefix + QString::number(i);
    return writeList(name, lines);
}

void FormFixture::chooseLists(const QString &czech, const QString &foreign)
{
    m_form->Nastaveni1->trigger();
    // chooseFileToOpen pops the front answer when the browse click opens the dialog, so each
    // answer must be queued before its click. A queue left empty would mean the user cancelled.
    platform.fileAnswers.push_back(czech);
    QTest::mouseClick(m_form->Button4, Qt::LeftButton);
    platform.fileAnswers.push_back(foreign);
    QTest::mouseClick(m_form->Button9, Qt::LeftButton);
    QTest::mouseClick(m_form->Button2, Qt::LeftButton);
}

void FormFixture::chooseNumberedLists(int czech, int foreign)
{
    chooseLists(writeNumberedList(QStringLiteral("cz.dat"), QStringLiteral("cz"), czech),
                writeNumberedList(QStringLiteral("en.dat"), QStringLiteral("en"), foreign));
}

void FormFixture::chooseForeignToCzech()
{
    m_form->Nastaveni1->trigger();
    QTest::mouseClick(m_form->cizicesky1, Qt::LeftButton);
    QTest::mouseClick(m_form->Button2, Qt::LeftButton);
}

void FormFixture::tickAfter(int milliseconds)
{
    platform.now = platform.now.addMSecs(milliseconds);
    // Emitting tick calls the handler at once without waiting for a real timer. The clock moves
    // first, so the handler sees the time as elapsed.
    Q_EMIT m_form->Timer1->tick();
}

QStringList FormFixture::column(int firstBox) const
{
    QStringList texts;
    // Reads ten consecutive boxes by object name; for example, firstBox 11 gives Edit11 to Edit20.
    for (int box = firstBox; box < firstBox + 10; ++box)
        texts << m_form->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(box))->text();
    return texts;
}

QStringList FormFixture::hiddenAnswers() const
{
    QStringList texts;
    for (int row = 1; row <= 10; ++row)
        texts << m_form->findChild<QLineEdit *>(QStringLiteral("text%1").arg(row))->text();
    return texts;
}

void typeText(QWidget *widget, const QString &text)
{
    // Sends one press and release per QChar with the character as event text, so widgets receive
    // letters that QTest::keyClicks cannot produce.
    for (QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}
