/*
 * Decides between UTF-8 and Windows-1250 by checking the bytes as strict UTF-8, then decodes or
 * encodes with the chosen codec. isValidUtf8 feeds detectEncoding. decodeWholeText uses that
 * choice, strips a byte-order mark only for UTF-8, and hands the rest to decodeText.
 */
#include "TextDecoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace {

bool isContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx, that is 0x80 to 0xBF.
    return (byte & 0xC0) == 0x80;
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        // Plain ASCII is by far the most common; skip it eight bytes at a time.
        while (end - p >= 8) {
            quint64 chunk;
            std::memcpy(&chunk, p, sizeof chunk);
            // A set high bit in any of the eight bytes stops the fast path, and the byte-by-byte
            // path below takes over at that chunk; memcpy allows reading from any alignment.
            if (chunk & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length;
        char32_t codePoint;
        // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 give
        // values past 0x10FFFF, so both fall to the else branch. Example: 0xC3 0xA9 gives (0x03 <<
        // 6) | 0x29 = 0xE9.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the data makes the whole text count as not UTF-8.
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if (!isContinuation(p[i]))
                return false;
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        if ((length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000)
            || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
            return false;
        p += length;
    }
    return true;
}

TextEncoding detectEncoding(QByteArrayView bytes)
{
    // Empty input passes the check, so it counts as UTF-8.
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1250;
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

QString decodeWholeText(QByteArrayView bytes)
{
    const TextEncoding encoding = detectEncoding(bytes);
    // The mark is dropped only for UTF-8; in Windows-1250 text those three bytes stay and decode
    // as ordinary characters.
    if (encoding == TextEncoding::Utf8 && bytes.startsWith(kUtf8ByteOrderMark))
        bytes = bytes.sliced(kUtf8ByteOrderMark.size());
    return decodeText(bytes, encoding);
}
