/*
 * Tests how help texts are read, named, reported and printed. HelpTextFromLines keeps a fixed
 * number of lines in `lines` and builds a display string, `shown`, that shrinks long runs of empty
 * lines. HelpFileName and ReadHelpText cover the file side, and the picture tests cover stepping
 * through numbered series. LayoutHelpPrint is checked through report::RenderText, whose output
 * PagesOf splits into pages at form-feed lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "texts/HelpText.h"

namespace qem {
namespace {

// Every shown line ends in '\n', including the last, so counting newlines gives the number of
// shown lines.
int CountLines(const std::string& shown) { return static_cast<int>(std::count(shown.begin(), shown.end(), '\n')); }

TEST(HelpText, OnlyTheFirst380LinesAreRead) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 500; ++i) lines.push_back("Zeile " + std::to_string(i));
    const HelpText t = HelpTextFromLines(lines);
    EXPECT_EQ(CountLines(t.shown), 380);
    // `lines` is zero-based, so index 379 holds the 380th line.
    EXPECT_EQ(t.lines[379], "Zeile 380");
    EXPECT_EQ(t.shown.find("Zeile 381"), std::string::npos);
}

TEST(HelpText, RunsOfEmptyLinesShrinkToFour) {
    std::vector<std::string> lines{"A"};
    for (int i = 0; i < 10; ++i) lines.push_back("");
    lines.push_back("B");
    const HelpText t = HelpTextFromLines(lines);
    // A, four empty lines, B, and the trailing padding of the 380 lines cut to four.
    EXPECT_EQ(t.shown, "A\n\n\n\n\nB\n\n\n\n\n");
    // `lines` keeps all ten empty lines, so B stays at index 11; only `shown` is shrunk.
    EXPECT_EQ(t.lines[11], "B");
}

TEST(HelpText, FileNamesFollowTheLanguage) {
    // German names join the topic number with an underscore and French names with a blank, so the
    // same topic gets a different file per language.
    EXPECT_EQ(HelpFileName(HelpTopic::Basics, Language::German), "3_Grundlagen.hlp");
    EXPECT_EQ(HelpFileName(HelpTopic::Basics, Language::French), "3 Bases.hlp");
    EXPECT_EQ(HelpFileName(HelpTopic::Rooms, Language::French), "4 Locaux.hlp");
    EXPECT_EQ(HelpFileName(HelpTopic::Administration, Language::German), "2_Administration.hlp");
}

TEST(HelpText, MissingFileGivesTheOpenMessage) {
    HelpText t;
    std::string error;
    EXPECT_FALSE(ReadHelpText("/nonexistent/1_Info.hlp", t, error));
    // rfind at position 0 tests for a prefix only; the system's description that follows may vary.
    EXPECT_EQ(error.rfind("Fehler beim Oeffnen von /nonexistent/1_Info.hlp: ", 0), 0u) << error;
}

TEST(PictureSeries, StepsWrapAroundTheSeries) {
    // A name ending in "n-m" before its extension is picture n of a series of m; here that is 3 of
    // 5.
    const PictureSeries s = PictureSeriesOf("/h/5_Zonen 3-5.bmp");
    ASSERT_TRUE(s.isSeries);
    EXPECT_EQ(PictureSeriesPath("/h/5_Zonen 3-5.bmp", PreviousInSeries(s)), "/h/5_Zonen 2-5.bmp");
    EXPECT_EQ(PictureSeriesPath("/h/5_Zonen 3-5.bmp", NextInSeries(s)), "/h/5_Zonen 4-5.bmp");
    // Stepping past the last picture wraps to 1, and stepping back from the first wraps to the
    // count m, here 5.
    EXPECT_EQ(NextInSeries(PictureSeriesOf("x5-5.bmp")), 1);
    EXPECT_EQ(PreviousInSeries(PictureSeriesOf("x1-5.bmp")), 5);
    EXPECT_FALSE(PictureSeriesOf("/h/Schema.bmp").isSeries);
}

using Pages = std::vector<std::vector<std::string>>;

// The printed lines of each page, as the reports' text rendering gives them.
Pages PagesOf(const report::PrintJob& job) {
    // Starts with one page, so lines before the first form feed land on page 1. Each "\f" line
    // opens the next page and is not stored.
    Pages pages(1);
    std::istringstream in(report::RenderText(job));
    for (std::string line; std::getline(in, line);) {
        if (line == "\f")
            pages.emplace_back();
        else
            pages.back().push_back(line);
    }
    return pages;
}

// A page of 10 lines at 6 points (0.1 inch each, page 1.05 inch), no margins.
report::PageSetup SmallPage() {
    UserSettings s;
    s.fontSize = {6, 8};
    s.pageHeight = 1.05f;
    s.marginTop = 0;
    s.marginLeft = 0;
    return HelpPageSetup(s);
}

TEST(HelpPrint, ClosingLineFollowsFourEmptyLines) {
    std::array<std::string, kHelpLines> lines{};
    lines[0] = "A";
    lines[1] = "B";
    // The page holds 10 lines. A, B, four empty lines and END make 7, so everything fits on one
    // page.
    const Pages pages = PagesOf(LayoutHelpPrint(lines, SmallPage(), "END"));
    ASSERT_EQ(pages.size(), 1u);
    // The empty entries after B are not printed beyond the four that come before the closing line.
    EXPECT_EQ(pages[0], (std::vector<std::string>{"A", "B", "", "", "", "", "END"}));
}

TEST(HelpPrint, ParagraphGapNearThePageEndStartsANewPageWithoutTheGap) {
    std::array<std::string, kHelpLines> lines{};
    for (int i = 0; i < 7; ++i) lines[i] = "L" + std::to_string(i + 1);
    lines[9] = "P";  // lines 8 and 9 empty: a gap at position 0.7 inch > 1.05 - 0.4
    report::PageSetup s = SmallPage();
    // The top margin shows as one empty line at the head of each page, and the left offset shows
    // as leading blanks.
    s.marginTop = 1;
    s.left = 3;
    const Pages pages = PagesOf(LayoutHelpPrint(lines, s, "END"));
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].front(), "");
    EXPECT_EQ(pages[0][1], "  L1");
    EXPECT_EQ(pages[0].back(), "  L7");
    EXPECT_EQ(pages[1][0], "");      // top margin
    EXPECT_EQ(pages[1][1], "  P");   // the gap was dropped
}

// Line heights are summed exactly: 9-point lines on a 12-inch page are 80 a page.
TEST(HelpPrint, PagesHoldWhatTheirHeightGives) {
    struct Case {
        float size;
        float height;
        std::size_t linesPerPage;
    };
    // The rows fit a line height of 1.2 times the point size, as the 6-point page's 0.1 inch
    // shows. For example, 9 pt gives 0.15 inch, and 12 / 0.15 = 80. Also 3.5 inch / (8.4/72) is
    // exactly 30, which a drifting running sum would miss.
    const Case cases[] = {{9, 12, 80}, {10, 10.9f, 65}, {7, 3.5f, 30}};
    for (const Case& c : cases) {
        std::array<std::string, kHelpLines> lines{};
        for (auto& l : lines) l = "x";
        UserSettings s;
        s.fontSize = {c.size, 12};
        s.pageHeight = c.height;
        s.marginTop = 0;
        s.marginLeft = 0;
        const Pages pages = PagesOf(LayoutHelpPrint(lines, HelpPageSetup(s), "END"));
        // Every line is filled, so the text always runs onto a second page and page 1 is full.
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(pages[0].size(), c.linesPerPage) << c.size << " pt, " << c.height << " in";
    }
}

// Files the viewers cannot show are reported with their path and a German description.
TEST(HelpFiles, UnreadableFilesAreReportedWithTheirPath) {
    const std::string folder = ::testing::TempDir();
    const std::string notAPicture = folder + "/kein Bild.bmp";
    // A .bmp file holding plain text exists but cannot be decoded, which gives the second kind of
    // error.
    std::ofstream(notAPicture) << "text";
    const std::string missing = folder + "/fehlt.hlp";
    HelpText text;
    std::string error;
    EXPECT_FALSE(ReadHelpText(missing, text, error));
    EXPECT_EQ(error, "Fehler beim Oeffnen von " + missing + ": Datei nicht gefunden");
    // The picture message puts its colon before the path, unlike the help-text message.
    EXPECT_EQ(PictureOpenError(folder + "/fehlt.bmp"), "Fehler beim Oeffnen: " + folder + "/fehlt.bmp: Datei nicht gefunden");
    EXPECT_EQ(PictureOpenError(notAPicture), "Fehler beim Oeffnen: " + notAPicture + ": Ungültiges Bild");
}

}  // namespace
}  // namespace qem
