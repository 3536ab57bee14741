#pragma once
// The printed page model. Every report is written only through PageWriter's
// primitives (print items, tab, end of line, fonts, page-fit test, new page,
// end of document); the result is a PrintJob: pages of lines, each line a
// vertical position and runs of text at character columns. Renderers (plain
// text here, PDF/printer in the platform layer) only lay out what the job
// holds, so every output breaks its pages at exactly the same lines.
//
// Vertical positions are inches from the top of the printable area. A line
// advances y by the line height of the font current when it ends; the default
// metrics give s/60 inch for s points. The page-fit test always uses s/60 of
// the normal font, whatever metrics a renderer would prefer. y is summed in
// sixtieths of an inch so that a line that exactly fills the page compares as
// equal instead of tipping over on accumulated rounding.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"

namespace qem::report {

enum class FontRole { Normal, Title, Small };

struct FontSpec {
    std::string name;
    float size = 10;  // points
    bool bold = false;
};

// What the model asks of a font. A renderer may bring its own; the default
// keeps the nominal rule so that text and PDF agree.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual double LineHeight60(const FontSpec& font) const = 0;  // sixtieths of an inch
};

class NominalFontMetrics : public FontMetrics {
public:
    double LineHeight60(const FontSpec& font) const override { return font.size; }
};

// A piece of text in one font, starting at a character column (1-based).
struct TextRun {
    int column = 1;
    FontRole role = FontRole::Normal;
    bool bold = false;
    std::string text;
};

struct PrintedLine {
    double y = 0;       // top of the line, inches
    double height = 0;  // advance of the line, inches
    std::vector<TextRun> runs;
};

struct Page {
    std::vector<PrintedLine> lines;
};

// Fonts and geometry of a job, taken from the user settings.
struct PageSetup {
    FontSpec normal;
    FontSpec title;
    FontSpec small;
    double height = 10.9;  // H, inches
    int left = 1;          // L, column of +0
    int marginTop = 0;     // empty lines at the top of each page

    FontSpec font(FontRole role) const;
};

// The page height of the settings; a value below 1 counts as 10.9 inches.
double UsablePageHeight(float pageHeight);
PageSetup PageSetupFromSettings(const UserSettings& s);

// What a PDF copy says about itself (title, author and subject of its
// document information); the creator is always the program.
struct DocumentInfo {
    std::string title;
    std::string author;
    std::string subject;
};

// The author of every document the program writes: the settings' author
// line ("Verfasser").
std::string DocumentAuthor(const UserSettings& s);
// The subject of every document the program writes: what it designs.
std::string DocumentSubject(Language lang);

struct PrintJob {
    PageSetup setup;
    std::vector<Page> pages;
    bool ended = false;
};

class PageWriter {
public:
    explicit PageWriter(PageSetup setup, std::shared_ptr<const FontMetrics> metrics = nullptr);

    // Items of a print statement.
    void Text(std::string_view text);
    void Plain(double value, bool singlePrecision = true);  // plain number
    void Fixed(float value, int w, int d);                  // FormatFixed, w.d
    // Moves to column c; beyond it the line ends first.
    void Tab(int column);
    // Tab to +n, i.e. to column L + n.
    void At(int n) { Tab(setup_.left + n); }
    // Ends the statement's line; on an empty line this prints an empty line.
    void EndLine();

    void SetFont(FontRole role);  // bold follows that font's own setting
    void SetBold(bool bold);
    void BoldOn() { SetBold(true); }
    void BoldRestored() { SetBold(setup_.normal.bold); }

    // The page-fit test: true when n more lines do not fit on the page,
    // y > H - n * s/60 with s the normal font's size.
    bool NoRoomFor(int n) const;
    // True when y < H - n * s/60.
    bool Below(int n) const;
    void NewPage();
    void EndDocument();

    double y() const { return y60_ / 60.0; }
    int column() const { return column_; }
    const PageSetup& setup() const { return setup_; }

    // The job so far; after EndDocument the finished job.
    const PrintJob& job() const { return job_; }
    PrintJob TakeJob();

private:
    void EnsureLine();
    void FlushLine();

    PageSetup setup_;
    std::shared_ptr<const FontMetrics> metrics_;
    PrintJob job_;
    FontRole role_ = FontRole::Normal;
    bool bold_ = false;
    double y60_ = 0;  // y in sixtieths of an inch
    double lineAdvance60_ = 0;  // of the line last flushed
    int column_ = 1;
    bool lineOpen_ = false;
    PrintedLine line_;
};

// One text line per printed line, items at their columns, trailing blanks
// removed, LF line ends, pages separated by a line holding only a form feed.
std::string RenderText(const PrintJob& job);

}  // namespace qem::report
