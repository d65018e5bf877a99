#pragma once

#include "TextDecoding.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One word-list file as an ordered list of entries.
//
// The file's bytes are kept once. Reading only counts the line ends, block by
// block, and keeps each block's running count; an entry is found by scanning
// at most one block and decoded only when it is asked for. So a list of a
// million lines costs little more than its file, and a test, which needs the
// count and ten entries, never splits the whole file.
class WordList
{
public:
    // Longest entry handed out, in characters; longer lines are cut.
    static constexpr qsizetype kMaxEntryLength = 4095;
    // Bytes per block of the line-end index.
    static constexpr qsizetype kBlockSize = 4096;

    WordList() = default;

    // Splits raw file contents into entries by the line rules.
    static WordList fromBytes(QByteArray bytes);

    // Reads a whole file. Throws ProgramError "Cannot open file <path>" when
    // the path is missing, unreadable or not a regular file.
    static WordList readFile(const QString &path);

    // Replaces the content with the file's entries; on failure the list keeps
    // what it held.
    void loadFile(const QString &path) { *this = readFile(path); }

    qsizetype count() const { return m_count; }

    // Throws ProgramError "List index out of bounds (<index>)" when there is
    // no entry at that index.
    QString at(qsizetype index) const;

    TextEncoding encoding() const { return m_encoding; }

    // Bytes held for the index, beyond the file's own bytes.
    qsizetype overheadBytes() const { return qsizetype(m_lineEndsBefore.capacity() * sizeof(qsizetype)); }

private:
    qsizetype entryStart(qsizetype index) const;
    qsizetype entryEnd(qsizetype start) const;

    QByteArray m_text;                     // the file's bytes up to the first NUL
    qsizetype m_firstStart = 0;            // past a UTF-8 byte-order mark
    qsizetype m_count = 0;
    std::vector<qsizetype> m_lineEndsBefore; // line ends before each block
    TextEncoding m_encoding = TextEncoding::Utf8;
};
