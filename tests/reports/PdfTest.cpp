#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ReportFixture.h"
#include <QFont>
#include <QFontInfo>

#include "platform/ReportPainter.h"

namespace qem::report {
namespace {

bool HavePdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PdfOutput : public testing::ReportFixture {};

TEST_F(PdfOutput, OpensAndHoldsTheReportsWordsOnItsPages) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    p->room[3].BemR = "Nordseite";
    const PrintOutcome out = Print(ReportPart::All);
    const std::string bytes = PdfBytes(out.job);
    ASSERT_TRUE(bytes.starts_with("%PDF"));
    const std::string base = ::testing::TempDir() + "reports-pdf-test";
    {
        std::ofstream f(base + ".pdf", std::ios::binary);
        f << bytes;
    }
    ASSERT_EQ(std::system(("pdftotext -layout '" + base + ".pdf' '" + base + ".txt'").c_str()), 0);
    const std::string text = ReadAll(base + ".txt");
    for (const char* word : {"FUSSBODENHEIZUNG", "Anlagedaten", "Küche", "Nordseite", "QEM-54", "01.02.2024 08:30",
                             "Röhrenradiator3", "DETAILS", "Verteilerbezeichnung"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    // One PDF page per page of the job: pdftotext ends each page with a form feed.
    std::size_t pages = 0;
    for (char c : text) pages += c == '\f';
    EXPECT_EQ(pages, testing::PagesOf(out.job).size());
}

TEST(ReportPainterFonts, UnknownFontFallsBackToAFixedPitchFont) {
    PrintJob job;  // makes sure a GUI application exists
    PdfBytes(job);
    const QFont f = ReportFont(FontSpec{"No Such Font Anywhere", 10, true});
    EXPECT_TRUE(QFontInfo(f).fixedPitch());
    EXPECT_TRUE(f.bold());
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 10);
}

}  // namespace
}  // namespace qem::report
