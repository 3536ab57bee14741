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

// Every action of the program: the menu bar's entries and the keys every
// screen understands. One table holds them (ActionTable()); the main window
// builds its menus from it and each screen's frame reads its keys from it, so
// a new screen or key is one entry here.
enum class MenuId {
    FileMenu, New, Open, OpenCatalogueA, OpenCatalogueB, OpenValve, Import, Save, SaveAs, Print, Exit,
    Object, Basics, Comparison, Rooms, Building,
    ConfigureMenu, ProgramUse, Radiators, Valve,
    Manual,
    // Screen keys.
    Help, Pick, Trace, RoomDiagram, SpacingAssistant, Close, Undo, Redo,
};

enum class ActionPlace {
    Menu,       // a menu of the menu bar; the entries that follow belong to it
    InMenu,     // an entry of the menu before it
    MenuBar,    // an entry directly on the menu bar
    ScreenKey,  // a key of every screen, handled by its frame
};

struct ActionEntry {
    MenuId id;
    ActionPlace place;
    std::string_view de, fr;   // "&" marks the access key; empty for keys
    std::string_view shortcut; // "Ctrl+N", "F1", "Ctrl+Y; Ctrl+Shift+Z" (alternatives) or empty
    bool separatorAfter = false;
    // The screen the entry opens; None when it runs its own handler.
    ScreenId opens = ScreenId::None;
};

// All actions in display order: the menu bar, then the screen keys.
const std::vector<ActionEntry>& ActionTable();

struct MenuEntry {
    MenuId id;
    // Entries of a menu follow the menu entry itself; `inMenu` names it.
    bool isMenu;
    bool inMenu;
    std::string_view de, fr;   // "&" marks the access key
    std::string_view shortcut; // "Ctrl+N" or empty
    bool separatorAfter;
    ScreenId opens;
};

// The menu bar in display order.
const std::vector<MenuEntry>& MainMenu();
std::string_view MenuCaption(MenuId id, Language lang);
// The screen keys: F1 help, F2 the picker of the field, F3 the calculation
// trace, F4 the characteristic diagram, F5 the spacing assistant, Escape
// closes, the undo and redo keys.
std::vector<ActionEntry> ScreenKeys();

// The screen a menu entry opens: its table entry, except that the rooms entry
// opens the room overview when some room carries a load and the overview exists.
ScreenId ScreenOfEntry(MenuId id, const Project& p, bool overviewAvailable);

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
// Saving a project some of whose texts Windows-1252 cannot hold (`named` says
// which): save anyway? No is preselected.
Question LosingCharactersQuestion(Language lang, const std::string& named);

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
// The save dialog of a PDF file, of reports and help alike.
DialogTexts PdfDialogTexts(Language lang);
// A PDF file that could not be written: the path and the system's description.
std::string PdfWriteFailure(Language lang, const std::string& path, const std::string& description);

}  // namespace qem
