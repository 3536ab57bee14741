#pragma once
// "Userf.txt": language, printer fonts, margins, page height, folders, author lines.

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "files/FileOutcome.h"

namespace qem {

// On failure: "Fehler beim Oeffnen von " & path & ": " & description.
FileOutcome ReadSettingsFile(UserSettings& s, const std::string& path);
// On failure: path & " " & description.
FileOutcome WriteSettingsFile(const UserSettings& s, const std::string& path);

// The settings a fresh installation starts with (written as the default "Userf.txt").
UserSettings DefaultUserSettings();

// The reading step on the file's bytes (error description, empty when all was read).
std::string ParseSettingsBytes(UserSettings& s, std::string_view bytes);
// The file content as Windows-1252 bytes.
std::string SettingsFileBytes(const UserSettings& s);

// The texts that Windows-1252 cannot hold wholly, which a save would write with
// "?" in place of characters ("Pfad QEM-Daten", "Verfasserangaben, Zeile 7"); empty when none.
std::vector<std::string> SettingsTextsLosingCharacters(const UserSettings& s, Language lang);

}  // namespace qem
