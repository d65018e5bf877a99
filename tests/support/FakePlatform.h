#pragma once

#include "Platform.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>

// A platform for tests: records every box, link and beep, answers file
// dialogs from a script and tells the time of a clock the test sets.
class FakePlatform : public Platform
{
public:
    struct Box
    {
        QString caption;
        QString text;
    };

    QList<Box> messageBoxes;
    QStringList errorBoxes;
    QStringList links;
    QList<QPointer<QWidget>> linkOwners;
    QList<FileRequest> fileRequests;
    std::deque<std::optional<QString>> fileAnswers; // nullopt: the user cancels
    QDateTime now;
    int beeps = 0;
    TimeFormat format;
    QString executable;
    QString userConfig;
    QString samples;
    // Runs while a box is "open", as the box's own event loop would run events.
    std::function<void()> whileBoxIsOpen;

    void showMessageBox(QWidget *, const QString &caption, const QString &text) override
    {
        messageBoxes.append({caption, text});
        if (whileBoxIsOpen)
            whileBoxIsOpen();
    }
    void showErrorBox(QWidget *, const QString &text) override
    {
        errorBoxes.append(text);
        if (whileBoxIsOpen)
            whileBoxIsOpen();
    }
    std::optional<QString> chooseFileToOpen(QWidget *, const FileRequest &request) override
    {
        fileRequests.append(request);
        if (fileAnswers.empty())
            return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    void openLink(QWidget *owner, const QString &link) override
    {
        links.append(link);
        linkOwners.append(owner);
    }
    QDateTime currentDateTime() override { return now; }
    void beep() override { ++beeps; }
    TimeFormat timeFormat() override { return format; }
    QString executableFolder() override { return executable; }
    QString userConfigFolder() override { return userConfig; }
    QString samplesFolder() override { return samples; }
};
