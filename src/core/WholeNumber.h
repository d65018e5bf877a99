#pragma once

#include <QStringView>

#include <optional>

// The whole-number rule shared by the minutes box and the settings file:
// optional leading blanks, then either an optional sign and decimal digits in
// the signed 32-bit range, or hexadecimal digits (no sign, at most 32 bits,
// two's complement) after "$", "x", "X", "0x" or "0X". Nothing may follow.
std::optional<qint32> parseWholeNumber(QStringView text);
