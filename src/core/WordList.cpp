#include "WordList.h"

#include "ProgramError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

// A line ends at CR LF (one end, counted at the CR), at a lone CR or at a
// lone LF. An LF counts only when no CR stands right before it.
namespace {

bool isLineEnd(const unsigned char *text, qsizetype at, qsizetype first)
{
    return text[at] == '\r' || (text[at] == '\n' && (at == first || text[at - 1] != '\r'));
}

// Line ends in [from, to); written as one plain loop the compiler vectorises.
qsizetype countLineEnds(const unsigned char *text, qsizetype from, qsizetype to, qsizetype first)
{
    qsizetype count = 0;
    if (from < to && from > first) {
        // The byte before the block decides whether its first LF counts.
        count += isLineEnd(text, from, first);
        ++from;
    } else if (from < to) {
        count += text[from] == '\r' || text[from] == '\n';
        ++from;
    }
    unsigned int blockCount = 0;
    for (qsizetype i = from; i < to; ++i)
        blockCount += unsigned(text[i] == '\r') + unsigned(text[i] == '\n' && text[i - 1] != '\r');
    return count + blockCount;
}

} // namespace

WordList WordList::fromBytes(QByteArray bytes)
{
    WordList list;
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    list.m_text = std::move(bytes);
    list.m_encoding = detectEncoding(list.m_text);
    if (list.m_encoding == TextEncoding::Utf8 && list.m_text.startsWith(kUtf8ByteOrderMark))
        list.m_firstStart = kUtf8ByteOrderMark.size();

    const auto *text = reinterpret_cast<const unsigned char *>(list.m_text.constData());
    const qsizetype size = list.m_text.size();
    const qsizetype first = list.m_firstStart;
    qsizetype lineEnds = 0;
    list.m_lineEndsBefore.reserve(size_t((size - first) / kBlockSize + 1));
    for (qsizetype block = first; block < size; block += kBlockSize) {
        list.m_lineEndsBefore.push_back(lineEnds);
        lineEnds += countLineEnds(text, block, std::min(block + kBlockSize, size), first);
    }
    // Bytes after the last line end form one more entry.
    const bool trailing = size > first && text[size - 1] != '\r' && text[size - 1] != '\n';
    list.m_count = lineEnds + (trailing ? 1 : 0);
    return list;
}

WordList WordList::readFile(const QString &path)
{
    const auto cannotOpen = [&path] { return ProgramError(QStringLiteral("Cannot open file %1").arg(path)); };
    // A folder, a FIFO or a device would block or never end; only regular
    // files are word lists.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw cannotOpen();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen();
    return fromBytes(std::move(bytes));
}

// Entry 0 starts the text; entry i starts right after the i-th line end.
qsizetype WordList::entryStart(qsizetype index) const
{
    if (index == 0)
        return m_firstStart;
    const auto *text = reinterpret_cast<const unsigned char *>(m_text.constData());
    // The block that holds the index-th line end: the last whose running
    // count lies below it.
    const auto block = std::lower_bound(m_lineEndsBefore.begin(), m_lineEndsBefore.end(), index) - 1;
    qsizetype seen = *block;
    for (qsizetype at = m_firstStart + (block - m_lineEndsBefore.begin()) * kBlockSize; at < m_text.size(); ++at) {
        if (!isLineEnd(text, at, m_firstStart))
            continue;
        if (++seen == index)
            return at + ((text[at] == '\r' && at + 1 < m_text.size() && text[at + 1] == '\n') ? 2 : 1);
    }
    return m_text.size();
}

// Where the entry's bytes end, or where enough bytes for the longest entry
// handed out end (a character takes at most four bytes), whichever is first:
// a huge line is never decoded whole only to be cut.
qsizetype WordList::entryEnd(qsizetype start) const
{
    const char *begin = m_text.constData();
    const char *end = begin + std::min(m_text.size(), start + 4 * kMaxEntryLength);
    return std::find_if(begin + start, end, [](char c) { return c == '\r' || c == '\n'; }) - begin;
}

QString WordList::at(qsizetype index) const
{
    if (index < 0 || index >= count())
        throw ProgramError(QStringLiteral("List index out of bounds (%1)").arg(index));
    const qsizetype start = entryStart(index);
    QString entry = decodeText(QByteArrayView(m_text).sliced(start, entryEnd(start) - start), m_encoding);
    if (entry.size() > kMaxEntryLength) {
        qsizetype length = kMaxEntryLength;
        if (entry.at(length - 1).isHighSurrogate())
            --length;
        entry.truncate(length);
    }
    return entry;
}
