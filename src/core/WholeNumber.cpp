/*
 * Parses the whole-number rule into an optional qint32. parseWholeNumber skips leading blanks and
 * picks the hex or decimal path by prefix. Each path returns nullopt on any non-digit, on no
 * digits, or on overflow.
 */
#include "WholeNumber.h"

namespace {

int hexDigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

std::optional<qint32> parseHex(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        // Checked after every digit, so the value never grows past 0xFFFFFFFF * 16 + 15, well
        // inside 64 bits. Example: "FFFFFFFF" gives 0xFFFFFFFF and returns -1.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return qint32(quint32(value));
}

std::optional<qint32> parseDecimal(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // The negative side reaches one further, so "-2147483648" parses while "+2147483648" fails.
    const quint64 limit = negative ? 2147483648ull : 2147483647ull;
    quint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + quint64(c.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    // Negating in 64 bits keeps -2147483648 from overflowing on the way.
    return negative ? qint32(-qint64(value)) : qint32(value);
}

} // namespace

std::optional<qint32> parseWholeNumber(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    // No sign is allowed before a hex prefix: "-$1" goes to the decimal path and fails on the "$".
    if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X'))
        return parseHex(text.sliced(1));
    if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        return parseHex(text.sliced(2));
    return parseDecimal(text);
}
