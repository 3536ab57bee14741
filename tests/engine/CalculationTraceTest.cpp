/*
 * Checks that the traced calculation of a room records exactly the numbers the plain calculation
 * stores, and that the trace's text shows them. Each TraceCase edits the fixture project.
 * Calculate then runs it either plain or with a CalculationTrace attached, going through the
 * return-temperature optimisation when the case asks for it. Values are looked up by stage, group
 * J, pass, step key and value name, and compared with the room, group and GroupResult fields of
 * the same run. Further tests cover the recorded sizing, presetting and optimisation steps,
 * recompute each heat flux with POFB, render rows and text in German and French, and trace one
 * room inside NcalcTotals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "core/Format.h"
#include "engine/CalculationTrace.h"
#include "engine/CalculationTraceText.h"
#include "engine/EngineFixture.h"
#include "engine/FloorModel.h"
#include "engine/Optimisation.h"
#include "engine/Presetting.h"
#include "engine/RandomProject.h"
#include "engine/RoomCalculation.h"

namespace qem {
namespace {

constexpr Language DE = Language::German;
constexpr Language FR = Language::French;

// One scenario: room is the index the calculation runs on, change edits the fixture beforehand,
// and optimise runs OptimiseReturnTemperatures instead of the single room calculation.
struct TraceCase {
    const char* name;
    int room;
    std::function<void(Project&)> change;
    bool optimise = false;
    int passes = 1;           // passes of the sizing loop expected
    bool failure = false;     // an arithmetic failure ends the calculation
};

// Valve steps by kv, so that every circuit of the fixture finds a setting.
void PresettingSteps(Project& p) {
    // Eight steps with upTo 0.25, 0.5 … 2.0 and settings "1" to "8"; for example i = 3 gives upTo
    // 1.0 with setting "4".
    for (int i = 0; i < 8; ++i) {
        p.valve.step[i].upTo = 0.25f * (i + 1);
        p.valve.step[i].setting = std::to_string(i + 1);
    }
}

// The order matters: SizingAndPresettingStepsAreRecorded takes kCases[2], [3] and [4], and the
// heat flux and text tests take kCases[0] and [3] by index.
const TraceCase kCases[] = {
    {"floor only", 1, [](Project& p) {
         Room& rm = p.room[1];
         // Two groups, the second a copy of the first with a = 3, so one pass runs two floor
         // circuits.
         rm.Jmax = 2;
         rm.group[1] = rm.group[0];
         rm.group[1].a = 3;
         rm.Qhl = 2000;
     }},
    {"radiators only", 2, [](Project& p) { p.room[2].group[0].slot[0] = RadiatorSlot{1, 1, 100, 1.2f, 0}; }},
    {"two-pass sizing", 2, [](Project& p) {
         Room& rm = p.room[2];
         rm.Jmax = 2;
         rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0};  // open in an earlier group
         rm.group[1].slot[0] = RadiatorSlot{2, 1, 100, 6, 0};  // the last group fixed
     }, false, 2},
    {"presetting", 1, [](Project& p) {
         PresettingSteps(p);
         p.room[1].group[0].slot[1] = RadiatorSlot{1, 1, 100, 0, 0};  // floor and an open radiator
         p.room[1].Qhl = 1600;
     }},
    {"optimisation", 1, [](Project& p) {
         PresettingSteps(p);
         p.room[1].Qhl = 700;  // over-supplied: Tr is lowered
     }, true},
    {"arithmetic failure", 2, [](Project& p) {
         // A fixed radiator lets the pass reach the mass flow step before Ci = 0 is divided by.
         p.room[2].group[0].slot[0] = RadiatorSlot{1, 1, 100, 1, 0};
         p.room[2].group[0].Ci = 0;  // the last group's (Qnet - Qsup)/Ci
     }, false, 1, true},
};

// Holds the project the calculation changed, so the room and group fields compared with the trace
// come from the same run; t stays empty for a plain run.
struct CalcRun {
    std::unique_ptr<Project> p;
    RoomCalcOutcome o;
    CalculationTrace t;
};

CalcRun Calculate(const TraceCase& c, bool traced) {
    // Each run starts from a fresh fixture, so a plain and a traced run of one case share no
    // state.
    CalcRun r{test::MakeProject(), {}, {}};
    c.change(*r.p);
    if (c.optimise) {
        // Only the outcome named last is kept from the optimisation; it is compared with what the
        // project holds afterwards.
        r.o = traced ? OptimiseReturnTemperaturesTraced(*r.p, c.room, DE, r.t).last
                     : OptimiseReturnTemperatures(*r.p, c.room, DE).last;
    } else {
        r.o = traced ? NcalcRaTraced(*r.p, c.room, DE, r.t) : NcalcRa(*r.p, c.room, DE);
    }
    return r;
}

// The value `name` of step `key`; fails the test when the trace lacks it.
double Traced(const CalculationTrace& t, TraceStage stage, int J, int pass, const char* key, const char* name) {
    const TraceValue* v = t.find(stage, J, pass, key, name);
    EXPECT_NE(v, nullptr) << key << "." << name << " J=" << J << " pass " << pass;
    // A missing value yields -1e30, so the caller's comparison fails as well instead of
    // dereferencing null.
    return v ? v->value : -1e30;
}

TEST(CalculationTrace, ValuesAreTheResultsStoredInTheRecords) {
    for (const TraceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Two separate runs on separate projects, so equality below shows the trace alters no
        // result, compared exactly.
        const CalcRun plain = Calculate(c, false);
        const CalcRun run = Calculate(c, true);
        const Room& rm = run.p->room[c.room];
        const CalculationTrace& t = run.t;

        // Attaching the trace changes nothing.
        EXPECT_EQ(run.o.errorLine.text, plain.o.errorLine.text);
        EXPECT_EQ(run.o.notesLine.text, plain.o.notesLine.text);
        EXPECT_EQ(rm.Qsup, plain.p->room[c.room].Qsup);
        EXPECT_EQ(rm.calcOk, plain.p->room[c.room].calcOk);

        EXPECT_EQ(t.R, c.room);
        // Pass numbers start at 1; for example the two-pass sizing case expects lastPass() = 2.
        EXPECT_EQ(t.lastPass(), c.passes);
        // Room-level records are keyed with J = 0 and pass 0.
        EXPECT_EQ(Traced(t, TraceStage::Room, 0, 0, "demand", "Qnet"), rm.Qnet);
        // Optimisation records exist exactly when the case optimises.
        EXPECT_EQ(!t.optimisation.empty(), c.optimise);

        if (c.failure) {
            ASSERT_TRUE(t.failure.has_value());
            EXPECT_EQ(t.failure, run.o.arithmeticFailure);
            // It stopped in the mass flow of the last group, the step that divides by Ci.
            const TraceRecord* last = t.findRecord(TraceStage::Pass, GroupsInUse(rm), 1);
            ASSERT_NE(last, nullptr);
            ASSERT_FALSE(last->steps.empty());
            EXPECT_EQ(last->steps.back().key, "massFlow");
            EXPECT_TRUE(last->steps.back().stoppedHere);
            // After a failure no hydraulics record is made, and the group checks below are skipped
            // because they need complete results.
            EXPECT_EQ(t.findRecord(TraceStage::Hydraulics, 1, 0), nullptr);
            continue;
        }
        EXPECT_FALSE(t.failure.has_value());

        // Only the final pass matches the stored fields, since earlier passes hold values that
        // were later replaced.
        const int n = t.lastPass();
        // Trace groups are numbered from 1, while the arrays start at 0, hence J - 1.
        for (int J = 1; J <= GroupsInUse(rm); ++J) {
            SCOPED_TRACE("J=" + std::to_string(J));
            const CircuitGroup& G = rm.group[J - 1];
            const GroupResult& gr = run.o.group[J - 1];
            EXPECT_EQ(Traced(t, TraceStage::Pass, J, n, "floor", "Qfl"), gr.Qfl);
            EXPECT_EQ(Traced(t, TraceStage::Pass, J, n, "floor", "Qu"), gr.Qu);
            EXPECT_EQ(Traced(t, TraceStage::Pass, J, n, "floor", "Qal"), gr.Qal);
            EXPECT_EQ(Traced(t, TraceStage::Pass, J, n, "radiators", "Qra"), gr.Qra);
            EXPECT_EQ(Traced(t, TraceStage::Pass, J, n, "zones", "Lt"), G.Lt);
            EXPECT_EQ(Traced(t, TraceStage::Pass, J, n, "surface", "TFiz"), G.TFiz);
            EXPECT_EQ(Traced(t, TraceStage::Pass, J, n, "massFlow", "mdot"), G.mdot);
            EXPECT_EQ(Traced(t, TraceStage::Hydraulics, J, 0, "flow", "mdot"), G.mdot);
            EXPECT_EQ(Traced(t, TraceStage::Hydraulics, J, 0, "losses", "dp1o"), gr.dp1o);
            EXPECT_EQ(Traced(t, TraceStage::Hydraulics, J, 0, "losses", "dp2"), gr.dp2);
            EXPECT_EQ(Traced(t, TraceStage::Hydraulics, J, 0, "losses", "dp3"), gr.dp3);
            EXPECT_EQ(Traced(t, TraceStage::Hydraulics, J, 0, "losses", "dpRa"), gr.dpRa);
            EXPECT_EQ(Traced(t, TraceStage::Hydraulics, J, 0, "losses", "dpr"), gr.dpr);
            EXPECT_EQ(Traced(t, TraceStage::Hydraulics, J, 0, "losses", "dpo"), G.dpo);
            EXPECT_EQ(Traced(t, TraceStage::Hydraulics, J, 0, "kv", "kv1"), G.kv1);
            EXPECT_GT(G.kv1, 0);

            // The presetting the trace names is the one the reports print.
            const TraceRecord* h = t.findRecord(TraceStage::Hydraulics, J, 0);
            ASSERT_NE(h, nullptr);
            // The presetting step is the last of each hydraulics record, and its text must equal
            // what VOREIN prints for that group.
            EXPECT_EQ(h->steps.back().key, "presetting");
            EXPECT_EQ(h->steps.back().text, VOREIN(*run.p, c.room, J - 1));
        }
        const int last = GroupsInUse(rm);
        // Room totals are complete only after the last group of the last pass, so that is where
        // Qsup and AFtot are read.
        EXPECT_EQ(Traced(t, TraceStage::Pass, last, n, "sums", "Qsup"), rm.Qsup);
        EXPECT_EQ(Traced(t, TraceStage::Pass, last, n, "sums", "AFtot"), rm.AFtot);
        EXPECT_EQ(Traced(t, TraceStage::Judgement, 0, 0, "share", "QraShare"), rm.QraShare);
    }
}

TEST(CalculationTrace, SizingAndPresettingStepsAreRecorded) {
    // Two passes: the open radiator of group 1 is sized in the last place first.
    const CalcRun sized = Calculate(kCases[2], true);
    // Group 1's open radiator is first sized under J = 2, the last group, in pass 1; by pass 2 it
    // is fixed, so J = 1 has no sizing0 step.
    EXPECT_NE(sized.t.find(TraceStage::Pass, 2, 1, "sizing0", "Leff"), nullptr);
    EXPECT_EQ(sized.t.find(TraceStage::Pass, 1, 2, "sizing0", "Leff"), nullptr);  // fixed by then
    const RadiatorSlot& s = sized.p->room[2].group[0].slot[0];
    EXPECT_EQ(Traced(sized.t, TraceStage::Pass, 2, 1, "sizing0", "Leff"), s.Leff);

    const CalcRun preset = Calculate(kCases[3], true);
    // The traced valveStep is an index into valve.step; it is stored as a double and cast back.
    const TraceValue* step = preset.t.find(TraceStage::Hydraulics, 1, 0, "presetting", "valveStep");
    ASSERT_NE(step, nullptr);
    const ValveStep& chosen = preset.p->valve.step[static_cast<int>(step->value)];
    EXPECT_EQ(chosen.setting, VOREIN(*preset.p, 1, 0));
    // The chosen step's upper bound must cover kv1.
    EXPECT_GE(chosen.upTo, preset.p->room[1].group[0].kv1);

    // The optimisation records each step with the Tr it tried; the last one is in the records.
    const CalcRun opti = Calculate(kCases[4], true);
    // The over-supplied room lowers Tr at least once, so at least two optimisation records are
    // expected.
    ASSERT_GE(opti.t.optimisation.size(), 2u);
    const TraceRecord& lastStep = opti.t.optimisation.back();
    // The first value of the last record's first step is the Tr tried, which must be the Tr left
    // in the group.
    EXPECT_EQ(lastStep.steps.front().values.front().value, opti.p->room[1].group[0].Tr);
    EXPECT_EQ(Traced(opti.t, TraceStage::Pass, 1, 1, "temperatures", "Tr"), opti.p->room[1].group[0].Tr);
}

TEST(CalculationTrace, HeatFluxDensityIsPofbOfTheTracedInputs) {
    // Scans every step of every record for a value named q and recomputes it from the W, dT and R
    // of the same step. Case 0 has two groups and one pass, so 1 + 2·3 = 7 evaluations are
    // expected.
    const CalcRun r = Calculate(kCases[0], true);
    const Basics& b = r.p->basics;
    int evaluations = 0;
    for (const TraceRecord& rec : r.t.records)
        for (const TraceStep& s : rec.steps) {
            const TraceValue* W = nullptr;
            const TraceValue *dT = nullptr, *R = nullptr, *q = nullptr;
            for (const TraceValue& v : s.values) {
                if (v.name() == "W") W = &v;
                if (v.name() == "dT") dT = &v;
                if (v.name() == "R") R = &v;
                if (v.name() == "q") q = &v;
            }
            if (!q) continue;
            ASSERT_TRUE(W && dT && R) << s.key;
            // POFB takes the spacing as an int16_t variable it may rewrite (see
            // NegativeSpacingIsStoredAsZero), so a local copy is passed.
            int16_t spacing = static_cast<int16_t>(W->value);
            // Exact equality: the trace must store the very float POFB returns.
            EXPECT_EQ(POFB(b, spacing, static_cast<float>(dT->value), static_cast<float>(R->value)), q->value)
                << s.key;
            ++evaluations;
        }
    // Transit line, then per group and pass inner zone, edge zone and surface.
    EXPECT_EQ(evaluations, 1 + 2 * 3);
}

TEST(CalculationTraceText, RowsShowEveryValueInTheLanguage) {
    const CalcRun r = Calculate(kCases[3], true);
    // Counts every value and check in the trace, to match against the rendered rows.
    std::size_t values = 0, checks = 0;
    for (const TraceRecord& rec : r.t.records)
        for (const TraceStep& s : rec.steps) {
            values += s.values.size();
            checks += s.checks.size();
        }
    for (Language lang : {DE, FR}) {
        const std::vector<TraceRow> rows = TraceRows(r.t, lang);
        std::size_t valued = 0;
        // Level-2 rows with text are value and check rows; the presetting case has one group,
        // which accounts for the one extra presetting line.
        for (const TraceRow& row : rows) valued += row.level == 2 && !row.value.empty();
        // Every value and check, plus the presetting line of each group.
        EXPECT_EQ(valued, values + checks + 1);
        for (const TraceRow& row : rows) EXPECT_LT(row.name.size(), 48u) << row.name;
        const std::string text = TraceAsText(r.t, lang);
        // rfind at position 0 checks that the text starts with the header line.
        EXPECT_EQ(text.rfind(TraceHeaderLine(lang), 0), 0u);
        EXPECT_NE(text.find(TraceStepCaption("innerZone", lang)), std::string::npos);
        EXPECT_NE(text.find(NumberText(r.o.group[0].Qfl)), std::string::npos);
    }
    // Captions are translated per language; in conditions "and" and "or" are translated and known
    // names such as valveStep become captions, while unknown ones such as dTln pass through
    // unchanged.
    EXPECT_EQ(TraceStepCaption("innerZone", DE), "Innenzone");
    EXPECT_EQ(TraceStepCaption("innerZone", FR), "Zone intérieure");
    EXPECT_EQ(TraceConditionText("Tv <= Tr or Tr <= Ti", FR), "Tv <= Tr ou Tr <= Ti");
    EXPECT_EQ(TraceConditionText("Wiz > 0 and a·b <= 0 in all groups", DE), "Wiz > 0 und a·b <= 0 in allen Gruppen");
    EXPECT_EQ(TraceConditionText("valveStep", FR), "Position de la vanne");
    EXPECT_EQ(TraceConditionText("dTln", FR), "dTln");
}

// The summary's calculation of one room carries the trace; tracing changes
// no result of any room, and the trace ends with the numbers stored.
TEST(CalculationTrace, SummaryTracesItsRoomsOwnCalculation) {
    auto p = test::MakeRandomProject(5, 12);
    // A copy computed without tracing, so every room can be compared result by result.
    auto q = std::make_unique<Project>(*p);
    CalculationTrace t;
    RoomOutcomes traced, plain;
    // The pair asks NcalcTotals to trace room 3 into t.
    NcalcTotals(*p, DE, &traced, {3, &t});
    NcalcTotals(*q, DE, &plain);
    for (int R = 1; R <= 12; ++R) {
        const Room &a = p->room[R], &b = q->room[R];
        EXPECT_EQ(a.Qsup, b.Qsup) << R;
        EXPECT_EQ(traced[R]->notesLine.text, plain[R]->notesLine.text) << R;
        for (int g = 0; g < kGroups; ++g) {
            EXPECT_EQ(a.group[g].kv1, b.group[g].kv1) << R;
            for (int s = 0; s < kSlots; ++s) EXPECT_EQ(a.group[g].slot[s].L, b.group[g].slot[s].L) << R;
        }
    }
    ASSERT_EQ(t.R, 3);
    int roomRecords = 0;
    for (const TraceRecord& r : t.records) roomRecords += r.stage == TraceStage::Room;
    // Exactly one Room-stage record means the trace holds one room calculation and no stages from
    // other rooms.
    EXPECT_EQ(roomRecords, 1);
    const Room& rm = p->room[3];
    for (int g = 0; g < GroupsInUse(rm); ++g)
        EXPECT_EQ(Traced(t, TraceStage::Hydraulics, g + 1, 0, "kv", "kv1"), rm.group[g].kv1);
    // The judgement's Qsup must be the stored one, so the trace ends with the final numbers.
    EXPECT_EQ(Traced(t, TraceStage::Judgement, 0, 0, "checks", "Qsup"), rm.Qsup);
}

// The conditions shown carry the limits the calculation compares with.
TEST(CalculationTraceText, ConditionsShowTheirLimits) {
    // Each check's condition is rendered with the numeric limits it compares against; the table
    // pins those limits and their wording.
    const std::pair<const RoomCheck*, const char*> cases[] = {
        {&checks::kPressure, "dpo > 40000"},
        {&checks::kHighDpo, "dpo > 18000"},
        {&checks::kInnerArea, "a·b − arz·brz < −0.001"},
        {&checks::kLal, "fL < 0.85"},
        {&checks::kHotSurface, "TFiz > 26 and TFiz > Ti + 6"},
        {&checks::kOversized, "Qsup > 1.06·Qnet and Qsup > Qnet + 100"},
        {&checks::kTight, "Qsup < 0.985·Qnet"},
        {&checks::kHeavy, "Leff·Me > 100"},
        {&checks::kNoZone, "ZoneIdx = 0"},
    };
    for (const auto& [check, text] : cases) EXPECT_EQ(ConditionText(*check), text);
}

}  // namespace
}  // namespace qem
