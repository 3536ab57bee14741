#pragma once
// The ".dq" project file (also "autosave.dq"): Windows-1252, CR LF.

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"

#include "core/Project.h"
#include "files/FileOutcome.h"

namespace qem {

// Clears the project (import data stay), then reads the file. Sets
// settings.language from the file. On success filePath/name are set and
// changed = 0; on an error "Fehler beim Öffnen von " & path & ": " & description,
// and what was read stays. `versionRead`, when given, receives the file's format version.
FileOutcome OpenProjectFile(Project& p, UserSettings& settings, const std::string& path, int* versionRead = nullptr);

// "Speichern": sets object line 35 to `today` ("dd.mm.yyyy"), refuses a bad
// file name ("NICHT gespeichert: Dateiname inkorrekt" / French), otherwise writes
// Project.filePath through a temporary file and clears Project.changed.
FileOutcome SaveProjectFile(Project& p, const UserSettings& settings, const std::string& today);

// Autosave: object line 35 becomes `today`; writes `autosavePath`; changed and filePath stay.
FileOutcome AutosaveProjectFile(Project& p, const UserSettings& settings, const std::string& autosavePath,
                                const std::string& today);

// The whole file content as Windows-1252 bytes (the writer's single source).
std::string ProjectFileBytes(const Project& p, int16_t language);

// The texts of the project that Windows-1252 cannot hold wholly, which a save
// would write with "?" in place of characters: one name per text, with its
// room ("Raum 12: Bezeichnung", "Objekt, Zeile 3"), in file order; empty when
// the project saves without loss.
std::vector<std::string> TextsLosingCharacters(const Project& p, Language lang);

// Says that the named texts would lose characters, one name a line; past
// `maxNamed` names, how many more there are.
std::string LosingCharactersText(const std::vector<std::string>& names, Language lang,
                                 std::size_t maxNamed = std::string::npos);

// The reading step of OpenProjectFile on the file's bytes, into a project that
// the caller has cleared: fills what the file holds and converts an older
// format version. Returns the error description, empty when all was read; what
// was read before an error stays.
std::string ParseProjectBytes(Project& p, UserSettings& settings, std::string_view bytes,
                              int* versionRead = nullptr);

// The format version a first line gives: abs(LeadingNumber(last three characters)).
int FormatVersionOf(std::string_view firstLine);

}  // namespace qem
