// qem-cli trace on a project written by the library: the JSON parses, names
// every group of the room in calculation order and agrees with calc.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/CliFixture.h"
#include "engine/EngineFixture.h"
#include "engine/RandomProject.h"
#include "files/ProjectFile.h"

namespace {

using Json = nlohmann::ordered_json;

class TraceCommand : public qem::testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // Room 1: three floor groups, the second with an open radiator.
        auto p = qem::test::MakeProject();
        qem::Room& rm = p->room[1];
        rm.Jmax = 3;
        rm.Qhl = 3000;
        rm.group[1] = rm.group[0];
        rm.group[1].slot[0] = qem::RadiatorSlot{1, 1, 100, 0, 0};
        rm.group[2] = rm.group[0];
        rm.group[2].a = 3;
        p->room[2].group[0].slot[0] = qem::RadiatorSlot{1, 1, 100, 1, 0};
        p->room[1].Qsup = p->room[2].Qsup = 1;  // present, as after an earlier calculation
        p->filePath = Path("Trace.dq");
        qem::UserSettings settings;
        ASSERT_TRUE(qem::SaveProjectFile(*p, settings, "01.01.2026").ok);
        path_ = p->filePath;
    }

    std::string path_;
};

TEST_F(TraceCommand, JsonNamesEveryGroupAndAgreesWithCalc) {
    const qem::testing::CliRun r = Cli("trace '" + path_ + "' --room 1 --lang fr");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    EXPECT_EQ(j["R"], 1);
    EXPECT_EQ(j["language"], "fr");
    EXPECT_TRUE(j["arithmeticFailure"].is_null());

    std::set<int> passGroups, hydraulicGroups;
    std::string order;  // stages in calculation order, one letter each, repeats folded
    for (const Json& rec : j["records"]) {
        const std::string stage = rec["stage"];
        if (order.empty() || order.back() != stage[0]) order += stage[0];
        if (stage == "pass" && rec["J"] != 0) passGroups.insert(rec["J"].get<int>());
        if (stage == "hydraulics") hydraulicGroups.insert(rec["J"].get<int>());
        for (const Json& s : rec["steps"]) EXPECT_TRUE(s.contains("step"));
    }
    EXPECT_EQ(passGroups, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(hydraulicGroups, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(order, "rphj");  // room, passes, hydraulics, judgement

    const qem::testing::CliRun calc = Cli("calc '" + path_ + "' --lang fr");
    ASSERT_EQ(calc.status, 0) << calc.err;
    const Json c = Json::parse(calc.out);
    const Json* room = nullptr;
    for (const Json& rm : c["rooms"])
        if (rm["R"] == 1) room = &rm;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(j["errorLine"], (*room)["errorLine"]);
    EXPECT_EQ(j["notesLine"], (*room)["notesLine"]);
    for (const Json& rec : j["records"]) {
        if (rec["stage"] != "hydraulics") continue;
        const Json& g = (*room)["groups"][rec["J"].get<int>() - 1];
        // Step, key in the trace, key of the group in calc.
        const char* same[][3] = {
            {"flow", "mdot", "mdot"}, {"losses", "dpo", "dpo"}, {"kv", "kv1", "kv1"},
            {"presetting", "setting", "presetting"}};
        int compared = 0;
        for (const Json& s : rec["steps"])
            for (const auto& k : same)
                if (s["step"] == k[0]) {
                    EXPECT_EQ(s[k[1]], g[k[2]]) << k[0];
                    ++compared;
                }
        EXPECT_EQ(compared, 4);
    }
}

// The numbers a trace ends with, as calc prints them: per group the flow, the
// losses, kv1 and the presetting, the radiator lengths of the last pass, and the
// room's sums. Returns how many were compared.
int ExpectTraceEndsAsCalc(const Json& trace, const Json& room) {
    int compared = 0;
    auto same = [&](const Json& a, const Json& b, const std::string& what) {
        EXPECT_EQ(a, b) << "room " << room["R"] << ": " << what;
        ++compared;
    };
    same(trace["errorLine"], room["errorLine"], "errorLine");
    same(trace["notesLine"], room["notesLine"], "notesLine");
    int lastPass = 0;
    for (const Json& rec : trace["records"])
        if (rec["stage"] == "pass") lastPass = std::max(lastPass, rec["pass"].get<int>());
    for (const Json& rec : trace["records"]) {
        for (const Json& s : rec["steps"]) {
            const std::string step = s["step"];
            if (rec["stage"] == "hydraulics") {
                const Json& g = room["groups"][rec["J"].get<int>() - 1];
                if (step == "flow") same(s["mdot"], g["mdot"], "mdot");
                if (step == "losses") same(s["dpo"], g["dpo"], "dpo");
                if (step == "kv") same(s["kv1"], g["kv1"], "kv1");
                if (step == "presetting") same(s["setting"], g["presetting"], "presetting");
            }
            if (rec["stage"] == "pass" && rec["J"] == 0 && rec["pass"] == lastPass && step == "lengths") {
                const Json& g = room["groups"][static_cast<int>(s["J"].get<double>()) - 1];
                for (int k : {0, 1})
                    if (s.contains("L[" + std::to_string(k) + "]"))
                        same(s["L[" + std::to_string(k) + "]"], g["slots"][k]["L"], "L");
            }
            if (rec["stage"] == "judgement" && step == "checks")
                for (const char* k : {"Qnet", "Qsup", "AFtot"}) same(s[k], room[k], k);
        }
    }
    return compared;
}

// A radiator left open is sized by the first calculation and fixed in any
// later one, so only the very calculation calc reports explains its numbers.
TEST_F(TraceCommand, ExplainsTheNumbersCalcPrintsForEveryRoomOfRandomProjects) {
    for (unsigned seed : {11u, 12u, 13u}) {
        auto p = qem::test::MakeRandomProject(seed, 12);
        int open = 0;
        for (int R = 1; R <= 12; ++R)
            for (const qem::CircuitGroup& G : p->room[R].group)
                for (const qem::RadiatorSlot& s : G.slot) open += s.Ra > 0 && s.L == 0;
        ASSERT_GT(open, 0);
        p->filePath = Path("Random.dq");
        qem::UserSettings settings;
        ASSERT_TRUE(qem::SaveProjectFile(*p, settings, "01.01.2026").ok);
        const qem::testing::CliRun calc = Cli("calc '" + p->filePath + "'");
        ASSERT_EQ(calc.status, 0) << calc.err;
        const Json c = Json::parse(calc.out);
        ASSERT_EQ(c["rooms"].size(), 12u);
        int traced = 0;
        for (const Json& room : c["rooms"]) {
            // A room the calculation left without output is no longer present: nothing to trace.
            if (room["Qsup"] == 0 && room["Qd"] == 0 && room["Ltl"] == 0 && room["BemR"] == "") continue;
            ++traced;
            const std::string R = std::to_string(room["R"].get<int>());
            const qem::testing::CliRun t = Cli("trace '" + p->filePath + "' --room " + R);
            ASSERT_EQ(t.status, 0) << t.err;
            EXPECT_GT(ExpectTraceEndsAsCalc(Json::parse(t.out), room), 6) << "seed " << seed << " room " << R;
        }
        EXPECT_GT(traced, 6) << "seed " << seed;
    }
}

TEST_F(TraceCommand, RoomAndFileErrors) {
    struct Case {
        std::string args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"trace '" + path_ + "' --room 7", 1, "room 7 is not present"},
        {"trace '" + path_ + "' --room 0", 1, "--room takes a room number"},
        {"trace '" + path_ + "'", 1, "--room is required"},
        {"trace '" + Path("missing.dq") + "' --room 1", 2, "missing.dq"},
    };
    for (const Case& c : cases) {
        const qem::testing::CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

}  // namespace
