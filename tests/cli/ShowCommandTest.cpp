// Runs the built qem-cli binary on small files and checks exit status and JSON.

#include <string>

#include <nlohmann/json.hpp>

#include "cli/CliFixture.h"
#include "cli/CliProjects.h"

namespace {

using qem::testing::CliRun;

class ShowCommand : public qem::testing::CliFixture {
protected:
    // Lines ends every given line with CRLF, the last one included, which is the line end the
    // files in these tests use.
    static std::string Lines(std::initializer_list<std::string> lines) {
        std::string s;
        for (const std::string& l : lines) s += l + "\r\n";
        return s;
    }
};

// These are the header and unit rows of a catalogue block. Both the project file and the
// stand-alone catalogue file use them.
const char* kHeader = "\"HK\",\"Typ\",\"Qs \",\"n\",\"s\",\"Me  \",\"Ve \",\"Le \",\"dL\",\"H \",\"T \",\"min\"";
const char* kUnits = "\"  \",\"   \",\"W/E\",\" \",\"%\",\"kg/E\",\"L/E\",\"m/E\",\"E \",\"cm\",\"cm\",\"%\"";

// SmallProject writes a version-47 project by hand, section by section. Its exact bytes matter:
// one test cuts 40 bytes from its end, and another finds and replaces its zone rows as a single
// string.
std::string SmallProject() {
    std::string s = "QEM-47\r\n1\r\n\r\nHK-KATALOG\r\nKat \xC4\r\n\r\n";
    s += std::string(kHeader) + "\r\n" + kUnits + "\r\n";
    s += "3,\"T 22\",1234.5,1.3,5,0.5,0.25,0.1,0.05,60,10,20,\"ok\"\r\n9999\r\n\r\nVE-VENTIL\r\nV1\r\n\r\n0.9,0\r\n";
    s += "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"\r\n";
    // There are 20 valve rows, and the project's valve must show 20 steps.
    for (int i = 0; i < 20; ++i) s += "0.1,\"1\"\r\n";
    s += "\r\nOBJEKT/GRUNDLAGEN\r\n";
    // There are 36 object lines numbered 0 to 35, so objectLines[35] must read "Objekt 35".
    for (int i = 0; i < 36; ++i) s += "Objekt " + std::to_string(i) + "\r\n";
    s += "450,0,0,2.5,0,0,0,1\r\n35,28,16,20,0.35,0.007,45,1.2\r\n1000,4180,0.0008,0,0,0.9,3,20000\r\n";
    // The final 1 here is zoneLast. Zones 0 and 1 follow, each made of a name line and three rows,
    // which is why the JSON has two zones.
    s += "0,1,0.9,0.5,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n1\r\n";
    s += "\r\n0,0,0,0,\"\",0,0,0\r\n0,0,0,0,0,0,0,1500\r\n0,0,0,0,0,0,0,0\r\n";
    s += "EG\r\n1,99,0,0,\"V1\",0,0,0\r\n100,0.1,1.5,0.5,0.25,0,0,1500\r\n0,0,0,0,0,0,0,0\r\n";
    s += "\r\nRESULTATE\r\n#TRUE#,#TRUE#\r\n20.5,120,15.5,200,12345.67,1,1,2\r\n3\r\n1.5,1\r\n9999\r\n";
    s += "1,2,200,1,1\r\n9999\r\n2,1\r\n9999\r\n0,1.5,20.5,1,1,0,0,0\r\n9999\r\n\r\nR\xC4UME\r\n";
    s += "1\r\nWohnen\r\n#TRUE#\r\n20,1500,0.1,100,50,1,0,0\r\n800,0,0,1.5,10,1,0,1\r\n30,20.5,150,1500,1510,0,0,0\r\n";
    s += "2,35,28,5,60,100,12345.67,26\r\n3,1,100,1.5\r\n0,0,0,0\r\n4,5,1,0.5\r\n1.55,0,0.05,\"1\"\r\nNotiz\r\n\r\n";
    return s;
}

// versionLine must read QEM-54 even though the file starts with QEM-47, while version keeps the 47
// that was read. The single byte in the maker's name must come back as "Kat Ä".
TEST_F(ShowCommand, ProjectAsJson) {
    const std::string path = Write("Haus.dq", SmallProject());
    const CliRun r = Cli("show '" + path + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j["kind"], "project");
    EXPECT_EQ(j["versionLine"], "QEM-54");
    EXPECT_EQ(j["version"], 47);
    EXPECT_EQ(j["language"], 1);
    EXPECT_EQ(j["name"], "Haus");
    EXPECT_EQ(j["catalogue"]["fabrikat"], "Kat Ä");
    EXPECT_EQ(j["catalogue"]["types"][0]["Ra"], 3);
    EXPECT_EQ(j["valve"]["steps"].size(), 20u);
    EXPECT_EQ(j["objectLines"][35], "Objekt 35");
    EXPECT_EQ(j["basics"]["Fa0"], 1.0);  // read as 0, set to 1
    EXPECT_EQ(j["basics"]["ok"], true);
    EXPECT_EQ(j["zones"].size(), 2u);
    EXPECT_EQ(j["results"]["valid"], false);  // older format version
    EXPECT_EQ(j["results"]["tallies"][0]["slots"][0]["count"], 1);
    EXPECT_EQ(j["results"]["distributors"][0]["k"], 1);
    ASSERT_EQ(j["rooms"].size(), 1u);
    const auto& room = j["rooms"][0];
    EXPECT_EQ(room["R"], 1);
    EXPECT_EQ(room["Dis"], "1");  // from the distributor number before version 48
    EXPECT_EQ(room["calcOk"], false);
    EXPECT_EQ(room["dimsImp"].size(), 9u);
    ASSERT_EQ(room["groups"].size(), 4u);
    EXPECT_EQ(room["groups"][0]["J"], 1);
    EXPECT_EQ(room["groups"][0]["presetting"], "1");
    EXPECT_EQ(room["groups"][0]["slots"][0]["Ra"], 3);
    EXPECT_EQ(room["groups"][3]["slots"].size(), 2u);
    // Singles carry nine significant digits and read back as the same float.
    EXPECT_NE(r.out.find("\"Le\": 0.100000001"), std::string::npos);
    // Casting the printed double back to float must give exactly 0.1f, the value the file's 0.1
    // was read into.
    EXPECT_EQ(static_cast<float>(j["catalogue"]["types"][0]["Le"].template get<double>()), 0.1f);
}

TEST_F(ShowCommand, ReadErrorPrintsWhatWasReadWithTheMessage) {
    std::string bytes = SmallProject();
    // The last 40 bytes reach back into the room's rows, so reading stops inside the room, after
    // the catalogue and basics were read.
    bytes.resize(bytes.size() - 40);
    const std::string path = Write("kurz.dq", bytes);
    const CliRun r = Cli("show '" + path + "'");
    EXPECT_EQ(r.status, 2);
    const std::string message = "Fehler beim Öffnen von " + path + ": Eingabe hinter Dateiende";
    EXPECT_EQ(r.err, message + "\n");
    // Even a failed read prints JSON of what was read, and the same message appears both in the
    // JSON and on standard error.
    const auto j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j["error"], message);
    EXPECT_EQ(j["catalogue"]["fabrikat"], "Kat Ä");
    EXPECT_EQ(j["name"], "");  // the records keep no name after a failed open

    // The missing file is named Userf.txt, and the message spells "Oeffnen" where the project read
    // above says "Öffnen".
    const CliRun missing = Cli("show '" + dir_ + "/Userf.txt'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(nlohmann::ordered_json::parse(missing.out)["error"],
              "Fehler beim Oeffnen von " + dir_ + "/Userf.txt: Datei nicht gefunden");
}

TEST_F(ShowCommand, UsageErrors) {
    const std::string path = Write("notes.txt", "x\r\n");
    // notes.txt matches no known kind, so show without --as is a usage error. So are a bad --as,
    // an --as without a value, no file and two files. None of these prints anything on standard
    // output.
    for (const std::string& args : {std::string("show"), "show '" + path + "'", "show '" + path + "' --as bogus",
                                    "show '" + path + "' --as", std::string("show a.dq b.dq")}) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
}

TEST_F(ShowCommand, OtherKindsByNameOrOption) {
    // The catalogue file is recognised without --as, even with the upper-case extension.
    const std::string cat = Write("h-liste.TXT", Lines({"Werk", "", kHeader, kUnits,
                                                        "2,\"XY\",500,1.3,0,20,3,0.1,0,60,10,0,\"\""}));
    CliRun r = Cli("show '" + cat + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j["kind"], "catalogue");
    EXPECT_EQ(j["types"][0]["Typ"], "XY");

    // The file's name says nothing, so --as valve picks the reader. Only one step row is given,
    // yet steps has 20 entries, and the second one has an empty setting.
    const std::string valve = Write("anything.dat", Lines({"Ventil", "1000,100000", "0.75,1", "\"h\",\"h\"", "10,\"1\""}));
    r = Cli("show '" + valve + "' --as valve");
    ASSERT_EQ(r.status, 0) << r.err;
    j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j["kind"], "valve");
    EXPECT_EQ(j["byMassFlow"], 1);
    EXPECT_EQ(j["steps"].size(), 20u);
    EXPECT_EQ(j["steps"][1]["setting"], "");

    // Two reserved lines, r0 and r1, come first, followed by twelve author lines, a0 to a11.
    std::string settings = Lines({"0,1", "\"Courier New\",#FALSE#,10", "\"Arial\",#TRUE#,12", "2,5", "0", "\"p\"",
                                  "\"q\"", "r0", "r1"});
    for (int i = 0; i < 12; ++i) settings += "a" + std::to_string(i) + "\r\n";
    r = Cli("show '" + Write("USERF.TXT", settings) + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j["kind"], "settings");
    EXPECT_EQ(j["fontBold"][1], true);
    EXPECT_EQ(j["reserved"][1], "r1");
    EXPECT_EQ(j["authorText"][11], "a11");
}

TEST_F(ShowCommand, RecordCountsBelowTheFirstIndexListNoEntries) {
    // The counts are last indices, not sizes. A count of 1 gives elements 0 and 1, two entries,
    // and -1 gives none.
    CliRun r = Cli("show '" + Write("Klein.dk", qem::testing::SmallImport({{0, 1}, {7, -1}})) + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::ordered_json::parse(r.out);
    ASSERT_EQ(j["rooms"].size(), 2u);
    EXPECT_EQ(j["rooms"][0]["R"], 0);
    EXPECT_EQ(j["rooms"][0]["elements"].size(), 2u);
    EXPECT_EQ(j["rooms"][1]["R"], 7);
    EXPECT_EQ(j["rooms"][1]["nElem"], -1);
    EXPECT_EQ(j["rooms"][1]["elements"].size(), 0u);

    // Zone rows 0..zoneLast: none for -1.
    std::string project = SmallProject();
    const std::string rows = "1\r\n\r\n0,0,0,0,\"\",0,0,0\r\n0,0,0,0,0,0,0,1500\r\n0,0,0,0,0,0,0,0\r\n"
                             "EG\r\n1,99,0,0,\"V1\",0,0,0\r\n100,0.1,1.5,0.5,0.25,0,0,1500\r\n0,0,0,0,0,0,0,0\r\n";
    // The zone rows are found as one string and replaced by -1, which leaves the rest of the file
    // unchanged, byte for byte.
    const std::size_t at = project.find(rows);
    ASSERT_NE(at, std::string::npos);
    project.replace(at, rows.size(), "-1\r\n");
    r = Cli("show '" + Write("Ohne.dq", project) + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j["basics"]["zoneLast"], -1);
    EXPECT_EQ(j["zones"].size(), 0u);
}

}  // namespace
