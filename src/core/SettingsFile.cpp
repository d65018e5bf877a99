/*
 * Locates, reads and writes the program's settings INI file. Reading detects the file's encoding,
 * parses it with IniDocument, and lets each numeric or boolean key fall back to a caller default.
 * Saving first checks write permission on the file and on its folder. It then reloads the current
 * file to learn its encoding and byte order mark and to keep its other lines, sets the four keys,
 * and replaces the file through QSaveFile.
 */
#include "SettingsFile.h"

#include "ProgramError.h"
#include "TextDecoding.h"
#include "WholeNumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SettingsFile {

namespace {

std::optional<qint32> readNumber(const IniDocument &document, const QString &key)
{
    const auto text = document.value(kSection, key);
    // Only text that parseWholeNumber accepts counts; anything else behaves as a missing key.
    return text ? parseWholeNumber(*text) : std::nullopt;
}

bool readBool(const IniDocument &document, const QString &key, bool fallback)
{
    // Any nonzero number reads as true, so "2" and "-1" are both true.
    return readNumber(document, key).value_or(fallback ? 1 : 0) != 0;
}

// Write permission as the program honours it: for root too, who may write
// anything, a file or folder without its owner's write bit is read-only.
bool isWritable(const QFileInfo &info)
{
    return info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

ProgramError unableToWrite(const QString &path)
{
    return ProgramError(QStringLiteral("Unable to write to %1").arg(path));
}

} // namespace

QString locate(const QString &executableFolder, const QString &userConfigFolder)
{
    const QString besideExecutable = QDir(executableFolder).filePath(kFileName);
    // An existing file beside the executable is chosen even when its folder cannot be written, and
    // save will then throw for that path.
    if (QFileInfo::exists(besideExecutable) || isWritable(QFileInfo(executableFolder)))
        return besideExecutable;
    return QDir(userConfigFolder).filePath(kFileName);
}

bool exists(const QString &path)
{
    return QFileInfo(path).isFile();
}

IniDocument load(const QString &path, FileForm *form)
{
    QFile file(path);
    // A missing path, a folder, or a file that will not open gives an empty document, and form
    // keeps its defaults of UTF-8 with no mark.
    if (!exists(path) || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (form) {
        form->encoding = detectEncoding(bytes);
        form->byteOrderMark = form->encoding == TextEncoding::Utf8 && bytes.startsWith(kUtf8ByteOrderMark);
    }
    return IniDocument::parse(decodeWholeText(bytes));
}

QString readTimeMode(const IniDocument &document)
{
    return document.value(kSection, kTimeModeKey).value_or(QString());
}

int readMinutes(const IniDocument &document, int fallback)
{
    return readNumber(document, kMinutesKey).value_or(fallback);
}

bool readCzechToForeign(const IniDocument &document, bool fallback)
{
    return readBool(document, kCzechToForeignKey, fallback);
}

bool readForeignToCzech(const IniDocument &document, bool fallback)
{
    return readBool(document, kForeignToCzechKey, fallback);
}

void save(const QString &path, const Values &values)
{
    const QFileInfo info(path);
    // A rename would silently replace a read-only file; refuse it as the
    // system would refuse writing into it.
    if (info.exists() && (!info.isFile() || !isWritable(info)))
        throw unableToWrite(path);
    // mkpath runs before the folder check, so a missing folder is created first and then tested.
    QDir().mkpath(info.absolutePath());
    // The new file is made beside the old one and renamed over it.
    if (!isWritable(QFileInfo(info.absolutePath())))
        throw unableToWrite(path);

    FileForm form;
    // Reading the file again here keeps the lines it holds at this moment and its present
    // encoding.
    IniDocument document = load(path, &form);
    document.setValue(kSection, kTimeModeKey, values.timeMode);
    document.setValue(kSection, kMinutesKey, QString::number(values.minutes));
    // Booleans are written as "1" or "0", which readBool reads back as the same values.
    document.setValue(kSection, kCzechToForeignKey, values.czechToForeign ? QStringLiteral("1") : QStringLiteral("0"));
    document.setValue(kSection, kForeignToCzechKey, values.foreignToCzech ? QStringLiteral("1") : QStringLiteral("0"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw unableToWrite(path);
    QByteArray bytes = encodeText(document.toString(), form.encoding);
    if (form.byteOrderMark)
        bytes.prepend(kUtf8ByteOrderMark.toByteArray());
    // A short write or a failed commit leaves the old file in place, because QSaveFile renames its
    // temporary file over the target only on commit.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw unableToWrite(path);
}

} // namespace SettingsFile
