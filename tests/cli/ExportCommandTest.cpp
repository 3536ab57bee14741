// qem-cli export and calc --import FILE.csv: the written spreadsheets read back
// against the library's tables of the same project, prepared as calc prepares it.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "basics/BasicsCheck.h"
#include "building/BuildingSummary.h"
#include "building/HeatLoadComparison.h"
#include "cli/CliFixture.h"
#include "cli/CliProjects.h"
#include "exchange/ProjectExport.h"
#include "exchange/SheetReader.h"
#include "files/ImportFile.h"
#include "files/ProjectFile.h"

namespace qem {
namespace {

using Json = nlohmann::ordered_json;

// A table's cells as the CSV reader gives them back.
testing::Grid CsvGrid(const SheetTable& t) { return testing::ReadCsv(CsvBytes(t)); }

// SetUp saves the small project, with room 3's Ru set to 0.75, as Haus.dq. Each test then runs the
// command on that file and compares the result with what Prepared builds in process from the same
// file.
class ExportCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        auto p = std::make_unique<Project>();
        testing::FillSmallProject(*p);
        p->room[3].Ru = 0.75f;
        project = Path("Haus.dq");
        p->filePath = project;
        UserSettings settings;
        ASSERT_TRUE(SaveProjectFile(*p, settings, "01.02.2024").ok);
    }

    // Prepared reopens the saved project, then imports csv if one is given, then runs the basics
    // check and then the building summary, all in the language from the settings. An empty csv
    // skips the import.
    std::unique_ptr<Workspace> Prepared(const std::string& csv = {}) {
        auto ws = std::make_unique<Workspace>();
        Project& p = ws->project;
        EXPECT_TRUE(OpenProjectFile(p, ws->settings, project).ok);
        // EXPECT is used here instead of ASSERT because ASSERT cannot return from a function that
        // returns a value. A failed open or import still shows up later as a mismatch.
        if (!csv.empty()) EXPECT_TRUE(ImportHeatLoadFile(p, csv).ok);
        const Language lang = LanguageFromSetting(ws->settings.language);
        CheckBasics(p, lang);
        RunBuildingSummary(p, lang);
        return ws;
    }

    std::string project;
};

TEST_F(ExportCommand, WritesTheRoomListAndMaterialsInBothFormats) {
    const auto ws = Prepared();
    for (const char* what : {"rooms", "materials"}) {
        // Both tables are built in French to match the --lang fr of the command. The library's own
        // CSV bytes, read back through the same reader, give the grid the exported files are
        // compared with.
        const Language lang = Language::French;
        const SheetTable table = std::string(what) == "rooms" ? RoomListTable(ws->project, lang)
                                                              : MaterialsTable(ws->project, lang);
        const testing::Grid expected = CsvGrid(table);
        // Requiring more than two rows means the comparison covers data and not just header lines,
        // so an empty table cannot match by accident.
        ASSERT_GT(expected.size(), 2u);

        const std::string csv = Path(std::string(what) + ".csv");
        testing::CliRun r = Cli(std::string("export '") + project + "' --what " + what + " --format csv --lang fr -o '" +
                                csv + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        // The CSV must equal the library's CSV of the same table, cell for cell, after both are
        // parsed.
        EXPECT_EQ(testing::ReadCsv(ReadAll(csv)), expected) << what;

        const std::string xlsx = Path(std::string(what) + ".xlsx");
        r = Cli(std::string("export '") + project + "' --what " + what + " --format xlsx --lang fr -o '" + xlsx + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        const testing::Grid back = testing::ReadXlsx(xlsx);
        // The sheet omits trailing empty cells and writes numbers with a point
        // and up to 17 digits: compared as numbers.
        ASSERT_EQ(back.size(), expected.size()) << what;
        for (std::size_t row = 0; row < expected.size(); ++row) {
            std::vector<std::string> want = expected[row];
            while (!want.empty() && want.back().empty()) want.pop_back();
            // The row length is compared only after the expected row's trailing empty cells are
            // removed.
            ASSERT_EQ(back[row].size(), want.size()) << what << " row " << row;
            for (std::size_t col = 0; col < want.size(); ++col) {
                const std::string& cell = want[col];
                // A cell counts as a number when it is non-empty and holds only digits, minus
                // signs and commas. Other cells must match exactly as text.
                const bool number = !cell.empty() && cell.find_first_not_of("-0123456789,") == std::string::npos;
                if (!number) {
                    EXPECT_EQ(back[row][col], cell) << what << " row " << row << " col " << col;
                    continue;
                }
                // The decimal comma is turned into a point before parsing. For example, "640,5"
                // becomes 640.5, which allows a difference of 1e-12 × 640.5 ≈ 6.4e-10. A zero cell
                // gets a tolerance of 0, so the sheet must hold exactly 0 there.
                std::string pointed = cell;
                for (char& c : pointed)
                    if (c == ',') c = '.';
                EXPECT_NEAR(std::stod(back[row][col]), std::stod(pointed), 1e-12 * std::abs(std::stod(pointed)))
                    << what << " row " << row << " col " << col;
            }
        }
    }
    // rooms.csv was written on the loop's first pass, so its French header "Local" and the room
    // names Wohnen and Bad can be checked directly.
    const testing::Grid rooms = testing::ReadCsv(ReadAll(Path("rooms.csv")));
    EXPECT_EQ(rooms[0][1], "Local");
    EXPECT_EQ(rooms[1][1], "Wohnen");
    EXPECT_EQ(rooms[2][1], "Bad");
}

// Status 1 covers a missing or unknown --what, an unknown --format, a missing -o and --lang en.
// Status 2 covers a project that cannot be opened and an output folder that does not exist. Every
// case must print something on standard error.
TEST_F(ExportCommand, UsageAndFileErrors) {
    const std::string out = Path("out.csv");
    struct Case {
        std::string args;
        int status;
    } cases[] = {
        {"export '" + project + "' --format csv -o '" + out + "'", 1},
        {"export '" + project + "' --what walls --format csv -o '" + out + "'", 1},
        {"export '" + project + "' --what rooms --format ods -o '" + out + "'", 1},
        {"export '" + project + "' --what rooms --format csv", 1},
        {"export '" + project + "' --what rooms --format csv --lang en -o '" + out + "'", 1},
        {"export '" + Path("fehlt.dq") + "' --what rooms --format csv -o '" + out + "'", 2},
        {"export '" + project + "' --what rooms --format xlsx -o '" + Path("kein/out.xlsx") + "'", 2},
    };
    for (const Case& c : cases) {
        const testing::CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
    // The save error names the whole output path, in the German message text.
    EXPECT_NE(Cli("export '" + project + "' --what rooms --format xlsx -o '" + Path("kein/out.xlsx") + "'")
                  .err.find("Fehler beim Speichern von " + Path("kein/out.xlsx")),
              std::string::npos);
}

TEST_F(ExportCommand, CalcImportsHeatLoadsFromACsv) {
    // The file has French headers, decimal commas and CRLF line ends. calc prints JSON, which must
    // agree with the comparison lines and totals the library gives after Prepared imports the same
    // file.
    const std::string csv =
        Write("Lasten.csv", "Local;Désignation;Température;Déperditions;Surface\r\n1;Séjour;20;640,5;25\r\n"
                            "2;Chambre;18;410;12\r\n");
    const testing::CliRun r = Cli("calc '" + project + "' --import '" + csv + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    const auto expected = Prepared(csv);
    const Project& p = expected->project;
    EXPECT_EQ(j["comparison"]["lines"].get<std::vector<std::string>>(), HeatLoadComparisonLines(p));
    EXPECT_EQ(j["comparison"]["totals"], HeatLoadComparisonTotals(p));
    // Room 2 carries imported data only, and the totals line the sum of the file.
    ASSERT_EQ(j["rooms"].size(), 3u);
    EXPECT_EQ(j["rooms"][1]["RbezImp"], "Chambre");
    EXPECT_EQ(j["rooms"][0]["QhlImp"].get<double>(), 640.5);
    // The library's first room entry holds the file's total, 640.5 + 410 = 1050.5.
    EXPECT_EQ(p.room[0].QhlImp, 1050.5f);

    const std::string bad = Write("Fehler.csv", "Raum;Heizlast\r\n1;600\r\n2;zwei\r\n");
    const testing::CliRun failed = Cli("calc '" + project + "' --import '" + bad + "'");
    EXPECT_EQ(failed.status, 2);
    EXPECT_NE(failed.err.find("Zeile 3, Spalte 2"), std::string::npos) << failed.err;
    // Nothing of the import: the project as it was opened.
    const Json after = Json::parse(failed.out);
    // Every room's QhlImp is still 0, so not even the valid first row (600) was kept.
    for (const Json& room : after["rooms"]) EXPECT_EQ(room["QhlImp"].get<double>(), 0) << room["R"];
}

}  // namespace
}  // namespace qem
