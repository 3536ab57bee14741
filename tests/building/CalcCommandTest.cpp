// qem-cli calc end to end: a small project written by the files module, run
// through the batch tool, its JSON read back.

#ifdef QEM_CLI_PATH

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/CliFixture.h"
#include "cli/CliProjects.h"
#include "core/Project.h"
#include "files/ProjectFile.h"

using namespace qem;
using nlohmann::json;

namespace {

// Finds the entry of the "rooms" array whose R equals the given number, or nullptr when the output
// has no such room.
const json* RoomOf(const json& j, int R) {
    for (const json& room : j["rooms"])
        if (room["R"] == R) return &room;
    return nullptr;
}

// Before each test, writes a project with rooms 1, 3 and 150 to Haus.dq through SaveProjectFile.
// Room 3 has a negative ceiling gain, and room 150 is on distributor V2 and lies in no zone row.
class CalcCommand : public qem::testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        auto p = std::make_unique<Project>();
        qem::testing::FillSmallBasics(*p);
        qem::testing::FloorRoom(*p, 1, "Wohnen", 1200);
        qem::testing::FloorRoom(*p, 3, "Keller", 1200).Qd = -50;  // a negative ceiling gain is an error
        qem::testing::FloorRoom(*p, 150, "Anbau", 1200).Dis = "V2";  // in no zone row

        input = Path("Haus.dq");
        p->filePath = input;
        UserSettings settings;
        ASSERT_TRUE(SaveProjectFile(*p, settings, "01.02.2024").ok);
    }

    std::string input;
};

// calc recalculates the rooms, evaluates the building, and prints one JSON object with the
// project, per-room lines and results; exit status 0 even when rooms are incorrect.
TEST_F(CalcCommand, RecalculatesAndReportsRoomAndBuildingMessages) {
    const qem::testing::CliRun r = Cli("calc " + input);
    ASSERT_EQ(r.status, 0);
    const json j = json::parse(r.out);
    EXPECT_EQ(j["kind"], "project");
    EXPECT_EQ(j["name"], "Haus");
    EXPECT_EQ(j["basics"]["checkMessage"], "");

    // Room 150 gets its own error line and calcOk false, but no arithmetic failure.
    const json* outside = RoomOf(j, 150);
    ASSERT_TRUE(outside);
    EXPECT_EQ((*outside)["errorLine"], " Raum in keiner Zone gemäss Grundlagen  ");
    EXPECT_EQ((*outside)["calcOk"], false);
    EXPECT_TRUE((*outside)["arithmeticFailure"].is_null());
    const json* ceiling = RoomOf(j, 3);
    ASSERT_TRUE(ceiling);
    EXPECT_EQ((*ceiling)["errorLine"], " Deckengewinn Ød < 0 unzulässig  ");
    const json* living = RoomOf(j, 1);
    ASSERT_TRUE(living);
    EXPECT_EQ((*living)["errorLine"], "");
    EXPECT_TRUE((*living)["notesLine"].is_string());

    // Room 150 lies outside every zone: not reported, but its distributor counts.
    const json& results = j["results"];
    // Only room 3 appears in the errors line, yet the results are invalid.
    EXPECT_EQ(results["errors"], " Inkorrekter Raum 3 ");
    EXPECT_EQ(results["valid"], false);
    EXPECT_TRUE(results["warnings"].is_string());
    EXPECT_EQ(results["nRooms"], 3);
    EXPECT_EQ((*living)["DisNo"], 1);
    EXPECT_EQ((*outside)["DisNo"], 150);
    // Room 150, alone on V2, forms the second distributor, numbered by its own room.
    ASSERT_EQ(results["distributors"].size(), 2u);
    EXPECT_EQ(results["distributors"][0]["Dis"], "V1");
    EXPECT_EQ(results["distributors"][0]["firstRoom"], 1);
    EXPECT_EQ(results["distributors"][0]["lastRoom"], 3);
    EXPECT_EQ(results["distributors"][1]["k"], 150);
    EXPECT_EQ(results["nDistributors"], 2);
    EXPECT_EQ(results["insulClasses"].size(), 1u);
    EXPECT_EQ(results["insulClasses"][0]["Ru"], 1.5);
}

// --lang fr changes the message texts; --save writes the recalculated project, which is read back
// here with OpenProjectFile.
TEST_F(CalcCommand, LanguageOptionAndSave) {
    const std::string out = Path("Neu.dq");
    const qem::testing::CliRun r = Cli("calc " + input + " --lang fr --save " + out);
    ASSERT_EQ(r.status, 0);
    const json j = json::parse(r.out);
    EXPECT_EQ(j["results"]["errors"], " Local incorrect 3 ");
    EXPECT_EQ((*RoomOf(j, 150))["errorLine"], " Local non attribué à une zone selon bases  ");
    EXPECT_EQ(j["language"], 0);  // the stored language stays

    auto p = std::make_unique<Project>();
    UserSettings settings;
    ASSERT_TRUE(OpenProjectFile(*p, settings, out).ok);
    EXPECT_EQ(p->room[150].DisNo, 150);
    EXPECT_EQ(p->results.nDistributors, 2);
    EXPECT_NE(p->room[1].Qsup, 1.0f);  // recalculated before it was written
}

TEST_F(CalcCommand, BasicsCheckedOnlyWithANominalFlowTemperatureAndBeforeTheRooms) {
    // A return temperature above the flow temperature fails the first basics
    // check; the file still says the basics were correct.
    struct Case {
        float Tvn;
        const char* checkMessage;
        bool basicsOk;
        const char* livingError;  // room 1, recalculated after the check
        const char* buildingErrors;
    };
    const Case cases[] = {
        {42, " Temperatur unzulässig", false, " Grundlagen inkorrekt  ", " Grundlagen inkorrekt"},
        {0, "", true, "", nullptr},
    };
    // Each case reopens Haus.dq, sets Tvn and a return of 50, marks the basics correct, and saves
    // as Trn.dq, so the CLI reads basics that claim to be correct.
    for (const Case& c : cases) {
        auto p = std::make_unique<Project>();
        UserSettings settings;
        ASSERT_TRUE(OpenProjectFile(*p, settings, input).ok);
        p->basics.Tvn = c.Tvn;
        p->basics.Trn = 50;
        p->basics.ok = kTrue;
        const std::string changed = Path("Trn.dq");
        p->filePath = changed;
        ASSERT_TRUE(SaveProjectFile(*p, settings, "01.02.2024").ok);

        const qem::testing::CliRun r = Cli("calc " + changed);
        ASSERT_EQ(r.status, 0) << c.Tvn;
        const json j = json::parse(r.out);
        // With Tvn 42 below Trn 50 the check fails, and both room 1 and the building report
        // incorrect basics. With Tvn 0 no check runs and ok stays true.
        EXPECT_EQ(j["basics"]["checkMessage"], c.checkMessage) << c.Tvn;
        EXPECT_EQ(j["basics"]["ok"], c.basicsOk) << c.Tvn;
        EXPECT_EQ((*RoomOf(j, 1))["errorLine"], c.livingError) << c.Tvn;
        // Only the failing case states building errors; with Tvn 0 the errors text is left
        // unchecked.
        if (c.buildingErrors) {
            EXPECT_EQ(j["results"]["errors"], c.buildingErrors) << c.Tvn;
        }
        EXPECT_EQ(j["results"]["valid"], false) << c.Tvn;
    }
}

// Exit status 2 with a JSON error for a file that cannot be opened, 1 for a missing path, an
// unknown language or an unknown option, and 0 for --help.
TEST_F(CalcCommand, ReadErrorAndUsage) {
    const qem::testing::CliRun missing = Cli("calc " + Path("fehlt.dq"));
    EXPECT_EQ(missing.status, 2);
    const json j = json::parse(missing.out);
    EXPECT_EQ(j["error"].get<std::string>().rfind("Fehler beim Öffnen von ", 0), 0u);

    EXPECT_EQ(Cli("calc").status, 1);
    EXPECT_EQ(Cli("calc " + input + " --lang it").status, 1);
    EXPECT_EQ(Cli("calc " + input + " --bogus").status, 1);
    EXPECT_EQ(Cli("calc --help").status, 0);
}

}  // namespace

#endif
