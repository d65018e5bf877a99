/*
 * Tests WordList, which turns raw bytes or a file into numbered lines. The cases cover line-end
 * rules, the choice between UTF-8 and Windows-1250, the cap on entry length, index errors, files
 * that cannot be opened, and large inputs. Local helpers copy a list into a QStringList through
 * count() and at(), turn a thrown ProgramError into its message, and write bytes to a file. Most
 * cases go through fromBytes; readFile and loadFile cover the file path.
 */
#include "ProgramError.h"
#include "WordList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies every entry in index order, so a whole list can be checked with one QCOMPARE.
QStringList entries(const WordList &list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.count(); ++i)
        result << list.at(i);
    return result;
}

// Returns an empty string when the action throws nothing, so a missing error shows up as a failed
// comparison. Exceptions other than ProgramError pass through.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ProgramError &error) {
        return error.message();
    }
    return {};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failing QVERIFY returns from this helper only, but the test is still marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class WordListTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A single break gives one empty entry, while an empty file gives none. A final break ends
        // the last line rather than starting another, which is why "a\nb\n" and "a\nb" give the
        // same list.
        QTest::newRow("one line break") << QByteArray("\n") << QStringList{""};
        QTest::newRow("no final break") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("one final break") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("two final breaks") << QByteArray("a\nb\n\n") << QStringList{"a", "b", ""};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("mixed ends") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        // Only CR directly followed by LF joins into one line end. LF CR and CR CR each leave an
        // empty line between them.
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("CR CR is two ends") << QByteArray("a\r\rb") << QStringList{"a", "", "b"};
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("empty line inside") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
        QTest::newRow("blanks and tabs kept") << QByteArray(" a \t\n\tb ") << QStringList{" a \t", "\tb "};
        // Everything after the first NUL is ignored. The explicit length keeps the NUL inside the
        // QByteArray, so a NUL at the start gives an empty list even though lines follow it.
        QTest::newRow("NUL ends the text") << QByteArray("a\nb\0c\nd", 7) << QStringList{"a", "b"};
        QTest::newRow("NUL at the start") << QByteArray("\0a\nb\n", 5) << QStringList{};
        QTest::newRow("only line breaks") << QByteArray("\r\n\r\n\n") << QStringList{"", "", ""};
    }
    void lineRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(entries(WordList::fromBytes(bytes)), expected);
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // The literals are UTF-8 in the source, so these bytes are valid UTF-8.
        QTest::newRow("UTF-8") << QByteArray("čaj\nžába\n") << QStringList{"čaj", "žába"};
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF" "čaj\nžába") << QStringList{"čaj", "žába"};
        QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << QStringList{};
        QTest::newRow("Windows-1250") << QByteArray("\xE8" "aj\n\x9E\xE1" "ba\n") << QStringList{"čaj", "žába"};
        // One invalid sequence anywhere makes the whole file decode as Windows-1250, so the valid
        // two-byte "č" in the first line turns into two characters.
        QTest::newRow("invalid UTF-8 makes the whole file Windows-1250")
            << QByteArray("čaj\n\x9E\xE1" "ba\n") << QStringList{"ÄŤaj", "žába"};
        // Overlong forms and encoded surrogates count as invalid UTF-8 and fall back to
        // Windows-1250, like any other bad byte.
        QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("\xC0\xAF") << QStringList{"ŔŻ"};
        QTest::newRow("UTF-8 surrogate is not UTF-8") << QByteArray("\xED\xA0\x80") << QStringList{"í\u00A0€"};
        // These bytes still decode to characters under the fallback, so garbage input gives an
        // entry instead of an error.
        QTest::newRow("binary garbage decodes") << QByteArray("\xFF\xFE\x01\x02\x80") << QStringList{"˙ţ\u0001\u0002€"};
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(entries(WordList::fromBytes(bytes)), expected);
    }

    // Line ends of every kind across many blocks of the index, a CR LF split
    // by a block boundary among them, against a plain split of the same bytes.
    void entriesAcrossIndexBlocks()
    {
        // A fixed-seed linear congruential generator makes the same bytes on every run. Bits 16
        // and up, taken mod 8, pick one of eight pieces, so about a quarter of the bytes are line
        // ends.
        QByteArray bytes;
        quint32 state = 12345;
        while (bytes.size() < 20 * WordList::kBlockSize) {
            state = state * 1103515245u + 12345u;
            const char pieces[] = {'a', 'b', '\r', '\n', 'c', 'd', 'e', 'f'};
            bytes += pieces[(state >> 16) % 8];
        }
        // CR as the last byte of block 0 and LF as the first byte of block 1: the pair must still
        // count as one line end.
        bytes[WordList::kBlockSize - 1] = '\r';
        bytes[WordList::kBlockSize] = '\n';
        // The byte before the second boundary is forced to a non-break, so an LF starting block 2
        // ends a non-empty line on its own.
        bytes[2 * WordList::kBlockSize - 1] = 'x';
        bytes[2 * WordList::kBlockSize] = '\n';

        // The reference split applies the same rules in one simple pass. All bytes are ASCII, so
        // QLatin1Char gives the same characters as either decoding.
        QStringList expected;
        QString current;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r' || bytes[i] == '\n') {
                expected << current;
                current.clear();
                if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                    ++i;
            } else {
                current += QLatin1Char(bytes[i]);
            }
        }
        // A non-empty tail becomes the last entry; an empty tail after a final break adds nothing.
        if (!current.isEmpty())
            expected << current;
        QCOMPARE(entries(WordList::fromBytes(bytes)), expected);
    }

    void longLinesAreCut()
    {
        // The 10000-byte line is cut to kMaxEntryLength characters. The rest of it is dropped
        // rather than becoming new entries, so the count stays 2.
        const QByteArray line(10000, 'x');
        const WordList list = WordList::fromBytes(line + "\nshort\n");
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(0), QString(WordList::kMaxEntryLength, u'x'));
        QCOMPARE(list.at(1), QStringLiteral("short"));

        // The cap counts characters, not bytes.
        QByteArray accented;
        // Each ž is two UTF-8 bytes, so the cut must yield kMaxEntryLength ž characters, not a
        // byte-based count.
        for (int i = 0; i < 5000; ++i)
            accented += "ž";
        QCOMPARE(WordList::fromBytes(accented).at(0), QString(WordList::kMaxEntryLength, u'ž'));
    }

    void indexOutOfBounds_data()
    {
        QTest::addColumn<qsizetype>("index");
        QTest::addColumn<QString>("message");
        // The list has indices 0 and 1. at() throws a ProgramError naming the bad index, both past
        // the end and below zero.
        QTest::newRow("just past the end") << qsizetype(2) << "List index out of bounds (2)";
        QTest::newRow("far past the end") << qsizetype(86) << "List index out of bounds (86)";
        QTest::newRow("negative") << qsizetype(-1) << "List index out of bounds (-1)";
    }
    void indexOutOfBounds()
    {
        QFETCH(qsizetype, index);
        QFETCH(QString, message);
        const WordList list = WordList::fromBytes("a\nb\n");
        // The result of at() is discarded; only the throw is checked.
        QCOMPARE(errorOf([&] { list.at(index); }), message);
    }

    void readsAFile()
    {
        QTemporaryDir dir;
        // A non-ASCII file name and CR LF line ends check the file path through readFile.
        const QString path = dir.filePath(QStringLiteral("česká.dat"));
        writeFile(path, "pes\r\nkočka\r\n");
        QCOMPARE(entries(WordList::readFile(path)), (QStringList{"pes", "kočka"}));
    }

    void unopenableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty path") << "empty";
        QTest::newRow("directory") << "directory";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("device") << "device";
        QTest::newRow("no permission") << "unreadable";
    }
    void unopenableFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // Each kind prepares a path loadFile cannot open: a missing file, an empty path, a
        // directory, a FIFO made with mkfifo, a device, or a file without read permission.
        QString path = dir.filePath(kind);
        if (kind == QStringLiteral("empty"))
            path.clear();
        else if (kind == QStringLiteral("directory"))
            QVERIFY(QDir(dir.path()).mkdir(kind));
        else if (kind == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QStringLiteral("device"))
            path = QStringLiteral("/dev/zero");
        else if (kind == QStringLiteral("unreadable")) {
            // Root ignores permission bits and would open the file, so the case is skipped.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            writeFile(path, "a\n");
            // Leaves only the owner's write permission; nobody can read the file.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }

        // The list already holds an entry, so a failed load must leave the earlier contents
        // unchanged.
        WordList list = WordList::fromBytes("kept\n");
        // The message is "Cannot open file " followed by the path as given, even when the path is
        // empty.
        QCOMPARE(errorOf([&] { list.loadFile(path); }), QStringLiteral("Cannot open file ") + path);
        QCOMPARE(entries(list), QStringList{"kept"});
    }

    void aOneMegabyteLineIsCut()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("line.dat"));
        // A 1 MiB line followed by "\nb": the reader cuts the long line and still picks up the
        // line after it.
        writeFile(path, QByteArray(1024 * 1024, 'a') + "\nb");
        const WordList list = WordList::readFile(path);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(0).size(), WordList::kMaxEntryLength);
        QCOMPARE(list.at(1), QStringLiteral("b"));
    }

    void a200MegabyteFileReads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.dat"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray block;
            for (int i = 0; i < 10000; ++i)
                block += QByteArray(99, i % 2 ? 'x' : 'y') + '\n';
            for (int i = 0; i < 200; ++i) // 200 blocks of 1,000,000 bytes
                file.write(block);
        }
        const WordList list = WordList::readFile(path);
        QCOMPARE(list.count(), 2'000'000);
        QCOMPARE(list.at(1'999'999), QString(99, u'x'));
    }

    void aMillionLinesCostLittleBeyondTheFile()
    {
        QByteArray bytes;
        // Each line is "word", at most six digits and CR LF, so at most 12 bytes; a million lines
        // fit in 12,000,000 bytes.
        bytes.reserve(12'000'000);
        for (int i = 0; i < 1'000'000; ++i)
            bytes += "word" + QByteArray::number(i) + "\r\n";
        const WordList list = WordList::fromBytes(bytes);
        QCOMPARE(list.count(), 1'000'000);
        QCOMPARE(list.at(999'999), QStringLiteral("word999999"));
        // Memory beyond the text itself may be at most 16 bytes per entry, here 16 MB for a
        // million entries.
        QVERIFY(list.overheadBytes() <= 16 * list.count());
    }
};

QTEST_APPLESS_MAIN(WordListTest)
#include "tst_WordList.moc"
