#include "WordList.h"

#include "ProgramError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

// Length of the line end that starts at offset: CR LF counts as one.
qsizetype lineEndLength(const QByteArray &text, qsizetype offset)
{
    return (text[offset] == '\r' && offset + 1 < text.size() && text[offset + 1] == '\n') ? 2 : 1;
}

const char *findLineEnd(const char *from, const char *end)
{
    return std::find_if(from, end, [](char c) { return c == '\r' || c == '\n'; });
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

    const char *data = list.m_text.constData();
    const char *end = data + list.m_text.size();
    const char *p = data + list.m_firstStart;
    while (p < end) {
        const char *lineEnd = findLineEnd(p, end);
        list.m_ends.push_back(lineEnd - data);
        if (lineEnd == end)
            break;
        p = lineEnd + lineEndLength(list.m_text, lineEnd - data);
    }
    list.m_ends.shrink_to_fit();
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

qsizetype WordList::entryStart(qsizetype index) const
{
    if (index == 0)
        return m_firstStart;
    const qsizetype previousEnd = m_ends[size_t(index - 1)];
    return previousEnd + lineEndLength(m_text, previousEnd);
}

QString WordList::at(qsizetype index) const
{
    if (index < 0 || index >= count())
        throw ProgramError(QStringLiteral("List index out of bounds (%1)").arg(index));
    const qsizetype start = entryStart(index);
    QString entry = decodeText(QByteArrayView(m_text).sliced(start, m_ends[size_t(index)] - start), m_encoding);
    if (entry.size() > kMaxEntryLength) {
        qsizetype length = kMaxEntryLength;
        if (entry.at(length - 1).isHighSurrogate())
            --length;
        entry.truncate(length);
    }
    return entry;
}
