#pragma once

#include <QString>

class QWidget;

// The window's file-open dialog: its filter, default extension and the file
// name it remembers between showings, with the folder last used.
class FileOpenDialog
{
public:
    QString filter;
    QString defaultExt;
    QString fileName;

    // Shows the dialog; true and fileName set to the full path when the user
    // chose a file.
    bool execute(QWidget *owner);

private:
    QString m_lastFolder;
};
