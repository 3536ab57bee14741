#pragma once
// The zone table's rules that touch the project: the defaults of row 1, the
// prefill from an imported heat-load file, deleting and inserting rows, what
// leaving or entering a field of the edit line stores, the move buttons and the
// texts of the fourteen visible rows. The basics screen shows the results and
// forwards its events here.
//
// The zone of a room and the zone heat-load sums belong to the room
// calculation (NcalcRa rebuilds Room.ZoneIdx, Ncalc sums Zone.Qhl_z); Zone.qal
// and Basics.zoneLast are formed by the basics check.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/Project.h"

namespace qem {

// Row 1 gets Zon "...", R1 1, R2 5000, Wal_tl 50, Ru_al 0.75 and Fal 0.8 wherever
// these are 0 (text: empty); zoneLast becomes 1 when it is 0. Run by every whole
// display of the basics screen, so a new project has one zone over all rooms.
void ApplyZoneRow1Defaults(Project& p);

// When row 1 has no R2 and the import holds zones, rows 1..zoneCount take their
// designation and room range from the imported zones, with the line defaults;
// zoneLast becomes zoneCount. True when the table was prefilled.
bool PrefillZonesFromImport(Project& p);

// An empty row: Zon a single space, numbers 0, Dis empty.
void ClearZoneRow(Zone& z);

// F5 (and the button "x"): deletes row c when c < 150; the rows below move up
// and row 150 becomes empty. True when the table changed.
bool DeleteZoneRow(Project& p, int c);
// F6 (and the button ">"): inserts an empty row at c when c < 150; the rows from
// c move down and the content of row 150 is lost. True when the table changed.
bool InsertZoneRow(Project& p, int c);

// The fields of the edit line, in tab order.
enum class ZoneField { Zon, R1, R2, Dis, Wal_tl, RBal, Ru_al, Fal };

// Leaving field f of zone c stores the field's text: Zon at most 7 and Dis at
// most 6 characters; R1/R2 emptied when negative and cut to 5000; Wal_tl rounded,
// kept when the magnitude is 32000 or more; RBal, Ru_al and Fal read as whole
// numbers in the regional format, 0 when not a number. Returns the text the
// field shows afterwards.
std::string StoreZoneField(Project& p, int c, ZoneField f, std::string_view text, char decimalSeparator = '.');

// Entering Wal_tl, Ru_al or Fal of a zone with R2 > 0 whose value is 0 writes
// 50, 0.75 or 0.8 into it (and thereby stores it). True when it did.
bool ZoneFieldOnEnter(Project& p, int c, ZoneField f);

// The help line on entering field f.
std::string ZoneHelpLine(ZoneField f, Language lang);

// Any row number set as the current row is limited to 1..150.
int LimitZoneRow(int c);
// The current row when the screen opens.
int OpeningZoneRow(const Project& p);

// The six move buttons beside the rows; the upward ones first make sure
// zoneLast covers the row being left. Return the new current row.
enum class ZoneMove { Top, TenUp, OneUp, OneDown, TenDown, Bottom };
int MoveZoneRow(Project& p, int c, ZoneMove m);

// Down in the zone name field: the next row when c < 150 and zone c has R2 > 0
// (the screen commits the zone name first); nullopt when nothing happens.
std::optional<int> ZoneRowBelow(const Project& p, int c);
// Up in the zone name field: the row above, or nullopt on row 1, where the
// cursor leaves for the dp field.
std::optional<int> ZoneRowAbove(int c);

// The texts of one visible row, column by column.
struct ZoneRowText {
    std::string number, Zon, R1, R2, Dis, Wal_tl, RBal, Ru_al, Fal, qal;
};

inline constexpr int kVisibleZoneRows = 14;
inline constexpr int kZoneEditRow = 10;

// The 14 visible rows around current row c: rows 0..9 show zones c-10..c-1,
// row 10 is the edit line (zone c), rows 11..13 show zones c+1..c+3.
std::array<ZoneRowText, kVisibleZoneRows> ZoneRows(const Project& p, int c);

}  // namespace qem
