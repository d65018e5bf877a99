/*
 * Keeps an INI file as a list of lines, each with its own line end, so lines that are not changed
 * write back exactly. Parsing splits on CR, LF or CRLF and keeps the first ending it finds for new
 * lines. A lookup scans for the first matching header, then for a key line up to the next header.
 * setValue edits a line in place or inserts through insertLine, which repairs the line end before
 * the insertion point. All name matching goes through sameName.
 */
#include "IniDocument.h"

namespace {

bool sameName(QStringView a, QStringView b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Any trimmed line that starts with '[' is a header. The name runs to the first ']', or to the end
// when there is none, so "[abc" names abc and "[]" names the empty text.
std::optional<QStringView> sectionName(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    return line.sliced(1, (close < 0 ? line.size() : close) - 1);
}

struct KeyLine
{
    QStringView key;
    QStringView value;
};

std::optional<KeyLine> keyLine(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    // A header that contains '=' stays a header, so "[a=b]" is never read as the key "[a".
    if (equals < 0 || sectionName(line))
        return std::nullopt;
    return KeyLine{line.first(equals).trimmed(), line.sliced(equals + 1).trimmed()};
}

QString unquoted(QStringView value)
{
    // Only one matching pair of quotes is stripped: "x" in quotes gives x, but a value opened with
    // a double quote and closed with a single one stays as it is. The length cut applies after
    // unquoting.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.first(std::min(value.size(), IniDocument::kMaxValueLength)).toString();
}

} // namespace

IniDocument IniDocument::parse(const QString &text)
{
    IniDocument document;
    bool newLineKnown = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // CRLF counts as one two-character ending; a lone CR or a lone LF is a one-character
        // ending.
        const qsizetype endingLength = (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        Line line{text.mid(start, i - start), text.mid(i, endingLength)};
        if (!newLineKnown) {
            document.m_newLine = line.ending;
            newLineKnown = true;
        }
        document.m_lines.push_back(std::move(line));
        // Steps past the LF of a CRLF, so that LF does not make an empty line.
        i += endingLength - 1;
        start = i + 1;
    }
    // Text after the last line end becomes a final line with no ending. Text that ends with a line
    // end adds no extra line, so toString returns the input unchanged.
    if (start < text.size())
        document.m_lines.push_back(Line{text.mid(start), QString()});
    return document;
}

qsizetype IniDocument::findSection(QStringView section) const
{
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const auto name = sectionName(m_lines[size_t(i)].text);
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

qsizetype IniDocument::findKey(qsizetype sectionLine, QStringView key) const
{
    // The search stops at the next header, so a key of the same name in a later section is never
    // taken.
    for (qsizetype i = sectionLine + 1; i < qsizetype(m_lines.size()); ++i) {
        const QString &text = m_lines[size_t(i)].text;
        if (sectionName(text))
            break;
        const auto entry = keyLine(text);
        if (entry && sameName(entry->key, key))
            return i;
    }
    return -1;
}

qsizetype IniDocument::lastContentLineOfSection(qsizetype sectionLine) const
{
    // Trailing blank lines are not counted, so a new key lands after the last nonblank line and
    // the blank lines stay before the next header. For an empty section the result is the header
    // line itself.
    qsizetype last = sectionLine;
    for (qsizetype i = sectionLine + 1; i < qsizetype(m_lines.size()); ++i) {
        const QString &text = m_lines[size_t(i)].text;
        if (sectionName(text))
            break;
        if (!text.trimmed().isEmpty())
            last = i;
    }
    return last;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0)
        return std::nullopt;
    const qsizetype line = findKey(sectionLine, key);
    if (line < 0)
        return std::nullopt;
    // keyLine cannot fail here, because findKey returns only lines it accepted.
    return unquoted(keyLine(m_lines[size_t(line)].text)->value);
}

void IniDocument::insertLine(qsizetype index, const QString &text)
{
    // The line before the new one must end, or the two would merge.
    if (index > 0 && m_lines[size_t(index - 1)].ending.isEmpty())
        m_lines[size_t(index - 1)].ending = m_newLine;
    // The new line ends as the one before it: what follows then meets the
    // same line end as before, so a lone CR never joins a following LF.
    const QString ending = index > 0 ? m_lines[size_t(index - 1)].ending : m_newLine;
    m_lines.insert(m_lines.begin() + index, Line{text, ending});
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString text = key + u'=' + value;
    qsizetype sectionLine = findSection(section);
    if (sectionLine < 0) {
        insertLine(qsizetype(m_lines.size()), u'[' + section + u']');
        insertLine(qsizetype(m_lines.size()), text);
        return;
    }
    const qsizetype line = findKey(sectionLine, key);
    // Only the first matching key is rewritten and a later duplicate stays untouched; since value
    // also reads the first one, the new value is what reads back.
    if (line >= 0)
        m_lines[size_t(line)].text = text;
    else
        insertLine(lastContentLineOfSection(sectionLine) + 1, text);
}

QString IniDocument::toString() const
{
    QString text;
    for (const Line &line : m_lines)
        text += line.text + line.ending;
    return text;
}
