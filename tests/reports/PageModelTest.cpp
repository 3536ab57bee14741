#include <gtest/gtest.h>

#include <cmath>

#include "ReportFixture.h"
#include "core/PageModel.h"

namespace qem::report {
namespace {

using testing::Blanks;
using testing::Lines;
using testing::PagesOf;
using testing::TestSettings;

PageSetup TestSetup() { return PageSetupFromSettings(TestSettings()); }

TEST(PageModel, TabStaysOnTheLineUpToItsColumnAndBreaksBeyondIt) {
    struct Case {
        const char* before;
        int tab;
        Lines expected;
    };
    const Case cases[] = {
        {"abcd", 5, {"abcdX"}},                 // column 5 reached exactly
        {"abc", 5, {"abc X"}},                  // moves right on the same line
        {"abcde", 5, {"abcde", Blanks(4) + "X"}},  // beyond: next line, same column
        {"", 1, {"X"}},
    };
    for (const Case& c : cases) {
        PageWriter w(TestSetup());
        w.Text(c.before);
        w.Tab(c.tab);
        w.Text("X");
        w.EndLine();
        w.EndDocument();
        EXPECT_EQ(PagesOf(w.job())[0], c.expected) << c.before << " tab " << c.tab;
    }
}

TEST(PageModel, StatementEndsLineOrContinuesAndEmptyStatementGivesEmptyLine) {
    PageWriter w(TestSetup());
    w.Text("a");
    w.Text("b");  // continuation: same line
    w.EndLine();  // closes the line only
    w.EndLine();  // nothing printed: an empty line
    w.Text("c");
    w.EndLine();
    w.EndDocument();
    EXPECT_EQ(PagesOf(w.job())[0], (Lines{"ab", "", "c"}));
    EXPECT_NEAR(w.y(), 3 * 10.0 / 60, 1e-12);
}

TEST(PageModel, PlainNumberHasSignPlaceAndTrailingBlank) {
    struct Case {
        double value;
        bool single;
        const char* text;
    };
    const Case cases[] = {
        {35, true, " 35 "},      {0.25, true, " .25 "},  {-0.25, true, "-.25 "}, {-12, true, "-12 "},
        {0, true, " 0 "},        {1.5, true, " 1.5 "},   {0.1f, true, " .1 "},   {1234567, true, " 1234567 "},
        {0.5, false, " .5 "},    {-3.75, false, "-3.75 "},
    };
    for (const Case& c : cases) {
        PageWriter w(TestSetup());
        w.Text("|");
        w.Plain(c.value, c.single);
        w.Text("|");
        w.EndLine();
        w.EndDocument();
        EXPECT_EQ(PagesOf(w.job())[0][0], std::string("|") + c.text + "|") << c.value;
    }
}

TEST(PageModel, LineAdvancesByTheSizeOfTheFontCurrentAtItsEnd) {
    PageWriter w(TestSetup());  // normal 10 pt, title 12 pt, small 9 pt
    w.SetFont(FontRole::Title);
    w.Text("Title");
    w.EndLine();
    EXPECT_NEAR(w.y(), 12.0 / 60, 1e-12);
    w.SetFont(FontRole::Small);
    w.Text("small");
    w.EndLine();
    EXPECT_NEAR(w.y(), 12.0 / 60 + 9.0 / 60, 1e-12);
    w.SetFont(FontRole::Normal);
    w.EndLine();
    EXPECT_NEAR(w.y(), 31.0 / 60, 1e-12);

    const PrintedLine& title = w.job().pages[0].lines[0];
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_EQ(title.runs[0].role, FontRole::Title);
    EXPECT_TRUE(title.runs[0].bold);  // the title font of the settings is bold
    EXPECT_EQ(w.job().pages[0].lines[1].y, 12.0 / 60);
}

TEST(PageModel, BoldIsRestoredToTheNormalFontsSetting) {
    PageWriter w(TestSetup());
    w.Text("a");
    w.BoldOn();
    w.Text("b");
    w.BoldRestored();
    w.Text("c");
    w.EndLine();
    const auto& runs = w.job().pages[0].lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].column, 2);
    EXPECT_FALSE(runs[2].bold);
}

TEST(PageModel, NoRoomForComparesWithTheNormalFontLines) {
    PageWriter w(TestSetup());  // H 10.9, s/60 = 1/6
    for (int i = 0; i < 62; ++i) w.EndLine();  // y = 10.333
    EXPECT_TRUE(w.NoRoomFor(4));                 // 10.333 > 10.9 - 0.667
    EXPECT_FALSE(w.NoRoomFor(3));                // 10.333 < 10.9 - 0.5
    // A title line does not change the unit of the test.
    w.SetFont(FontRole::Title);
    EXPECT_FALSE(w.NoRoomFor(3));
}

// With H = 11 inches and 10 pt lines, k lines and a test for n lines with
// k + n = 66 put y exactly on H - n/6: the page is not full yet. Both sides
// must be compared as exact values, not as sums of rounded sixths.
TEST(PageModel, NoRoomForAtExactlyTheLimitIsFalse) {
    struct Case {
        int lines;
        int n;
    };
    const Case cases[] = {{45, 21}, {46, 20}, {42, 24}, {55, 11}, {63, 3}, {65, 1}, {60, 6}};
    for (const Case& c : cases) {
        UserSettings s = TestSettings();
        s.pageHeight = 11;
        PageWriter w(PageSetupFromSettings(s));
        for (int i = 0; i < c.lines; ++i) w.EndLine();
        EXPECT_FALSE(w.NoRoomFor(c.n)) << c.lines << " lines, page-fit " << c.n;
        EXPECT_TRUE(w.NoRoomFor(c.n + 1)) << c.lines << " lines, page-fit " << c.n + 1;
        EXPECT_FALSE(w.Below(c.n)) << c.lines << " lines, below " << c.n;
        EXPECT_TRUE(w.Below(c.n - 1)) << c.lines << " lines, below " << c.n - 1;
    }
}

TEST(PageModel, PageHeightBelowOneMeansTenPointNineInches) {
    UserSettings s = TestSettings();
    s.pageHeight = 0;
    s.marginLeft = 4;
    const PageSetup setup = PageSetupFromSettings(s);
    // Replaced in the single-precision setting: the same H as a file holding 10.9.
    EXPECT_EQ(setup.height, static_cast<double>(10.9f));
    EXPECT_EQ(setup.left, 5);
    EXPECT_EQ(setup.small.size, 9.0f);
    EXPECT_EQ(setup.small.name, "Courier New");
    s.pageHeight = 0.99f;
    EXPECT_EQ(PageSetupFromSettings(s).height, static_cast<double>(10.9f));
    s.pageHeight = 7.5f;
    EXPECT_DOUBLE_EQ(PageSetupFromSettings(s).height, 7.5);
}

TEST(PageModel, TextRenderingSeparatesPagesByFormFeedAndDropsTrailingBlanks) {
    PageWriter w(TestSetup());
    w.Text("one   ");
    w.EndLine();
    w.EndLine();
    w.NewPage();
    w.Tab(3);
    w.Text("Ä");  // columns count characters, not bytes
    w.Tab(5);
    w.Text("z");
    w.EndLine();
    w.NewPage();  // nothing follows: not printed
    w.EndDocument();
    EXPECT_EQ(RenderText(w.job()), "one\n\n\f\n  Ä z\n");
}

TEST(PageModel, OpenLineStaysOnItsPageAtNewPage) {
    PageWriter w(TestSetup());
    w.Text("open");
    w.NewPage();
    EXPECT_EQ(w.column(), 1);
    EXPECT_EQ(w.y(), 0);
    w.Text("next");
    w.EndLine();
    w.EndDocument();
    EXPECT_EQ(RenderText(w.job()), "open\n\f\nnext\n");
}

}  // namespace
}  // namespace qem::report
