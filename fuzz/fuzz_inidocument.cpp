// Any bytes are a settings file: parsing never fails, an unchanged document
// writes back as it was read, and after setting the program's four keys a
// second parse reads the same values while every other line survives in order.
#include "IniDocument.h"
#include "SettingsFile.h"
#include "TextDecoding.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

QStringList lineTexts(const QString &text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines << current;
            current.clear();
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current += text[i];
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

const QStringList kKeys{SettingsFile::kTimeModeKey, SettingsFile::kMinutesKey, SettingsFile::kCzechToForeignKey,
                        SettingsFile::kForeignToCzechKey};

// A line the update may rewrite: one naming one of the four keys.
bool mayChange(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    const QString key = line.left(equals).trimmed();
    for (const QString &ours : kKeys) {
        if (key.compare(ours, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A value as the program writes it: no line ends, no blanks or quotes at the ends.
QString valueFrom(const QByteArray &bytes)
{
    QString value;
    for (char c : bytes) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ')
            value += QLatin1Char(c);
    }
    return value.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = decodeWholeText(bytes);
    IniDocument document = IniDocument::parse(text);
    if (document.toString() != text)
        std::abort();
    for (const QString &key : kKeys)
        document.value(SettingsFile::kSection, key);

    QStringList values;
    for (qsizetype i = 0; i < kKeys.size(); ++i)
        values << valueFrom(bytes.mid(i * 7, 7));
    for (qsizetype i = 0; i < kKeys.size(); ++i)
        document.setValue(SettingsFile::kSection, kKeys[i], values[i]);
    const QString written = document.toString();
    const IniDocument reread = IniDocument::parse(written);
    for (qsizetype i = 0; i < kKeys.size(); ++i) {
        if (reread.value(SettingsFile::kSection, kKeys[i]) != values[i])
            std::abort();
    }

    // Every line that names none of the keys is still there, in order.
    const QStringList after = lineTexts(written);
    qsizetype position = 0;
    for (const QString &line : lineTexts(text)) {
        if (mayChange(line))
            continue;
        while (position < after.size() && after[position] != line)
            ++position;
        if (position == after.size())
            std::abort();
        ++position;
    }
    return 0;
}
