/*
 * Applies the zone table's rules to the project's zone array, indexed 1..kMaxZone. It fills the
 * defaults and imported zones, shifts rows on delete and insert, turns a typed field text into the
 * stored value plus the text shown back, steps the current row for the move buttons, and builds
 * the fourteen visible row texts around the current row. A zone counts as used once its R2 is
 * nonzero. Rows above the edit line show every value with a leading space; rows below show only
 * used values.
 */
#include "basics/ZoneTable.h"

#include <algorithm>
#include <cmath>

#include "basics/BasicsFields.h"
#include "core/Format.h"
#include "core/Text.h"

namespace qem {

namespace {

// These are the line defaults written into Wal_tl, Ru_al and Fal of row 1, of imported rows, and
// of an empty field of a used zone when it is entered.
constexpr int16_t kLineSpacing = 50;
constexpr float kDownwardResistance = 0.75f;
constexpr float kEmittingShare = 0.8f;

bool ValidRow(int c) { return c >= 1 && c <= kMaxZone; }

std::string OrSpace(const std::string& s) { return s.empty() ? " " : s; }

std::string NumberOrSpace(float v) { return v != 0 ? NumberText(v) : " "; }

std::string QalText(float qal) { return qal != 0 ? FormatFixed(qal, 5, 2) : ""; }

// In the edit line a single space stands for an empty value. Once R2 is nonzero, the later fields
// show their number through NumberText even when it is 0.
ZoneRowText EditLineText(const Zone& z, int c) {
    const bool used = z.R2 != 0;
    ZoneRowText t;
    t.number = NumberText(static_cast<float>(c));
    t.Zon = OrSpace(z.Zon);
    t.R1 = NumberOrSpace(z.R1);
    t.R2 = NumberOrSpace(z.R2);
    t.Dis = (used || !z.Dis.empty()) ? z.Dis : " ";
    t.Wal_tl = (used || z.Wal_tl != 0) ? NumberText(z.Wal_tl) : " ";
    t.RBal = (used || z.RBal != 0) ? NumberText(z.RBal) : " ";
    t.Ru_al = (used || z.Ru_al != 0) ? NumberText(z.Ru_al) : " ";
    t.Fal = (used || z.Fal != 0) ? NumberText(z.Fal) : " ";
    t.qal = QalText(z.qal);
    return t;
}

std::string Spaced(float v) { return " " + NumberText(v); }

std::string SpacedQal(float qal) { return qal != 0 ? " " + QalText(qal) : ""; }

ZoneRowText RowAboveText(const Project& p, int zoneNo) {
    ZoneRowText t;
    if (zoneNo < 1) {
        // Zones before row 1, which appear when the current row is near the top, show one dot
        // placeholder in each of the ten columns.
        t = {" .", ".", " .", " .", ".", " .", " .", " .", " .", " ."};
        return t;
    }
    const Zone& z = p.zone[zoneNo];
    t.number = Spaced(static_cast<float>(zoneNo));
    t.Zon = z.Zon;
    t.R1 = Spaced(z.R1);
    t.R2 = Spaced(z.R2);
    t.Dis = z.Dis;
    t.Wal_tl = Spaced(z.Wal_tl);
    t.RBal = Spaced(z.RBal);
    t.Ru_al = Spaced(z.Ru_al);
    t.Fal = Spaced(z.Fal);
    t.qal = SpacedQal(z.qal);
    return t;
}

ZoneRowText RowBelowText(const Project& p, int zoneNo) {
    ZoneRowText t;
    // Past row 150 every text of the row stays empty.
    if (zoneNo > kMaxZone) return t;
    const Zone& z = p.zone[zoneNo];
    const bool used = z.R2 != 0;
    auto shown = [used](float v) { return (used || v != 0) ? Spaced(v) : std::string(); };
    t.number = Spaced(static_cast<float>(zoneNo));
    t.Zon = z.Zon;
    t.R1 = z.R1 != 0 ? Spaced(z.R1) : "";
    t.R2 = z.R2 != 0 ? Spaced(z.R2) : "";
    t.Dis = (used || !z.Dis.empty()) ? z.Dis : "";
    t.Wal_tl = shown(z.Wal_tl);
    t.RBal = shown(z.RBal);
    t.Ru_al = shown(z.Ru_al);
    t.Fal = shown(z.Fal);
    t.qal = SpacedQal(z.qal);
    return t;
}

// Room numbers: negative empties the field, above 5000 is cut to 5000.
std::string StoreRoomNumber(int16_t& field, std::string_view text) {
    // The stored number is read back from the text as shown, so the field and its display agree;
    // e.g. 7000 typed is shown and stored as 5000.
    std::string shown(text);
    const double v = TypedLeadingNumber(text);
    if (v < 0)
        shown.clear();
    else if (v > kMaxRoom)
        shown = "5000";
    field = RoundInt(LeadingNumber(shown));
    return shown;
}

std::string StoreResistance(float& field, std::string_view text, char decimalSeparator) {
    double v = 0;
    // Text that is not a number in the regional format, or lies beyond float range, stores 0 and
    // shows a single space. Otherwise the text is shown as typed.
    if (!ReadRegionalNumber(text, decimalSeparator, v) || std::fabs(v) > 3.4e38) {
        field = 0;
        return " ";
    }
    field = static_cast<float>(v);
    return std::string(text);
}

}  // namespace

void ApplyZoneRow1Defaults(Project& p) {
    Zone& z = p.zone[1];
    if (z.Zon.empty()) z.Zon = "...";
    if (z.R1 == 0) z.R1 = 1;
    if (z.R2 == 0) z.R2 = kMaxRoom;
    if (z.Wal_tl == 0) z.Wal_tl = kLineSpacing;
    if (z.Ru_al == 0) z.Ru_al = kDownwardResistance;
    if (z.Fal == 0) z.Fal = kEmittingShare;
    if (p.basics.zoneLast == 0) p.basics.zoneLast = 1;
}

bool PrefillZonesFromImport(Project& p) {
    // Only a table whose row 1 has no R2 is prefilled, so an import never overwrites zones that
    // were typed in.
    if (p.zone[1].R2 != 0) return false;
    // count is cut to kMaxImportedZone. The copy loop also stops at kMaxZone, while zoneLast takes
    // count.
    const int count = std::min<int>(p.import.zoneCount, kMaxImportedZone);
    if (count < 1) return false;
    for (int i = 1; i <= std::min(count, kMaxZone); ++i) {
        const ImportedZone& src = p.import.zone[i];
        Zone& z = p.zone[i];
        z.Zon = src.Zon;
        z.R1 = src.R1;
        z.R2 = src.R2;
        z.Wal_tl = kLineSpacing;
        z.Ru_al = kDownwardResistance;
        z.Fal = kEmittingShare;
    }
    p.basics.zoneLast = static_cast<int16_t>(count);
    return true;
}

void ClearZoneRow(Zone& z) {
    z = Zone{};
    // Zon becomes a single space rather than empty, which keeps the "..." default of
    // ApplyZoneRow1Defaults out of a cleared row 1.
    z.Zon = " ";
}

bool DeleteZoneRow(Project& p, int c) {
    // Row 150 itself cannot be deleted. E.g. for c 5, rows 6..150 move to 5..149 and row 150 is
    // cleared. Any change marks the results invalid.
    if (c < 1 || c >= kMaxZone) return false;
    std::move(p.zone.begin() + c + 1, p.zone.end(), p.zone.begin() + c);
    ClearZoneRow(p.zone[kMaxZone]);
    p.results.valid = kFalse;
    return true;
}

bool InsertZoneRow(Project& p, int c) {
    if (c < 1 || c >= kMaxZone) return false;
    // Rows c..149 move to c+1..150 and the old row 150 drops off; only then is row c cleared.
    std::move_backward(p.zone.begin() + c, p.zone.end() - 1, p.zone.end());
    ClearZoneRow(p.zone[c]);
    p.results.valid = kFalse;
    return true;
}

std::string StoreZoneField(Project& p, int c, ZoneField f, std::string_view text, char decimalSeparator) {
    // An out-of-range row stores nothing and echoes the text unchanged.
    if (!ValidRow(c)) return std::string(text);
    Zone& z = p.zone[c];
    switch (f) {
        case ZoneField::Zon:
            z.Zon = TextLeft(text, 7);
            return z.Zon;
        case ZoneField::Dis:
            z.Dis = TextLeft(text, 6);
            return z.Dis;
        case ZoneField::R1:
            return StoreRoomNumber(z.R1, text);
        case ZoneField::R2:
            return StoreRoomNumber(z.R2, text);
        case ZoneField::Wal_tl:
            // The old value is passed in, so TypedBoxValue can keep it when the text gives no
            // usable number.
            z.Wal_tl = TypedBoxValue(text, z.Wal_tl);
            return std::string(text);
        case ZoneField::RBal:
            return StoreResistance(z.RBal, text, decimalSeparator);
        case ZoneField::Ru_al:
            return StoreResistance(z.Ru_al, text, decimalSeparator);
        case ZoneField::Fal:
            return StoreResistance(z.Fal, text, decimalSeparator);
    }
    return std::string(text);
}

bool ZoneFieldOnEnter(Project& p, int c, ZoneField f) {
    if (!ValidRow(c)) return false;
    Zone& z = p.zone[c];
    // Only a used zone (R2 above 0) gets defaults, so entering fields of an empty row writes
    // nothing, and a nonzero value is always kept.
    if (z.R2 <= 0) return false;
    switch (f) {
        case ZoneField::Wal_tl:
            if (z.Wal_tl != 0) return false;
            z.Wal_tl = kLineSpacing;
            return true;
        case ZoneField::Ru_al:
            if (z.Ru_al != 0) return false;
            z.Ru_al = kDownwardResistance;
            return true;
        case ZoneField::Fal:
            if (z.Fal != 0) return false;
            z.Fal = kEmittingShare;
            return true;
        default:
            return false;
    }
}

std::string ZoneHelpLine(ZoneField f, Language lang) {
    switch (f) {
        case ZoneField::RBal:
            return std::string(Tr(lang,
                                  " RB [m2K/W] :   10 mm Fliesen in Mörtel: 0.02,  6 mm Kunststoff: 0.04,  "
                                  "10 mm Parkett: 0.06,  10 mm Teppich(0.08 W/mK): 0.13",
                                  " RB [m2K/W] :  10 mm carrelage en mortier: 0.02,  6 mm synthétique: 0.04,  "
                                  "10 mm parquet: 0.06,  10 mm tapis(0.08 W/mK): 0.13"));
        case ZoneField::Ru_al:
            return std::string(Tr(lang,
                                  " Ru [m2K/W] Trittschalldämmung auf Beton:   1 cm: 0.5,  2 cm: 0.75,  "
                                  "3 cm: 1.0,  4 cm: 1.25,  5 cm: 1.5",
                                  " Ru [m2K/W] panneau insonorisant sur béton:   1 cm: 0.5,  2 cm: 0.75,  "
                                  "3 cm: 1.0,  4 cm: 1.25,  5 cm: 1.5"));
        default:
            return std::string(Tr(lang, " F1 = Hilfe", " F1 = Aide"));
    }
}

int LimitZoneRow(int c) { return std::clamp(c, 1, kMaxZone); }

int OpeningZoneRow(const Project& p) { return LimitZoneRow(p.basics.zoneLast); }

int MoveZoneRow(Project& p, int c, ZoneMove m) {
    c = LimitZoneRow(c);
    int16_t& last = p.basics.zoneLast;
    // Before moving up, zoneLast is raised to the row being left, so Bottom and TenDown can come
    // back to it.
    auto coverCurrent = [&] { last = std::max<int16_t>(last, static_cast<int16_t>(c)); };
    switch (m) {
        case ZoneMove::Top:
            coverCurrent();
            return 1;
        case ZoneMove::TenUp:
            coverCurrent();
            // Below row 12, ten up lands on row 1: e.g. c 11 gives 1, c 12 gives 2, c 25 gives 15.
            return c < 12 ? 1 : c - 10;
        case ZoneMove::OneUp:
            coverCurrent();
            return c > 1 ? c - 1 : c;
        case ZoneMove::OneDown:
            // One down moves on while the row is below zoneLast, or past it when the current zone
            // is used, so the table grows one row at a time.
            if (c < last || (c < kMaxZone && p.zone[c].R2 > 0)) return LimitZoneRow(c + 1);
            return c;
        case ZoneMove::TenDown:
            // Ten down stops at zoneLast: e.g. with zoneLast 30, c 15 gives 25 and c 22 gives 30.
            return LimitZoneRow(c < last - 10 ? c + 10 : last);
        case ZoneMove::Bottom:
            return LimitZoneRow(last);
    }
    return c;
}

std::optional<int> ZoneRowBelow(const Project& p, int c) {
    // Down only leaves a used zone, so the cursor cannot pass beyond an empty row.
    if (ValidRow(c) && c < kMaxZone && p.zone[c].R2 > 0) return c + 1;
    return std::nullopt;
}

std::optional<int> ZoneRowAbove(int c) {
    if (c <= 1) return std::nullopt;
    return LimitZoneRow(c - 1);
}

std::array<ZoneRowText, kVisibleZoneRows> ZoneRows(const Project& p, int c) {
    c = LimitZoneRow(c);
    std::array<ZoneRowText, kVisibleZoneRows> rows;
    // E.g. for c 3, display rows 0..7 compute zone numbers below 1 and show dots, while rows 8 and
    // 9 show zones 1 and 2.
    for (int m = 0; m < kZoneEditRow; ++m) rows[m] = RowAboveText(p, c - kZoneEditRow + m);
    rows[kZoneEditRow] = EditLineText(p.zone[c], c);
    for (int m = kZoneEditRow + 1; m < kVisibleZoneRows; ++m) rows[m] = RowBelowText(p, c + m - kZoneEditRow);
    return rows;
}

}  // namespace qem
