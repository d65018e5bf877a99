/*
 * Specifies the INI reader and editor. parse turns text into a document, value looks up a section
 * and key, setValue edits it, and toString writes it back, so an untouched document reproduces its
 * text exactly. Edits must keep comments, unknown and malformed lines, and the file's line ends.
 */
#include "IniDocument.h"

#include <QTest>

class IniDocumentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value"); // invalid: the key is missing
        QTest::newRow("plain") << "[S]\nk=v\n" << "S" << "k" << QVariant(QStringLiteral("v"));
        // Section names match regardless of case, and key names do too, accented capitals
        // included.
        QTest::newRow("section case") << "[sekce]\nk=v\n" << "SEKCE" << "k" << QVariant(QStringLiteral("v"));
        QTest::newRow("key case with accents") << "[S]\nČAS=5\n" << "S" << "čas" << QVariant(QStringLiteral("5"));
        QTest::newRow("blanks around names and value")
            << "  [ S ]  \n  k  =  v w  \n" << "S" << "k" << QVariant(QStringLiteral("v w"));
        // After trimming, matching outer quotes, double or single, are stripped, and blanks inside
        // them stay.
        QTest::newRow("double quotes") << "[S]\nk=\" v \"\n" << "S" << "k" << QVariant(QStringLiteral(" v "));
        QTest::newRow("single quotes") << "[S]\nk='v'\n" << "S" << "k" << QVariant(QStringLiteral("v"));
        // An empty value is found and reads as an empty string, unlike a missing key.
        QTest::newRow("empty value") << "[S]\nk=\n" << "S" << "k" << QVariant(QString());
        // Only the first = splits the key from the value.
        QTest::newRow("equals in value") << "[S]\nk=a=b\n" << "S" << "k" << QVariant(QStringLiteral("a=b"));
        QTest::newRow("key in another section") << "[T]\nk=v\n[S]\n" << "S" << "k" << QVariant();
        QTest::newRow("key before any section") << "k=v\n[S]\n" << "S" << "k" << QVariant();
        QTest::newRow("missing section") << "[T]\nk=v\n" << "S" << "k" << QVariant();
        QTest::newRow("line without equals") << "[S]\nk\n" << "S" << "k" << QVariant();
        QTest::newRow("first of duplicate keys") << "[S]\nk=1\nk=2\n" << "S" << "k" << QVariant(QStringLiteral("1"));
        // With [S] present twice, only the first section is searched, so the k in the second one
        // is not found.
        QTest::newRow("first of duplicate sections")
            << "[S]\na=1\n[S]\nk=2\n" << "S" << "k" << QVariant();
        QTest::newRow("CR line ends") << "[S]\rk=v\r" << "S" << "k" << QVariant(QStringLiteral("v"));
        QTest::newRow("no final line end") << "[S]\nk=v" << "S" << "k" << QVariant(QStringLiteral("v"));
        // A header missing its closing bracket still opens section S.
        QTest::newRow("unclosed section header") << "[S\nk=v\n" << "S" << "k" << QVariant(QStringLiteral("v"));
    }
    void lookup()
    {
        QFETCH(QString, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        const auto found = IniDocument::parse(text).value(section, key);
        // The row's QVariant is invalid exactly when value must find nothing.
        QCOMPARE(found.has_value(), value.isValid());
        if (found)
            QCOMPARE(*found, value.toString());
    }

    void longValuesAreCut()
    {
        const QString text = QStringLiteral("[S]\nk=") + QString(5000, u'a') + u'\n';
        // A 5000-character value is cut to kMaxValueLength characters when parsed.
        QCOMPARE(IniDocument::parse(text).value(u"S", u"k")->size(), IniDocument::kMaxValueLength);
    }

    void updates_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after"); // after setting S/k to "new"
        QTest::newRow("empty document") << "" << "[S]\nk=new\n";
        // The replaced line is rewritten as k=new without the blanks around =, and its CRLF end is
        // kept.
        QTest::newRow("replaced in place, other lines kept")
            << "; comment\r\n[S]\r\nk = old\r\nother=1\r\n[T]\r\nk=x\r\n"
            << "; comment\r\n[S]\r\nk=new\r\nother=1\r\n[T]\r\nk=x\r\n";
        // A new key goes after the section's last key line, before the blank line that separates
        // the sections.
        QTest::newRow("added after the last key of its section")
            << "[S]\na=1\n\n[T]\nb=2\n" << "[S]\na=1\nk=new\n\n[T]\nb=2\n";
        QTest::newRow("section added at the end")
            << "[T]\nb=2\n" << "[T]\nb=2\n[S]\nk=new\n";
        // An unterminated last line is given a line end before the new section is appended.
        QTest::newRow("document without final line end")
            << "[T]\nb=2" << "[T]\nb=2\n[S]\nk=new\n";
        QTest::newRow("new lines use the file's line end")
            << "[T]\r\nb=2\r\n" << "[T]\r\nb=2\r\n[S]\r\nk=new\r\n";
        QTest::newRow("only the first duplicate key changes")
            << "[S]\nk=1\nk=2\n" << "[S]\nk=new\nk=2\n";
        // The first line ends in a lone CR, yet the inserted line ends in LF, like the a=1 line it
        // follows. The blank line after it stays in place.
        QTest::newRow("a lone CR file with an LF later keeps its empty line")
            << "[S]\ra=1\n\n[T]\r" << "[S]\ra=1\nk=new\n\n[T]\r";
        QTest::newRow("garbage lines survive")
            << "\x01\x02 garbage\n[S]\nno equals here\n" << "\x01\x02 garbage\n[S]\nno equals here\nk=new\n";
    }
    void updates()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        IniDocument document = IniDocument::parse(before);
        document.setValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("new"));
        QCOMPARE(document.toString(), after);
        // Re-parsing the written text must find the new value, so the edit is also readable.
        QCOMPARE(*IniDocument::parse(document.toString()).value(u"S", u"k"), QStringLiteral("new"));
    }

    void unchangedDocumentRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        // CRLF, CR and LF ends mixed in one text must all come back unchanged.
        QTest::newRow("mixed line ends") << "a\r\nb\rc\n\n[x]\r\n";
        QTest::newRow("no final line end") << "[S]\nk=v";
        QTest::newRow("blank lines only") << "\n\n\r\n";
        QTest::newRow("empty") << "";
    }
    void unchangedDocumentRoundTrips()
    {
        QFETCH(QString, text);
        QCOMPARE(IniDocument::parse(text).toString(), text);
    }
};

QTEST_APPLESS_MAIN(IniDocumentTest)
#include "tst_IniDocument.moc"
