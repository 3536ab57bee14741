#pragma once
// The rules of the main window that need no window: captions and menu as
// data, the summary values, the file-info messages, the questions before data
// are lost, the autosave clock, the command line and the dialog paths. The
// main window only puts these on screen, so a test can check every text and
// every decision without one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Paths.h"  // the path helpers, formerly declared here
#include "core/Project.h"
#include "core/UserQuestions.h"

namespace qem {

// ---- Captions ---------------------------------------------------------------

struct MainWindowTexts {
    std::string titleLine;
    std::string subtitle;
    std::string summaryHeading;
    std::string rowTvTr, rowDiDe, rowMdot, rowDp, rowArea, rowRadiators, rowValve, rowSaveDate;
    std::string fileInfoHeading;
    std::string helpHint;
};
MainWindowTexts MainTexts(Language lang);

enum class MenuId {
    FileMenu, New, Open, OpenCatalogueA, OpenCatalogueB, OpenValve, Import, Save, SaveAs, Print, Exit,
    Object, Basics, Comparison, Rooms, Building,
    ConfigureMenu, ProgramUse, Radiators, Valve,
    Manual,
};

struct MenuEntry {
    MenuId id;
    // Entries of a menu follow the menu entry itself; `inMenu` names it.
    bool isMenu;
    bool inMenu;
    std::string_view de, fr;   // "&" marks the access key
    std::string_view shortcut; // "Ctrl+N" or empty
    bool separatorAfter;
};

// The menu bar in display order.
const std::vector<MenuEntry>& MainMenu();
std::string_view MenuCaption(MenuId id, Language lang);

// The rooms entry opens the room overview when some room has an imported heat
// load or a supply value, otherwise the room editor.
bool RoomsMenuOpensOverview(const Project& p);

// ---- Summary ----------------------------------------------------------------

struct SummaryValues {
    std::string caption;  // window caption
    std::string tvTr, diDe, mdot, dp, area, radiators, valve, saveDate;
};
SummaryValues MakeSummary(const Project& p);

// ---- File-info line ---------------------------------------------------------

std::string FileInfoProjectOpened(Language lang, const std::string& path, const std::string& objectLine0);
std::string FileInfoSaved(Language lang, const std::string& path, const std::string& hhmm);
// A catalogue or a valve table: the name of what was loaded.
std::string FileInfoLoaded(Language lang, const std::string& path, const std::string& name);
std::string FileInfoImported(Language lang, const std::string& path, const std::string& hhmm,
                             const std::string& firstObjectLine);

// ---- Questions ----------------------------------------------------------------

Question NewProjectQuestion(Language lang, const std::string& projectName);
Question OpenProjectQuestion(Language lang, const std::string& projectName);
// With unsaved changes: Yes autosaves and ends. Without: a plain confirmation.
Question ExitQuestion(Language lang, bool unsavedChanges);
// Printing with no printer set up: save the pages as a PDF file instead?
Question NoPrinterQuestion(Language lang);

// The rooms whose groups in use name a type of catalogue A: loading another
// catalogue would give them whatever radiator stands in that row there.
int RoomsUsingCatalogue(const Project& p);
// Asked before catalogue A is replaced while `rooms` rooms use it.
Question ReplaceCatalogueQuestion(Language lang, int rooms);

// ---- Autosave -------------------------------------------------------------------

// The ten-minute rule. True when the project is to be written as autosave now;
// `lastAutosaveMinute` becomes `nowMinute` then, and 0 otherwise. So two checks
// inside ten minutes reset the clock and a third one writes again.
bool AutosaveDue(Flag changed, int nowMinute, int16_t& lastAutosaveMinute);

inline constexpr const char* kAutosaveName = "autosave.dq";
inline constexpr const char* kSettingsName = "Userf.txt";

// ---- Command line and paths --------------------------------------------------------

// The project named on the command line: a text longer than 2 characters loses
// its first and last character (the quotes); what remains is opened when it
// ends in ".DQ" (any case). Empty when nothing is to be opened.
std::string ProjectPathFromCommandLine(std::string_view commandLine);

// True for a clipboard text that hands over a heat-load file (ends in ".DK", any case).
bool IsHeatLoadHandOver(std::string_view text);

// The file proposed by "Speichern unter": the project's own path when it ends
// in ".DQ", else the project folder (or the program folder) with name & ".dq".
std::string ProposedSaveAsPath(const Project& p, const std::string& settingFolder,
                               const std::string& programFolder);

// ---- Dialog texts --------------------------------------------------------------------

enum class OpenKind : int16_t { Project = 1, Catalogue = 2, Valve = 3, HeatLoad = 4 };

struct DialogTexts {
    std::string title;
    std::string filter;
    std::string initialName;  // for the manual only
};
DialogTexts OpenDialogTexts(OpenKind kind, Language lang);
DialogTexts SaveAsDialogTexts(Language lang);
DialogTexts ManualDialogTexts(Language lang);
// The save dialog of a print that goes to a PDF file.
DialogTexts PdfDialogTexts(Language lang);

}  // namespace qem
