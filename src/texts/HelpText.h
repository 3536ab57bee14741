#pragma once
// The manual: plain Windows-1252 text files (.hlp) and pictures (.bmp) beside
// the program. What the viewers show and print is decided here, without a
// window, so that the line rules can be checked directly.

#include <array>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "core/PageModel.h"

namespace qem {

inline constexpr int kHelpLines = 380;
// The width the help texts are written to; the viewer opens wide enough for it.
inline constexpr int kHelpColumns = 78;

// "1_Info.hlp" / "1 Info.hlp" and so on, without a folder.
std::string HelpFileName(HelpTopic topic, Language lang);

struct HelpText {
    // Lines 1..380 as read (index 0 is line 1); past the end of the file empty.
    std::array<std::string, kHelpLines> lines{};
    // What the viewer shows: runs of more than four empty lines cut to four,
    // each line followed by a line break.
    std::string shown;
};

// Reads exactly 380 lines. False with "Fehler beim Oeffnen von " & path & ": "
// & description in `error` when the file cannot be read.
bool ReadHelpText(const std::string& path, HelpText& text, std::string& error);
// The message of a picture that cannot be shown: "Fehler beim Oeffnen: " & path
// & ": " & the description (the system's for a file that cannot be read,
// "Ungültiges Bild" for one that is no picture).
std::string PictureOpenError(const std::string& path);
// The same rules on lines already in memory (Windows-1252 converted).
HelpText HelpTextFromLines(const std::vector<std::string>& lines);

// "Software QEM-54 dd.mm.yyyy", the last line of a printed help text.
std::string HelpClosingLine(const std::string& date);

// The page setup of a help print: the reports' setup from the settings (normal
// font, margins, page height), 9 points when the settings hold no size.
report::PageSetup HelpPageSetup(const UserSettings& settings);
// A help text as a PDF file: "Hilfe - " and the file's name as title.
report::DocumentInfo HelpDocumentInfo(const std::string& path, const UserSettings& settings, Language lang);

// The help text on the reports' page model: every page starts with the top
// margin's empty lines, text lines stand at the left margin's column.
// Paragraph gaps near the page end start a new page; the closing line follows
// four empty lines after the text.
report::PrintJob LayoutHelpPrint(const std::array<std::string, kHelpLines>& lines, const report::PageSetup& setup,
                                 const std::string& closingLine);

// Picture series: a name ending in n-N.bmp (one digit each).
struct PictureSeries {
    bool isSeries = false;
    int n = 0;  // this picture
    int N = 0;  // pictures in the series
};
PictureSeries PictureSeriesOf(const std::string& path);
// The path with its series number replaced by n.
std::string PictureSeriesPath(const std::string& path, int n);
int PreviousInSeries(const PictureSeries& s);
int NextInSeries(const PictureSeries& s);

}  // namespace qem
