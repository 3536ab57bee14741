#pragma once
// Radiator catalogue files "H*.txt" and presetting-valve files "V*.txt".

#include <string>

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

}  // namespace qem
