/*
 * Checks the zone table of a project's basics: defaults for row one, prefilling rows from imported
 * zones, deleting and inserting rows, storing typed field text by each field's rule, writing line
 * defaults when a field is entered, help lines, moving the edit line, and the visible row texts
 * around it. Each test starts from a fresh default Project, from NewProject or the ZoneRowsEdit
 * fixture, and sets only the fields it needs. It then calls one function from ZoneTable.h and
 * compares the zone array, basics.zoneLast and results.valid. Rows are numbered 1 to 150.
 */
#include <gtest/gtest.h>

#include <string>

#include "BasicsFixture.h"
#include "basics/ZoneTable.h"

namespace qem {
namespace {

using test::FillZone;

// Builds a new default-constructed Project on each call, so no test sees another test's rows.
std::unique_ptr<Project> NewProject() { return std::make_unique<Project>(); }

// The shape a cleared row must have after DeleteZoneRow empties row 150 or InsertZoneRow opens a
// row: Zon is a single blank rather than empty, Dis is empty, and every number is zero.
void ExpectEmptyRow(const Zone& z) {
    EXPECT_EQ(z.Zon, " ");
    EXPECT_EQ(z.R1, 0);
    EXPECT_EQ(z.R2, 0);
    EXPECT_EQ(z.Dis, "");
    EXPECT_EQ(z.Wal_tl, 0);
    EXPECT_EQ(z.RBal, 0.0f);
    EXPECT_EQ(z.Ru_al, 0.0f);
    EXPECT_EQ(z.Fal, 0.0f);
    EXPECT_EQ(z.qal, 0.0f);
}

// Row one gets defaults only in fields that are still zero or empty: the preset R2 = 300 and Fal =
// 0.5 survive, while Zon, R1, Wal_tl and Ru_al are filled. RBal stays 0, and zoneLast is not
// touched.
TEST(ZoneDefaults, RowOneFillsOnlyWhatIsEmpty) {
    auto p = NewProject();
    p->zone[1].R2 = 300;
    p->zone[1].Fal = 0.5f;
    p->basics.zoneLast = 4;
    ApplyZoneRow1Defaults(*p);
    const Zone& z = p->zone[1];
    EXPECT_EQ(z.Zon, "...");
    EXPECT_EQ(z.R1, 1);
    EXPECT_EQ(z.R2, 300);
    EXPECT_EQ(z.Wal_tl, 50);
    EXPECT_EQ(z.Ru_al, 0.75f);
    EXPECT_EQ(z.Fal, 0.5f);
    EXPECT_EQ(z.RBal, 0.0f);
    EXPECT_EQ(p->basics.zoneLast, 4);
}

// Import entries carry only Zon, R1 and R2. The other fields of each imported row get the line
// defaults (Wal_tl 50, Ru_al 0.75, Fal 0.8), and zoneLast becomes the import count, here 2.
TEST(ZonePrefill, ImportedZonesFillTheEmptyTable) {
    auto p = NewProject();
    p->import.zoneCount = 2;
    p->import.zone[1] = {"EG", 1, 99};
    p->import.zone[2] = {"OG", 100, 199};
    p->zone[1].Dis = "V1";  // what the import does not give stays
    ASSERT_TRUE(PrefillZonesFromImport(*p));
    EXPECT_EQ(p->zone[1].Zon, "EG");
    EXPECT_EQ(p->zone[1].R2, 99);
    EXPECT_EQ(p->zone[1].Dis, "V1");
    EXPECT_EQ(p->zone[2].Zon, "OG");
    EXPECT_EQ(p->zone[2].R1, 100);
    EXPECT_EQ(p->zone[2].R2, 199);
    for (int i : {1, 2}) {
        EXPECT_EQ(p->zone[i].Wal_tl, 50);
        EXPECT_EQ(p->zone[i].Ru_al, 0.75f);
        EXPECT_EQ(p->zone[i].Fal, 0.8f);
    }
    // Rows past the import count stay untouched.
    EXPECT_EQ(p->zone[3].R2, 0);
    EXPECT_EQ(p->basics.zoneLast, 2);
}

// Prefill is refused when row one already has rooms (R2 non-zero) and when zoneCount is 0; in both
// cases nothing is written.
TEST(ZonePrefill, NotWhenRowOneIsInUseOrNothingWasImported) {
    auto p = NewProject();
    p->import.zoneCount = 1;
    p->import.zone[1] = {"EG", 1, 99};
    p->zone[1].R2 = 5000;
    EXPECT_FALSE(PrefillZonesFromImport(*p));
    // Zon of row one is still empty, so the imported name was not copied.
    EXPECT_EQ(p->zone[1].Zon, "");

    auto q = NewProject();
    EXPECT_FALSE(PrefillZonesFromImport(*q));
    EXPECT_EQ(q->basics.zoneLast, 0);
}

// Fills rows 1 to 3 and the last rows 149 and 150, plus qal and Dis on row 2, so shifts show at
// both ends of the table. Results start valid so that the invalidation caused by an edit can be
// seen.
class ZoneRowsEdit : public ::testing::Test {
protected:
    void SetUp() override {
        p = NewProject();
        FillZone(*p, 1, "A", 1, 10);
        FillZone(*p, 2, "B", 11, 20);
        FillZone(*p, 3, "C", 21, 30);
        p->zone[2].qal = 0.4f;
        p->zone[2].Dis = "V2";
        FillZone(*p, 149, "Y", 4000, 4001);
        FillZone(*p, 150, "Z", 4500, 5000);
        p->results.valid = kTrue;
    }
    std::unique_ptr<Project> p;
};

// Deleting row 1 moves rows 2..150 up by one, carrying every field including Dis, and leaves row
// 150 empty.
TEST_F(ZoneRowsEdit, DeleteMovesTheRowsBelowUp) {
    ASSERT_TRUE(DeleteZoneRow(*p, 1));
    EXPECT_EQ(p->zone[1].Zon, "B");
    EXPECT_EQ(p->zone[1].R1, 11);
    EXPECT_EQ(p->zone[1].Dis, "V2");
    EXPECT_EQ(p->zone[1].qal, 0.4f);  // qal moves with its row
    EXPECT_EQ(p->zone[2].Zon, "C");
    EXPECT_EQ(p->zone[148].Zon, "Y");
    EXPECT_EQ(p->zone[149].Zon, "Z");
    ExpectEmptyRow(p->zone[150]);
    EXPECT_EQ(p->results.valid, kFalse);
}

// Inserting at row 2 moves rows 2..149 down one and clears row 2; the old row 150 ("Z") falls off
// the end, so row 150 now holds "Y".
TEST_F(ZoneRowsEdit, InsertMovesRowsDownAndLosesRow150) {
    ASSERT_TRUE(InsertZoneRow(*p, 2));
    EXPECT_EQ(p->zone[1].Zon, "A");
    ExpectEmptyRow(p->zone[2]);
    EXPECT_EQ(p->zone[3].Zon, "B");
    EXPECT_EQ(p->zone[3].qal, 0.4f);
    EXPECT_EQ(p->zone[4].Zon, "C");
    EXPECT_EQ(p->zone[150].Zon, "Y");
    EXPECT_EQ(p->results.valid, kFalse);
}

// Row 150 is refused by both operations, as are the out-of-table rows 0 and 151; no refused call
// touches the rows or invalidates the results.
TEST_F(ZoneRowsEdit, Row150AndRowsOutsideTheTableChangeNothing) {
    for (int c : {150, 0, 151}) {
        EXPECT_FALSE(DeleteZoneRow(*p, c));
        EXPECT_FALSE(InsertZoneRow(*p, c));
    }
    EXPECT_EQ(p->zone[150].Zon, "Z");
    EXPECT_EQ(p->zone[149].Zon, "Y");
    EXPECT_EQ(p->results.valid, kTrue);
}

// One field entry: the typed text, the decimal separator in effect, and the text the field shows
// after leaving it.
struct StoreCase {
    ZoneField field;
    const char* text;
    char separator;
    const char* shown;
};

// All eight stores go to row 4. An R2 of 6000 is cut to 5000, and "-3" leaves R1 at 0 and shows
// empty. "75 mm" keeps both its number and its text, and a comma separator reads "0,02" as 0.02.
// Text that is no number shows one blank and leaves Ru_al at 0. Zon keeps at most 7 characters and
// Dis 6.
TEST(ZoneEditLine, LeavingAFieldStoresByItsRule) {
    auto p = NewProject();
    const StoreCase cases[] = {
        {ZoneField::R2, "6000", '.', "5000"},
        {ZoneField::R1, "-3", '.', ""},
        {ZoneField::Wal_tl, "75 mm", '.', "75 mm"},
        {ZoneField::RBal, "0,02", ',', "0,02"},
        {ZoneField::Ru_al, "viel", '.', " "},
        {ZoneField::Fal, "0.8", '.', "0.8"},
        {ZoneField::Zon, "Erdgeschoss", '.', "Erdgesc"},
        {ZoneField::Dis, "Verteiler", '.', "Vertei"},
    };
    for (const StoreCase& c : cases)
        EXPECT_EQ(StoreZoneField(*p, 4, c.field, c.text, c.separator), c.shown) << c.text;
    const Zone& z = p->zone[4];
    EXPECT_EQ(z.R2, 5000);
    EXPECT_EQ(z.R1, 0);
    EXPECT_EQ(z.Wal_tl, 75);
    EXPECT_EQ(z.RBal, 0.02f);
    EXPECT_EQ(z.Ru_al, 0.0f);
    EXPECT_EQ(z.Fal, 0.8f);
    EXPECT_EQ(z.Zon, "Erdgesc");
    EXPECT_EQ(z.Dis, "Vertei");
}

// Rounding is half to even, so 2.5 becomes 2, and 5000.4 rounds to 5000. A Wal_tl of 32000 is
// ignored, so the 100 stored before stays, while -31999 is accepted.
TEST(ZoneEditLine, NumbersRoundAndOversizedSpacingIsIgnored) {
    auto p = NewProject();
    StoreZoneField(*p, 1, ZoneField::R1, "2.5");
    EXPECT_EQ(p->zone[1].R1, 2);  // half to even
    StoreZoneField(*p, 1, ZoneField::R2, "5000.4");
    EXPECT_EQ(p->zone[1].R2, 5000);
    StoreZoneField(*p, 1, ZoneField::Wal_tl, "100");
    StoreZoneField(*p, 1, ZoneField::Wal_tl, "32000");
    EXPECT_EQ(p->zone[1].Wal_tl, 100);
    StoreZoneField(*p, 1, ZoneField::Wal_tl, "-31999");
    EXPECT_EQ(p->zone[1].Wal_tl, -31999);
}

// Cuts count characters, so an umlaut that takes two bytes in UTF-8 still counts as one: "Küche O"
// is seven characters.
TEST(ZoneEditLine, NamesAreCutByCharactersNotBytes) {
    auto p = NewProject();
    EXPECT_EQ(StoreZoneField(*p, 1, ZoneField::Zon, "Küche OG 2"), "Küche O");
    EXPECT_EQ(StoreZoneField(*p, 1, ZoneField::Dis, "Väterchen"), "Väterc");
}

// Entering Wal_tl, Ru_al or Fal writes that field's default only when the row has rooms (R2
// non-zero) and the field is still zero; the result says whether anything was written. RBal gets
// no default, and a Fal already set to 0.5 is kept.
TEST(ZoneEditLine, EnteringWritesTheLineDefaultsOnlyForZonesInUse) {
    auto p = NewProject();
    EXPECT_FALSE(ZoneFieldOnEnter(*p, 2, ZoneField::Wal_tl));  // R2 = 0
    EXPECT_EQ(p->zone[2].Wal_tl, 0);
    p->zone[2].R2 = 40;
    EXPECT_TRUE(ZoneFieldOnEnter(*p, 2, ZoneField::Wal_tl));
    EXPECT_TRUE(ZoneFieldOnEnter(*p, 2, ZoneField::Ru_al));
    EXPECT_TRUE(ZoneFieldOnEnter(*p, 2, ZoneField::Fal));
    EXPECT_FALSE(ZoneFieldOnEnter(*p, 2, ZoneField::RBal));
    EXPECT_EQ(p->zone[2].Wal_tl, 50);
    EXPECT_EQ(p->zone[2].Ru_al, 0.75f);
    EXPECT_EQ(p->zone[2].Fal, 0.8f);
    EXPECT_EQ(p->zone[2].RBal, 0.0f);
    p->zone[2].Fal = 0.5f;
    EXPECT_FALSE(ZoneFieldOnEnter(*p, 2, ZoneField::Fal));
    EXPECT_EQ(p->zone[2].Fal, 0.5f);
}

// Help lines are fixed texts per field and language; R1 has only the short help hint.
TEST(ZoneEditLine, HelpLines) {
    EXPECT_EQ(ZoneHelpLine(ZoneField::R1, Language::German), " F1 = Hilfe");
    EXPECT_EQ(ZoneHelpLine(ZoneField::RBal, Language::German),
              " RB [m2K/W] :   10 mm Fliesen in Mörtel: 0.02,  6 mm Kunststoff: 0.04,  10 mm Parkett: 0.06,  "
              "10 mm Teppich(0.08 W/mK): 0.13");
    EXPECT_EQ(ZoneHelpLine(ZoneField::Ru_al, Language::French),
              " Ru [m2K/W] panneau insonorisant sur béton:   1 cm: 0.5,  2 cm: 0.75,  3 cm: 1.0,  4 cm: 1.25,  "
              "5 cm: 1.5");
}

// One button press: start row c, zoneLast before it, R2 of row c, the button, and the row and
// zoneLast expected after it.
struct MoveCase {
    int c;
    int16_t zoneLast;
    int16_t r2OfC;
    ZoneMove move;
    int expectedC;
    int16_t expectedZoneLast;
};

// Read from the cases: Top and OneUp from a row past zoneLast raise zoneLast to that row (7 with
// zoneLast 5 gives 7). OneDown leaves row c only when c is below zoneLast or has rooms, and stops
// at 150. TenUp stops at 1, and TenDown from 10 stops at zoneLast 20. Bottom goes to zoneLast but
// not below row 1.
TEST(ZoneMoves, ButtonsMoveTheEditLine) {
    const MoveCase cases[] = {
        {7, 5, 0, ZoneMove::Top, 1, 7},       // going up keeps the row being left inside zoneLast
        {11, 20, 1, ZoneMove::TenUp, 1, 20},
        {12, 20, 1, ZoneMove::TenUp, 2, 20},
        {1, 3, 1, ZoneMove::OneUp, 1, 3},
        {4, 3, 0, ZoneMove::OneUp, 3, 4},
        {3, 5, 0, ZoneMove::OneDown, 4, 5},     // below zoneLast
        {5, 5, 1, ZoneMove::OneDown, 6, 5},     // the row has rooms
        {5, 5, 0, ZoneMove::OneDown, 5, 5},
        {150, 150, 1, ZoneMove::OneDown, 150, 150},
        {3, 20, 1, ZoneMove::TenDown, 13, 20},
        {10, 20, 1, ZoneMove::TenDown, 20, 20},
        {7, 0, 0, ZoneMove::Bottom, 1, 0},     // limited to 1..150
        {2, 9, 1, ZoneMove::Bottom, 9, 9},
    };
    // Each case gets a fresh project, so a raised zoneLast does not carry over to the next case.
    for (const MoveCase& m : cases) {
        auto p = NewProject();
        p->basics.zoneLast = m.zoneLast;
        p->zone[m.c].R2 = m.r2OfC;
        EXPECT_EQ(MoveZoneRow(*p, m.c, m.move), m.expectedC) << "from " << m.c << " move " << int(m.move);
        EXPECT_EQ(p->basics.zoneLast, m.expectedZoneLast) << "from " << m.c << " move " << int(m.move);
    }
}

// ZoneRowBelow gives c + 1 only when row c has rooms, so row 4 with R2 = 0 gives a false value.
// ZoneRowAbove has nothing above row 1. The opening row is zoneLast, or 1 while zoneLast is 0.
TEST(ZoneMoves, KeysAndOpening) {
    auto p = NewProject();
    p->zone[3].R2 = 30;
    EXPECT_EQ(ZoneRowBelow(*p, 3), 4);
    EXPECT_FALSE(ZoneRowBelow(*p, 4));
    EXPECT_FALSE(ZoneRowAbove(1));
    EXPECT_EQ(ZoneRowAbove(5), 4);
    EXPECT_EQ(OpeningZoneRow(*p), 1);
    p->basics.zoneLast = 7;
    EXPECT_EQ(OpeningZoneRow(*p), 7);
}

// ZoneRows returns a fixed window of row texts with row c at kZoneEditRow, index 10 here: rows[11]
// is row 2 when c = 1, and end[0] is 149 - 10 = 139. Slots above row 1 show dots, and slots beyond
// row 150 are empty.
TEST(ZoneRowTexts, DotsAboveTheTableBlanksBelowAndTheEditLine) {
    auto p = NewProject();
    FillZone(*p, 1, "A", 1, 100);
    p->zone[1].qal = 0.35638f;
    p->zone[2].Zon = "B";  // no rooms yet
    p->zone[2].RBal = 0.02f;
    // Edit line on row 1; qal 0.35638 is shown with two decimals as " 0.36".
    auto rows = ZoneRows(*p, 1);
    EXPECT_EQ(rows[0].number, " .");
    EXPECT_EQ(rows[9].Zon, ".");
    EXPECT_EQ(rows[9].R2, " .");

    const ZoneRowText& edit = rows[kZoneEditRow];
    EXPECT_EQ(edit.number, "1");
    EXPECT_EQ(edit.Zon, "A");
    EXPECT_EQ(edit.R1, "1");
    EXPECT_EQ(edit.R2, "100");
    EXPECT_EQ(edit.Dis, "");  // shown for a zone in use, even empty
    EXPECT_EQ(edit.RBal, "0");
    EXPECT_EQ(edit.Ru_al, "0.75");
    EXPECT_EQ(edit.qal, " 0.36");

    const ZoneRowText& next = rows[11];
    EXPECT_EQ(next.number, " 2");
    EXPECT_EQ(next.Zon, "B");
    // Row 2 has no rooms, so its numbers stay empty, but the RBal that was set still shows.
    EXPECT_EQ(next.R1, "");
    EXPECT_EQ(next.Wal_tl, "");
    EXPECT_EQ(next.RBal, " 0.02");
    EXPECT_EQ(next.qal, "");

    auto end = ZoneRows(*p, 149);
    EXPECT_EQ(end[11].number, " 150");
    EXPECT_EQ(end[12].number, "");  // beyond the table
    EXPECT_EQ(end[0].number, " 139");
    EXPECT_EQ(end[0].R1, " 0");     // rows above show every value, zeros included

    // Row 5 is wholly empty; on the edit line each field shows a single blank rather than the
    // empty text seen on row 2.
    auto empty = ZoneRows(*p, 5);
    EXPECT_EQ(empty[kZoneEditRow].Zon, " ");
    EXPECT_EQ(empty[kZoneEditRow].R1, " ");
    EXPECT_EQ(empty[kZoneEditRow].Fal, " ");
}

}  // namespace
}  // namespace qem
