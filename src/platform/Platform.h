#pragma once

#include "TimeFormat.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;

// Everything the windows need from outside themselves: boxes and dialogs,
// links, the clock, the beep, regional settings and folders. The program uses
// the Qt implementation; tests install a fake that records and scripts.
class Platform
{
public:
    virtual ~Platform() = default;

    // A message box with the error icon and one OK button.
    virtual void showMessageBox(QWidget *owner, const QString &caption, const QString &text) = 0;

    // The application's error box: caption "Brelano", error icon, OK.
    virtual void showErrorBox(QWidget *owner, const QString &text) = 0;

    struct FileRequest
    {
        QString filter;        // "Description|pattern"
        QString defaultSuffix; // without "*."
        QString folder;        // where the dialog opens
        QString fileName;      // shown in the file-name box
    };
    // The full path of the chosen file, or nothing when the user cancels. The
    // file need not exist.
    virtual std::optional<QString> chooseFileToOpen(QWidget *owner, const FileRequest &request) = 0;

    // Hands a mailto: or web address to the desktop.
    virtual void openLink(QWidget *owner, const QString &link) = 0;

    virtual QDateTime currentDateTime() = 0;
    virtual void beep() = 0;
    virtual TimeFormat timeFormat() = 0;

    virtual QString executableFolder() = 0;
    virtual QString userConfigFolder() = 0;
    // Sample word lists, or empty when none are installed.
    virtual QString samplesFolder() = 0;
};

// The platform in use; one is always installed while windows exist.
Platform &platform();
void setPlatform(Platform *platform);
