// Showing a room: the defaults written into the records, the texts and
// tooltips of the output fields, and what is visible.

#include <gtest/gtest.h>

#include "core/Format.h"
#include "rooms/RoomDisplay.h"
#include "rooms/RoomsFixture.h"

using namespace qem;

namespace {

// All-default group results, for showing a room that has not been calculated.
const std::array<GroupResult, kGroups> kNoResults{};

// at() throws for a field the view lacks, so a missing field fails the test instead of reading as
// empty.
std::string Field(const RoomView& v, RoomField f, int g = 0, int s = 0) { return v.fields.at(FieldId{f, g, s}); }

}  // namespace

// ShowRoom writes the defaults into the records of a room that was never filled, and the checks
// read them back from p.
TEST(RoomDisplay, NeverFilledRoomGetsItsDefaults) {
    auto p = test::MakeRoomsProject();
    const RoomView v = ShowRoom(*p, 10, kNoResults, Language::German);
    const Room& r = p->room[10];
    EXPECT_EQ(r.Ti, 21);
    EXPECT_EQ(r.Jmax, 1);
    EXPECT_FLOAT_EQ(r.kvs3, p->basics.kvs3);
    for (const CircuitGroup& G : r.group) {
        EXPECT_EQ(G.Ci, 1);
        EXPECT_FLOAT_EQ(G.Tv, p->basics.Tvn);
        EXPECT_FLOAT_EQ(G.Tr, p->basics.Trn);
        for (const RadiatorSlot& S : G.slot) {
            EXPECT_EQ(S.x, 1);
            EXPECT_EQ(S.fv, 100);
        }
    }
    ASSERT_TRUE(v.bands.has_value());
    // Jmax 1 shows only the first band.
    EXPECT_EQ(*v.bands, (std::array<bool, kGroups>{true, false, false, false}));
    // An unset Wiz shows a single blank, while fv of a slot without a radiator shows nothing.
    EXPECT_EQ(Field(v, RoomField::Wiz), " ");
    EXPECT_EQ(Field(v, RoomField::Ra, 0, 0), " ");
    EXPECT_EQ(Field(v, RoomField::fv, 0, 0), "");
    EXPECT_FALSE(v.group[0].slot[1].rowVisible);
    EXPECT_TRUE(v.difference.text.empty());
}

TEST(RoomDisplay, ImportedRoomTakesItsImportAndSuggestions) {
    auto p = test::MakeRoomsProject();
    Room& r = p->room[3];
    // An imported name makes ShowRoom take the import values and suggestions.
    r.RbezImp = "Küche";
    r.Wiz = 150;
    const RoomView v = ShowRoom(*p, 3, kNoResults, Language::German);
    EXPECT_EQ(r.Rbez, "Küche");
    EXPECT_EQ(r.Ti, 20);
    EXPECT_FLOAT_EQ(r.Qhl, 1234.4f);
    EXPECT_EQ(Field(v, RoomField::Qhl), "1234");
    // Stored as 311, a whole number, while the import text below shows 310.6 formatted with no
    // decimals.
    EXPECT_FLOAT_EQ(r.Qar, 311);
    EXPECT_FLOAT_EQ(r.Ru, 1.78f);
    EXPECT_EQ(r.Tu, 10);
    EXPECT_EQ(v.QhlImp.text, FormatFixed(1234.4f, 5, 0));
    EXPECT_EQ(v.QarImp.text, FormatFixed(310.6f, 5, 0));
    EXPECT_EQ(v.RuW.text, "  1.78");
    EXPECT_EQ(v.TuW.text, "   10");
    EXPECT_EQ(v.Ar.text, "  20.0");
    EXPECT_TRUE(v.floorRows);
}

TEST(RoomDisplay, WizZeroErasesTheFloorValuesAndDiZeroTheFloorInputs) {
    auto p = test::MakeRoomsProject();
    Room& r = p->room[1];
    r.Qar = 100;
    // Wiz 0 hides the floor rows and zeroes Qar, Ru and Tu.
    r.Wiz = 0;
    RoomView v = ShowRoom(*p, 1, kNoResults, Language::German);
    EXPECT_FALSE(v.floorRows);
    EXPECT_FALSE(v.group[0].innerVisible);
    EXPECT_EQ(r.Qar, 0);
    EXPECT_EQ(r.Ru, 0);
    EXPECT_EQ(r.Tu, 0);

    r.Wiz = 150;
    r.Wrz = 100;
    r.Qd = 50;
    r.Ltl = 4;
    r.Dis = "V2";
    // basics.Di of 0 removes the whole floor part. It clears RB, Wiz, Wrz, Qd, Ltl and Dis, and
    // sets kvs3 to 99.
    p->basics.Di = 0;
    v = ShowRoom(*p, 1, kNoResults, Language::German);
    EXPECT_FALSE(v.floorPart);
    EXPECT_EQ(r.RB, 0);
    EXPECT_EQ(r.Wiz, 0);
    EXPECT_EQ(r.Wrz, 0);
    EXPECT_EQ(r.Qd, 0);
    EXPECT_EQ(r.Ltl, 0);
    EXPECT_EQ(r.Dis, "");
    EXPECT_FLOAT_EQ(r.kvs3, 99);
    EXPECT_FALSE(v.group[0].hydraulicsVisible);
    EXPECT_FALSE(v.group[0].innerVisible);
}

TEST(RoomDisplay, HeatLoadDifferenceLine) {
    struct Case {
        float imp, entered;
        Language lang;
        const char* text;
        bool bold;
    };
    const Case cases[] = {
        {1200, 1150, Language::German, "      Øhl-Manko  50 W", true},
        {1200, 1150, Language::French, "   Manque de Øhl  50 W", true},
        {1200, 1205, Language::German, "", false},
        {1200, 1190, Language::German, "", false},
        {1200, 1250.5f, Language::German, "       Øhl-Überschuss  50 W", false},  // -50.5 to the even -50
        {1200, 1300, Language::French, "         Excès de Øhl  100 W", false},
        {0, 500, Language::German, "", false},
    };
    for (const Case& c : cases) {
        Room r;
        r.QhlImp = c.imp;
        r.Qhl = c.entered;
        const DifferenceLine d = HeatLoadDifference(r, c.lang);
        EXPECT_EQ(d.text, c.text) << c.entered;
        EXPECT_EQ(d.bold, c.bold) << c.entered;
    }
}

TEST(RoomDisplay, RadiatorRowsAndTheirTexts) {
    auto p = test::MakeRoomsProject();
    RadiatorType& t = p->catalogA.type[1];
    t.H = 60;
    t.T = 10;
    Room& r = p->room[2];
    r.group[0].slot[1].Ra = 1;  // only the second slot holds a radiator
    r.group[0].slot[1].L = 1.2f;
    const RoomView v = ShowRoom(*p, 2, kNoResults, Language::German);
    const SlotView& s1 = v.group[0].slot[1];
    EXPECT_TRUE(s1.rowVisible);
    EXPECT_TRUE(s1.detailsVisible);
    EXPECT_FALSE(v.group[0].slot[0].detailsVisible);
    EXPECT_EQ(s1.type, "P22");
    // The field holds the input as entered, "1.2", while the length text shows two decimals.
    EXPECT_EQ(Field(v, RoomField::L, 0, 1), "1.2");
    EXPECT_EQ(s1.length.text, " 1.20");
    EXPECT_EQ(s1.length.tooltip, "H[cm] 60    T[cm] 10     M[kg]  30     V[dm3]   6");
}

TEST(RoomDisplay, ResultTextsAndTooltipsFollowTheCalculation) {
    auto p = test::MakeRoomsProject();
    p->room[1].Ltl = 3;
    // The calculation's group results are handed to ShowRoom, as the editor does after
    // calculating.
    const RoomCalcOutcome o = NcalcRa(*p, 1, Language::German);
    const RoomView v = ShowRoom(*p, 1, o.group, Language::German);
    const Room& r = p->room[1];
    const CircuitGroup& G = r.group[0];
    EXPECT_EQ(v.Qnet.text, FormatFixed(r.Qnet, 5, 0));
    EXPECT_EQ(v.group[0].mdot.text, FormatFixed(G.mdot, 5, 0));
    EXPECT_EQ(v.group[0].dpo.text, FormatFixed(G.dpo, 6, 0));
    EXPECT_EQ(v.group[0].Lt.text, FormatFixed(G.Lt, 5, 0));
    // AF shows a * b with one decimal.
    EXPECT_EQ(v.group[0].AF.text, FormatFixed(G.a * G.b, 6, 1));
    EXPECT_EQ(v.group[0].AF.tooltip, FormatFixed(G.TFiz, 6, 0) + "Tfiz [°C]");
    EXPECT_EQ(v.Qnet.tooltip.rfind("Øtl(70°C) [W]  " + NumberTextDouble(Floor(r.Qtl + 0.5)) + "   ", 0), 0u);
    EXPECT_NE(v.Qnet.tooltip.find("  Ønet/AFtot[W/m2]  "), std::string::npos);
    EXPECT_EQ(v.group[0].mdot.tooltip.rfind("Øh[W] " + NumberTextDouble(Floor(o.group[0].Qra + o.group[0].Qfl + 0.5)), 0),
              0u);
    EXPECT_EQ(v.group[0].dpo.tooltip.rfind("kv1[m3/h] ", 0), 0u);
    EXPECT_NE(v.group[0].dpo.tooltip.find("     dpr[Pa] " + NumberTextDouble(Floor(o.group[0].dpr + 0.5))),
              std::string::npos);
    // Res is only checked when the calculation leaves a remainder.
    if (r.Qsup != r.Qnet) {
        EXPECT_EQ(v.Res.text, FormatFixed(r.Qsup - r.Qnet, 5, 0));
    }
}

TEST(RoomDisplay, TooltipsWithKnownIntermediateResults) {
    auto p = test::MakeRoomsProject();
    CircuitGroup& G = p->room[2].group[0];
    G.mdot = 80;
    G.dpo = 1234;
    G.kv1 = 0.374f;
    std::array<GroupResult, kGroups> res{};
    res[0] = GroupResult{200.2f, 100.4f, 30.5f, 12.49f, 10, 20, 30, 40, 50.5f};
    Room& r = p->room[2];
    r.Qnet = 1000;
    r.Qsup = 1104;
    const RoomView v = ShowRoom(*p, 2, res, Language::German);
    // Øh is 200.2 + 100.4 = 300.6, shown as 301. 30.5 becomes 31 and 12.49 becomes 12, rounded as
    // Floor(x + 0.5).
    EXPECT_EQ(v.group[0].mdot.tooltip, "Øh[W] 301     Øu[W] 31     Øal[W] 12");
    EXPECT_EQ(v.group[0].dpo.tooltip,
              "kv1[m3/h] 0.37     dp1o[Pa] 10     dp2[Pa] 20     dp3[Pa] 30     dpRa[Pa] 40     dpr[Pa] 51");
    EXPECT_EQ(v.Res.text, "  104");
    // 1104 - 1000 = 104 W, 10.4 % of Qnet, shown as 10.
    EXPECT_EQ(v.Res.tooltip, "Res [%]  10");
}

TEST(RoomDisplay, SpacingButtonsAndBands) {
    auto p = test::MakeRoomsProject();
    Room& r = p->room[1];
    const struct {
        int16_t Wiz;
        std::optional<bool> minus, plus;
    } cases[] = {{100, false, true}, {50, false, true}, {150, true, true}, {900, true, true},
                 {120, std::nullopt, std::nullopt}, {1000, std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        r.Wiz = c.Wiz;
        const RoomView v = ShowRoom(*p, 1, kNoResults, Language::German);
        EXPECT_EQ(v.spacingMinus, c.minus) << c.Wiz;
        EXPECT_EQ(v.spacingPlus, c.plus) << c.Wiz;
    }
    r.Jmax = 3;
    EXPECT_EQ(*ShowRoom(*p, 1, kNoResults, Language::German).bands,
              (std::array<bool, kGroups>{true, true, true, false}));
    r.Jmax = 7;  // a damaged file: the bands stay as they are
    EXPECT_FALSE(ShowRoom(*p, 1, kNoResults, Language::German).bands.has_value());
}

TEST(RoomDisplay, CircuitButtonsNeedAPipeField) {
    auto p = test::MakeRoomsProject();
    Room& r = p->room[1];
    r.group[0].Ci = 1;
    RoomView v = ShowRoom(*p, 1, kNoResults, Language::German);
    // Ci 1 offers no minus; 99 shows minus but not plus.
    EXPECT_FALSE(v.group[0].circuitMinus);
    EXPECT_TRUE(v.group[0].circuitPlus);
    EXPECT_FALSE(v.group[1].circuitPlus);  // no field in group 2
    r.group[0].Ci = 99;
    v = ShowRoom(*p, 1, kNoResults, Language::German);
    EXPECT_TRUE(v.group[0].circuitMinus);
    EXPECT_FALSE(v.group[0].circuitPlus);
}

// The view reads the records and writes nothing: built twice on the same
// records it is the same, and the records keep what the defaults stored. A
// room without a floor is shown once with the inputs as entered (the Øar rows
// follow Wiz), then erased, so the next showing has blanks.
TEST(RoomDisplay, TheViewIsReadOnlyAndFollowsTheStoringSteps) {
    auto p = test::MakeRoomsProject();
    // ShownSuggestions and ApplyRoomDefaults do the storing here, so ViewRoom can be called twice
    // without changing the records.
    const ImportFloorValues w = ShownSuggestions(*p, 10);
    ApplyRoomDefaults(*p, 10, w);
    const Room stored = p->room[10];
    const RoomView first = ViewRoom(*p, 10, w, kNoResults, Language::German);
    const RoomView second = ViewRoom(*p, 10, w, kNoResults, Language::German);
    EXPECT_EQ(first.fields, second.fields);
    EXPECT_EQ(p->room[10].Ti, stored.Ti);
    EXPECT_EQ(p->room[10].group[3].slot[1].fv, stored.group[3].slot[1].fv);
    EXPECT_EQ(Field(first, RoomField::Ti), "21");
    EXPECT_EQ(Field(first, RoomField::fv, 3, 1), "");  // no radiator: fv shows nothing though stored as 100

    Room& r = p->room[1];
    r.Wiz = 150;
    r.Ltl = 4;
    r.Dis = "V2";
    p->basics.Di = 0;
    // ShowRoom stores: the first showing still has the entered Wiz and Ltl, but Dis and kvs3 are
    // already erased.
    const RoomView once = ShowRoom(*p, 1, kNoResults, Language::German);
    EXPECT_EQ(Field(once, RoomField::Wiz), "150");
    EXPECT_EQ(Field(once, RoomField::Ltl), "4");
    EXPECT_TRUE(once.floorRows);
    EXPECT_EQ(Field(once, RoomField::Dis), "");     // what the erasing leaves
    EXPECT_EQ(Field(once, RoomField::kvs3), "99");
    const RoomView again = ShowRoom(*p, 1, kNoResults, Language::German);
    // After the erasing, Wiz shows a blank and Ltl 0.
    EXPECT_EQ(Field(again, RoomField::Wiz), " ");
    EXPECT_EQ(Field(again, RoomField::Ltl), "0");
    EXPECT_FALSE(again.floorRows);
}
