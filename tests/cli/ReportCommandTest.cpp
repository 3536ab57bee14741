// qem-cli report: exit status and messages of every outcome, and the text
// format against the library's own report of the same prepared project.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basics/BasicsCheck.h"
#include "building/BuildingSummary.h"
#include "cli/CliFixture.h"
#include "cli/CliProjects.h"
#include "files/SettingsFields.h"
#include "core/Shell.h"
#include "engine/Presetting.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"
#include "core/PageModel.h"
#include "reports/Reports.h"

namespace qem {
namespace {

using report::ReportPart;

// SetUp writes two projects and two settings files. The projects are Haus.dq and Falsch.dq, which
// differ only in the bath heat load. The settings files are one with a changed left margin and
// page height, and one that also has an oversized top margin.
class ReportCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        project = SaveProject("Haus.dq", 1050);
        incorrect = SaveProject("Falsch.dq", 1200);  // room 3 short of output
        UserSettings s = DefaultUserSettings();
        s.marginLeft = 7;
        s.pageHeight = 4;
        settings = Path("Einstellungen.txt");
        ASSERT_TRUE(WriteSettingsFile(s, settings).ok);
        s.marginTop = 31999;  // no line fits below it
        cramped = Path("Eng.txt");
        ASSERT_TRUE(WriteSettingsFile(s, cramped).ok);
    }

    // SaveProject fills the shared small project, changes only room 3's Qhl, and returns the saved
    // path. A failed save is recorded, but SetUp is not stopped.
    std::string SaveProject(const std::string& name, float bathHeatLoad) {
        auto p = std::make_unique<Project>();
        testing::FillSmallProject(*p);
        p->room[3].Qhl = bathHeatLoad;
        p->filePath = Path(name);
        UserSettings s;
        EXPECT_TRUE(SaveProjectFile(*p, s, "01.02.2024").ok);
        return p->filePath;
    }

    // The project prepared as the batch tool prepares it.
    static std::unique_ptr<Workspace> Prepared(const std::string& path, const std::string& settingsPath,
                                               std::optional<Language> lang, Language& used) {
        auto ws = std::make_unique<Workspace>();
        // The settings start from the defaults, and a given file is read over them before the
        // project is opened, because the project open also takes these settings.
        ws->settings = DefaultUserSettings();
        if (!settingsPath.empty()) EXPECT_TRUE(ReadSettingsFile(ws->settings, settingsPath).ok);
        EXPECT_TRUE(OpenProjectFile(ws->project, ws->settings, path).ok);
        // An explicit language wins. Otherwise the language comes from the settings. The chosen
        // language is passed back through used, so the callers render and check in that same
        // language.
        used = lang.value_or(LanguageFromSetting(ws->settings.language));
        // When Tvn is 0, the basics check is skipped and only the building summary runs.
        if (ws->project.basics.Tvn != 0) CheckBasics(ws->project, used);
        RunBuildingSummary(ws->project, used);
        return ws;
    }

    // ExpectedText renders the report the library would print with the same settings' page setup,
    // language, room range and a fixed print date. The date equals the --date given to the
    // command, so the two texts can match byte for byte.
    static std::string ExpectedText(const std::string& path, ReportPart part, const std::string& settingsPath,
                                    std::optional<Language> lang, int16_t from, int16_t to) {
        Language used{};
        const auto ws = Prepared(path, settingsPath, lang, used);
        report::ReportContext ctx;
        ctx.project = &ws->project;
        ctx.setup = report::PageSetupFromSettings(ws->settings);
        ctx.lang = used;
        ctx.printDate = "01.02.2024 10:30";
        ctx.fromRoom = from;
        ctx.toRoom = to;
        // The presetting callback hands each project, R and g straight to VOREIN.
        ctx.presetting = [](const Project& p, int R, int g) { return VOREIN(p, R, g); };
        return report::RenderText(report::PrintReports(part, ctx).job);
    }

    // RefusalReasons gets the text the command must print when it refuses a part. Its EXPECT_FALSE
    // also checks that the part really is refused for that project.
    static std::string RefusalReasons(const std::string& path, ReportPart part) {
        Language used{};
        const auto ws = Prepared(path, "", std::nullopt, used);
        std::string reasons;
        EXPECT_FALSE(report::ReportAllowed(part, ws->project, used, &reasons));
        return reasons;
    }

    std::string project, incorrect, settings, cramped;
};

TEST_F(ReportCommand, ExitStatusAndMessageOfEveryOutcome) {
    const std::string out = Path("bericht.txt");
    const std::string q = "'" + project + "' ";
    const std::string o = " -o '" + out + "'";
    const std::string missingProject = Path("fehlt.dq"), missingSettings = Path("fehlt.txt");
    const std::string noFolder = Path("fehlt/bericht.txt");
    struct Case {
        std::string args;
        int status;
        std::string err;  // the whole of standard error, or its start for usage errors
    };
    // Status 1 marks usage errors, 2 marks a file that cannot be read or written, and 3 marks a
    // report that is refused or cannot fit on the page. The refusal texts come from the library,
    // so they follow its wording.
    const std::vector<Case> cases = {
        {"report " + q + "--part all", 1, "qem-cli report: -o OUT is required"},
        {"report " + q + o, 1, "qem-cli report: --part is required"},
        {"report --part all" + o, 1, "qem-cli report: no file given"},
        {"report " + q + "--part bogus" + o, 1, "qem-cli report: unknown part 'bogus'"},
        {"report " + q + "--part all --format doc" + o, 1, "qem-cli report: unknown format 'doc'"},
        {"report " + q + "--part all --lang it" + o, 1, "qem-cli report: unknown language 'it'"},
        {"report " + q + "--part all --from x" + o, 1, "qem-cli report: 'x' is no room number"},
        {"report " + q + "--part all --date '1.2.2024 10:30'" + o, 1, "qem-cli report: the date must read"},
        {"report " + q + "--part all --date" + o, 1,
         "qem-cli report: more than one file given"},  // "-o" taken as the date
        {"report " + q + "--part all --bogus" + o, 1, "qem-cli report: unknown option '--bogus'"},
        {"report '" + missingProject + "' --part all --format txt" + o, 2,
         "Fehler beim Öffnen von " + missingProject + ": Datei nicht gefunden\n"},
        {"report " + q + "--part all --format txt --settings '" + missingSettings + "'" + o, 2,
         "Fehler beim Oeffnen von " + missingSettings + ": Datei nicht gefunden\n"},
        {"report " + q + "--part all --format txt -o '" + noFolder + "'", 2,
         "Fehler beim Speichern von " + noFolder + ": "},
        {"report " + q + "--part catalogue --format txt" + o, 3, RefusalReasons(project, ReportPart::Catalogue) + "\n"},
        {"report '" + incorrect + "' --part summary --format txt" + o, 3,
         RefusalReasons(incorrect, ReportPart::Summary) + "\n"},
        {"report " + q + "--part summary --format txt --settings '" + cramped + "'" + o, 3,
         NoRoomOnPageMessage(Language::German) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const testing::CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status);
        // rfind(c.err, 0) returns 0 only when r.err starts with c.err. Usage errors, and expected
        // texts without a final newline, are matched as a prefix. A text ending in a newline must
        // be the whole of standard error.
        if (c.status == 1 || c.err.back() != '\n')
            EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        else
            EXPECT_EQ(r.err, c.err);
        // No outcome may print to standard output or leave the output file, including the cramped
        // case that is refused only during layout.
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    EXPECT_EQ(Cli("report --help").status, 0);
}

// Under a file-size limit (ulimit -f) a write that grows past it fails with a
// message instead of ending the tool by signal; the earlier file stays and no
// temporary file is left behind.
TEST_F(ReportCommand, WritesBeyondTheFileSizeLimitFailWithAMessage) {
    const std::string out = Path("bericht.txt"), saved = Path("Neu.dq");
    struct Case {
        std::string args;
        std::string target;
    };
    const Case cases[] = {
        {"report '" + project + "' --part all --format txt -o '" + out + "'", out},
        {"calc '" + project + "' --save '" + saved + "'", saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // Both targets hold "alt" before each run, so after the failed write each must still read
        // exactly "alt".
        Write("bericht.txt", "alt");
        Write("Neu.dq", "alt");
        // stderr.txt exists before the count is taken, so a file of that name written during the
        // run does not change the count.
        Write("stderr.txt", "");
        // The number of entries in the folder before and after the run shows that no temporary
        // file is left behind.
        const auto before = std::distance(std::filesystem::directory_iterator(dir_), {});
        // 2 blocks of 512 bytes: the small project and its reports are larger.
        const testing::CliRun r =
            CliAt("/bin/sh", "-c 'ulimit -f 2; exec \"$@\"' sh '" QEM_CLI_PATH "' " + c.args);
        // Writing past the limit would normally end the process with SIGXFSZ. Status 2 and the
        // "Datei zu groß" message mean the tool reported the failed write instead.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("Fehler beim Speichern von " + c.target + ": Datei zu groß\n"), std::string::npos)
            << r.err;
        EXPECT_EQ(ReadAll(c.target), "alt");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), before);
    }
}

TEST_F(ReportCommand, TextIsTheLibrarysReportOfThePreparedProject) {
    struct Case {
        std::string options;
        ReportPart part;
        bool withSettings;
        std::optional<Language> lang;
        int16_t from, to;
    };
    // kMaxRoom as the upper bound stands for a run without --to. The French case limits the range
    // to room 1 with --to 1 alone.
    const std::vector<Case> cases = {
        {"--part summary", ReportPart::Summary, true, std::nullopt, 1, kMaxRoom},
        {"--part details --from 3 --to 3", ReportPart::Details, true, std::nullopt, 3, 3},
        {"--part labels --from 2", ReportPart::Labels, true, std::nullopt, 2, kMaxRoom},
        {"--part all --to 1 --lang fr", ReportPart::All, true, Language::French, 1, 1},
        {"--part details", ReportPart::Details, false, std::nullopt, 1, kMaxRoom},
    };
    const std::string out = Path("bericht.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Without --settings the settings file beside the program counts; the
        // build folder has none, else the defaults cannot be checked here.
        const std::string beside = JoinPath(std::filesystem::path(QEM_CLI_PATH).parent_path().string(), kSettingsName);
        if (!c.withSettings && std::filesystem::exists(beside)) continue;
        const std::string args = "report '" + project + "' --format txt --date '01.02.2024 10:30' " + c.options +
                                 (c.withSettings ? " --settings '" + settings + "'" : std::string()) + " -o '" + out +
                                 "'";
        const testing::CliRun r = Cli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string text = ReadAll(out);
        // The file must equal the library's text for the same part, range and language.
        EXPECT_EQ(text, ExpectedText(project, c.part, c.withSettings ? settings : "", c.lang, c.from, c.to));
        EXPECT_NE(text.find("01.02.2024 10:30"), std::string::npos);
        // The second comparison, against a text laid out with the defaults, proves the settings
        // file was read. If the output matched both texts, the file would have changed nothing.
        if (c.withSettings)  // the settings' margin and page height, not the defaults, laid it out
            EXPECT_NE(text, ExpectedText(project, c.part, "", c.lang, c.from, c.to));
    }
    // Without --settings, the settings file in the program folder of a copy of the tool, laid out as
    // installed: the full program that writes reports elsewhere, the folder of qem-cli counts.
    std::filesystem::create_directories(Path("bin"));
    std::filesystem::create_directories(Path("libexec/qem"));
    const std::string program = Path("bin/qem-cli");
    std::filesystem::copy_file(QEM_CLI_PATH, program);
    std::filesystem::copy_file(QEM_CLI_FULL_PATH, Path("libexec/qem/qem-cli-full"));
    // The test settings become bin/Userf.txt beside the copied qem-cli, and no --settings is
    // passed. The output must therefore equal the text laid out with those settings.
    std::filesystem::copy_file(settings, Path("bin/Userf.txt"));
    ASSERT_EQ(CliAt(program,
                    "report '" + project + "' --format txt --date '01.02.2024 10:30' --part summary -o '" + out + "'")
                  .status,
              0);
    EXPECT_EQ(ReadAll(out), ExpectedText(project, ReportPart::Summary, settings, std::nullopt, 1, kMaxRoom));

    // A room range changes what is printed.
    ASSERT_EQ(Cli("report '" + project +
                  "' --format txt --date '01.02.2024 10:30' --part details --from 1 --to 1 -o '" + out + "'")
                  .status,
              0);
    // The details of room 1 alone must differ from the details of every room, which proves --from
    // and --to reach the report.
    EXPECT_NE(ReadAll(out), ExpectedText(project, ReportPart::Details, "", std::nullopt, 1, kMaxRoom));
}

}  // namespace
}  // namespace qem
