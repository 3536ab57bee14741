/*
 * Tests that a project's room list and materials list come out right as both CSV and XLSX. The
 * fixture fills a project in a per-process temporary directory with three heated rooms on two
 * distributors and evaluates it. It then overwrites two result sums. Each test writes an export
 * through WriteExport and reads it back into a Grid with ReadCsv or ReadXlsx, then finds rows by
 * their first cells and compares values. Numbers are compared after Number has read either decimal
 * separator, so one check serves both formats.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "building/BuildingSummary.h"
#include "exchange/ProjectExport.h"
#include "exchange/SheetReader.h"

using namespace qem;
using qem::testing::Grid;

namespace {

// The whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A number cell of either format: "1234,5" (CSV) or "1234.5" (XLSX).
double Number(const std::string& cell) {
    // Works on a copy so that a decimal comma can become a point before stod, e.g. "1234,5" reads
    // as 1234.5.
    std::string s = cell;
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

// The row whose first cell is `first` and whose column `col` holds `value`.
const std::vector<std::string>* Row(const Grid& g, const std::string& first, std::size_t col = 0,
                                    const std::string& value = "") {
    // The first matching row wins. With an empty `value` the column is not checked, so Row(g,
    // "Gesamt") matches on the first cell alone. Gives nullptr when nothing matches, which the
    // tests ASSERT before dereferencing.
    for (const auto& r : g)
        if (!r.empty() && r[0] == first && (value.empty() || (r.size() > col && r[col] == value))) return &r;
    return nullptr;
}

class ProjectExport : public ::testing::Test {
protected:
    // Marks room R as calculated and heated, with one group whose Ci circuits of length Lt go to
    // distributor `dis`. Lt is truncated to int16_t. Qsup 520 over Qnet 500 is what gives the 4 %
    // reserve checked in the room list.
    Room& Heated(int R, const char* name, const char* dis, float Lt, int Ci, float kv, float Ru, float area) {
        Room& rm = p->room[R];
        rm.Rbez = name;
        rm.Dis = dis;
        rm.Ti = 20;
        rm.Qhl = 500;
        rm.Qsup = 520;
        rm.Qnet = 500;
        rm.calcOk = kTrue;
        rm.Jmax = 1;
        rm.Ru = Ru;
        rm.AFtot = area;
        rm.ZoneIdx = 1;
        CircuitGroup& g = rm.group[0];
        g.Ci = static_cast<int16_t>(Ci);
        g.Lt = static_cast<int16_t>(Lt);
        g.kv1 = kv;
        g.Tv = 45;
        g.Tr = 35;
        return rm;
    }

    void SetUp() override {
        // The process id in the name keeps test processes running at once from sharing or removing
        // each other's files.
        dir = std::filesystem::temp_directory_path() / ("qem-export-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        p->basics.Di = 16;
        p->basics.dp = 20000;
        p->basics.Tvn = 45;
        p->basics.Trn = 35;
        p->basics.ok = kTrue;
        // Catalogue A's type 3 is the radiator used by Wohnen's slot; its Me of 30 times the 1.2 m
        // size gives the 36 the materials list expects.
        RadiatorType& t = p->catalogA.type[3];
        t.Typ = "Plan 22";
        t.Le = 1;
        t.H = 60;
        t.T = 10;
        t.Me = 30;

        // Wohnen gets a second group (Jmax 2), so it makes two rows in the room list. Its remark
        // holds both the CSV separator and quotes, so it has to be quoted on export.
        Room& wohnen = Heated(2, "Wohnen", "UV1", 80, 2, 0.5f, 1.5f, 20);
        wohnen.Qhl = 1234.5f;
        wohnen.RB = 0.1f;
        wohnen.Wiz = 150;
        wohnen.Wrz = 100;
        wohnen.Qd = 50;
        wohnen.Qu = 30;
        wohnen.BemR = "Süd; \"Fenster\"";
        wohnen.Jmax = 2;
        CircuitGroup& g0 = wohnen.group[0];
        g0.Lal = 5;
        g0.a = 4;
        g0.b = 3;
        g0.arz = 1;
        g0.brz = 3;
        g0.mdot = 45.5f;
        g0.dpo = 12000;
        // Slot 0 points at catalogue type 3 with size 1.2, which appears in room-list column 13
        // and in the radiator row of the materials list.
        g0.slot[0] = RadiatorSlot{3, 1, 0, 1.2f, 0};
        CircuitGroup& g1 = wohnen.group[1];
        g1.Ci = 1;
        g1.Lt = 60;
        g1.kv1 = 0.5f;
        g1.Tv = 40;
        g1.Tr = 30;
        Heated(4, "Bad", "UV1", 40, 1, 0.8f, 1.5f, 10);
        Heated(6, "Küche", "UV2", 70, 3, 0.5f, 0.75f, 15);
        // The sums are assigned after the evaluation, so the export reads these values and not the
        // ones the evaluation stored. AFsum 45 is 20 + 10 + 15 m2.
        EvaluateBuilding(*p, Language::German);
        // The recalculation's sums of Lt x Ci and of the heated areas.
        p->results.LtSum = 80 * 2 + 60 + 40 + 70 * 3;
        p->results.AFsum = 45;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Grid Exported(ExportWhat what, ExportFormat format, Language lang) {
        // Every call writes the same file name for its format, so each export replaces the
        // previous one.
        const std::string path = (dir / (format == ExportFormat::Csv ? "out.csv" : "out.xlsx")).string();
        const FileOutcome done = WriteExport(*p, what, format, lang, path);
        // EXPECT rather than ASSERT, so a failed write still reads the file back and shows the
        // message.
        EXPECT_TRUE(done.ok) << done.message;
        return format == ExportFormat::Csv ? qem::testing::ReadCsv(ReadFile(path)) : qem::testing::ReadXlsx(path);
    }

    std::unique_ptr<Project> p = std::make_unique<Project>();
    std::filesystem::path dir;
};

// In the expected data line the remark is wrapped in quotes with its inner quotes doubled, and the
// line ends in CRLF.
TEST_F(ProjectExport, CsvIsUtf8WithBomSemicolonsAndDecimalCommas) {
    const std::string path = (dir / "rooms.csv").string();
    ASSERT_TRUE(WriteExport(*p, ExportWhat::Rooms, ExportFormat::Csv, Language::German, path).ok);
    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("R;Raum;Inkorrekt;Ti [°C];Øhl [W];RB [m2K/W];"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n2;Wohnen;;20;1234,5;0,1;UV1;1;2;5;80;3;1;1,2;;;;12;150;100;45,5;12000;;0,5;45;35;4;50;30;"
                         "\"Süd; \"\"Fenster\"\"\"\r\n"),
              std::string::npos);
    // StoredNumber(0.1f) must print as "0,1", so the float's binary error never reaches the file.
    EXPECT_EQ(CsvNumber(-0.25), "-0,25");
    EXPECT_EQ(CsvNumber(StoredNumber(0.1f)), "0,1");
    // Products as typed values give them: 1.1 x 28 = 30.8, 4.6 x 4.6 = 21.16.
    EXPECT_EQ(CsvNumber(StoredProduct(1.1f, 28)), "30,8");
    EXPECT_EQ(CsvNumber(StoredProduct(4.6f, 4.6f)), "21,16");
}

TEST_F(ProjectExport, RoomListHasARowPerGroupWithTheRoomsValuesOnItsFirst) {
    for (ExportFormat format : {ExportFormat::Csv, ExportFormat::Xlsx}) {
        SCOPED_TRACE(format == ExportFormat::Csv ? "csv" : "xlsx");
        const Grid g = Exported(ExportWhat::Rooms, format, Language::French);
        ASSERT_EQ(g.size(), 1u + 4u);  // heading, rooms 2 (two groups), 4 and 6
        const auto& head = g[0];
        EXPECT_EQ(head[1], "Local");
        EXPECT_EQ(head[4], "Øhl [W]");
        EXPECT_EQ(head.back(), "Remarque");
        const auto& first = g[1];
        const auto& second = g[2];
        ASSERT_GE(first.size(), 30u);
        EXPECT_EQ(first[0], "2");
        EXPECT_EQ(first[1], "Wohnen");
        EXPECT_DOUBLE_EQ(Number(first[4]), 1234.5);
        EXPECT_DOUBLE_EQ(Number(first[5]), 0.1);
        EXPECT_DOUBLE_EQ(Number(first[13]), 1.2);  // radiator size
        EXPECT_DOUBLE_EQ(Number(first[17]), 12);   // heating area a x b
        // Reserve (520 - 500) / 500 = 4 %.
        EXPECT_NEAR(Number(first[26]), 4, 1e-5);
        EXPECT_EQ(first[29], "Süd; \"Fenster\"");
        // The second group: its own values, none of the room's.
        EXPECT_EQ(second[0], "2");
        EXPECT_EQ(second[7], "2");
        EXPECT_EQ(second[1], "");
        EXPECT_EQ(second[4], "");
        EXPECT_DOUBLE_EQ(Number(second[10]), 60);
        EXPECT_DOUBLE_EQ(Number(second[24]), 40);
        EXPECT_EQ(g[3][1], "Bad");
        EXPECT_EQ(g[4][1], "Küche");
    }
}

TEST_F(ProjectExport, MaterialsListPipeRadiatorsValvesAndClasses) {
    for (ExportFormat format : {ExportFormat::Csv, ExportFormat::Xlsx}) {
        SCOPED_TRACE(format == ExportFormat::Csv ? "csv" : "xlsx");
        const Grid g = Exported(ExportWhat::Materials, format, Language::German);
        // Pipe: UV1 = 80 x 2 + 60 x 1 + 40 x 1, UV2 = 70 x 3, in all 470.
        const auto* uv1 = Row(g, "UV1", 1, "4");
        ASSERT_TRUE(uv1);
        EXPECT_DOUBLE_EQ(Number((*uv1)[2]), 260);
        const auto* uv2 = Row(g, "UV2", 1, "3");
        ASSERT_TRUE(uv2);
        EXPECT_DOUBLE_EQ(Number((*uv2)[2]), 210);
        const auto* totalPipe = Row(g, "Gesamt");
        ASSERT_TRUE(totalPipe);
        EXPECT_DOUBLE_EQ(Number((*totalPipe)[2]), 470);
        // Radiators: type 3, 1.2 m, 2 circuits x 1 in series, mass 1.2 x 30.
        const auto* radiator = Row(g, "3", 1, "Plan 22");
        ASSERT_TRUE(radiator);
        EXPECT_DOUBLE_EQ(Number((*radiator)[2]), 1.2);
        EXPECT_EQ((*radiator)[3], "m");
        EXPECT_DOUBLE_EQ(Number((*radiator)[6]), 36);
        EXPECT_EQ((*radiator)[7], "2");
        // Valves without a named valve: by kv, circuits per distributor.
        const auto* kvHalfUv1 = Row(g, "UV1", 2, format == ExportFormat::Csv ? "0,5" : "0.5");
        ASSERT_TRUE(kvHalfUv1);
        // kv 0.5 on UV1 counts Wohnen's 2 + 1 circuits, kv 0.8 counts Bad's 1, and UV2's kv 0.5
        // counts Küche's 3.
        EXPECT_EQ((*kvHalfUv1)[3], "3");
        const auto* kvUv1 = Row(g, "UV1", 2, format == ExportFormat::Csv ? "0,8" : "0.8");
        ASSERT_TRUE(kvUv1);
        EXPECT_EQ((*kvUv1)[3], "1");
        const auto* kvUv2 = Row(g, "UV2", 2, format == ExportFormat::Csv ? "0,5" : "0.5");
        ASSERT_TRUE(kvUv2);
        EXPECT_EQ((*kvUv2)[3], "3");
        // Insulation classes: 1.5 over rooms 2 and 4 (20 + 10 m2), 0.75 in room 6.
        const auto* high = Row(g, format == ExportFormat::Csv ? "1,5" : "1.5");
        ASSERT_TRUE(high);
        EXPECT_DOUBLE_EQ(Number((*high)[1]), 30);
        EXPECT_EQ((*high)[2], "2");
        EXPECT_EQ((*high)[3], "4");
        const auto* low = Row(g, format == ExportFormat::Csv ? "0,75" : "0.75");
        ASSERT_TRUE(low);
        EXPECT_DOUBLE_EQ(Number((*low)[1]), 15);
    }
}

TEST_F(ProjectExport, AFailedWriteIsReportedWithThePath) {
    for (ExportFormat format : {ExportFormat::Csv, ExportFormat::Xlsx}) {
        // The subdirectory is never created, so the write has to fail for both formats.
        const std::string path = (dir / "missing" / "out").string();
        const FileOutcome done = WriteExport(*p, ExportWhat::Rooms, format, Language::German, path);
        EXPECT_FALSE(done.ok);
        // rfind(..., 0) == 0 checks that the message starts with the German prefix, the path and
        // ": ".
        EXPECT_EQ(done.message.rfind("Fehler beim Speichern von " + path + ": ", 0), 0u) << done.message;
    }
}

}  // namespace
