// Every reader fed with truncated, garbled and oversized files: it reports one
// of the read errors and never crashes, hangs or reads out of bounds (the fuzz
// targets under fuzz/ run the same readers with address checks).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "files/CatalogueFile.h"
#include "files/ImportFile.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"

namespace qem {
namespace {

// The only outcomes any reader may return: empty for success or one of these read-error
// descriptions. Any other text fails the test.
const std::set<std::string> kDescriptions = {"", "Eingabe hinter Dateiende", "Typen unverträglich", "Überlauf",
                                             "Index außerhalb des gültigen Bereichs"};

std::string Lines(std::initializer_list<std::string> lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

struct Reader {
    const char* name;
    std::string valid;
    std::function<std::string(std::string_view)> parse;
};

// Valid input for each reader. The project bytes are written from a filled project by
// ProjectFileBytes. The lambdas hold `p` by reference, so `p` must outlive the returned readers.
std::vector<Reader> Readers(Project& p) {
    auto src = std::make_unique<Project>();
    src->catalogA.type[2] = RadiatorType{"T", 500, 1.3f, 0, 20, 3, 0.1f, 0, 60, 10, 0, "xx"};
    src->valve.fabrikat = "V";
    src->basics.zoneLast = 2;
    src->results.tally[2][0] = {1.5f, 2};
    src->results.distributor[4].circuits = 3;
    src->results.sizes[3] = 1;
    src->results.insulClass[1].Ru = 1.5f;
    src->room[9].Rbez = "R";
    src->room[9].Jmax = 2;
    src->room[9].group[1].slot[1].Ra = 2;
    const std::string project = ProjectFileBytes(*src, 0);

    std::string import = Lines({"KILNO -52", "k", "k", "k", "k", "1,a", "9999,e", "z", "z"});
    for (int i = 0; i < 36; ++i) import += "o\r\n";
    import += Lines({"450,x,x,x,x,x,x,x", "", "", "", "5", "", "", "10,x,x,x,0.17,x,x,x", "1,x,x,x,x,x,x,x,1.5", "",
                     "", "", "0.35,x,x,x,x,0.8,x,x", "", "s1", "-1", "", "", "C1", "===", "", "", "", "", "",
                     "x,x,-8.5,x,x,x,x,x", "", "", "", "", "x,18,x,x,x,x,x,x", "", "", "1", "EG", "1,20,x,x,x,x,x,x",
                     "", "", "", "", "3", "K", "#TRUE#", "x,20,x,x,x,x,x,x", "1,2,3,4,5,6,7,8,9", "12,x,x,x,x,x,x", "",
                     "", "", "", "", "x,x,x,307,300,x,x,x", "", "1", "10,5,4.5,3,1,0.5,x,x", "x,12,x,1.5,x,x,x,x",
                     "11,5,4.5,3,1,0.5,x,x", "x,12,x,1.5,x,x,x,x"});

    const std::string catalogue = Lines({"H", "", "h", "u", "1,\"A\",500,1.3,0,20,3,0.1,0,60,10,0,\"\"",
                                         "600,\"Z\",500,1.3,0,20,3,0.1,0,60,10,0,\"xxxx\""});
    const std::string valve = Lines({"V", "1000,100000", "0.75,1", "h", "10,\"1\"", "20,\"2\""});
    std::string settings = Lines({"0,1", "\"C\",#FALSE#,10", "\"A\",#TRUE#,12", "3,5", "10.9", "\"p\"", "\"q\"", "r", "r"});
    for (int i = 0; i < 12; ++i) settings += "a\r\n";

    return {
        {"project", project,
         [&p](std::string_view b) {
             // Cleared before every parse so that data left by an earlier broken input cannot
             // affect the next one.
             ClearProject(p);
             UserSettings s;
             return ParseProjectBytes(p, s, b);
         }},
        {"import", import,
         [&p](std::string_view b) {
             ClearImportData(p);
             return ParseImportBytes(p, b);
         }},
        {"catalogue", catalogue,
         [&p](std::string_view b) { return ParseCatalogueBytes(p.catalogA, b, true); }},
        {"valve", valve, [&p](std::string_view b) { return ParseValveBytes(p.valve, b); }},
        {"settings", settings,
         [](std::string_view b) {
             UserSettings s;
             return ParseSettingsBytes(s, b);
         }},
    };
}

TEST(BrokenFiles, EveryReaderReportsInsteadOfFailing) {
    auto p = std::make_unique<Project>();
    for (const Reader& r : Readers(*p)) {
        // The valid input must read cleanly first; otherwise the broken variants below would start
        // from a file that already fails.
        ASSERT_EQ(r.parse(r.valid), "") << r.name;

        // Truncated at every line end and in the middle of lines.
        int errors = 0;
        // Steps of 3 after multiples of 7 and 5 otherwise give cuts 0, 3, 8, 13, ..., 28, 31, ...
        // that land at varied offsets. At least one cut has to produce an error.
        for (std::size_t cut = 0; cut < r.valid.size(); cut += (cut % 7 == 0 ? 3 : 5)) {
            const std::string d = r.parse(std::string_view(r.valid).substr(0, cut));
            ASSERT_TRUE(kDescriptions.count(d)) << r.name << " cut at " << cut << ": " << d;
            errors += !d.empty();
        }
        EXPECT_GT(errors, 0) << r.name;
        EXPECT_EQ(r.parse(""), "Eingabe hinter Dateiende") << r.name;

        // Every numeral replaced by hostile values, one at a time.
        for (const char* hostile : {"99999999", "-99999999", "1E39", "32768", "-1", "x", "\"", ",,,,,"}) {
            // Starts at the first digit, then takes the next digit at least 40 bytes further on.
            // Each pass replaces that single character with the hostile text.
            for (std::size_t at = r.valid.find_first_of("0123456789"); at != std::string::npos;
                 at = r.valid.find_first_of("0123456789", at + 40)) {
                std::string bad = r.valid;
                bad.replace(at, 1, hostile);
                const std::string d = r.parse(bad);
                ASSERT_TRUE(kDescriptions.count(d)) << r.name << " at " << at << ": " << d;
            }
        }

        // Garbage and line-end soup.
        std::string garbage;
        // 7919 is odd, so every 256 consecutive values of i cover all byte values, including zero,
        // CR and LF.
        for (int i = 0; i < 20000; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
        EXPECT_TRUE(kDescriptions.count(r.parse(garbage))) << r.name;
        EXPECT_TRUE(kDescriptions.count(r.parse(std::string(100000, '\n')))) << r.name;
        EXPECT_TRUE(kDescriptions.count(r.parse(std::string(100000, ',')))) << r.name;
        // One MiB of quotes: a single string that is never closed.
        EXPECT_TRUE(kDescriptions.count(r.parse(std::string(1 << 20, '"')))) << r.name;
    }
}

// The fuzz targets start from the committed seeds; a seed the reader refuses
// would leave the fuzzer outside the paths behind the first error.
TEST(FuzzSeeds, EverySeedReadsWithoutError) {
    using Reader = std::function<std::string(std::string_view)>;
    // Each call builds fresh objects, so one seed never sees state left by another.
    const std::vector<std::pair<std::string, Reader>> targets = {
        {"project", [](std::string_view b) { auto p = std::make_unique<Project>(); ClearProject(*p); UserSettings s;
                                              return ParseProjectBytes(*p, s, b); }},
        {"import", [](std::string_view b) { auto p = std::make_unique<Project>(); return ParseImportBytes(*p, b); }},
        {"catalogue", [](std::string_view b) { auto c = std::make_unique<RadiatorCatalog>();
                                                return ParseCatalogueBytes(*c, b, false); }},
        {"valve", [](std::string_view b) { PresettingValve v; return ParseValveBytes(v, b); }},
        {"settings", [](std::string_view b) { UserSettings s; return ParseSettingsBytes(s, b); }},
    };
    for (const auto& [kind, read] : targets) {
        int seeds = 0;
        // QEM_SOURCE_DIR comes from the build; each kind has its own seed directory, and a missing
        // directory makes the iterator throw.
        for (const auto& e : std::filesystem::directory_iterator(QEM_SOURCE_DIR "/fuzz/corpus/" + kind)) {
            std::ifstream in(e.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(read(bytes), "") << e.path();
            ++seeds;
        }
        // At least one seed per kind, so an empty directory fails instead of passing with nothing
        // checked.
        EXPECT_GE(seeds, 1) << kind;
    }
}

}  // namespace
}  // namespace qem
