// qem-cli calc end to end: a small project written by the files module, run
// through the batch tool, its JSON read back.

#ifdef QEM_CLI_PATH

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Project.h"
#include "files/ProjectFile.h"

using namespace qem;
using nlohmann::json;

namespace {

struct CliRun {
    int status = -1;
    std::string out;
};

CliRun RunCli(const std::string& args) {
    CliRun r;
    const std::string cmd = std::string(QEM_CLI_PATH) + " " + args + " 2>/dev/null";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.out.append(buf, n);
    const int st = pclose(f);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

const json* RoomOf(const json& j, int R) {
    for (const json& room : j["rooms"])
        if (room["R"] == R) return &room;
    return nullptr;
}

class CalcCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("building-calc-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        auto p = std::make_unique<Project>();
        Basics& b = p->basics;
        b.h = 450;
        b.Tvn = 42;
        b.Trn = 32;
        b.Di = 16;
        b.De = 20;
        b.LamR = 0.4f;
        b.k = 0.007f;
        b.Su = 45;
        b.LamU = 1.2f;
        b.rho = 996;
        b.c = 4180;
        b.eta = 0.0008f;
        b.kvs2 = 1.4f;
        b.kvs3 = 99;
        b.dp = 20000;
        b.Fa0 = 0.88f;
        b.Fa300 = 1;
        b.zoneLast = 1;
        b.ok = kTrue;
        p->valve.kvs = 1.2f;
        Zone& z = p->zone[1];
        z.Zon = "Erdgeschoss";
        z.R1 = 1;
        z.R2 = 99;
        z.Dis = "V1";
        z.Wal_tl = 100;
        z.RBal = 0.1f;
        z.Ru_al = 1;
        z.Fal = 0.5f;

        Room& living = Floor(*p, 1, "Wohnen");
        living.Dis = "V1";
        Room& ceiling = Floor(*p, 3, "Keller");  // a negative ceiling gain is an error
        ceiling.Dis = "V1";
        ceiling.Qd = -50;
        Room& outside = Floor(*p, 150, "Anbau");  // in no zone row
        outside.Dis = "V2";

        input = (dir / "Haus.dq").string();
        p->filePath = input;
        UserSettings settings;
        ASSERT_TRUE(SaveProjectFile(*p, settings, "01.02.2024").ok);
    }

    void TearDown() override { std::filesystem::remove_all(dir); }

    static Room& Floor(Project& p, int R, const char* name) {
        Room& rm = p.room[R];
        rm.Rbez = name;
        rm.Ti = 20;
        rm.Qhl = 1200;
        rm.RB = 0.1f;
        rm.Wiz = 150;
        rm.Wrz = 100;
        rm.Ru = 1.5f;
        rm.Tu = 10;
        rm.kvs3 = 99;
        rm.Jmax = 1;
        rm.Qsup = 1;  // stored results of an earlier run: the room is present
        CircuitGroup& g = rm.group[0];
        g.Ci = 1;
        g.Tv = 42;
        g.Tr = 32;
        g.a = 5;
        g.b = 5;
        g.arz = 1;
        g.brz = 5;
        g.Lal = 5;
        return rm;
    }

    std::filesystem::path dir;
    std::string input;
};

TEST_F(CalcCommand, RecalculatesAndReportsRoomAndBuildingMessages) {
    const CliRun r = RunCli("calc " + input);
    ASSERT_EQ(r.status, 0);
    const json j = json::parse(r.out);
    EXPECT_EQ(j["kind"], "project");
    EXPECT_EQ(j["name"], "Haus");
    EXPECT_EQ(j["basics"]["checkMessage"], "");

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
    EXPECT_EQ(results["errors"], " Inkorrekter Raum 3 ");
    EXPECT_EQ(results["valid"], false);
    EXPECT_TRUE(results["warnings"].is_string());
    EXPECT_EQ(results["nRooms"], 3);
    EXPECT_EQ((*living)["DisNo"], 1);
    EXPECT_EQ((*outside)["DisNo"], 150);
    ASSERT_EQ(results["distributors"].size(), 2u);
    EXPECT_EQ(results["distributors"][0]["Dis"], "V1");
    EXPECT_EQ(results["distributors"][0]["firstRoom"], 1);
    EXPECT_EQ(results["distributors"][0]["lastRoom"], 3);
    EXPECT_EQ(results["distributors"][1]["k"], 150);
    EXPECT_EQ(results["nDistributors"], 2);
    EXPECT_EQ(results["insulClasses"].size(), 1u);
    EXPECT_EQ(results["insulClasses"][0]["Ru"], 1.5);
}

TEST_F(CalcCommand, LanguageOptionAndSave) {
    const std::string out = (dir / "Neu.dq").string();
    const CliRun r = RunCli("calc " + input + " --lang fr --save " + out);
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
    for (const Case& c : cases) {
        auto p = std::make_unique<Project>();
        UserSettings settings;
        ASSERT_TRUE(OpenProjectFile(*p, settings, input).ok);
        p->basics.Tvn = c.Tvn;
        p->basics.Trn = 50;
        p->basics.ok = kTrue;
        const std::string changed = (dir / "Trn.dq").string();
        p->filePath = changed;
        ASSERT_TRUE(SaveProjectFile(*p, settings, "01.02.2024").ok);

        const CliRun r = RunCli("calc " + changed);
        ASSERT_EQ(r.status, 0) << c.Tvn;
        const json j = json::parse(r.out);
        EXPECT_EQ(j["basics"]["checkMessage"], c.checkMessage) << c.Tvn;
        EXPECT_EQ(j["basics"]["ok"], c.basicsOk) << c.Tvn;
        EXPECT_EQ((*RoomOf(j, 1))["errorLine"], c.livingError) << c.Tvn;
        if (c.buildingErrors) {
            EXPECT_EQ(j["results"]["errors"], c.buildingErrors) << c.Tvn;
        }
        EXPECT_EQ(j["results"]["valid"], false) << c.Tvn;
    }
}

TEST_F(CalcCommand, ReadErrorAndUsage) {
    const CliRun missing = RunCli("calc " + (dir / "fehlt.dq").string());
    EXPECT_EQ(missing.status, 2);
    const json j = json::parse(missing.out);
    EXPECT_EQ(j["error"].get<std::string>().rfind("Fehler beim Öffnen von ", 0), 0u);

    EXPECT_EQ(RunCli("calc").status, 1);
    EXPECT_EQ(RunCli("calc " + input + " --lang it").status, 1);
    EXPECT_EQ(RunCli("calc " + input + " --bogus").status, 1);
    EXPECT_EQ(RunCli("calc --help").status, 0);
}

}  // namespace

#endif
