/*
 * Writes the printed job to a PDF with PdfBytes and checks the file with command-line tools:
 * pdftotext, pdfinfo and pdffonts from poppler, and qpdf. Each test is skipped when a tool it
 * needs is not installed. Files go to gtest's TempDir, and the tools run through std::system or
 * popen, with their output compared as text. A last test checks that ReportFont falls back to a
 * fixed-pitch font for a name no system has.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include <QFont>
#include <QFontInfo>

#include "platform/ReportPainter.h"

namespace qem::report {
namespace {

// A shell "command -v" exits with 0 only when the program is found on PATH.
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
    // A room remark is set so that a word which is not in the fixture's default report must turn
    // up in the PDF text.
    p->room[3].BemR = "Nordseite";
    const PrintOutcome out = Print(ReportPart::All);
    const std::string bytes = PdfBytes(out.job, {});
    ASSERT_TRUE(bytes.starts_with("%PDF"));
    const std::string base = ::testing::TempDir() + "reports-pdf-test";
    {
        std::ofstream f(base + ".pdf", std::ios::binary);
        f << bytes;
    }
    // The paths are quoted for the shell, and -layout keeps the report's columns, so whole phrases
    // like "01.02.2024 08:30" stay together.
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

// Collects a command's standard output in 4096-byte chunks. A non-zero status from pclose appends
// a marker, which the qpdf check looks for. If popen fails, the result is empty.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
        if (::pclose(pipe) != 0) out += "\n(exit status not 0)";
    }
    return out;
}

// A report goes into a project archive as it is: it names itself (title,
// author, subject, creator, the same in the metadata as PDF/A-1b asks), keeps
// its fonts and passes the PDF checkers.
TEST_F(PdfOutput, CarriesItsDocumentInformationAsPdfA) {
    if (!HavePdfToText() || std::system("command -v qpdf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler-utils or qpdf is not installed";
    struct Case {
        DocumentInfo info;
        std::vector<std::string> lines;  // lines pdfinfo prints
    };
    // The second case has an empty author, and pdfinfo must then print no Author line at all
    // (checked at the first EXPECT_EQ).
    const Case cases[] = {
        {{"Haus Süd - Zusammenfassung", "Büro Müller & <Söhne>", "Fussbodenheizung"},
         {"Title:           Haus Süd - Zusammenfassung", "Author:          Büro Müller & <Söhne>",
          "Subject:         Fussbodenheizung", "Creator:         QEM-54"}},
        {{"Maison - Résumé", "", "Chauffage (sol)"},
         {"Title:           Maison - Résumé", "Subject:         Chauffage (sol)", "Creator:         QEM-54"}},
    };
    const PrintOutcome out = Print(ReportPart::All);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.title);
        // Both cases write to the same path, so each case overwrites the file before the tools
        // read it.
        const std::string path = ::testing::TempDir() + "reports-pdf-info.pdf";
        {
            std::ofstream f(path, std::ios::binary);
            f << PdfBytes(out.job, c.info);
        }
        const std::string info = Output("pdfinfo '" + path + "'");
        for (const std::string& line : c.lines) EXPECT_NE(info.find(line + "\n"), std::string::npos) << info;
        EXPECT_EQ(info.find("Author:") != std::string::npos, !c.info.author.empty()) << info;
        EXPECT_NE(info.find("Pages:           " + std::to_string(testing::PagesOf(out.job).size()) + "\n"),
                  std::string::npos);

        const std::string xmp = Output("pdfinfo -meta '" + path + "'");
        EXPECT_NE(xmp.find("pdfaid:part=\"1\""), std::string::npos) << xmp;
        EXPECT_NE(xmp.find("pdfaid:conformance=\"B\""), std::string::npos) << xmp;
        // In the XMP metadata the author appears XML-escaped: & becomes &amp; and < > become &lt;
        // &gt;.
        if (!c.info.author.empty()) EXPECT_NE(xmp.find("<rdf:li>Büro Müller &amp; &lt;Söhne&gt;</rdf:li>"), std::string::npos);
        EXPECT_NE(xmp.find(c.info.subject + "</rdf:li>"), std::string::npos) << xmp;

        // 2>&1 also captures qpdf's messages on standard error, so a WARNING there fails the test.
        const std::string check = Output("qpdf --check '" + path + "' 2>&1");
        EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
        EXPECT_EQ(check.find("WARNING"), std::string::npos) << check;
        EXPECT_EQ(check.find("exit status"), std::string::npos) << check;

        // pdffonts: a header of two lines, then one line per font ending in "emb sub uni ...".
        std::istringstream fonts(Output("pdffonts '" + path + "'"));
        std::string line;
        int listed = 0;
        // The first two lines are pdffonts' header. Every later line is a font, which must show "
        // yes " in its embedded column.
        for (int i = 0; std::getline(fonts, line); ++i) {
            if (i < 2) continue;
            ++listed;
            EXPECT_NE(line.find(" yes "), std::string::npos) << "not embedded: " << line;
        }
        EXPECT_GT(listed, 0);
    }
}

// Even for an unknown name, the font keeps the requested bold and 10 points and is fixed-pitch.
TEST(ReportPainterFonts, UnknownFontFallsBackToAFixedPitchFont) {
    PrintJob job;  // makes sure a GUI application exists
    PdfBytes(job, {});
    const QFont f = ReportFont(FontSpec{"No Such Font Anywhere", 10, true});
    EXPECT_TRUE(QFontInfo(f).fixedPitch());
    EXPECT_TRUE(f.bold());
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 10);
}

}  // namespace
}  // namespace qem::report
