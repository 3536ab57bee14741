#pragma once
// The project's room list and bill of materials as spreadsheet tables, and
// writing them as XLSX or CSV through the system's safe save.
//
// The room list has every column of the room overview, one row per circuit
// group; the room's own values stand on its first group's row only, so that a
// column sum in the spreadsheet counts each room once. Cells the overview shows
// as dots are empty. Units are in the headings, numbers are numbers.

#include <optional>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/Project.h"
#include "exchange/SheetTable.h"
#include "files/FileOutcome.h"

namespace qem {

enum class ExportWhat { Rooms, Materials };
enum class ExportFormat { Xlsx, Csv };

std::optional<ExportWhat> ExportWhatFromName(std::string_view name);     // "rooms", "materials"
std::optional<ExportFormat> ExportFormatFromName(std::string_view name);  // "xlsx", "csv"

SheetTable RoomListTable(const Project& p, Language lang);

// Pipe per distributor and in all, radiators by type and size, valves and
// presettings per distributor, insulation classes with their areas: one
// section after another, each a title row, a heading row, its rows and a total.
// Built from the building results, as the building window shows them.
SheetTable MaterialsTable(const Project& p, Language lang);

// Writes the table; a failure gives "Fehler beim Speichern von " & path & ": " &
// the description, and an earlier file of that name stays as it was.
FileOutcome WriteExport(const Project& p, ExportWhat what, ExportFormat format, Language lang,
                        const std::string& path);

// The file name offered for an export ("Haus-Raumliste.xlsx").
std::string ExportFileName(const Project& p, ExportWhat what, ExportFormat format, Language lang);

}  // namespace qem
