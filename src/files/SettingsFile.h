#pragma once
// "Userf.txt": language, printer fonts, margins, page height, folders, author lines.

#include <string>

#include "core/Project.h"
#include "files/FileOutcome.h"

namespace qem {

// On failure: "Fehler beim Oeffnen von " & path & ": " & description.
FileOutcome ReadSettingsFile(UserSettings& s, const std::string& path);
// On failure: path & " " & description.
FileOutcome WriteSettingsFile(const UserSettings& s, const std::string& path);

// The settings a fresh installation starts with (written as the default "Userf.txt").
UserSettings DefaultUserSettings();

}  // namespace qem
