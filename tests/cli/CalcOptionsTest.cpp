// qem-cli calc --import and --optimise, and the name after a failed open: the
// printed figures against the library run directly on the same files.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "basics/BasicsCheck.h"
#include "building/BuildingSummary.h"
#include "building/HeatLoadComparison.h"
#include "cli/CliFixture.h"
#include "cli/CliProjects.h"
#include "engine/Optimisation.h"
#include "files/ImportFile.h"
#include "core/Text.h"
#include "files/ProjectFile.h"

namespace qem {
namespace {

using Json = nlohmann::ordered_json;

float F(const Json& v) { return static_cast<float>(v.get<double>()); }

class CalcOptions : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        auto p = std::make_unique<Project>();
        testing::FillSmallProject(*p);
        project = Path("Haus.dq");
        p->filePath = project;
        UserSettings settings;
        ASSERT_TRUE(SaveProjectFile(*p, settings, "01.02.2024").ok);
        // Room 1 is laid out, room 2 imported only; room 0 the building total.
        import = Write("Kilno.dk", testing::SmallImport({{0, 0}, {1, 1}, { 2, 0 }}));
    }

    // What the batch tool is to print: the library's own steps on the same files.
    std::unique_ptr<Workspace> Expected(bool withImport, bool optimise) {
        auto ws = std::make_unique<Workspace>();
        Project& p = ws->project;
        EXPECT_TRUE(OpenProjectFile(p, ws->settings, project).ok);
        if (withImport) EXPECT_TRUE(ReadImportFile(p, import).ok);
        const Language lang = LanguageFromSetting(ws->settings.language);
        CheckBasics(p, lang);
        if (optimise)
            for (int R = 1; R <= kMaxRoom; ++R)
                if (p.roomPresent(R)) OptimiseReturnTemperatures(p, R, lang);
        RunBuildingSummary(p, lang);
        return ws;
    }

    static void ExpectRoomsAsComputed(const Json& j, const Project& p) {
        EXPECT_EQ(F(j["results"]["mdotSum"]), p.results.mdotSum);
        EXPECT_EQ(F(j["zones"][0]["Qhl_z"]), p.zone[0].Qhl_z);
        for (const Json& room : j["rooms"]) {
            const int R = room["R"].get<int>();
            SCOPED_TRACE("room " + std::to_string(R));
            const Room& rm = p.room[R];
            EXPECT_EQ(F(room["Qsup"]), rm.Qsup);
            EXPECT_EQ(F(room["QhlImp"]), rm.QhlImp);
            EXPECT_EQ(room["RbezImp"], rm.RbezImp);
            EXPECT_EQ(F(room["groups"][0]["Tr"]), rm.group[0].Tr);
            EXPECT_EQ(F(room["groups"][0]["mdot"]), rm.group[0].mdot);
        }
    }

    std::string project, import;
};

TEST_F(CalcOptions, ImportAppliesImportedValuesAndAddsTheComparison) {
    const testing::CliRun r = Cli("calc '" + project + "' --import '" + import + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    const auto expected = Expected(true, false);
    const Project& p = expected->project;

    ASSERT_EQ(j["rooms"].size(), 3u);  // rooms 1 and 3, and room 2 carrying imported data
    EXPECT_EQ(j["rooms"][1]["R"], 2);
    ExpectRoomsAsComputed(j, p);
    EXPECT_EQ(F(j["rooms"][0]["QhlImp"]), 901.0f);

    // The comparison closes the object: the window's lines and totals line.
    EXPECT_EQ(j.items().begin().key(), "kind");
    EXPECT_EQ(std::prev(j.end()).key(), "comparison");
    const std::vector<std::string> lines = HeatLoadComparisonLines(p);
    EXPECT_EQ(j["comparison"]["lines"].get<std::vector<std::string>>(), lines);
    EXPECT_EQ(j["comparison"]["totals"], HeatLoadComparisonTotals(p));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 9), "   2   (R");

    // Without the option neither the import nor the comparison.
    const Json plain = Json::parse(Cli("calc '" + project + "'").out);
    EXPECT_FALSE(plain.contains("comparison"));
    EXPECT_EQ(plain["rooms"].size(), 2u);
}

TEST_F(CalcOptions, OptimiseLowersTheReturnTemperaturesAsTheEditorWould) {
    const auto optimised = Expected(false, true);
    const auto plain = Expected(false, false);
    // The fixture is only worth its name when the optimisation moves something.
    ASSERT_NE(optimised->project.room[1].group[0].Tr, plain->project.room[1].group[0].Tr);

    for (const std::string& options :
         {std::string(" --optimise"), std::string(" --optimise --import '") + import + "'"}) {
        SCOPED_TRACE(options);
        const testing::CliRun r = Cli("calc '" + project + "'" + options);
        ASSERT_EQ(r.status, 0) << r.err;
        const Json j = Json::parse(r.out);
        ExpectRoomsAsComputed(j, Expected(options.find("--import") != std::string::npos, true)->project);
    }

    // --save writes the optimised temperatures.
    const std::string saved = Path("Neu.dq");
    ASSERT_EQ(Cli("calc '" + project + "' --optimise --save '" + saved + "'").status, 0);
    auto back = std::make_unique<Project>();
    UserSettings settings;
    ASSERT_TRUE(OpenProjectFile(*back, settings, saved).ok);
    EXPECT_EQ(back->room[1].group[0].Tr, optimised->project.room[1].group[0].Tr);
}

TEST_F(CalcOptions, AnArithmeticFailureInTheOptimisationStaysWithItsRoom) {
    // No circuits in room 1: its first calculation divides by zero and leaves it
    // without output, so the summary no longer recalculates it.
    {
        auto p = std::make_unique<Project>();
        testing::FillSmallProject(*p);
        p->room[1].group[0].Ci = 0;
        p->filePath = project;
        UserSettings settings;
        ASSERT_TRUE(SaveProjectFile(*p, settings, "01.02.2024").ok);
    }
    const auto expected = Expected(false, true);
    ASSERT_FALSE(expected->project.roomPresent(1));
    RoomCalcOutcome room1;
    {
        auto ws = std::make_unique<Workspace>();
        ASSERT_TRUE(OpenProjectFile(ws->project, ws->settings, project).ok);
        const Language lang = LanguageFromSetting(ws->settings.language);
        CheckBasics(ws->project, lang);
        room1 = OptimiseReturnTemperatures(ws->project, 1, lang).last;
    }
    ASSERT_TRUE(room1.arithmeticFailure.has_value());

    const testing::CliRun r = Cli("calc '" + project + "' --optimise");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, *room1.arithmeticFailure + "\n");
    const Json j = Json::parse(r.out);
    ASSERT_EQ(j["rooms"][0]["R"], 1);
    EXPECT_EQ(j["rooms"][0]["arithmeticFailure"], *room1.arithmeticFailure);
    EXPECT_EQ(j["rooms"][0]["errorLine"], room1.errorLine.text);
    EXPECT_EQ(j["rooms"][0]["notesLine"], room1.notesLine.text);
    // The other rooms are optimised all the same.
    ExpectRoomsAsComputed(j, expected->project);
    EXPECT_TRUE(j["rooms"][1]["arithmeticFailure"].is_null());
}

TEST_F(CalcOptions, FailedImportPrintsWhatWasReadAndStops) {
    // A missing file, and one that fails at a room number above 5000 after room 1.
    const std::string missing = Path("fehlt.dk");
    const std::string midway = Write("Halb.dk", testing::SmallImport({{0, 0}, {1, 1}, {6000, 0}}));
    for (const std::string& file : {missing, midway}) {
        SCOPED_TRACE(file);
        auto ws = std::make_unique<Workspace>();
        ASSERT_TRUE(OpenProjectFile(ws->project, ws->settings, project).ok);
        const FileOutcome read = ReadImportFile(ws->project, file);
        ASSERT_FALSE(read.ok);

        const testing::CliRun r = Cli("calc '" + project + "' --import '" + file + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, read.message + "\n");
        const Json j = Json::parse(r.out);
        EXPECT_EQ(j["error"], read.message);
        EXPECT_EQ(j["name"], "Haus");
        EXPECT_FALSE(j.contains("comparison"));
        EXPECT_FALSE(j["basics"].contains("checkMessage"));  // nothing was calculated
        // What was read before the failure stays.
        EXPECT_EQ(F(j["rooms"][0]["QhlImp"]), ws->project.room[1].QhlImp);
        EXPECT_EQ(j["rooms"][0]["RbezImp"], ws->project.room[1].RbezImp);
    }

    for (const std::string& args :
         {std::string("calc '") + project + "' --import", std::string("calc '") + project + "' --optimise yes"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Cli(args).status, 1);
    }
}

TEST_F(CalcOptions, AFailedOpenPrintsTheEmptyNameTheRecordsKeep) {
    std::string bytes = ReadAll(project);
    bytes.resize(bytes.size() / 2);
    const std::string broken = Write("Kaputt.dq", bytes);
    for (const char* command : {"show", "calc"}) {
        SCOPED_TRACE(command);
        const testing::CliRun failed = Cli(std::string(command) + " '" + broken + "'");
        EXPECT_EQ(failed.status, 2);
        const Json j = Json::parse(failed.out);
        EXPECT_EQ(j["name"], "");
        EXPECT_EQ(j["error"].get<std::string>().rfind("Fehler beim Öffnen von " + broken + ": ", 0), 0u);
        EXPECT_EQ(Json::parse(Cli(std::string(command) + " '" + project + "'").out)["name"], "Haus");
    }
}

// A project read as UTF-8 whose texts Windows-1252 cannot hold is not saved
// with "?": --save refuses and names the texts, in the chosen language.
TEST_F(CalcOptions, SaveRefusesTextsThatWouldLoseCharacters) {
    auto p = std::make_unique<Project>();
    testing::FillSmallProject(*p);
    p->object.line[4] = "OBJECTLINE";
    std::string bytes = Cp1252ToUtf8(ProjectFileBytes(*p, 0));
    bytes.replace(bytes.find("Wohnen"), 6, "Łódź→");
    bytes.replace(bytes.find("OBJECTLINE"), 10, "Œuvre ☂");
    const std::string utf8 = Write("Utf8.dq", bytes), out = Path("Neu.dq");
    struct Case {
        const char* lang;
        std::string names;
    };
    const Case cases[] = {
        {"de", "\n  Objekt, Zeile 5\n  Raum 1: Bezeichnung\n"},
        {"fr", "\n  Objet, ligne 5\n  Local 1: Désignation\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const testing::CliRun r = Cli("calc '" + utf8 + "' --save '" + out + "' --lang " + c.lang);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind("Fehler beim Speichern von " + out + ": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // Without the lossy texts the same project saves.
    const testing::CliRun r = Cli("calc '" + project + "' --save '" + out + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace qem
