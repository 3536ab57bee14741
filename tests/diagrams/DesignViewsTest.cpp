// The design views on random rooms: every drawn value must be the engine's
// own, and the limit and the flags must agree with what the room calculation
// reports for the same rooms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>

#include "building/BuildingSummary.h"
#include "diagrams/CharacteristicDiagram.h"
#include "diagrams/HydraulicView.h"
#include "diagrams/SpacingAssistant.h"
#include "engine/EngineFixture.h"
#include "engine/FloorModel.h"
#include "engine/Presetting.h"
#include "engine/RoomCalculation.h"

namespace qem {
namespace {

// The note the German room calculation writes for a too-hot floor surface; the tests search the
// notes line for it.
constexpr const char* kHotNote = "Hohe Oberflächentemp.";

struct RoomShape {
    bool edge = true;        // an edge zone in every group
    bool radiators = true;   // an open radiator in some groups
    // Each room gets between 1 and this many circuit groups.
    int maxGroups = 3;
};

// Rooms 1..n with random floors, temperatures and groups on the engine
// fixture's basics, zone, catalogue and valve, spread over two distributors,
// each calculated once.
std::unique_ptr<Project> RandomProject(unsigned seed, int n, RoomShape shape) {
    auto p = test::MakeProject();
    // The first three valve steps are filled so that the presetting the tests compare has steps to
    // choose from.
    p->valve.step[0] = {0.3f, "1"};
    p->valve.step[1] = {0.8f, "2"};
    p->valve.step[2] = {1.5f, "3"};
    // The fixed seed makes each project the same on every run.
    std::mt19937 rng(seed);
    // pick returns one of its arguments with equal chance, as their common type, so pick(0.0f,
    // 0.02f, ...) yields a float.
    auto pick = [&](auto... v) {
        const std::array<std::common_type_t<decltype(v)...>, sizeof...(v)> a{v...};
        return a[std::uniform_int_distribution<std::size_t>(0, a.size() - 1)(rng)];
    };
    // Draws are rounded to one decimal: 37.46 becomes 374.6, then 375, then 37.5.
    auto uniform = [&](double lo, double hi) {
        return static_cast<float>(std::round(std::uniform_real_distribution<double>(lo, hi)(rng) * 10) / 10);
    };
    for (int R = 1; R <= n; ++R) {
        Room& r = p->room[R];
        r = Room{};
        r.Rbez = "Raum " + std::to_string(R);
        // Odd rooms go to V1 and even rooms to V2, which gives the two distributors the hydraulic
        // and building tests count on.
        r.Dis = R % 2 ? "V1" : "V2";
        r.Ti = static_cast<int16_t>(pick(18, 20, 22, 24));
        r.Qhl = uniform(300, 2500);
        r.RB = pick(0.0f, 0.02f, 0.05f, 0.1f, 0.15f);
        r.Wiz = static_cast<int16_t>(pick(75, 100, 150, 200, 250, 300));
        // With no edge zone wanted, the edge spacing stays 0.
        r.Wrz = shape.edge ? static_cast<int16_t>(pick(50, 75)) : 0;
        r.Ru = 1.5f;
        r.Tu = 10;
        r.kvs3 = 2;
        r.Jmax = static_cast<int16_t>(std::uniform_int_distribution<int>(1, shape.maxGroups)(rng));
        for (int g = 0; g < r.Jmax; ++g) {
            CircuitGroup& G = r.group[g];
            G.Ci = static_cast<int16_t>(pick(1, 2));
            G.Tv = uniform(35, 60);
            // The return temperature always lies 4 to 12 below the flow temperature.
            G.Tr = G.Tv - uniform(4, 12);
            G.Lal = static_cast<int16_t>(pick(2, 5, 8));
            G.a = uniform(2, 6);
            G.b = uniform(2, 6);
            if (shape.edge) {
                G.arz = uniform(0.5, 1.2);
                // The edge zone shares the group's b.
                G.brz = G.b;
            }
            for (RadiatorSlot& s : G.slot) s.fv = 100;
            // About half of the groups get a radiator in their first slot when radiators are
            // wanted.
            if (shape.radiators && pick(0, 1) == 1) G.slot[0].Ra = 1;
        }
        NcalcRa(*p, R, Language::German);  // a room counts as present once it supplies heat
    }
    return p;
}

// Strips only spaces, the same way the assistant's lines are compared; an all-space string becomes
// empty.
std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// What the assistant must leave untouched: the room's inputs and results.
std::vector<double> RoomState(const Room& r) {
    // Everything is widened to double so that a single vector comparison covers both inputs and
    // results, including every slot of every group.
    std::vector<double> v{double(r.Wiz), double(r.Wrz), r.Qsup, r.Qnet, r.Qu, r.AFtot, double(r.calcOk),
                          double(r.ZoneIdx), double(r.QraShare)};
    for (const CircuitGroup& G : r.group) {
        for (double x : {double(G.Lt), double(G.Liz), double(G.Lrz), double(G.TFiz), double(G.mdot), double(G.dpo),
                         double(G.kv1), double(G.Tv), double(G.Tr)})
            v.push_back(x);
        for (const RadiatorSlot& s : G.slot) v.insert(v.end(), {double(s.L), s.Leff, double(s.x)});
    }
    return v;
}

TEST(CharacteristicDiagram, CurvesAreTheFloorModelForTheRoomsCovering) {
    auto p = RandomProject(11, 12, {});
    // A nonzero dRa makes the check below show that it is added to the room's RB.
    p->basics.dRa = 0.02f;
    for (int R = 1; R <= 12; ++R) {
        const Room& r = p->room[R];
        const RoomDiagram d = BuildRoomDiagram(*p, R);
        std::vector<int16_t> spacings;
        for (const SpacingCurve& c : d.curves) spacings.push_back(c.W);
        // Every spacing the random rooms can draw already lies in this list, so the loop adds no
        // curve here; a room spacing outside the list would add one.
        std::vector<int16_t> expected{50, 75, 100, 150, 200, 250, 300};
        for (int16_t own : {r.Wiz, r.Wrz})
            if (std::find(expected.begin(), expected.end(), own) == expected.end()) expected.push_back(own);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(spacings, expected) << "room " << R;
        for (std::size_t i = 0; i < d.curves.size(); ++i) {
            const SpacingCurve& c = d.curves[i];
            ASSERT_GE(c.points.size(), 2u);
            EXPECT_EQ(c.points.front().q, 0.0f);
            EXPECT_GE(c.points.back().dT, 40.0f);
            for (const DiagramPoint& pt : c.points) {
                int16_t W = c.W;
                EXPECT_EQ(pt.q, POFB(p->basics, W, pt.dT, r.RB + p->basics.dRa)) << "W " << c.W << " dT " << pt.dT;
            }
            // A wider spacing gives less heat at the same temperature difference.
            if (i > 0) {
                // Curves come in ascending spacing, so the heat at the top temperature difference
                // must fall from one curve to the next.
                EXPECT_LT(c.points.back().q, d.curves[i - 1].points.back().q);
            }
        }
    }
}

// With one group, an inner zone only and no radiator the inner zone works at
// the group's dTln, so the diagram's judgement must be the calculation's.
TEST(CharacteristicDiagram, LimitAndOperatingPointsAgreeWithTheRoomCalculation) {
    // One group, an inner zone only and no radiator: the setting in which the diagram and the
    // calculation must judge alike.
    auto p = RandomProject(5, 60, {.edge = false, .radiators = false, .maxGroups = 1});
    int hot = 0, cool = 0;
    for (int R = 1; R <= 60; ++R) {
        const RoomCalcOutcome o = NcalcRa(*p, R, Language::German);
        const RoomDiagram d = BuildRoomDiagram(*p, R);
        ASSERT_EQ(d.points.size(), 1u) << "room " << R;
        const OperatingPoint& op = d.points[0];
        const CircuitGroup& G = p->room[R].group[0];
        // The operating point sits at the logarithmic temperature difference of the group's flow,
        // return and room temperatures.
        EXPECT_EQ(op.at.dT, dTln(G.Tv, G.Tr, p->room[R].Ti));
        EXPECT_EQ(op.TF, G.TFiz) << "room " << R;
        const bool noted = o.notesLine.text.find(kHotNote) != std::string::npos;
        EXPECT_EQ(op.beyondLimit, noted) << "room " << R;
        (noted ? hot : cool)++;
        // The surface temperature follows q alone, so the limit is one q for every spacing.
        ASSERT_FALSE(d.limit.empty());
        for (const DiagramPoint& l : d.limit) EXPECT_NEAR(l.q, d.limit.front().q, 0.01) << "room " << R;
        // Points within 0.05 of the limit are left out of this check; farther away, lying above
        // the limit's q must mean lying beyond it.
        if (std::fabs(op.at.q - d.limit.front().q) > 0.05) {
            EXPECT_EQ(op.beyondLimit, op.at.q > d.limit.front().q);
        }
    }
    // The draw must reach both sides of the limit to mean anything.
    EXPECT_GT(hot, 3);
    EXPECT_GT(cool, 3);
}

// Runs once with edge zones and radiators, and once with neither edge zones nor more than two
// groups.
TEST(SpacingAssistant, EachLineIsTheRoomCalculatedWithThatSpacingAndTheRoomStaysAsItWas) {
    for (const RoomShape shape : {RoomShape{}, RoomShape{.edge = false, .radiators = true, .maxGroups = 2}}) {
        auto p = RandomProject(23, 8, shape);
        Ncalc(*p, Language::French);
        for (int R = 1; R <= 8; ++R) {
            const std::vector<double> before = RoomState(p->room[R]);
            const std::vector<SpacingTrial> lines = TrySpacings(*p, R, Language::French);
            EXPECT_EQ(RoomState(p->room[R]), before) << "room " << R;
            // Each spacing of the diagram is tried once per zone, so a room with an edge zone gets
            // twice the lines.
            const std::size_t perZone = DiagramSpacings(p->room[R]).size();
            ASSERT_EQ(lines.size(), shape.edge ? 2 * perZone : perZone);
            // Counts the lines marked current per zone: exactly one for the inner zone, and one
            // for the edge zone only when there is one.
            int current[2] = {0, 0};
            for (const SpacingTrial& t : lines) {
                current[t.edge] += t.current;
                // Each trial is recalculated on a full copy, so the room under test is never
                // touched while expectations are built.
                auto copy = std::make_unique<Project>(*p);
                (t.edge ? copy->room[R].Wrz : copy->room[R].Wiz) = t.W;
                const RoomCalcOutcome o = NcalcRa(*copy, R, Language::French);
                const Room& c = copy->room[R];
                int16_t Lt = 0, TFiz = 0;
                float dpo = -1;
                int critical = 0;
                // Lt and TFiz are the maxima over the groups; dpo is the largest pressure loss and
                // critical is its group. dpo starts at -1 so group 0 is taken even at zero loss,
                // and the strict comparison keeps the first group on a tie.
                for (int g = 0; g < c.Jmax; ++g) {
                    Lt = std::max(Lt, c.group[g].Lt);
                    TFiz = std::max(TFiz, c.group[g].TFiz);
                    if (c.group[g].dpo > dpo) dpo = c.group[g].dpo, critical = g;
                }
                const std::string what = "room " + std::to_string(R) + (t.edge ? " Wrz " : " Wiz ") +
                                         std::to_string(t.W);
                EXPECT_EQ(t.Qsup, c.Qsup) << what;
                EXPECT_EQ(t.Lt, Lt) << what;
                EXPECT_EQ(t.TFiz, TFiz) << what;
                EXPECT_EQ(t.dpo, dpo) << what;
                EXPECT_EQ(t.presetting, VOREIN(*copy, R, critical)) << what;
                EXPECT_EQ(t.errorLine, Trim(o.errorLine.text)) << what;
                EXPECT_EQ(t.notesLine, Trim(o.notesLine.text)) << what;
                // Rooms with no net demand are skipped to avoid dividing by zero; for example,
                // Qsup 1100 against Qnet 1000 must give 10 percent.
                if (c.Qnet != 0) {
                    EXPECT_NEAR(t.resPercent, (c.Qsup - c.Qnet) / c.Qnet * 100, 1e-3) << what;
                }
            }
            EXPECT_EQ(current[0], 1);
            EXPECT_EQ(current[1], shape.edge ? 1 : 0);
        }
    }
}

TEST(HydraulicView, BarsAddUpToTheDistributorsOfTheBuildingSummary) {
    auto p = RandomProject(41, 30, {});
    // The building summary fills the distributor results that the bars are checked against.
    RunBuildingSummary(*p, Language::German);
    const std::vector<DistributorHydraulics> views = BuildHydraulics(*p);
    ASSERT_EQ(views.size(), 2u);
    std::set<std::pair<int, int>> seen;
    for (const DistributorHydraulics& h : views) {
        const Distributor& d = p->results.distributor[h.k];
        int circuits = 0, marked = 0;
        for (const CircuitBar& b : h.bars) {
            circuits += b.Ci;
            marked += b.setsMaximum;
            EXPECT_EQ(p->room[b.R].Dis, h.Dis);
            // Bars number groups from 1, while VOREIN takes a group index from 0.
            EXPECT_EQ(b.presetting, VOREIN(*p, b.R, b.J - 1));
            // No room and group pair may appear twice, in any distributor.
            EXPECT_TRUE(seen.insert({b.R, b.J}).second);
            if (b.setsMaximum) {
                EXPECT_EQ(b.dpo, d.dpo);
            }
        }
        // The circuits of all bars add up to the distributor's circuit count, and exactly one bar
        // is marked as setting its maximum pressure loss.
        EXPECT_EQ(circuits, d.circuits) << h.Dis;
        EXPECT_EQ(h.dpoMax, d.dpo) << h.Dis;
        EXPECT_EQ(marked, 1) << h.Dis;
        EXPECT_EQ(h.dp, p->basics.dp);
    }
    // Every group of every room that supplies heat has its bar.
    std::size_t groups = 0;
    // Only rooms that supply heat are expected to have bars.
    for (int R = 1; R <= 30; ++R)
        if (p->room[R].Qsup != 0) groups += p->room[R].Jmax;
    EXPECT_EQ(seen.size(), groups);
}

TEST(BuildingDiagram, ListsTheRoomsTheCalculationFindsTooHotOrShort) {
    auto p = RandomProject(77, 40, {});
    RoomOutcomes outcomes;
    RunBuildingSummary(*p, Language::German, &outcomes);
    const BuildingDiagram d = BuildBuildingDiagram(*p, outcomes, Language::German);
    std::set<int> expected, flagged;
    std::size_t innerZones = 0;
    for (int R = 1; R <= 40; ++R) {
        const RoomCalcOutcome& o = *outcomes[R];
        // A room must be flagged when the calculation noted a hot surface or reported an output
        // that is not OK, and only then.
        if (o.notesLine.text.find(kHotNote) != std::string::npos || !o.outputOk) expected.insert(R);
        innerZones += p->room[R].Jmax;  // every random group has an inner zone and valid temperatures
    }
    for (const FlaggedRoom& f : d.flagged) flagged.insert(f.R);
    EXPECT_EQ(flagged, expected);
    EXPECT_FALSE(expected.empty());
    // There is one operating point per inner zone and none for edge zones.
    EXPECT_EQ(d.points.size(), innerZones);
    for (const OperatingPoint& o : d.points) {
        EXPECT_FALSE(o.edge);
        EXPECT_EQ(o.DisNo, p->room[o.R].DisNo);
    }
    ASSERT_EQ(d.distributors.size(), 2u);
    // The distributors are listed as V1 and then V2.
    EXPECT_EQ(d.distributors[0].second, "V1");
    EXPECT_EQ(d.distributors[1].second, "V2");
}

}  // namespace
}  // namespace qem
