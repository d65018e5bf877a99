/*
 * Exercises the settings file end to end. Readers turn a document's settings section into minutes,
 * direction flags and the time mode, with fallbacks. save rewrites only its four keys and keeps
 * every other byte, the encoding, the line ends and the byte order mark. locate chooses where the
 * file lives. Several cases use POSIX calls to make writes fail or to kill a save midway, checking
 * that the old file survives whole.
 */
#include "ProgramError.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // Yields empty bytes when the file cannot be opened, so a missing file compares as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure, QVERIFY returns only from this helper; the calling test goes on, already marked
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString saveError(const QString &path)
{
    // Returns the ProgramError message from a save of default Values, or an empty string when the
    // save succeeds.
    try {
        SettingsFile::save(path, {});
    } catch (const ProgramError &error) {
        return error.message();
    }
    return {};
}

IniDocument documentWith(const QString &key, const QString &value)
{
    // Wraps one key=value line in the section the readers look in, so each case varies only that
    // line.
    return IniDocument::parse(QStringLiteral("[Nastavení]\n") + key + u'=' + value + u'\n');
}

} // namespace

class SettingsFileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void minutes_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: no key
        QTest::addColumn<int>("read");        // with 1 as the fallback
        QTest::newRow("7") << QVariant(QStringLiteral("7")) << 7;
        QTest::newRow("+7") << QVariant(QStringLiteral("+7")) << 7;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("-5") << QVariant(QStringLiteral("-5")) << -5;
        QTest::newRow("25") << QVariant(QStringLiteral("25")) << 25;
        // Hexadecimal is accepted with either a 0x or a $ prefix, both giving 10.
        QTest::newRow("0x0A") << QVariant(QStringLiteral("0x0A")) << 10;
        QTest::newRow("$A") << QVariant(QStringLiteral("$A")) << 10;
        QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << 1;
        // A decimal comma makes the whole value unreadable, so the fallback 1 is returned, not the
        // leading digit.
        QTest::newRow("1,5") << QVariant(QStringLiteral("1,5")) << 1;
        QTest::newRow("empty") << QVariant(QString()) << 1;
        QTest::newRow("missing") << QVariant() << 1;
    }
    void minutes()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        // The missing case still has the section, holding only an unrelated key.
        const IniDocument document = stored.isValid()
            ? documentWith(SettingsFile::kMinutesKey, stored.toString())
            : documentWith(QStringLiteral("jiný"), QStringLiteral("1"));
        QCOMPARE(SettingsFile::readMinutes(document, 1), read);
    }

    void directions_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("read");
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << false << true;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << true << false;
        // Any non-zero integer reads as true, negative ones included; only 0 reads as false.
        QTest::newRow("2") << QVariant(QStringLiteral("2")) << false << true;
        QTest::newRow("-1") << QVariant(QStringLiteral("-1")) << false << true;
        // Text that is not an integer leaves the fallback as it is, whichever value it has.
        QTest::newRow("yes keeps true") << QVariant(QStringLiteral("yes")) << true << true;
        QTest::newRow("yes keeps false") << QVariant(QStringLiteral("yes")) << false << false;
        QTest::newRow("empty keeps true") << QVariant(QString()) << true << true;
        QTest::newRow("missing keeps false") << QVariant() << false << false;
    }
    void directions()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, fallback);
        QFETCH(bool, read);
        for (const QString &key : {SettingsFile::kCzechToForeignKey, SettingsFile::kForeignToCzechKey}) {
            const IniDocument document = stored.isValid() ? documentWith(key, stored.toString())
                                                          : documentWith(QStringLiteral("jiný"), QString());
            const bool value = key == SettingsFile::kCzechToForeignKey
                ? SettingsFile::readCzechToForeign(document, fallback)
                : SettingsFile::readForeignToCzech(document, fallback);
            QCOMPARE(value, read);
        }
    }

    void timeModeIsTakenAsItStands()
    {
        QCOMPARE(SettingsFile::readTimeMode(documentWith(SettingsFile::kTimeModeKey, QStringLiteral("na čas"))),
                 QStringLiteral("na čas"));
        // Any stored text is returned as it stands, lower case included, and a missing key gives
        // an empty string.
        QCOMPARE(SettingsFile::readTimeMode(documentWith(QStringLiteral("jiný"), QStringLiteral("x"))), QString());
    }

    void newFileHasTheFourKeysInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFile::kFileName);
        // The four Values fields become the key lines in this order, with booleans as 1 or 0 and
        // LF line ends for a new file.
        SettingsFile::save(path, {QStringLiteral("Bez času"), 1, true, false});
        QCOMPARE(QString::fromUtf8(readBytes(path)),
                 QStringLiteral("[Nastavení]\nNastavení času=Bez času\nČas na vyplnění testu=1\n"
                                "Česká slovíčka=1\nCizí slovíčka=0\n"));
    }

    void saveKeepsEveryOtherLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFile::kFileName);
        writeBytes(path, "; my notes\r\n[Jiné]\r\nbarva=modrá\r\n\r\n[Nastavení]\r\nČas na vyplnění testu=3\r\n"
                         "vlastní=ano\r\n[Konec]\r\nx=1");
        // The existing minutes line is replaced where it stands. The three missing keys are
        // appended, in CRLF style, after vlastní=ano, the section's last line, and before [Konec].
        // The unterminated x=1 at the end stays as it was.
        SettingsFile::save(path, {QStringLiteral("Na čas"), 7, false, true});
        QCOMPARE(readBytes(path),
                 QByteArray("; my notes\r\n[Jiné]\r\nbarva=modrá\r\n\r\n[Nastavení]\r\nČas na vyplnění testu=7\r\n"
                            "vlastní=ano\r\nNastavení času=Na čas\r\nČeská slovíčka=0\r\nCizí slovíčka=1\r\n"
                            "[Konec]\r\nx=1"));
        const IniDocument reread = SettingsFile::load(path);
        QCOMPARE(SettingsFile::readTimeMode(reread), QStringLiteral("Na čas"));
        QCOMPARE(SettingsFile::readMinutes(reread, 1), 7);
    }

    void legacyWindowsFileIsReadAndKeptSo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFile::kFileName);
        // These bytes are not valid UTF-8. The file must be read in the legacy Windows encoding
        // the test name refers to, and saved in that same encoding with the comment bytes
        // untouched.
        writeBytes(path, "; \x9A\x81\xFF\r\n[Nastaven\xED]\r\nNastaven\xED \xE8" "asu=Na \xE8" "as\r\n");
        QCOMPARE(SettingsFile::readTimeMode(SettingsFile::load(path)), QStringLiteral("Na čas"));
        SettingsFile::save(path, {QStringLiteral("Bez času"), 2, true, false});
        QCOMPARE(readBytes(path), QByteArray("; \x9A\x81\xFF\r\n[Nastaven\xED]\r\nNastaven\xED \xE8" "asu=Bez \xE8" "asu\r\n"
                                             "\xC8" "as na vypln\xECn\xED testu=2\r\n\xC8" "esk\xE1 slov\xED\xE8ka=1\r\n"
                                             "Ciz\xED slov\xED\xE8ka=0\r\n"));
    }

    void byteOrderMarkIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFile::kFileName);
        // A UTF-8 byte order mark must survive the save. It must not hide the section header
        // either, since the keys are expected right after that header.
        writeBytes(path, "\xEF\xBB\xBF[Nastavení]\n");
        SettingsFile::save(path, {});
        QVERIFY(readBytes(path).startsWith("\xEF\xBB\xBF[Nastavení]\nNastavení času="));
    }

    void refusedWrites_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "file";
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("read-only folder") << "readonly-folder";
    }
    void refusedWrites()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(SettingsFile::kFileName);
        QByteArray before;
        if (kind == QStringLiteral("file")) {
            before = "[Nastavení]\nNastavení času=Na čas\n";
            writeBytes(path, before);
            // With owner read permission only, opening the file for writing is refused.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(SettingsFile::kFileName));
        } else {
            before = "[Nastavení]\nNastavení času=Na čas\n";
            writeBytes(path, before);
            // The folder loses write permission while the file itself stays writable, and the save
            // must still be refused.
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // The message is the fixed prefix plus the path, for all three kinds.
        QCOMPARE(saveError(path), QStringLiteral("Unable to write to ") + path);
        // Where a file existed before, its bytes must be unchanged.
        if (!before.isEmpty())
            QCOMPARE(readBytes(path), before);
        // Write permission is given back so that QTemporaryDir can delete the folder and its
        // contents.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A write that the system stops part way (here: a file-size limit, as a
    // full disk would) leaves the old file whole and no stray temporary file.
    void interruptedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFile::kFileName);
        // The 64 KiB of notes make the rewritten file larger than the 16 KiB limit set below, so
        // the save cannot complete.
        const QByteArray before = "[Poznámky]\n" + QByteArray(64 * 1024, 'x') + "\n[Nastavení]\nNastavení času=Na čas\n";
        writeBytes(path, before);

        rlimit original{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &original), 0);
        // Going past the size limit otherwise raises SIGXFSZ, whose default action ends the
        // process. With the signal ignored, the write fails with an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = original;
        limited.rlim_cur = 16 * 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const QString error = saveError(path);
        ::setrlimit(RLIMIT_FSIZE, &original);
        // The limit and the handler are restored right after the save and before any check, so a
        // failing comparison cannot leave them in place.
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(error, QStringLiteral("Unable to write to ") + path);
        QCOMPARE(readBytes(path), before);
        // Hidden files are listed too, so a leftover temporary file of any name would show up.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{SettingsFile::kFileName});
    }

    // A save killed at any moment leaves the old file or the new one, whole.
    void killedSaveLeavesOldOrNewFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFile::kFileName);
        // Unknown lines make the file large enough for a kill to land mid-write.
        QByteArray notes = "[Poznámky]\n";
        for (int i = 0; i < 100000; ++i)
            notes += "řádek " + QByteArray::number(i) + "=hodnota\n";
        writeBytes(path, notes);
        // These two saves record the exact bytes of both states the child alternates between. The
        // third save puts the file back in the first state.
        SettingsFile::save(path, {QStringLiteral("Bez času"), 1, true, false});
        const QByteArray oldFile = readBytes(path);
        SettingsFile::save(path, {QStringLiteral("Na čas"), 9, false, true});
        const QByteArray newFile = readBytes(path);
        SettingsFile::save(path, {QStringLiteral("Bez času"), 1, true, false});

        for (int attempt = 0; attempt < 20; ++attempt) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The child never returns: it saves the two states in turn until it is killed.
                for (int i = 0;; ++i)
                    SettingsFile::save(path, i % 2 ? SettingsFile::Values{QStringLiteral("Bez času"), 1, true, false}
                                                   : SettingsFile::Values{QStringLiteral("Na čas"), 9, false, true});
            }
            ::usleep(useconds_t(2000 + attempt * 1500));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            // The wait starts at 2 ms and grows 1.5 ms per attempt, so the kill lands at different
            // points of a save. Once the child is reaped, the file must equal one of the two full
            // versions.
            const QByteArray survivor = readBytes(path);
            QVERIFY2(survivor == oldFile || survivor == newFile, qPrintable(QStringLiteral("attempt %1").arg(attempt)));
        }
    }

    void fullDiskIsRefused()
    {
        if (!QFileInfo(QStringLiteral("/dev/full")).exists())
            QSKIP("no /dev/full");
        // The system refuses every write to /dev/full; it is not a regular file.
        QCOMPARE(saveError(QStringLiteral("/dev/full")), QStringLiteral("Unable to write to /dev/full"));
    }

    void location()
    {
        QTemporaryDir executable;
        QTemporaryDir config;
        const QString beside = QDir(executable.path()).filePath(SettingsFile::kFileName);
        const QString inConfig = QDir(config.path()).filePath(SettingsFile::kFileName);
        // A writable folder beside the executable holds the settings there.
        QCOMPARE(SettingsFile::locate(executable.path(), config.path()), beside);
        // A folder that does not exist sends the settings to the config folder.
        QCOMPARE(SettingsFile::locate(QStringLiteral("/nonexistent-folder"), config.path()), inConfig);
        // A read-only folder (an installed program's) sends the settings to the user's folder...
        QVERIFY(QFile::setPermissions(executable.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QCOMPARE(SettingsFile::locate(executable.path(), config.path()), inConfig);
        // ...unless the settings file is already there: a portable copy keeps its own.
        const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        // The folder must be writable again to create the file, then it is locked once more.
        QFile::setPermissions(executable.path(), writable);
        writeBytes(beside, "[Nastavení]\n");
        QVERIFY(QFile::setPermissions(executable.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QCOMPARE(SettingsFile::locate(executable.path(), config.path()), beside);
        QFile::setPermissions(executable.path(), writable);
    }

    void folderOfTheSettingsNameIsNoFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFile::kFileName);
        QVERIFY(!SettingsFile::exists(path));
        QVERIFY(QDir(dir.path()).mkdir(SettingsFile::kFileName));
        QVERIFY(!SettingsFile::exists(path));
    }
};

QTEST_APPLESS_MAIN(SettingsFileTest)
#include "tst_SettingsFile.moc"
