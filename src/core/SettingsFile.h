#pragma once

#include "IniDocument.h"
#include "TextDecoding.h"

#include <QString>

// The settings file "Nastavení.ini": one section, four keys.
namespace SettingsFile {

inline const QString kFileName = QStringLiteral("Nastavení.ini");
inline const QString kSection = QStringLiteral("Nastavení");
inline const QString kTimeModeKey = QStringLiteral("Nastavení času");
inline const QString kMinutesKey = QStringLiteral("Čas na vyplnění testu");
inline const QString kCzechToForeignKey = QStringLiteral("Česká slovíčka");
inline const QString kForeignToCzechKey = QStringLiteral("Cizí slovíčka");

struct Values
{
    QString timeMode;
    int minutes = 1;
    bool czechToForeign = true;
    bool foreignToCzech = false;
};

// Where the settings live: beside the executable when the file is already
// there or that folder can be written (a portable copy), otherwise in the
// user's configuration folder (an installed program).
QString locate(const QString &executableFolder, const QString &userConfigFolder);

// True when a file (not a folder) of that name exists.
bool exists(const QString &path);

// How an existing file was written, so that a save keeps it so: a file from
// Windows stays Windows-1250 and its other lines keep their bytes.
struct FileForm
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
};

// Reads the file; an unreadable file reads as an empty document. Never throws.
IniDocument load(const QString &path, FileForm *form = nullptr);

// Reading a key falls back to the given default when the key is missing or
// its value does not parse; the time mode's default is the empty text.
QString readTimeMode(const IniDocument &document);
int readMinutes(const IniDocument &document, int fallback);
bool readCzechToForeign(const IniDocument &document, bool fallback);
bool readForeignToCzech(const IniDocument &document, bool fallback);

// Writes the four keys in their order, keeping every other line of the file.
// The file is replaced atomically. Throws ProgramError
// "Unable to write to <path>" when the system refuses.
void save(const QString &path, const Values &values);

} // namespace SettingsFile
