// qem-cli trace on a project written by the library: the JSON parses, names
// every group of the room in calculation order and agrees with calc.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/CliFixture.h"
#include "engine/EngineFixture.h"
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
