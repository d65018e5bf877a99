#pragma once

#include "TextDecoding.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One word-list file as an ordered list of entries.
//
// The file's bytes are kept once, with the end offset of every entry; an entry
// is decoded only when it is asked for, so a list of a million lines costs
// little more than its file.
class WordList
{
public:
    // Longest entry handed out, in characters; longer lines are cut.
    static constexpr qsizetype kMaxEntryLength = 4095;

    WordList() = default;

    // Splits raw file contents into entries by the line rules.
    static WordList fromBytes(QByteArray bytes);

    // Reads a whole file. Throws ProgramError "Cannot open file <path>" when
    // the path is missing, unreadable or not a regular file.
    static WordList readFile(const QString &path);

    // Replaces the content with the file's entries; on failure the list keeps
    // what it held.
    void loadFile(const QString &path) { *this = readFile(path); }

    qsizetype count() const { return qsizetype(m_ends.size()); }

    // Throws ProgramError "List index out of bounds (<index>)" when there is
    // no entry at that index.
    QString at(qsizetype index) const;

    TextEncoding encoding() const { return m_encoding; }

    // Bytes held for the entry offsets, beyond the file's own bytes.
    qsizetype overheadBytes() const { return qsizetype(m_ends.capacity() * sizeof(qsizetype)); }

private:
    qsizetype entryStart(qsizetype index) const;

    QByteArray m_text;              // the file's bytes up to the first NUL
    qsizetype m_firstStart = 0;     // past a UTF-8 byte-order mark
    std::vector<qsizetype> m_ends;  // entry i is [start(i), m_ends[i])
    TextEncoding m_encoding = TextEncoding::Utf8;
};
