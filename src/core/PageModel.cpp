/*
 * Turns print items into a PrintJob and renders a finished job as plain text. PageWriter keeps one
 * open line, a current column and a vertical position counted in sixtieths of an inch. Items add
 * runs to the open line, and finished lines go onto the job's last page. EndLine flushes the line
 * and moves y down by the metrics' line height for the font that is current at that moment.
 * NewPage and EndDocument flush any open line before they change pages. PageSetupFromSettings
 * takes fonts and geometry from the user settings, and RenderText places each page's runs at their
 * columns.
 */
#include "core/PageModel.h"

#include <utility>

#include "core/Format.h"
#include "core/Text.h"

namespace qem::report {

// A role that matches none of the cases falls through to the normal font.
FontSpec PageSetup::font(FontRole role) const {
    switch (role) {
        case FontRole::Title: return title;
        case FontRole::Small: return small;
        case FontRole::Normal: break;
    }
    return normal;
}

// The replacement is stored in the single-precision setting, so it is 10.9 as
// a single, the same value a settings file holding 10.9 gives.
double UsablePageHeight(float pageHeight) { return static_cast<double>(pageHeight < 1 ? 10.9f : pageHeight); }

std::string DocumentAuthor(const UserSettings& s) {
    constexpr int kAuthorLine = 6;
    return Trim(s.authorText[kAuthorLine]);
}

std::string DocumentSubject(Language lang) {
    return std::string(Tr(lang, "Fussbodenheizung und Heizkörperheizung", "Chauffage par le sol et corps de chauffe"));
}

PageSetup PageSetupFromSettings(const UserSettings& s) {
    PageSetup p;
    p.normal = FontSpec{s.fontName[0], s.fontSize[0], IsSet(s.fontBold[0])};
    p.title = FontSpec{s.fontName[1], s.fontSize[1], IsSet(s.fontBold[1])};
    p.small = p.normal;
    // The small font is the normal font one point smaller: a normal size of 10 gives 9.
    p.small.size = s.fontSize[0] - 1;
    p.height = UsablePageHeight(s.pageHeight);
    // A left margin of 0 puts +0 at column 1, and a margin of 4 puts it at column 5.
    p.left = s.marginLeft + 1;
    p.marginTop = s.marginTop;
    return p;
}

PageWriter::PageWriter(PageSetup setup, std::shared_ptr<const FontMetrics> metrics)
    : setup_(std::move(setup)), metrics_(std::move(metrics)) {
    // Without metrics, a line's height in sixtieths equals its font size in points.
    if (!metrics_) metrics_ = std::make_shared<NominalFontMetrics>();
    job_.setup = setup_;
    // A job always starts with one page, so pages.back() is valid in FlushLine.
    job_.pages.emplace_back();
    bold_ = setup_.normal.bold;
}

void PageWriter::EnsureLine() {
    if (!lineOpen_) {
        line_ = PrintedLine{};
        // A line's y is fixed when the line is opened, not when it is flushed.
        line_.y = y60_ / 60.0;
        lineOpen_ = true;
    }
}

void PageWriter::Text(std::string_view text) {
    EnsureLine();
    if (!text.empty()) {
        // Items that follow each other in the same font form one run.
        if (!line_.runs.empty()) {
            TextRun& last = line_.runs.back();
            // A run at column 5 holding "abc" ends at column 8. Text at column 8 in the same role
            // and boldness is appended to it, while a tab to another column starts a new run.
            if (last.role == role_ && last.bold == bold_ &&
                last.column + static_cast<int>(TextLength(last.text)) == column_) {
                last.text += text;
                column_ += static_cast<int>(TextLength(text));
                return;
            }
        }
        line_.runs.push_back(TextRun{column_, role_, bold_, std::string(text)});
    }
    // Empty text still opens a line but leaves the column where it was.
    column_ += static_cast<int>(TextLength(text));
}

void PageWriter::Plain(double value, bool singlePrecision) { Text(PlainNumber(value, singlePrecision)); }

void PageWriter::Fixed(float value, int w, int d) { Text(FormatFixed(value, w, d)); }

void PageWriter::Tab(int column) {
    // Tabbing from column 20 to column 10 ends the line, then sets column 10 on the next line.
    // Tabbing to the current column does not end the line.
    if (column_ > column) EndLine();
    EnsureLine();
    column_ = column;
}

void PageWriter::FlushLine() {
    EnsureLine();
    FontSpec f = setup_.font(role_);
    f.bold = bold_;
    // The advance is recorded here, but only EndLine adds it to y. NewPage resets y instead.
    lineAdvance60_ = metrics_->LineHeight60(f);
    line_.height = lineAdvance60_ / 60.0;
    job_.pages.back().lines.push_back(std::move(line_));
    lineOpen_ = false;
}

void PageWriter::EndLine() {
    FlushLine();
    y60_ += lineAdvance60_;
    column_ = 1;
}

void PageWriter::SetFont(FontRole role) {
    role_ = role;
    bold_ = role == FontRole::Title ? setup_.title.bold : setup_.normal.bold;
}

void PageWriter::SetBold(bool bold) { bold_ = bold; }

// Both sides in sixtieths of an inch: H * 60 and n * s are exact in double.
bool PageWriter::NoRoomFor(int n) const {
    // With H = 10.9, a normal size of 10 and n = 3, the limit is 654 - 30 = 624. The test is true
    // once y60 passes 624.
    return y60_ > setup_.height * 60.0 - n * static_cast<double>(setup_.normal.size);
}

// The comparison is strict, so a y exactly at the limit counts neither as below it nor as out of
// room.
bool PageWriter::Below(int n) const {
    return y60_ < setup_.height * 60.0 - n * static_cast<double>(setup_.normal.size);
}

void PageWriter::NewPage() {
    // A line left open stays on the page it was begun on.
    if (lineOpen_) FlushLine();
    job_.pages.emplace_back();
    y60_ = 0;
    column_ = 1;
}

void PageWriter::EndDocument() {
    if (lineOpen_) FlushLine();
    // A new page that received nothing is not printed.
    if (job_.pages.size() > 1 && job_.pages.back().lines.empty()) job_.pages.pop_back();
    job_.ended = true;
}

PrintJob PageWriter::TakeJob() {
    // Only the job is replaced. Position, column, fonts and any open line stay with the writer.
    PrintJob out = std::move(job_);
    job_ = PrintJob{};
    job_.setup = setup_;
    job_.pages.emplace_back();
    return out;
}

std::string RenderText(const PrintJob& job) {
    std::string out;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        // The form feed line comes before every page except the first.
        if (p > 0) out += "\f\n";
        for (const PrintedLine& line : job.pages[p].lines) {
            std::string text;
            std::size_t length = 0;  // characters in `text`
            for (const TextRun& run : line.runs) {
                // Column 1 maps to offset 0, and columns below 1 are placed at offset 0.
                const std::size_t start = run.column > 0 ? static_cast<std::size_t>(run.column - 1) : 0;
                // When the text holds 3 characters and a run is at column 6, two blanks are added
                // first.
                if (start >= length) {
                    text.append(start - length, ' ');
                    text += run.text;
                } else {
                    // Cannot happen with the primitives; keep the later item visible.
                    std::string tail = TextMid(text, start + TextLength(run.text));
                    text = TextLeft(text, start) + run.text + tail;
                }
                length = TextLength(text);
            }
            // A line that is blank or empty still yields its newline, so empty lines survive.
            const std::size_t end = text.find_last_not_of(' ');
            text.erase(end == std::string::npos ? 0 : end + 1);
            out += text;
            out += '\n';
        }
    }
    return out;
}

}  // namespace qem::report
