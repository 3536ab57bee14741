// qem-cli diagram: each format written as its kind of file, in the language
// asked for, and the usage and file errors with their exit status.

#include <gtest/gtest.h>

#include <string>

#include "cli/CliFixture.h"
#include "engine/EngineFixture.h"
#include "files/ProjectFile.h"

namespace {

class DiagramCommand : public qem::testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        auto p = qem::test::MakeProject();
        p->room[1].Qsup = p->room[2].Qsup = 1;  // present, as after an earlier calculation
        p->filePath = Path("Haus.dq");
        qem::UserSettings settings;
        ASSERT_TRUE(qem::SaveProjectFile(*p, settings, "01.01.2026").ok);
        project_ = "'" + p->filePath + "'";
    }

    std::string project_;
};

TEST_F(DiagramCommand, WritesEachFormatInTheLanguageAskedFor) {
    const struct {
        std::string args, out, start, text;
    } cases[] = {
        {"--room 1", "r.svg", "<?xml", "Wärmestromdichte"},
        {"--room 1 --lang fr", "r-fr.svg", "<?xml", "Densité de flux thermique"},
        {"--building --lang fr", "b.svg", "<?xml", "Diagramme du bâtiment"},
        {"--room 1", "r.PNG", "\x89PNG\r\n", ""},
        {"--building", "b.pdf", "%PDF-", ""},
    };
    for (const auto& c : cases) {
        const qem::testing::CliRun r = Cli("diagram " + project_ + " " + c.args + " -o '" + Path(c.out) + "'");
        ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
        const std::string bytes = ReadAll(Path(c.out));
        EXPECT_EQ(bytes.substr(0, c.start.size()), c.start) << c.out;
        if (!c.text.empty()) EXPECT_NE(bytes.find(c.text), std::string::npos) << c.out;
    }
    // The room's own spacings are named in the legend.
    EXPECT_NE(ReadAll(Path("r.svg")).find("W = 150 mm (Wiz)"), std::string::npos);
}

TEST_F(DiagramCommand, RefusesWhatItCannotDo) {
    const struct {
        std::string args;
        int status;
    } cases[] = {
        {"--room 1 -o '" + Path("x.gif") + "'", 1},
        {"--room 7 -o '" + Path("x.svg") + "'", 1},  // not present
        {"-o '" + Path("x.svg") + "'", 1},
        {"--room 1 --building -o '" + Path("x.svg") + "'", 1},
        {"--room 1", 1},
        {"--room 1 --lang en -o '" + Path("x.svg") + "'", 1},
        {"--room 1 -o '" + Path("no/such/folder/x.svg") + "'", 2},
    };
    for (const auto& c : cases) {
        const qem::testing::CliRun r = Cli("diagram " + project_ + " " + c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("x.svg")));
    EXPECT_FALSE(std::filesystem::exists(Path("x.gif")));
    EXPECT_EQ(Cli("diagram '" + Path("missing.dq") + "' --room 1 -o '" + Path("x.svg") + "'").status, 2);
}

}  // namespace
