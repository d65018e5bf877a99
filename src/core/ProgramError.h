#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The one error type of the core. Its message is the exact text the user sees
// in the error box (before the full-stop rule is applied).
class ProgramError : public std::exception
{
public:
    explicit ProgramError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {
    }

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
