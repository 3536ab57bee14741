/*
 * Turns help files into the fixed kHelpLines-line form that the viewers show and print, and
 * handles numbered picture series. ReadHelpText reads lines, drops a trailing CR and converts from
 * Cp1252; HelpTextFromLines then pads them and builds the shown text. LayoutHelpPrint pages the
 * lines and ends them with the line from HelpClosingLine.
 */
#include "texts/HelpText.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "core/Project.h"
#include "core/Text.h"
#include "core/FileIO.h"

namespace qem {

std::string HelpFileName(HelpTopic topic, Language lang) {
    const bool de = lang == Language::German;
    switch (topic) {
    // German names join number and word with an underscore, French ones with a space.
    case HelpTopic::Info: return de ? "1_Info.hlp" : "1 Info.hlp";
    case HelpTopic::Administration: return de ? "2_Administration.hlp" : "2 Administration.hlp";
    case HelpTopic::Basics: return de ? "3_Grundlagen.hlp" : "3 Bases.hlp";
    case HelpTopic::Rooms: return de ? "4_Raeume.hlp" : "4 Locaux.hlp";
    case HelpTopic::Diagrams: return de ? "6_Diagramme.hlp" : "6 Diagrammes.hlp";
    }
    // A value outside the listed topics gives an empty name.
    return {};
}

HelpText HelpTextFromLines(const std::vector<std::string>& lines) {
    HelpText t;
    int emptyRun = 0;
    for (int i = 0; i < kHelpLines; ++i) {
        const std::string line = i < static_cast<int>(lines.size()) ? lines[i] : std::string();
        t.lines[i] = line;
        // emptyRun counts consecutive empty lines; from the fifth in a row on, empties are left
        // out of the shown text. For "a", six empties and "b", four empties are shown and "b"
        // resets the count.
        emptyRun = line.empty() ? emptyRun + 1 : 0;
        if (emptyRun < 5) t.shown += line + "\n";
    }
    return t;
}

bool ReadHelpText(const std::string& path, HelpText& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Fehler beim Oeffnen von " + path + ": " + files::SystemErrorDescription(errno, false);
        // On failure the text is reset to all blank lines, so nothing left from an earlier file is
        // shown.
        text = HelpTextFromLines({});
        return false;
    }
    std::vector<std::string> lines;
    std::string raw;
    while (static_cast<int>(lines.size()) < kHelpLines && std::getline(in, raw)) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        lines.push_back(Cp1252ToUtf8(raw));
    }
    // Only bad() is an error; end of file merely ends the loop.
    if (in.bad()) {
        error = "Fehler beim Oeffnen von " + path + ": " + files::SystemErrorDescription(errno, false);
        text = HelpTextFromLines({});
        return false;
    }
    text = HelpTextFromLines(lines);
    return true;
}

std::string PictureOpenError(const std::string& path) {
    std::string description = "Ungültiges Bild";
    std::ifstream in(path, std::ios::binary);
    // A file that opens is reported as an invalid picture; one that does not is reported with the
    // system's reason.
    if (!in) description = files::SystemErrorDescription(errno, false);
    return "Fehler beim Oeffnen: " + path + ": " + description;
}

std::string HelpClosingLine(const std::string& date) { return std::string("Software ") + versionLine + " " + date; }

report::PageSetup HelpPageSetup(const UserSettings& settings) {
    report::PageSetup setup = report::PageSetupFromSettings(settings);
    // A normal font size that is not positive falls back to 9.
    if (!(setup.normal.size > 0)) setup.normal.size = 9;
    return setup;
}

report::DocumentInfo HelpDocumentInfo(const std::string& path, const UserSettings& settings, Language lang) {
    const std::size_t slash = path.find_last_of("/\\");
    report::DocumentInfo info;
    info.title = std::string(Tr(lang, "Hilfe - ", "Aide - ")) + path.substr(slash == std::string::npos ? 0 : slash + 1);
    info.author = report::DocumentAuthor(settings);
    info.subject = report::DocumentSubject(lang);
    return info;
}

report::PrintJob LayoutHelpPrint(const std::array<std::string, kHelpLines>& lines, const report::PageSetup& setup,
                                 const std::string& closingLine) {
    report::PageWriter out(setup);
    auto print = [&](const std::string& text) {
        if (!text.empty()) {
            out.At(0);
            out.Text(text);
        }
        out.EndLine();
    };
    auto topMargin = [&] {
        for (int k = 0; k < setup.marginTop; ++k) out.EndLine();
    };
    auto newPage = [&] {
        out.NewPage();
        topMargin();
    };
    // Lines are numbered 1..380; anything past them counts as empty.
    auto empty = [&](int i) { return i < 1 || i > kHelpLines || lines[i - 1].empty(); };

    topMargin();
    bool closed = false;
    for (int i = 1; i <= kHelpLines && !closed; ++i) {
        // Two empties followed by text within the next three lines are a paragraph gap; without
        // room for four lines a new page starts and i += 2 skips the gap.
        if (empty(i) && empty(i + 1) && (!empty(i + 2) || !empty(i + 3) || !empty(i + 4))) {
            if (out.NoRoomFor(4)) {
                newPage();
                i += 2;  // the gap is not carried onto the new page
            }
        } else if (empty(i) && empty(i + 1) && empty(i + 2) && empty(i + 3) && empty(i + 4)) {
            if (out.Below(5)) {
                for (int k = 0; k < 4; ++k) print("");
                print(closingLine);
                closed = true;
                break;
            }
        }
        if (out.NoRoomFor(1)) newPage();
        print(empty(i) ? std::string() : lines[i - 1]);
    }
    // A text that fills all 380 lines has no end mark: close it after the last line.
    if (!closed) {
        if (!out.Below(5)) newPage();
        for (int k = 0; k < 4; ++k) print("");
        print(closingLine);
    }
    out.EndDocument();
    return out.TakeJob();
}

PictureSeries PictureSeriesOf(const std::string& path) {
    PictureSeries s;
    const std::size_t len = TextLength(path);
    if (len < 7) return s;
    const std::string tail = TextRight(path, 7);  // "n-N.bmp"
    // Example: "pic2-3.bmp" has the tail "2-3.bmp", giving n = 2 and N = 3; both are single
    // digits.
    if (tail[1] != '-') return s;
    if (tail[0] < '0' || tail[0] > '9' || tail[2] < '0' || tail[2] > '9') return s;
    s.n = tail[0] - '0';
    s.N = tail[2] - '0';
    s.isSeries = s.N >= 1;
    return s;
}

std::string PictureSeriesPath(const std::string& path, int n) {
    const std::size_t len = TextLength(path);
    // For "pic2-3.bmp" and n = 3: "pic" + "3" + "-3.bmp" gives "pic3-3.bmp".
    return TextLeft(path, len - 7) + std::to_string(n) + TextRight(path, 6);
}

// The series wraps: with N = 3, the one before 1 is 3 and the one after 3 is 1.
int PreviousInSeries(const PictureSeries& s) { return s.n <= 1 ? s.N : s.n - 1; }
int NextInSeries(const PictureSeries& s) { return s.n >= s.N ? 1 : s.n + 1; }

}  // namespace qem
