#pragma once

#include <QByteArrayView>
#include <QString>

// Word lists and the settings file come from Linux editors (UTF-8) and from
// Czech Windows (Windows-1250). A text is UTF-8 when every byte of it is valid
// UTF-8; otherwise it is Windows-1250.
enum class TextEncoding { Utf8, Windows1250 };

bool isValidUtf8(QByteArrayView bytes);
TextEncoding detectEncoding(QByteArrayView bytes);
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

// Detects, drops a leading UTF-8 byte-order mark and decodes.
QString decodeWholeText(QByteArrayView bytes);

// The reverse of decodeText; Windows-1250 text decoded from any bytes
// encodes back to the same bytes.
QByteArray encodeText(QStringView text, TextEncoding encoding);

inline constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF", 3);
