#include "texts/HelpText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/Project.h"
#include "core/Text.h"

namespace qem {

std::string HelpFileName(HelpTopic topic, Language lang) {
    const bool de = lang == Language::German;
    switch (topic) {
    case HelpTopic::Info: return de ? "1_Info.hlp" : "1 Info.hlp";
    case HelpTopic::Administration: return de ? "2_Administration.hlp" : "2 Administration.hlp";
    case HelpTopic::Basics: return de ? "3_Grundlagen.hlp" : "3 Bases.hlp";
    case HelpTopic::Rooms: return de ? "4_Raeume.hlp" : "4 Locaux.hlp";
    }
    return {};
}

HelpText HelpTextFromLines(const std::vector<std::string>& lines) {
    HelpText t;
    int emptyRun = 0;
    for (int i = 0; i < kHelpLines; ++i) {
        const std::string line = i < static_cast<int>(lines.size()) ? lines[i] : std::string();
        t.lines[i] = line;
        emptyRun = line.empty() ? emptyRun + 1 : 0;
        if (emptyRun < 5) t.shown += line + "\n";
    }
    return t;
}

bool ReadHelpText(const std::string& path, HelpText& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Fehler beim Oeffnen von " + path + ": " + std::strerror(errno);
        text = HelpTextFromLines({});
        return false;
    }
    std::vector<std::string> lines;
    std::string raw;
    while (static_cast<int>(lines.size()) < kHelpLines && std::getline(in, raw)) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        lines.push_back(Cp1252ToUtf8(raw));
    }
    if (in.bad()) {
        error = "Fehler beim Oeffnen von " + path + ": " + std::strerror(errno);
        text = HelpTextFromLines({});
        return false;
    }
    text = HelpTextFromLines(lines);
    return true;
}

std::string HelpClosingLine(const std::string& date) { return std::string("Software ") + versionLine + " " + date; }

std::vector<std::vector<std::string>> LayoutHelpPrint(const std::array<std::string, kHelpLines>& lines,
                                                      const HelpPrintSetup& setup,
                                                      const std::string& closingLine) {
    const double lineHeight = setup.fontSize / 60.0;
    const double height = setup.pageHeight < 1 ? 10.9 : setup.pageHeight;
    const std::string indent(setup.marginLeft > 0 ? static_cast<std::size_t>(setup.marginLeft) : 0, ' ');

    std::vector<std::vector<std::string>> pages;
    double pos = 0;
    auto print = [&](const std::string& text) {
        pages.back().push_back(text.empty() ? std::string() : indent + text);
        pos += lineHeight;
    };
    auto newPage = [&] {
        pages.emplace_back();
        pos = 0;
        for (int k = 0; k < setup.marginTop; ++k) print("");
    };
    // Lines are numbered 1..380; anything past them counts as empty.
    auto empty = [&](int i) { return i < 1 || i > kHelpLines || lines[i - 1].empty(); };

    newPage();
    bool closed = false;
    for (int i = 1; i <= kHelpLines && !closed; ++i) {
        if (empty(i) && empty(i + 1) && (!empty(i + 2) || !empty(i + 3) || !empty(i + 4))) {
            if (pos > height - 4 * lineHeight) {
                newPage();
                i += 2;  // the gap is not carried onto the new page
            }
        } else if (empty(i) && empty(i + 1) && empty(i + 2) && empty(i + 3) && empty(i + 4)) {
            if (pos < height - 5 * lineHeight) {
                for (int k = 0; k < 4; ++k) print("");
                print(closingLine);
                closed = true;
                break;
            }
        }
        if (pos > height - lineHeight) newPage();
        print(empty(i) ? std::string() : lines[i - 1]);
    }
    // A text that fills all 380 lines has no end mark: close it after the last line.
    if (!closed) {
        if (pos >= height - 5 * lineHeight) newPage();
        for (int k = 0; k < 4; ++k) print("");
        print(closingLine);
    }
    return pages;
}

PictureSeries PictureSeriesOf(const std::string& path) {
    PictureSeries s;
    const std::size_t len = TextLength(path);
    if (len < 7) return s;
    const std::string tail = TextRight(path, 7);  // "n-N.bmp"
    if (tail[1] != '-') return s;
    if (tail[0] < '0' || tail[0] > '9' || tail[2] < '0' || tail[2] > '9') return s;
    s.n = tail[0] - '0';
    s.N = tail[2] - '0';
    s.isSeries = s.N >= 1;
    return s;
}

std::string PictureSeriesPath(const std::string& path, int n) {
    const std::size_t len = TextLength(path);
    return TextLeft(path, len - 7) + std::to_string(n) + TextRight(path, 6);
}

int PreviousInSeries(const PictureSeries& s) { return s.n <= 1 ? s.N : s.n - 1; }
int NextInSeries(const PictureSeries& s) { return s.n >= s.N ? 1 : s.n + 1; }

}  // namespace qem
