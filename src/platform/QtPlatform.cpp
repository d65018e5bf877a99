#include "QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace {

void showCriticalBox(QWidget *owner, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

// "Description|pattern" becomes Qt's "Description (pattern)"; a description
// that already names its pattern in parentheses stays as it is.
QString qtNameFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1).trimmed();
    if (description.endsWith(u')') && description.contains(pattern))
        return description;
    return description + QStringLiteral(" (") + QString(pattern).replace(u';', u' ') + u')';
}

} // namespace

void QtPlatform::showMessageBox(QWidget *owner, const QString &caption, const QString &text)
{
    showCriticalBox(owner, caption, text);
}

void QtPlatform::showErrorBox(QWidget *owner, const QString &text)
{
    showCriticalBox(owner, QStringLiteral("Brelano"), text);
}

std::optional<QString> QtPlatform::chooseFileToOpen(QWidget *owner, const FileRequest &request)
{
    QFileDialog dialog(owner);
    // AnyFile: a name of a file that does not exist yet is accepted.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(qtNameFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath());
}

void QtPlatform::openLink(QWidget *, const QString &link)
{
    // Tolerant parsing turns the subject's spaces into %20, which every mail
    // program shows as spaces again.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

QDateTime QtPlatform::currentDateTime()
{
    return QDateTime::currentDateTime();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

TimeFormat QtPlatform::timeFormat()
{
    return TimeFormat::fromLocale(QLocale::system());
}

QString QtPlatform::executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString QtPlatform::userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString QtPlatform::samplesFolder()
{
    // Installed: <prefix>/share/brelano/; in the build tree: beside the sources.
    const QDir executable(executableFolder());
    for (const QString &candidate : {executable.filePath(QStringLiteral("../share/brelano")),
                                     QStringLiteral(BRELANO_SOURCE_SAMPLES)}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}
