#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// An INI file as its lines. Section and key names are matched without regard
// to letter case and with blanks around them ignored, as the Windows profile
// functions do; every line the program does not change is written back as it
// was read, line end included.
class IniDocument
{
public:
    // Values longer than this read back cut to it.
    static constexpr qsizetype kMaxValueLength = 2047;

    // Never fails: any text is a document.
    static IniDocument parse(const QString &text);

    // The value of the first such key in the first such section.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Replaces the key's line in place, or adds the key at the end of its
    // section, or adds the section at the end of the document.
    void setValue(const QString &section, const QString &key, const QString &value);

    QString toString() const;

private:
    struct Line
    {
        QString text;
        QString ending; // "\r\n", "\n", "\r" or empty for the last line
    };

    qsizetype findSection(QStringView section) const;                  // header line or -1
    qsizetype findKey(qsizetype sectionLine, QStringView key) const;   // key line or -1
    qsizetype lastContentLineOfSection(qsizetype sectionLine) const;
    void insertLine(qsizetype index, const QString &text);

    std::vector<Line> m_lines;
    QString m_newLine = QStringLiteral("\n");
};
