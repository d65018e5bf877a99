#pragma once

#include <QString>

// The text of the error box: the message, with a full stop appended when the
// message is not empty and its last character sorts after ".".
QString errorBoxText(const QString &message);
