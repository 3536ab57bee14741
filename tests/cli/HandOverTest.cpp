// qem-cli runs show, calc and trace with the C++ runtime alone and hands the
// drawing and spreadsheet commands to qem-cli-full.

#include <gtest/gtest.h>

#include <filesystem>

#include "CliFixture.h"

namespace qem {
namespace {

class HandOver : public testing::CliFixture {};

TEST_F(HandOver, TheFrontLoadsNeitherQtNorTheSpreadsheetLibrary) {
    // What the dynamic loader would load, as ldd lists it.
    const testing::CliRun loaded = CliAt("/usr/bin/env", "LD_TRACE_LOADED_OBJECTS=1 '" QEM_CLI_PATH "'");
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_NE(loaded.out.find("libstdc++"), std::string::npos) << loaded.out;
    EXPECT_EQ(loaded.out.find("libQt"), std::string::npos) << loaded.out;
    EXPECT_EQ(loaded.out.find("libxlsxwriter"), std::string::npos) << loaded.out;
}

TEST_F(HandOver, ACopyWithoutTheFullProgramSaysSoForItsCommands) {
    std::filesystem::create_directory(Path("bin"));
    const std::string program = Path("bin/qem-cli");
    std::filesystem::copy_file(QEM_CLI_PATH, program);
    for (const char* command : {"report", "diagram", "export"}) {
        const testing::CliRun r = CliAt(program, std::string(command) + " x.dq");
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_NE(r.err.find("qem-cli-full cannot be run"), std::string::npos) << r.err;
    }
    // Its own commands still run.
    EXPECT_EQ(CliAt(program, "--help").status, 0);
    EXPECT_EQ(CliAt(program, "calc").status, 1);
}

TEST_F(HandOver, TheFullProgramGetsEveryArgumentAndGivesItsExitStatus) {
    // A usage error of the full program's own (an unknown format) comes back unchanged.
    const testing::CliRun r = Cli("export '" + Path("none.dq") + "' --what rooms --format ods -o '" + Path("x") + "'");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("--format must be xlsx or csv"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace qem
