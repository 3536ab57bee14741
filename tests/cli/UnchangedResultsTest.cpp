// The results of the batch tool's calc stay as they were, to the byte: on the
// demo, on projects drawn from seeds and on the benchmark buildings, the
// project as written, the printed JSON and the recalculated project saved.
// The expected files were written by the program before its calculation and
// its JSON output were reworked for speed. QEM_UPDATE_REFERENCE=1 writes them
// afresh instead of comparing (only after a deliberate change of results).

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <sstream>

#include "BenchProjects.h"
#include "CliFixture.h"
#include "GeneratedProjects.h"
#include "core/Format.h"
#include "files/ProjectFile.h"

namespace qem::testing {
namespace {

const std::string kReferenceDir = std::string(QEM_TEST_DATA_DIR) + "/unchanged/";

bool Updating() {
    const char* v = std::getenv("QEM_UPDATE_REFERENCE");
    return v && std::string(v) == "1";
}

// Object line 35 of a saved project holds the day of the save.
std::string WithoutToday(std::string s) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string today = DateText(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    for (std::size_t at = s.find(today); at != std::string::npos; at = s.find(today, at))
        s.replace(at, today.size(), "TT.MM.JJJJ");
    return s;
}

uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

class UnchangedResults : public CliFixture {
protected:
    // The reference file `name` holds `actual`; a difference names the first differing line.
    void ExpectSameAsReference(const std::string& name, const std::string& actual) {
        const std::string path = kReferenceDir + name;
        if (Updating()) {
            std::filesystem::create_directories(kReferenceDir);
            std::ofstream(path, std::ios::binary) << actual;
            return;
        }
        const std::string expected = ReadAll(path);
        ASSERT_FALSE(expected.empty()) << path;
        if (expected == actual) return;
        std::istringstream e(expected), a(actual);
        std::string el, al;
        for (int line = 1;; ++line) {
            const bool me = static_cast<bool>(std::getline(e, el)), ma = static_cast<bool>(std::getline(a, al));
            if (!me && !ma) break;
            ASSERT_EQ(el, al) << name << " differs first at line " << line;
        }
        FAIL() << name << " differs";
    }

    // calc on `input` in `lang`, with the optimisation when asked: the JSON and the saved project.
    std::pair<std::string, std::string> Calc(const std::string& input, const std::string& lang, bool optimise) {
        const std::string saved = Path("saved.dq");
        std::filesystem::remove(saved);
        const CliRun run = Cli("calc '" + input + "' --lang " + lang + (optimise ? " --optimise" : "") +
                               " --save '" + saved + "'");
        EXPECT_EQ(run.status, 0) << run.err;
        return {WithoutToday(run.out), WithoutToday(ReadAll(saved))};
    }
};

TEST_F(UnchangedResults, DemoAndGeneratedProjects) {
    struct Case {
        std::string name;
        uint32_t seed;  // 0: the demo project
        int rooms;
        const char* lang;
        bool optimise;
    };
    const Case cases[] = {
        {"demo-de", 0, 0, "de", false},      {"demo-fr-opti", 0, 0, "fr", true},
        {"gen1-de", 1, 14, "de", false},     {"gen2-fr", 2, 14, "fr", false},
        {"gen3-de-opti", 3, 14, "de", true}, {"gen4-fr-opti", 4, 14, "fr", true},
        {"gen5-de", 5, 20, "de", false},     {"gen6-fr", 6, 12, "fr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input = std::string(QEM_SOURCE_DIR) + "/data/Demo.dq";
        if (c.seed != 0) {
            auto p = std::make_unique<Project>();
            testsupport::GenerateProject(*p, c.seed, c.rooms);
            const std::string bytes = ProjectFileBytes(*p, 0);
            ExpectSameAsReference(c.name + ".dq", bytes);
            input = Write("input.dq", bytes);
        }
        const auto [json, saved] = Calc(input, c.lang, c.optimise);
        ExpectSameAsReference(c.name + ".json", json);
        ExpectSameAsReference(c.name + ".saved.dq", saved);
    }
}

// The full-size buildings are too large to keep: their outputs are kept as hashes.
TEST_F(UnchangedResults, BenchmarkBuildings) {
    std::ostringstream hashes;
    for (const bool faulty : {false, true}) {
        auto p = std::make_unique<Project>();
        if (faulty)
            testsupport::FillFaultyBenchProject(*p);
        else
            testsupport::FillBenchProject(*p);
        const std::string bytes = ProjectFileBytes(*p, 0);
        const std::string input = Write("bench.dq", bytes);
        const auto [json, saved] = Calc(input, "de", false);
        const char* name = faulty ? "faulty" : "valid";
        hashes << name << ".dq " << Fnv1a(bytes) << "\n"
               << name << ".json " << Fnv1a(json) << "\n"
               << name << ".saved.dq " << Fnv1a(saved) << "\n";
    }
    ExpectSameAsReference("bench.fnv", hashes.str());
}

}  // namespace
}  // namespace qem::testing
