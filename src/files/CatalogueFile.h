#pragma once
// Radiator catalogue files "H*.txt" and presetting-valve files "V*.txt".

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "files/FileOutcome.h"

namespace qem {

// Catalogue A: clears it, reads it, then clears calcOk of rooms naming a type and BuildingResults.valid.
FileOutcome LoadCatalogueA(Project& p, const std::string& path);
// Catalogue B: designations become the first 17 characters of Typ & " " & first 5 characters of the name.
FileOutcome LoadCatalogueB(RadiatorCatalog& b, const std::string& path);
// Valve table: reads it, then calcOk 0 for all rooms, Basics.ok 0, BuildingResults.valid 0.
FileOutcome LoadValveTable(Project& p, const std::string& path);

// Writers used by the catalogue and valve editors ("Fehler beim Speichern : " & description on failure).
FileOutcome WriteCatalogueFile(const RadiatorCatalog& c, const std::string& path);
FileOutcome WriteValveFile(const PresettingValve& v, const std::string& path);

// The reading steps on a file's bytes, for tests and fuzzing. They return the
// error description, empty when all was read; what was read stays.
// Catalogue: name and rows only (no clearing); `asCatalogueB` adds the designation suffix.
std::string ParseCatalogueBytes(RadiatorCatalog& c, std::string_view bytes, bool asCatalogueB);
std::string ParseValveBytes(PresettingValve& v, std::string_view bytes);

// Every type gets an empty Typ, Qs 0 and an empty Bem; the other columns stay.
void ClearCatalogueTypes(RadiatorCatalog& c);

// File contents as Windows-1252 bytes.
std::string CatalogueFileBytes(const RadiatorCatalog& c);
std::string ValveFileBytes(const PresettingValve& v);

// The texts that Windows-1252 cannot hold wholly, which a save would write with
// "?" in place of characters ("Heizkörperkatalog, Typ 3"); empty when none.
std::vector<std::string> CatalogueTextsLosingCharacters(const RadiatorCatalog& c, Language lang);
std::vector<std::string> ValveTextsLosingCharacters(const PresettingValve& v, Language lang);

}  // namespace qem
