// The whole-number rule against a plain reference built on Qt's own parsing.
#include "WholeNumber.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

std::optional<qint32> reference(QString text)
{
    // Blanks or tabs may come first, then an optional sign and digits up to the very end of the
    // text, as \z allows no trailing newline.
    static const QRegularExpression decimal(QStringLiteral("^[ \\t]*([+-]?[0-9]+)\\z"));
    // The accepted hex prefixes are $, x, X, 0x and 0X, with no sign.
    static const QRegularExpression hex(QStringLiteral("^[ \\t]*(\\$|x|X|0x|0X)([0-9A-Fa-f]+)\\z"));
    if (const auto match = decimal.match(text); match.hasMatch()) {
        QString digits = match.captured(1);
        const bool negative = digits.startsWith(u'-');
        digits.remove(0, digits.startsWith(u'+') || negative ? 1 : 0);
        // Leading zeros are stripped so the length checks count only significant digits. A run of
        // zeros keeps one zero.
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        // More than 10 digits always exceeds 32 bits, and the cut keeps toLongLong well within
        // range.
        if (digits.size() > 10)
            return std::nullopt;
        const qint64 value = (negative ? -1 : 1) * digits.toLongLong();
        // For example, "-2147483648" is accepted and "2147483648" is rejected.
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return qint32(value);
    }
    if (const auto match = hex.match(text); match.hasMatch()) {
        QString digits = match.captured(2);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        if (digits.size() > 8)
            return std::nullopt;
        // Up to 8 hex digits are accepted and cast to qint32, so "$FFFFFFFF" gives -1.
        return qint32(digits.toUInt(nullptr, 16));
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The two optionals must agree on both whether there is a value and what it is.
    if (parseWholeNumber(text) != reference(text))
        std::abort();
    return 0;
}
