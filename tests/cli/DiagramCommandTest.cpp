// qem-cli diagram: each format written as its kind of file, in the language
// asked for, a PDF naming itself as the reports do, and the usage and file
// errors with their exit status.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/CliFixture.h"
#include "core/Paths.h"
#include "core/Shell.h"
#include "engine/EngineFixture.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"

namespace {

// SetUp saves one project as Haus.dq before each test, so every command in these tests reads the
// same file. project_ keeps that path already wrapped in single quotes, ready to paste into a
// command line.
class DiagramCommand : public qem::testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        auto p = qem::test::MakeProject();
        p->room[1].Qsup = p->room[2].Qsup = 1;  // present, as after an earlier calculation
        p->filePath = Path("Haus.dq");
        qem::UserSettings settings;
        // An ASSERT inside SetUp ends SetUp at once, and gtest then does not run the test body, so
        // no test runs against a project file that was never written.
        ASSERT_TRUE(qem::SaveProjectFile(*p, settings, "01.01.2026").ok);
        // The single quotes keep the path one word when the command string is split, even when the
        // folder name has spaces.
        project_ = "'" + p->filePath + "'";
    }

    std::string project_;
};

TEST_F(DiagramCommand, WritesEachFormatInTheLanguageAskedFor) {
    // Each case gives the options, the output file, the leading bytes its format must start with,
    // and a text that must appear in the file. An empty text skips that search, as it does for the
    // PNG and PDF cases.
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
        // No --format is passed, so the output file's extension picks the format. r.PNG in upper
        // case must still come out as a PNG.
        const qem::testing::CliRun r = Cli("diagram " + project_ + " " + c.args + " -o '" + Path(c.out) + "'");
        ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
        const std::string bytes = ReadAll(Path(c.out));
        // Only the first c.start.size() bytes are compared, which checks the file signature: the 5
        // bytes "%PDF-" for the PDF, or the 6-byte PNG signature for r.PNG.
        EXPECT_EQ(bytes.substr(0, c.start.size()), c.start) << c.out;
        if (!c.text.empty()) EXPECT_NE(bytes.find(c.text), std::string::npos) << c.out;
    }
    // The room's own spacings are named in the legend.
    EXPECT_NE(ReadAll(Path("r.svg")).find("W = 150 mm (Wiz)"), std::string::npos);
}

// A chart goes into the project archive beside the reports: PDF/A-1b, the
// view's caption as title, the author of the settings the reports take (the
// program folder's), the program's subject and creator, clean for qpdf.
TEST_F(DiagramCommand, APdfNamesItselfAsTheReportsDo) {
    // std::system returns nonzero when command -v cannot find the program. If either pdfinfo or
    // qpdf is missing, the whole test is skipped rather than failed.
    if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0 || std::system("command -v qpdf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler-utils or qpdf is not installed";
    // A copy of the tool laid out as installed, with a settings file beside qem-cli.
    std::filesystem::create_directories(Path("bin"));
    std::filesystem::create_directories(Path("libexec/qem"));
    const std::string installed = Path("bin/qem-cli");
    std::filesystem::copy_file(QEM_CLI_PATH, installed);
    // Without qem-cli-full under libexec/qem, the copied front program cannot run diagram at all,
    // as the hand-over tests show for a bare copy.
    std::filesystem::copy_file(QEM_CLI_FULL_PATH, Path("libexec/qem/qem-cli-full"));
    qem::UserSettings settings = qem::DefaultUserSettings();
    // Only entry 6 is expected as the author. Its leading spaces must be dropped, and its &, < and
    // > must come through. Entries 5 and 7 must not appear anywhere.
    settings.authorText[5] = "not the author";
    settings.authorText[6] = "  Büro Müller & <Söhne>";
    settings.authorText[7] = "nor this";
    ASSERT_TRUE(qem::WriteSettingsFile(settings, Path("bin/Userf.txt")).ok);
    // If the build folder holds a settings file of its own, the binary run in place would not be
    // using the defaults.
    const bool buildHasSettings = std::filesystem::exists(
        qem::JoinPath(std::filesystem::path(QEM_CLI_PATH).parent_path().string(), qem::kSettingsName));

    // The first two cases use the installed copy, so its bin/Userf.txt supplies the author. The
    // last case runs the built binary, with no settings beside it, so no Author field may appear.
    // Each title joins the program name, the view's caption and the building or room name.
    const struct {
        std::string program, args, title, author, subject;
    } cases[] = {
        {installed, "--building", "QEM-54      Gebäudediagramm      Haus", "Büro Müller & <Söhne>",
         "Fussbodenheizung und Heizkörperheizung"},
        {installed, "--room 1 --lang fr", "QEM-54      Courbes caractéristiques      Local 1 Floor",
         "Büro Müller & <Söhne>", "Chauffage par le sol et corps de chauffe"},
        {QEM_CLI_PATH, "--building", "QEM-54      Gebäudediagramm      Haus", "",
         "Fussbodenheizung und Heizkörperheizung"},
    };
    const std::string out = Path("chart.pdf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + " " + c.args);
        // Skipping only this case keeps the installed-copy checks running even when the build
        // folder has a settings file.
        if (c.program == QEM_CLI_PATH && buildHasSettings) continue;  // the defaults cannot be checked here
        // Removing the output first means a chart left over from the previous case cannot pass
        // this case's checks.
        std::filesystem::remove(out);
        const qem::testing::CliRun r = CliAt(c.program, "diagram " + project_ + " " + c.args + " -o '" + out + "'");
        ASSERT_EQ(r.status, 0) << r.err;

        // pdfinfo pads each field name to a fixed column. The expected strings include that
        // padding and the trailing newline, so a longer value cannot match as a prefix.
        const std::string info = CliAt("pdfinfo", "'" + out + "'").out;
        EXPECT_NE(info.find("Title:           " + c.title + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Subject:         " + c.subject + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Creator:         QEM-54\n"), std::string::npos) << info;
        if (c.author.empty())
            EXPECT_EQ(info.find("Author:"), std::string::npos) << info;
        else
            EXPECT_NE(info.find("Author:          " + c.author + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;

        // -meta prints the XMP packet, which is where PDF/A-1b is declared as part 1 with
        // conformance B. The author appears there with &, < and > written as XML entities.
        const std::string xmp = CliAt("pdfinfo", "-meta '" + out + "'").out;
        EXPECT_NE(xmp.find("pdfaid:part=\"1\""), std::string::npos) << xmp;
        EXPECT_NE(xmp.find("pdfaid:conformance=\"B\""), std::string::npos) << xmp;
        if (!c.author.empty())
            EXPECT_NE(xmp.find("<rdf:li>Büro Müller &amp; &lt;Söhne&gt;</rdf:li>"), std::string::npos) << xmp;

        // Three things together require a file qpdf reads without any complaint: exit status 0,
        // the no-errors line, and no WARNING on either output stream.
        const qem::testing::CliRun check = CliAt("qpdf", "--check '" + out + "'");
        EXPECT_EQ(check.status, 0) << check.out << check.err;
        EXPECT_NE(check.out.find("No syntax or stream encoding errors found"), std::string::npos) << check.out;
        EXPECT_EQ((check.out + check.err).find("WARNING"), std::string::npos) << check.out << check.err;
    }
}

// Status 1 marks usage errors: an unknown extension, an absent room, no view, both views, no -o,
// or an unsupported --lang. Status 2 marks a file that cannot be read or written. Every refusal
// must also print why on standard error.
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
    // No refused run may leave an output file behind, not even in the cases where only one option
    // was wrong.
    EXPECT_FALSE(std::filesystem::exists(Path("x.svg")));
    EXPECT_FALSE(std::filesystem::exists(Path("x.gif")));
    // A project file that does not exist is a file error, status 2, even though all the options
    // are valid.
    EXPECT_EQ(Cli("diagram '" + Path("missing.dq") + "' --room 1 -o '" + Path("x.svg") + "'").status, 2);
}

}  // namespace
