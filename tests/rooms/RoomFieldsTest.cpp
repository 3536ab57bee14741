// The editor's field rules without a window: parsing, leaving, entering,
// buttons, change detection and the movement between rows.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/Optimisation.h"
#include "rooms/RoomFields.h"
#include "rooms/RoomsFixture.h"

using namespace qem;

namespace {

// Room 3 is the room MakeRoomsProject fills with an import (TiImp 20, QhlImp 1234.4, QarImp 310.6,
// sides 5.2 x 4), so every test here that needs imported values addresses it.
constexpr int R = 3;

// Builds a FieldId from field, group index and slot index; both indices default to 0, the first
// group and its first slot.
FieldId F(RoomField f, int g = 0, int s = 0) { return {f, g, s}; }

// One row of the leave table: the text typed into the field, a reader for the value the field then
// stores, that value, and whether LeaveField is expected to ask for a recalculation.
struct LeaveCase {
    const char* name;
    FieldId field;
    std::string text;
    // A function rather than a member pointer, so rows can read room, group or slot members or,
    // for the remark, the stored text's length.
    std::function<double(const Project&)> stored;
    double expected;
    // Only the remark row sets this to false.
    bool recalculates = true;
};

// Read-only access to room R, used by the table's readers.
const Room& Rm(const Project& p) { return p.room[R]; }

}  // namespace

TEST(RoomFieldsLeave, EachFieldParsesAndAppliesItsRule) {
    // Worked rows: the import fallbacks round the fixture's values, 1234.4 to 1234 and 310.6 to
    // 311; "2x300+50" gives 650; "1.234x2" gives 2.468, kept as 2.47; "22.5" rounds to the even
    // 22. Literals such as 0.1f match a stored float widened to double.
    const std::vector<LeaveCase> cases = {
        {"Ti letters take the imported temperature", F(RoomField::Ti), "abc", [](auto& p) { return Rm(p).Ti; }, 20},
        {"Ti above 100 takes the import", F(RoomField::Ti), "101", [](auto& p) { return Rm(p).Ti; }, 20},
        {"Ti keeps its value at 32000", F(RoomField::Ti), "32000", [](auto& p) { return Rm(p).Ti; }, 18},
        {"Ti rounds halves to even", F(RoomField::Ti), "22.5", [](auto& p) { return Rm(p).Ti; }, 22},
        {"Qhl expression", F(RoomField::Qhl), "2x300+50", [](auto& p) { return Rm(p).Qhl; }, 650},
        {"Qhl with brackets takes the import", F(RoomField::Qhl), "(5)", [](auto& p) { return Rm(p).Qhl; }, 1234},
        {"Qhl four terms not accepted", F(RoomField::Qhl), "1+2+3+4", [](auto& p) { return Rm(p).Qhl; }, 1234},
        {"Qhl 2*x3 not accepted", F(RoomField::Qhl), "2*x3", [](auto& p) { return Rm(p).Qhl; }, 1234},
        {"Qhl 1e999 not accepted", F(RoomField::Qhl), "1e999", [](auto& p) { return Rm(p).Qhl; }, 1234},
        {"Qhl -0 is 0, so the import", F(RoomField::Qhl), "-0", [](auto& p) { return Rm(p).Qhl; }, 1234},
        {"Qhl decimal comma not accepted", F(RoomField::Qhl), "1,5", [](auto& p) { return Rm(p).Qhl; }, 1234},
        {"Qar 0 takes the import rounded", F(RoomField::Qar), "0", [](auto& p) { return Rm(p).Qar; }, 311},
        {"Qd expression", F(RoomField::Qd), "100/4", [](auto& p) { return Rm(p).Qd; }, 25},
        {"Ltl not accepted stores 0", F(RoomField::Ltl), "abc", [](auto& p) { return Rm(p).Ltl; }, 0},
        {"Wiz 30 becomes 50", F(RoomField::Wiz), "30", [](auto& p) { return Rm(p).Wiz; }, 50},
        {"Wiz 0 stays 0", F(RoomField::Wiz), "0", [](auto& p) { return Rm(p).Wiz; }, 0},
        {"Wiz above 1000", F(RoomField::Wiz), "1500 mm", [](auto& p) { return Rm(p).Wiz; }, 1000},
        {"Wiz negative becomes 50", F(RoomField::Wiz), "-20", [](auto& p) { return Rm(p).Wiz; }, 50},
        {"Wrz above 300", F(RoomField::Wrz), "400", [](auto& p) { return Rm(p).Wrz; }, 300},
        {"RB 0 takes the zone's", F(RoomField::RB), "0", [](auto& p) { return Rm(p).RB; }, 0.1f},
        {"RB regional comma", F(RoomField::RB), "0,05", [](auto& p) { return Rm(p).RB; }, 0.05f},
        {"Ru letters store 0", F(RoomField::Ru), "abc", [](auto& p) { return Rm(p).Ru; }, 0},
        {"Tu 0 takes the suggestion", F(RoomField::Tu), "0", [](auto& p) { return Rm(p).Tu; }, 10},
        {"kvs3 0 becomes 99", F(RoomField::kvs3), "0", [](auto& p) { return Rm(p).kvs3; }, 99},
        {"Jmax above 4", F(RoomField::Jmax), "7", [](auto& p) { return Rm(p).Jmax; }, 4},
        {"Jmax below 1", F(RoomField::Jmax), "x", [](auto& p) { return Rm(p).Jmax; }, 1},
        {"Ci above 99 becomes 1", F(RoomField::Ci, 1), "150", [](auto& p) { return Rm(p).group[1].Ci; }, 1},
        {"Tv above 130 takes Tvn", F(RoomField::Tv, 2), "131", [](auto& p) { return Rm(p).group[2].Tv; }, 75},
        {"Tr 0 takes Trn", F(RoomField::Tr), "0", [](auto& p) { return Rm(p).group[0].Tr; }, 65},
        {"Lal keeps its value at 32000", F(RoomField::Lal), "40000", [](auto& p) { return Rm(p).group[0].Lal; }, 7},
        {"Ra 650 is emptied", F(RoomField::Ra, 0, 1), "650", [](auto& p) { return Rm(p).group[0].slot[1].Ra; }, 0},
        {"Ra rounds", F(RoomField::Ra), "1.6", [](auto& p) { return Rm(p).group[0].slot[0].Ra; }, 2},
        {"x above 20 becomes 1", F(RoomField::x), "21", [](auto& p) { return Rm(p).group[0].slot[0].x; }, 1},
        {"fv 5 becomes 100", F(RoomField::fv), "5", [](auto& p) { return Rm(p).group[0].slot[0].fv; }, 100},
        {"L whole number", F(RoomField::L, 3, 1), "1.25", [](auto& p) { return Rm(p).group[3].slot[1].L; }, 1.25},
        {"a negative is blanked", F(RoomField::a), "-2", [](auto& p) { return Rm(p).group[0].a; }, 0},
        {"a expression 2 decimals", F(RoomField::a), "1.234x2", [](auto& p) { return Rm(p).group[0].a; }, 2.47f},
        {"b negative is blanked", F(RoomField::b), "-1", [](auto& p) { return Rm(p).group[0].b; }, 0},
        {"arz letters stored 0", F(RoomField::arz), "abc", [](auto& p) { return Rm(p).group[0].arz; }, 0},
        {"brz whole number", F(RoomField::brz), "2.5", [](auto& p) { return Rm(p).group[0].brz; }, 2.5},
        {"remark does not recalculate", F(RoomField::BemR), "Note", [](auto& p) { return Rm(p).BemR.size(); }, 4,
         false},
    };
    for (const LeaveCase& c : cases) {
        // A fresh project per row, so no row sees what an earlier row stored.
        auto p = test::MakeRoomsProject();
        Room& r = p->room[R];
        // Ti 18 and Lal 7 are the values the "keeps its value" rows expect to survive; ZoneIdx 1
        // makes the zone-derived rows read zone 1; both slots of group index 0 hold a nonzero Ra
        // before the leave.
        r.Ti = 18;
        r.ZoneIdx = 1;
        r.group[0].Lal = 7;
        r.group[0].slot[0].Ra = 1;
        r.group[0].slot[1].Ra = 2;
        // The comma is passed as the decimal separator: it lets "0,05" into RB while Qhl still
        // refuses "1,5".
        const LeaveResult out = LeaveField(*p, R, c.field, c.text, ',');
        // The row's name is streamed so that a failure names its row.
        EXPECT_NEAR(c.stored(*p), c.expected, 1e-6) << c.name;
        EXPECT_EQ(out.recalculate, c.recalculates) << c.name;
    }
}

TEST(RoomFieldsLeave, BlankedFieldsAndTheFlagsOfTrAndRa) {
    auto p = test::MakeRoomsProject();
    // Called without a separator; the returned text is what the field shows afterwards, empty for
    // these three blanked inputs.
    EXPECT_EQ(LeaveField(*p, R, F(RoomField::Ru), "abc").text, "");
    EXPECT_EQ(LeaveField(*p, R, F(RoomField::a), "-2").text, "");
    EXPECT_EQ(LeaveField(*p, R, F(RoomField::Ra), "650").text, "");
    // reapplyBand is expected after leaving Ra, and plainCalculation after leaving Tr but not
    // after Tv.
    EXPECT_TRUE(LeaveField(*p, R, F(RoomField::Ra), "1").reapplyBand);
    EXPECT_TRUE(LeaveField(*p, R, F(RoomField::Tr), "55").plainCalculation);
    EXPECT_FALSE(LeaveField(*p, R, F(RoomField::Tv), "55").plainCalculation);
    // 4.5 + 1.25 is 5.75, shown as the whole number 6.
    EXPECT_EQ(LeaveField(*p, R, F(RoomField::Qhl), "4.5 + 1.25").text, "6");

    // An empty designation takes the imported one; text fields keep their length.
    p->room[R].RbezImp = "Wohnen";
    LeaveField(*p, R, F(RoomField::Rbez), "");
    EXPECT_EQ(p->room[R].Rbez, "Wohnen");
    // StoreKeystroke cuts the text to the field's length: Dis keeps six characters, "Vertei".
    StoreKeystroke(*p, R, F(RoomField::Dis), "Verteiler-Süd");
    EXPECT_EQ(p->room[R].Dis, "Vertei");
    // Thirty 'A's and an 'Ä' end as 22 bytes, so the cut falls before the 'Ä'.
    StoreKeystroke(*p, R, F(RoomField::Rbez), std::string(30, 'A') + "Ä");
    EXPECT_EQ(p->room[R].Rbez.size(), 22u);
}

TEST(RoomFieldsLeave, BadInputNeverThrowsInAnyField) {
    // A 10240-digit paste, far longer than any field.
    const std::string paste(10240, '7');
    // Every input field meets each of nine inputs on a fresh project: letters, too many terms,
    // brackets, a bad product, an overflowing exponent, minus zero, the paste, a decimal comma and
    // empty text.
    for (const FieldId& id : RoomInputFields()) {
        for (const std::string& text : {std::string("abc"), std::string("1+2+3+4"), std::string("(5)"),
                                        std::string("2*x3"), std::string("1e999"), std::string("-0"), paste,
                                        std::string("3,5"), std::string("")}) {
            auto p = test::MakeRoomsProject();
            // The calls follow the editor's order: a keystroke store where the field stores at
            // keystrokes, then enter, then leave.
            EXPECT_NO_THROW({
                if (StoresAtKeystroke(id.field)) StoreKeystroke(*p, R, id, text, ',');
                EnterField(*p, R, id, ',');
                LeaveField(*p, R, id, text, ',');
            }) << static_cast<int>(id.field) << " " << text.substr(0, 20);
            const Room& r = p->room[R];
            // Whatever the input, Qhl, the addressed group's a and the addressed slot's L must
            // stay finite, for example after "1e999".
            EXPECT_TRUE(std::isfinite(r.Qhl) && std::isfinite(r.group[id.group].a) &&
                        std::isfinite(r.group[id.group].slot[id.slot].L));
        }
    }
}

TEST(RoomFieldsEnter, OfferedValues) {
    auto p = test::MakeRoomsProject();
    // r refers into p, so changes through r and through p->room[R] act on the same room.
    Room& r = p->room[R];
    r.ZoneIdx = 1;
    r.Ti = 22;
    // With ZoneIdx 1 the offered "0.1" is the same value the "RB 0" leave row expects from the
    // zone.
    EXPECT_EQ(EnterField(*p, R, F(RoomField::RB)), "0.1");
    EXPECT_FLOAT_EQ(r.RB, 0.1f);  // stored at once: the field stores at every keystroke
    EXPECT_EQ(EnterField(*p, R, F(RoomField::Ru)), "1.78");  // the import's suggestion
    EXPECT_EQ(r.Ru, 0);                                      // stored when the field is left
    // With no imported element the Ru offer falls back to the zone, "1" instead of the import's
    // "1.78".
    p->room[R].nElem = 0;
    EXPECT_EQ(EnterField(*p, R, F(RoomField::Ru)), "1");  // the zone's Ru_al
    // Tu offers Ti's 22 while Ru is 0; once Ru is 1.5 it offers nothing.
    EXPECT_EQ(EnterField(*p, R, F(RoomField::Tu)), "22");
    r.Ru = 1.5f;
    EXPECT_EQ(EnterField(*p, R, F(RoomField::Tu)), std::nullopt);
    // "V1" is the Dis the fixture gives zone 1.
    EXPECT_EQ(EnterField(*p, R, F(RoomField::Dis)), "V1");
    // 75 and 65 are the same fallbacks the Tv and Tr leave rows expect.
    EXPECT_EQ(EnterField(*p, R, F(RoomField::Tv, 2)), "75");
    EXPECT_EQ(EnterField(*p, R, F(RoomField::Tr, 2)), "65");
    // Group index 1's second slot gets a radiator, and entering its x both offers and stores 1.
    r.group[1].slot[1].Ra = 1;
    EXPECT_EQ(EnterField(*p, R, F(RoomField::x, 1, 1)), "1");
    EXPECT_EQ(r.group[1].slot[1].x, 1);
    // b offers 1 once a holds 2, and brz offers 1 once arz holds 1.
    r.group[0].a = 2;
    EXPECT_EQ(EnterField(*p, R, F(RoomField::b)), "1");
    r.group[0].arz = 1;
    EXPECT_EQ(EnterField(*p, R, F(RoomField::brz)), "1");
}

// The a offer depends on the transit line, the circuit count, the group and Jmax; each check
// starts with a = 0 in the addressed group.
TEST(RoomFieldsEnter, GroupOneFieldSides) {
    auto p = test::MakeRoomsProject();
    Room& r = p->room[R];
    r.ZoneIdx = 1;
    r.Wiz = 150;
    r.Jmax = 1;
    r.group[0].Ci = 1;
    // No transit line and one circuit: the import's sides.
    EXPECT_EQ(EnterField(*p, R, F(RoomField::a)), "5.2");
    EXPECT_FLOAT_EQ(r.group[0].b, 4);
    // With a transit line the rest of the area over the circuits, b = 1.
    r.group[0].a = 0;
    r.Ltl = 10;  // 10 m x 100 mm = 1 m²
    r.group[0].Ci = 2;
    // Ar 20 less 1 m² of transit line leaves 19 m², spread over 2 circuits as 9.5 each with b = 1.
    EXPECT_EQ(EnterField(*p, R, F(RoomField::a)), "9.5");
    EXPECT_FLOAT_EQ(r.group[0].b, 1);
    // Not in group 2, nor with two groups in use.
    r.group[1].a = 0;
    EXPECT_EQ(EnterField(*p, R, F(RoomField::a, 1)), std::nullopt);
    r.group[0].a = 0;
    r.Jmax = 2;
    EXPECT_EQ(EnterField(*p, R, F(RoomField::a)), std::nullopt);
}

// Each step starts from a default Room with only Wiz set, presses plus or minus once, then checks
// the new Wiz and whether that button stays enabled.
TEST(RoomButtons, SpacingSteps) {
    struct Step {
        int from;
        bool plus;
        int to;
        bool stillEnabled;
    };
    // From the table: 250 and 0 go up to the next hundred while 260 stays; reaching 900 or 1000
    // disables plus; reaching 100 disables minus; 350 stays on minus.
    const Step steps[] = {{250, true, 300, true},  {300, true, 400, true},   {0, true, 100, true},
                          {800, true, 900, false}, {900, true, 1000, false}, {260, true, 260, true},
                          {400, false, 300, true}, {150, false, 100, false}, {100, false, 100, false},
                          {350, false, 350, true}, {1000, false, 900, true}};
    for (const Step& s : steps) {
        Room r;
        r.Wiz = static_cast<int16_t>(s.from);
        const bool enabled = s.plus ? SpacingPlus(r) : SpacingMinus(r);
        EXPECT_EQ(r.Wiz, s.to) << s.from << (s.plus ? " +" : " -");
        EXPECT_EQ(enabled, s.stillEnabled) << s.from << (s.plus ? " +" : " -");
    }
}

// Group index 1 starts with Ci 1 and a 4 x b 3, 12 m²; a second circuit gives 6 x 1 each, and
// going back to one circuit gives a 12, so the 12 m² are kept.
TEST(RoomButtons, CircuitsKeepTheGroupArea) {
    Room r;
    CircuitGroup& G = r.group[1];
    G.Ci = 1;
    G.a = 4;
    G.b = 3;
    G.arz = 1;
    G.brz = 0;
    EXPECT_TRUE(CircuitPlus(r, 1));
    EXPECT_EQ(G.Ci, 2);
    EXPECT_FLOAT_EQ(G.a, 6);
    EXPECT_FLOAT_EQ(G.b, 1);
    EXPECT_FLOAT_EQ(G.arz, 0);  // no edge area to keep
    EXPECT_TRUE(CircuitMinus(r, 1));
    EXPECT_FLOAT_EQ(G.a, 12);
    EXPECT_FALSE(CircuitMinus(r, 1));  // not below 1
    // At Ci 99 plus is refused and leaves a unchanged.
    G.Ci = 99;
    EXPECT_FALSE(CircuitPlus(r, 1));
    EXPECT_FLOAT_EQ(G.a, 12);
}

TEST(RoomChangeDetection, RemarkAndDesignationDoNotCount) {
    auto p = test::MakeRoomsProject();
    // The checksum is taken before the edits; DetectChange compares it with the room's current
    // inputs.
    const double taken = InputChecksum(p->room[1]);
    p->room[1].BemR = "changed";
    p->room[1].Rbez = "other";
    EXPECT_FALSE(DetectChange(*p, 1, taken));
    EXPECT_EQ(p->changed, kFalse);

    // results.valid is set first so the test can see DetectChange clear it on a counted change,
    // here fv of group index 0's second slot.
    p->results.valid = kTrue;
    p->room[1].group[0].slot[1].fv = 90;
    EXPECT_TRUE(DetectChange(*p, 1, taken));
    EXPECT_EQ(p->changed, kTrue);
    EXPECT_EQ(p->results.valid, kFalse);
}

TEST(RoomChangeDetection, ChecksumParts) {
    Room r;
    r.Jmax = 1;
    // The checksum of a default room with Jmax 1; every later check is against it.
    const double base = InputChecksum(r);
    r.Dis = "AB";  // 65 + Right 5..1: "AB" x4 (65) and "B" (66)
    // 65 + 260 + 66 = 391.
    EXPECT_DOUBLE_EQ(InputChecksum(r) - base, 65 + 4 * 65 + 66);
    r.Dis.clear();
    r.group[1].Ci = 5;  // group 2 is not in use
    EXPECT_DOUBLE_EQ(InputChecksum(r), base);
    // Raising Jmax from 1 to 2 adds 1 and brings group index 1 into the sum, which adds its Ci of
    // 5.
    r.Jmax = 2;
    EXPECT_DOUBLE_EQ(InputChecksum(r), base + 1 + 5);
}

TEST(RoomRecalculation, AutomaticModeOptimisesExceptForTr) {
    // Runs once with the optimising path and once with the plain one.
    for (bool plain : {false, true}) {
        auto p = test::MakeRoomsProject();
        p->basics.optAuto = 1;
        p->room[1].group[0].Tr = 25;
        // Overwritten by a copy of p after optAuto and Tr 25 are set, so both paths start from the
        // same inputs.
        auto expected = test::MakeRoomsProject();
        *expected = *p;
        // RecalculateRoom must match NcalcRa when plain, otherwise the last outcome of
        // OptimiseReturnTemperatures, compared on Tr, Qsup and the notes line.
        const RoomCalcOutcome got = RecalculateRoom(*p, 1, Language::German, plain);
        const RoomCalcOutcome want = plain ? NcalcRa(*expected, 1, Language::German)
                                           : OptimiseReturnTemperatures(*expected, 1, Language::German).last;
        EXPECT_FLOAT_EQ(p->room[1].group[0].Tr, expected->room[1].group[0].Tr) << plain;
        EXPECT_FLOAT_EQ(p->room[1].Qsup, expected->room[1].Qsup) << plain;
        EXPECT_EQ(got.notesLine.text, want.notesLine.text) << plain;
    }
}

TEST(RoomPicker, ChosenLinesGoIntoTheFields) {
    auto p = test::MakeRoomsProject();
    // The type is the picked line's first number; an empty line returns nullopt and Ra keeps 2.
    EXPECT_EQ(TakePickedType(*p, R, F(RoomField::Ra, 2, 1), "  2  K                80    "), "2");
    EXPECT_EQ(p->room[R].group[2].slot[1].Ra, 2);
    EXPECT_EQ(TakePickedType(*p, R, F(RoomField::Ra, 2, 1), ""), std::nullopt);
    EXPECT_EQ(p->room[R].group[2].slot[1].Ra, 2);
    // The ceiling gain is the line's last number, 123, stored in Qd.
    EXPECT_EQ(TakePickedCeilingGain(*p, R, "   1  Floor                      123"), "123");
    EXPECT_FLOAT_EQ(p->room[R].Qd, 123);
}

TEST(RoomTexts, HelpLinesAndCaption) {
    // Ra and Qd add an F2 entry to the help line; RB shows a table of values instead of keys.
    EXPECT_EQ(FieldHelpLine(RoomField::Ti, Language::German), " F1 = Hilfe");
    EXPECT_EQ(FieldHelpLine(RoomField::Ra, Language::French), " F1 = Aide      F2 = Corps de chauffe");
    EXPECT_EQ(FieldHelpLine(RoomField::Qd, Language::German), " F1 = Hilfe      F2 = Deckengewinn");
    EXPECT_EQ(FieldHelpLine(RoomField::RB, Language::German),
              " RB [m2K/W] :   10 mm Fliesen in Mörtel: 0.02,  6 mm Kunststoff: 0.04,  10 mm Parkett: 0.06,  "
              "10 mm Teppich(0.08 W/mK): 0.13");
    // A default Project with only its name set, for the caption.
    Project p;
    p.name = "Haus";
    EXPECT_EQ(RoomEditorCaption(p, Language::French), "QEM-54      Calcul d'un local      Haus");
    // At room 1 and at room 5000 the neighbour functions return the same number.
    EXPECT_EQ(PreviousRoom(1), 1);
    EXPECT_EQ(NextRoom(5000), 5000);
}

TEST(RoomMovement, UpAndDownThroughRowsAndGroups) {
    // Three groups in use; the four-element arrays are per group index: index 1 has a second
    // radiator row and an edge zone, indices 0 and 1 an inner zone.
    RowVisibility v;
    v.groups = 3;
    v.secondRadiator = {false, true, false, false};
    v.innerZone = {true, true, false, false};
    v.edgeZone = {false, true, false, false};
    struct Move {
        FieldId from;
        bool down;
        std::optional<FieldId> to;
    };
    // A target of nullopt means no move: Rbez up, Ti and Qd down, and BemR down stay where they
    // are.
    const Move moves[] = {
        {F(RoomField::Rbez), true, F(RoomField::RB)},
        {F(RoomField::Ti), true, std::nullopt},
        {F(RoomField::Rbez), false, std::nullopt},
        {F(RoomField::Qhl), false, F(RoomField::Ti)},
        {F(RoomField::Qar), true, F(RoomField::Ru)},
        {F(RoomField::Qd), true, std::nullopt},
        {F(RoomField::Qd), false, F(RoomField::Qar)},
        {F(RoomField::Dis), true, F(RoomField::Jmax)},
        {F(RoomField::Jmax), true, F(RoomField::Ci, 0)},
        {F(RoomField::Ci, 0), false, F(RoomField::Jmax)},
        {F(RoomField::Ra, 0, 0), true, F(RoomField::a, 0)},   // group 1 has no second radiator row
        {F(RoomField::a, 0), true, F(RoomField::Ci, 1)},      // nor an edge zone
        {F(RoomField::Tv, 0), true, F(RoomField::Ra, 0, 0)},  // from any field of a group row
        {F(RoomField::Ci, 1), false, F(RoomField::a, 0)},
        {F(RoomField::Ra, 1, 0), true, F(RoomField::Ra, 1, 1)},
        {F(RoomField::arz, 1), true, F(RoomField::Ci, 2)},
        {F(RoomField::Ci, 2), false, F(RoomField::arz, 1)},
        {F(RoomField::Ra, 2, 0), true, F(RoomField::BemR)},  // group 3 is the last in use
        {F(RoomField::BemR), false, F(RoomField::Ra, 2, 0)},
        {F(RoomField::BemR), true, std::nullopt},
        {F(RoomField::fv, 1, 1), false, F(RoomField::x, 1, 1)},
    };
    for (const Move& m : moves) {
        const std::optional<FieldId> to = m.down ? FieldBelow(m.from, v) : FieldAbove(m.from, v);
        EXPECT_EQ(to, m.to) << static_cast<int>(m.from.field) << " g" << m.from.group << (m.down ? " down" : " up");
    }

    // Without the floor part (Di = 0) only the designation, J max, groups and remark rows remain;
    // and with Øar hidden, Ød is the first field of its row.
    RowVisibility radiators;
    // Fresh RowVisibility values change only the flags set here.
    radiators.floorPart = false;
    radiators.floorRows = false;
    EXPECT_EQ(FieldBelow(F(RoomField::Rbez), radiators), F(RoomField::Jmax));
    EXPECT_EQ(FieldAbove(F(RoomField::Jmax), radiators), F(RoomField::Rbez));
    RowVisibility noInner;
    noInner.floorRows = false;
    // With only floorRows off, RB and Qd become vertical neighbours and Dis goes up to Qd.
    EXPECT_EQ(FieldBelow(F(RoomField::RB), noInner), F(RoomField::Qd));
    EXPECT_EQ(FieldAbove(F(RoomField::Qd), noInner), F(RoomField::RB));
    EXPECT_EQ(FieldAbove(F(RoomField::Dis), noInner), F(RoomField::Qd));
}
