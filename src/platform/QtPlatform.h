/*
 * Declares the concrete Platform subclass that the program runs on. Each override supplies one
 * outside service behind that interface, from dialogs to the clock, the beep, the time format and
 * the three folder lookups. It holds no state of its own.
 */
#pragma once

#include "Platform.h"

// The real platform, on Qt's dialogs, desktop services and system locale.
class QtPlatform : public Platform
{
public:
    void showMessageBox(QWidget *owner, const QString &caption, const QString &text) override;
    void showErrorBox(QWidget *owner, const QString &text) override;
    std::optional<QString> chooseFileToOpen(QWidget *owner, const FileRequest &request) override;
    void openLink(QWidget *owner, const QString &link) override;
    QDateTime currentDateTime() override;
    void beep() override;
    TimeFormat timeFormat() override;
    QString executableFolder() override;
    QString userConfigFolder() override;
    QString samplesFolder() override;
};
