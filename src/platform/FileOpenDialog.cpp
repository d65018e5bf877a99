#include "FileOpenDialog.h"

#include "Platform.h"

#include <QFileInfo>

bool FileOpenDialog::execute(QWidget *owner)
{
    Platform::FileRequest request;
    request.filter = filter;
    request.defaultSuffix = QString(defaultExt).remove(QStringLiteral("*.")).remove(u'.');
    // A user who has not browsed yet starts among the sample lists.
    request.folder = m_lastFolder.isEmpty() ? platform().samplesFolder() : m_lastFolder;
    request.fileName = fileName;
    const auto chosen = platform().chooseFileToOpen(owner, request);
    if (!chosen)
        return false;
    fileName = *chosen;
    m_lastFolder = QFileInfo(*chosen).absolutePath();
    return true;
}
