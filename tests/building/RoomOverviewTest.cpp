/*
 * Checks the fixed-width text lines of the room overview and the heat load comparison, their
 * totals lines and titles, and what OverviewOk does with the R0, R1 and R0neu boxes.
 * ScriptedQuestions supplies answers in order and records every question asked, so each flow's
 * questions and their effect on the rooms can be compared. The RoomOverview fixture fills room 7
 * with two circuit groups and two radiators. OverviewFlows fills rooms 3 to 5 with valid results,
 * and Comparison starts from an empty project.
 */
#include <gtest/gtest.h>

#include "building/HeatLoadComparison.h"
#include "building/RoomOverview.h"
#include "ScriptedQuestions.h"

using namespace qem;

namespace {

std::string Blanks(int n) { return std::string(n, ' '); }

class RoomOverview : public ::testing::Test {
protected:
    void SetUp() override {
        p.basics.Di = 16;
        p.basics.dp = 20000;
        // Type 3's slot length 1.2 appears as "1.20" on the room line. Type 12's slot appears on
        // the second-radiator line as "12 800".
        p.catalogA.type[3].Le = 1;       // sized in metres
        p.catalogA.type[12].Le = 0.05f;  // sized in units

        Room& rm = p.room[7];
        rm.Rbez = "Bad";
        rm.Ti = 24;
        rm.Qhl = 850;
        rm.RB = 0.1f;
        rm.Wiz = 100;
        rm.Dis = "UV1";
        rm.Qsup = 900;
        rm.Qnet = 800;
        rm.Qu = 60;
        rm.BemR = "Dusche";
        rm.calcOk = kTrue;
        rm.Jmax = 2;
        CircuitGroup& g0 = rm.group[0];
        g0.Ci = 2;
        g0.Lal = 5;
        g0.Lt = 80;
        g0.a = 3;
        g0.b = 2.5f;
        g0.mdot = 45.4f;
        g0.dpo = 12345.6f;
        g0.kv1 = 0.456f;
        g0.Tv = 45;
        g0.Tr = 35;
        // Group 0 carries two radiators. The second one gets its own line, with blanks up to
        // column 58.
        g0.slot[0] = RadiatorSlot{3, 2, 0, 1.2f, 0};
        g0.slot[1] = RadiatorSlot{12, 1, 0, 800, 0};
        CircuitGroup& g1 = rm.group[1];
        g1.Ci = 1;
        g1.Lal = 12;
        g1.Lt = 60;
        g1.a = 2;
        g1.b = 2;
        g1.mdot = 30;
        g1.dpo = 9000;
        g1.Tv = 40;
        g1.Tr = 30;
    }

    Project p;
};

TEST_F(RoomOverview, LinesOfARoomWithTwoGroupsAndASecondRadiator) {
    // Worked values: m' 45.4 shows as 45, dpo 12345.6 rounds to 12346 and kv 0.456 shows as 0.46.
    // On group 1's line the room columns are blanked for 47 characters.
    const std::vector<std::string> expected = {
        // R, ok, designation, Ti, Qhl, RB, Dis
        "   7" "   " "Bad .................." " 24" "   850" "  0.10" " UV1   "
        // Ci, Lal, Lt, radiator, area, Wiz, Wrz, m', dpo, presetting, Tv/Tr
        " 2" "    5" "  80" " 2x  3 1.20" "   8" " 100" " ..." "  45" " 12346" "  " "kv 0.46 " " 45/35"
        // reserve 100/800 = 12.5 %, Qd, Qu, remark
        "   13" "    0" "   60" "  Dusche",
        "   7" + Blanks(58) + "    12 800 ",
        "   7" + Blanks(47) +
            " 1" "   12" "  60" "   ... ... " "   4" " 100" " ..." "  30" "  9000" "  " "...     " " 40/30",
    };
    EXPECT_EQ(RoomOverviewLines(p), expected);
    // Every line of the room, its group and second-radiator lines included, leads to it.
    EXPECT_EQ(BuildRoomOverview(p).lineRooms, std::vector<int>(3, 7));
}

// Room 9 is present through its remark alone. Its ok column shows " - " because calcOk is unset,
// and its unfilled values show as dots or zeros.
TEST_F(RoomOverview, RoomPresentOnlyThroughARemarkShowsDots) {
    p.room[7] = Room{};
    Room& rm = p.room[9];
    rm.BemR = "nur Notiz";
    rm.Jmax = 1;
    const std::string expected = "   9" " - " " ....................." "  0" "     0" "   .  " " ...   "
                                 " ." "    0" "   0" "   ... ... " "   ." " ..." " ..." "   0" "     0" "  "
                                 "...     " " ...  " "     " "    0" "    0" "  nur Notiz";
    EXPECT_EQ(RoomOverviewLines(p), std::vector<std::string>{expected});
}

// The designation field is 22 characters. Shorter names get a space and then dots up to 22
// ("Küche" plus a space plus 16 dots), and longer names are cut.
TEST_F(RoomOverview, DesignationOf22CharactersLosesItsDots) {
    struct Case {
        std::string name, shown;
    };
    const Case cases[] = {
        {"Schlafzimmer Süd-Ost 1", "Schlafzimmer Süd-Ost 1"},
        {"Schlafzimmer Süd-Ost 12", "Schlafzimmer Süd-Ost 1"},
        {"Küche", "Küche ................"},
    };
    for (const Case& c : cases) {
        p.room[7].Rbez = c.name;
        // The three characters after the room number are the ok column, blank here since room 7
        // has calcOk set.
        EXPECT_EQ(RoomOverviewLines(p)[0].substr(0, 7 + c.shown.size()), "   7   " + c.shown) << c.name;
    }
}

TEST_F(RoomOverview, WithoutPipesAndValveTheColumnsShowGaps) {
    // Di 0 and the missing second slot change the pipe columns at offset 53 and the dpo and
    // presetting columns at offset 89.
    p.basics.Di = 0;
    p.room[7].Jmax = 1;
    p.room[7].group[0].slot[1] = RadiatorSlot{};
    const std::string line = RoomOverviewLines(p).at(0);
    EXPECT_EQ(line.substr(53, 9), "    .   .");       // Lal, Lt
    EXPECT_EQ(line.substr(89, 16), Blanks(8) + "...     ");  // dpo, presetting
}

// A room with no group shows nothing, and a designation alone does not make a room present, so the
// list is empty.
TEST_F(RoomOverview, AbsentRoomsAndEmptyGroupsGiveNoLine) {
    p.room[7].Jmax = 0;       // present, but no group to show
    p.room[8].Rbez = "Abstellraum";  // stored, but not present
    EXPECT_TRUE(RoomOverviewLines(p).empty());
}

TEST_F(RoomOverview, TotalsLineUnderTheColumns) {
    BuildingResults& br = p.results;
    br.nRooms = 2;
    br.nCircuits = 3;
    br.LtSum = 220;
    br.AFsum = 11.5f;
    br.mdotSum = 120;
    br.dpoMax = 12346;
    br.TvMean = 43.3f;
    br.TrMean = 33.3f;
    p.zone[0].Qhl_z = 1234.4f;
    // Worked values: Qhl comes from zone 0, where 1234.4 gives 1234. AFsum 11.5 gives 12, and
    // TvMean 43.3 and TrMean 33.3 give 43/33. The whole line is 111 characters.
    const std::string expected = "   2" + Blanks(30) + "1234" + Blanks(14) + "3" + Blanks(6) + "220" + Blanks(13) +
                                 "12" + Blanks(9) + "120" + " 12346" + Blanks(11) + "43" + "/" + "33";
    EXPECT_EQ(RoomOverviewTotals(p), expected);
    EXPECT_EQ(expected.size(), 111u);
}

TEST(OverviewBoxes, TypedNumbersAreClamped) {
    struct Case {
        OverviewBox box;
        std::string typed;
        int16_t value;
        bool replaced;
    };
    // The leading integer is read and trailing text ignored; non-numbers give 0. A magnitude above
    // 5000 is replaced by 5000 and the text rewritten, even for "-5001". For R0neu, 2.5 gives 2
    // and 3.5 gives 4, so halves go to the even neighbour.
    const Case cases[] = {
        {OverviewBox::R0, "12", 12, false},      {OverviewBox::R0, "12 m", 12, false},
        {OverviewBox::R0, "abc", 0, false},      {OverviewBox::R0, "5000", 5000, false},
        {OverviewBox::R0, "5001", 5000, true},   {OverviewBox::R0, "99999", 5000, true},
        {OverviewBox::R0, "-7", -7, false},      {OverviewBox::R1, "-7", -7, false},
        {OverviewBox::R1, "-5001", 5000, true},  {OverviewBox::R0neu, "7000", 5000, true},
        {OverviewBox::R0neu, "2.5", 2, false},   {OverviewBox::R0neu, "3.5", 4, false},
    };
    for (const Case& c : cases) {
        const BoxInput in = ReadOverviewBox(c.box, c.typed);
        EXPECT_EQ(in.value, c.value) << c.typed;
        EXPECT_EQ(in.replaced, c.replaced) << c.typed;
        if (c.replaced) {
            EXPECT_EQ(in.text, "5000");
        }
    }
}

class OverviewFlows : public ::testing::Test {
protected:
    void SetUp() override {
        for (int R = 3; R <= 5; ++R) {
            Room& rm = p.room[R];
            rm.Rbez = "Raum " + std::to_string(R);
            rm.Qhl = 500;
            rm.Qsup = 520;
            rm.Dis = "UV1";
            rm.Jmax = 1;
            rm.calcOk = kTrue;
        }
        // Results start valid so the tests can see a delete invalidate them.
        p.results.valid = kTrue;
    }

    Project p;
};

TEST_F(OverviewFlows, OpenTakesR0OrTheSelectedLine) {
    ScriptedQuestions ui;
    // R0 is 12 and the selected line is room 4. R0 wins and is cleared; the next call, with R0 at
    // 0, opens the selected room; a selection of 0 opens 0. No question is asked on any open.
    OverviewBoxes boxes{12, 0, 0};
    auto r = OverviewOk(p, boxes, 4, ui, Language::German);
    EXPECT_EQ(r.action, OverviewAction::Open);
    EXPECT_EQ(r.openRoom, 12);
    EXPECT_EQ(boxes.R0, 0);

    r = OverviewOk(p, boxes, 4, ui, Language::German);
    EXPECT_EQ(r.openRoom, 4);
    r = OverviewOk(p, boxes, 0, ui, Language::German);
    EXPECT_EQ(r.openRoom, 0);
    EXPECT_TRUE(ui.asked.empty());
}

TEST_F(OverviewFlows, DeletingOneRoomAsksOnce) {
    // A single room asks one OK/Cancel question with Cancel as default. It clears that room,
    // invalidates the results and leaves rooms 3 and 5 alone.
    ScriptedQuestions ui({Answer::Ok});
    OverviewBoxes boxes{4, 4, 0};
    const auto r = OverviewOk(p, boxes, 0, ui, Language::German);
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].text, "Löschen von R= 4 bis R= 4 ?");
    EXPECT_EQ(ui.asked[0].title, "Löschen Räume");
    EXPECT_EQ(ui.asked[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(ui.asked[0].defaultAnswer, Answer::Cancel);
    EXPECT_EQ(r.action, OverviewAction::Delete);
    EXPECT_TRUE(r.rebuildList);
    EXPECT_TRUE(r.boxesCleared);
    EXPECT_EQ(boxes.R0 | boxes.R1 | boxes.R0neu, 0);
    EXPECT_EQ(p.room[4].Rbez, "");
    EXPECT_EQ(p.room[4].Dis, "");
    EXPECT_EQ(p.room[4].calcOk, kFalse);
    EXPECT_FALSE(p.roomPresent(4));
    EXPECT_EQ(p.room[3].Rbez, "Raum 3");
    EXPECT_EQ(p.room[5].Rbez, "Raum 5");
    EXPECT_EQ(p.results.valid, kFalse);
}

TEST_F(OverviewFlows, DeletingSeveralRoomsAsksTwice) {
    // A range asks a second, critical warning before deleting.
    ScriptedQuestions ui({Answer::Ok, Answer::Ok});
    OverviewBoxes boxes{3, 5, 0};
    OverviewOk(p, boxes, 0, ui, Language::French);
    ASSERT_EQ(ui.asked.size(), 2u);
    EXPECT_EQ(ui.asked[0].text, "Supprimer de R= 3 jusqu'à R= 5 ?");
    EXPECT_EQ(ui.asked[1].text, "Vous supprimez plusieurs locaux !");
    EXPECT_EQ(ui.asked[1].title, "Supprimer des locaux");
    EXPECT_EQ(ui.asked[1].icon, Icon::Critical);
    EXPECT_EQ(ui.asked[1].defaultAnswer, Answer::Cancel);
    for (int R = 3; R <= 5; ++R) EXPECT_EQ(p.room[R].Rbez, "") << R;
}

TEST_F(OverviewFlows, CancelAtTheSecondDeleteQuestionKeepsTheBoxes) {
    // Cancel at the warning keeps both the boxes and the rooms, and no rebuild is requested.
    ScriptedQuestions ui({Answer::Ok, Answer::Cancel});
    OverviewBoxes boxes{3, 5, 0};
    const auto r = OverviewOk(p, boxes, 0, ui, Language::German);
    EXPECT_EQ(ui.asked.size(), 2u);
    EXPECT_FALSE(r.boxesCleared);
    EXPECT_FALSE(r.rebuildList);
    EXPECT_EQ(boxes.R0, 3);
    EXPECT_EQ(boxes.R1, 5);
    for (int R = 3; R <= 5; ++R) EXPECT_EQ(p.room[R].Rbez, "Raum " + std::to_string(R));
}

TEST_F(OverviewFlows, CancelAtTheFirstDeleteQuestionClearsTheBoxesOnly) {
    // Cancel at the first question clears the boxes but deletes nothing and keeps results valid.
    ScriptedQuestions ui({Answer::Cancel});
    OverviewBoxes boxes{3, 5, 0};
    const auto r = OverviewOk(p, boxes, 0, ui, Language::German);
    EXPECT_EQ(ui.asked.size(), 1u);
    EXPECT_TRUE(r.boxesCleared);
    EXPECT_EQ(boxes.R0 | boxes.R1, 0);
    EXPECT_EQ(p.room[4].Rbez, "Raum 4");
    EXPECT_EQ(p.results.valid, kTrue);
}

TEST_F(OverviewFlows, CopyRangesThatLeaveTheTableOrOverlapAreRefused) {
    struct Case {
        int16_t R0neu;
        bool accepted;
        std::string question;
    };
    // Copying 3..5 is refused when the targets overlap the source or run past 5000. 4 and 5
    // overlap, 1 gives 1..3, 4999 gives 4999..5001, while 4998 ends exactly at 5000 and is
    // accepted. A refusal shows one Ok-only message and keeps the boxes.
    const Case cases[] = {
        {4, false, ""},
        {5, false, ""},
        {1, false, ""},  // last target 3 lies in the source range
        {4999, false, ""},
        {4998, true, "Kopieren von R= 3 bis R= 5    Kopie(n) von R= 4998 bis R= 5000"},
        {6, true, "Kopieren von R= 3 bis R= 5    Kopie(n) von R= 6 bis R= 8"},
    };
    for (const Case& c : cases) {
        Project fresh;
        // Each case restarts from a fresh project refilled by SetUp.
        p = fresh;
        SetUp();
        ScriptedQuestions ui({Answer::Ok});
        OverviewBoxes boxes{3, 5, c.R0neu};
        const auto r = OverviewOk(p, boxes, 0, ui, Language::German);
        ASSERT_EQ(ui.asked.size(), 1u) << c.R0neu;
        if (c.accepted) {
            EXPECT_EQ(ui.asked[0].text, c.question);
            EXPECT_EQ(ui.asked[0].title, "Kopieren Räume");
            EXPECT_EQ(ui.asked[0].defaultAnswer, Answer::Cancel);
            EXPECT_EQ(p.room[c.R0neu + 2].Rbez, "Raum 5");
            EXPECT_TRUE(r.boxesCleared);
        } else {
            EXPECT_EQ(ui.asked[0].text, "Unmögliche Eingabe") << c.R0neu;
            EXPECT_EQ(ui.asked[0].buttons, Buttons::Ok);
            EXPECT_FALSE(r.boxesCleared);
            EXPECT_EQ(boxes.R0neu, c.R0neu);
        }
    }
}

TEST_F(OverviewFlows, OccupiedTargetAsksAndCancelStopsTheCopy) {
    // Targets are 10..12. Room 10 is written without a question; the question at 11 is cancelled,
    // so 11 keeps "Alt" and 12 stays empty. The boxes are still cleared.
    p.room[11].Ltl = 3;        // occupied
    p.room[11].Rbez = "Alt";
    p.room[10].BemR = "Notiz";  // a remark alone does not occupy
    ScriptedQuestions ui({Answer::Ok, Answer::Cancel});
    OverviewBoxes boxes{3, 5, 10};
    const auto r = OverviewOk(p, boxes, 0, ui, Language::German);
    ASSERT_EQ(ui.asked.size(), 2u);
    EXPECT_EQ(ui.asked[1].text, "Bereits belegte Raumnummer R= 11. Ueberschreiben ?");
    EXPECT_EQ(ui.asked[1].defaultAnswer, Answer::Cancel);
    EXPECT_EQ(p.room[10].Rbez, "Raum 3");  // copied before the stop
    EXPECT_EQ(p.room[11].Rbez, "Alt");
    EXPECT_EQ(p.room[12].Rbez, "");
    EXPECT_TRUE(r.boxesCleared);
}

TEST_F(OverviewFlows, OverwritingAnOccupiedTargetKeepsItsImportedDesignation) {
    // Room 11 is occupied through Qsup and has an imported designation. Overwriting it takes
    // "Kinderzimmer" in place of "Raum 4", while room 12 gets room 5's designation and Qsup 520.
    p.room[11].Qsup = 100;
    p.room[11].RbezImp = "Kinderzimmer";
    ScriptedQuestions ui({Answer::Ok, Answer::Ok});
    OverviewBoxes boxes{3, 5, 10};
    OverviewOk(p, boxes, 0, ui, Language::French);
    EXPECT_EQ(ui.asked[0].text, "Copier de R= 3 jusqu'à R= 5    Copie(s) de R= 10 jusqu'à R= 12");
    EXPECT_EQ(ui.asked[1].text, "Numéro du local occupé R= 11. Continuer ?");
    EXPECT_EQ(p.room[11].Rbez, "Kinderzimmer");
    EXPECT_EQ(p.room[12].Rbez, "Raum 5");
    EXPECT_FLOAT_EQ(p.room[12].Qsup, 520);
}

// Copied or deleted rooms are an edit of the project: without the mark, leaving
// or opening another project afterwards would drop them without a question.
TEST_F(OverviewFlows, CopyAndDeleteMarkTheProjectChanged) {
    struct Case {
        OverviewBoxes boxes;
        std::deque<Answer> answers;
        Flag changed;
    };
    // changed is set only when rooms were actually deleted or copied. Cancelling and opening leave
    // it unset.
    const Case cases[] = {
        {{4, 4, 0}, {Answer::Ok}, kTrue},               // delete one
        {{3, 5, 0}, {Answer::Ok, Answer::Ok}, kTrue},   // delete several
        {{3, 5, 10}, {Answer::Ok}, kTrue},              // copy
        {{3, 5, 0}, {Answer::Cancel}, kFalse},          // delete cancelled
        {{3, 5, 10}, {Answer::Cancel}, kFalse},         // copy cancelled
        {{12, 0, 0}, {}, kFalse},                       // open only
    };
    for (const Case& c : cases) {
        Project fresh;
        p = fresh;
        SetUp();
        ScriptedQuestions ui(c.answers);
        OverviewBoxes boxes = c.boxes;
        OverviewOk(p, boxes, 0, ui, Language::German);
        EXPECT_EQ(p.changed, c.changed) << c.boxes.R0 << "-" << c.boxes.R1 << " to " << c.boxes.R0neu;
    }
}

TEST(OverviewTexts, TitleAndLabels) {
    Project p;
    p.name = "Haus";
    // The title joins a fixed prefix, the list heading and the project name. The second header
    // line is the same in both languages.
    const auto de = RoomOverviewTexts(p, Language::German);
    EXPECT_EQ(de.title, "QEM-54      Räume-Verzeichnis      Haus");
    EXPECT_EQ(de.labelR0neu, " R0 neu");
    const auto fr = RoomOverviewTexts(p, Language::French);
    EXPECT_EQ(fr.title, "QEM-54      Liste des locaux      Haus");
    EXPECT_EQ(fr.labelR0neu, "R0nouv");
    EXPECT_EQ(fr.header2, de.header2);
}

class Comparison : public ::testing::Test {
protected:
    Project p;
};

TEST_F(Comparison, ImportedEnteredAndCutLines) {
    // Rooms with neither imported nor entered data get no line, so only 2, 5, 8 and 9 appear. An
    // imported name is put in parentheses within 24 characters, so a 24-character name loses its
    // ")". Unfilled imported values show as zeros in parentheses, and unfilled entered values as
    // blanks.
    Room& imported = p.room[2];  // imported, not yet laid out
    imported.RbezImp = "Küche";
    imported.TiImp = 20;
    imported.QhlImp = 612.4f;
    Room& entered = p.room[5];  // entered without import
    entered.Rbez = "Flur";
    entered.Ti = 18;
    entered.Qhl = 300;
    entered.Qsup = 310;
    p.room[8].RbezImp = "Elternschlafzimmer Nord";    // 23 characters: ")" still fits
    p.room[8].QhlImp = 900;
    p.room[9].RbezImp = "Elternschlafzimmer Nord2";   // 24: the ")" is cut
    p.room[9].QhlImp = 100;
    const std::vector<std::string> expected = {
        // R, "   (", imported name + ")" in 24, name in 25, (TiImp) Ti, (QhlImp) Qhl
        "   2   (Küche)" + Blanks(18) + Blanks(25) + "(  20 )" + Blanks(5) + "     (  612)" + Blanks(7),
        "   5   ()" + Blanks(23) + "Flur" + Blanks(21) + "(   0 )" + "   18" + "     (    0)" + "    300",
        "   8   (Elternschlafzimmer Nord)" + Blanks(25) + "(   0 )" + Blanks(5) + "     (  900)" + Blanks(7),
        "   9   (Elternschlafzimmer Nord2" + Blanks(25) + "(   0 )" + Blanks(5) + "     (  100)" + Blanks(7),
    };
    EXPECT_EQ(HeatLoadComparisonLines(p), expected);
}

TEST_F(Comparison, EmptyProjectListsRoomOne) {
    // Even an empty project lists room 1, with only its number.
    EXPECT_EQ(HeatLoadComparisonLines(p), std::vector<std::string>{"   1"});
}

TEST_F(Comparison, TotalsLine) {
    // The imported total is room 0's QhlImp, 12345.4 shown as 12345, and Qhl_z is not used. The
    // entered total adds the present rooms 3, 4 and 7 (through Qsup) and 9 (through its remark):
    // 9876.75, shown as 9877. Room 8's Qhl is left out.
    p.room[0].QhlImp = 12345.4f;
    p.zone[0].Qhl_z = 64070;  // left by an earlier recalculation
    for (int R : {3, 4, 7}) p.room[R].Qsup = 100;
    p.room[3].Qhl = 5000;
    p.room[4].Qhl = 4000;
    p.room[7].Qhl = 876.5f;
    p.room[8].Qhl = 2000;  // not present
    p.room[9].BemR = "only a remark";
    p.room[9].Qhl = 0.25f;
    // The sum of the present rooms as they are now: 9876.75.
    EXPECT_EQ(HeatLoadComparisonTotals(p), Blanks(73) + "  12345" + "    9877");
    EXPECT_EQ(HeatLoadComparisonTexts(p, Language::French).header1,
              " R                Désignation du local                       Ti [°C]           Øhl [W]");
}

}  // namespace
