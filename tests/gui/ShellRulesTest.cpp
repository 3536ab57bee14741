/*
 * Tests the shell rules that need no windows: autosave timing, the project path from the command
 * line, dialog paths and folders, file-info lines, summary formatting and rounding, question
 * texts, menu separators, and which screen each menu entry opens. It also checks that no action
 * key is bound twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/Shell.h"

namespace qem {
namespace {

TEST(Autosave, TwoChecksInsideTenMinutesResetTheClockAndTheThirdWrites) {
    // `last` is read and updated by AutosaveDue; the values are minutes, so 600 is 10:00.
    int16_t last = 0;
    EXPECT_TRUE(AutosaveDue(kTrue, 600, last));  // 10:00, nothing saved yet
    EXPECT_EQ(last, 600);
    // 605 - 600 = 5 minutes, which is not more than ten, so nothing is written and `last` falls
    // back to 0. The next check at 606 then counts as "nothing saved yet" and writes.
    EXPECT_FALSE(AutosaveDue(kTrue, 605, last));  // five minutes later
    EXPECT_EQ(last, 0);
    EXPECT_TRUE(AutosaveDue(kTrue, 606, last));
    EXPECT_EQ(last, 606);
}

TEST(Autosave, ExactlyTenMinutesIsNotEnoughAndUnchangedProjectsAreNotWritten) {
    int16_t last = 600;
    // 610 - 600 = 10 is not enough; the gap must be more than ten minutes, as 611 shows.
    EXPECT_FALSE(AutosaveDue(kTrue, 610, last));
    last = 600;
    EXPECT_TRUE(AutosaveDue(kTrue, 611, last));
    last = 0;
    // An unchanged project is never due and leaves `last` untouched.
    EXPECT_FALSE(AutosaveDue(kFalse, 900, last));
    EXPECT_EQ(last, 0);
}

TEST(CommandLine, QuotesAreRemovedAndOnlyProjectFilesOpen) {
    struct Case {
        const char* line;
        const char* expected;
    } cases[] = {
        {"\"/home/a/Haus.dq\"", "/home/a/Haus.dq"},
        {"\"C:\\QEM\\HAUS.DQ\"", "C:\\QEM\\HAUS.DQ"},
        {"/home/a/Haus.dq", ""},  // first and last character go: ends in ".d"
        {"\"/home/a/Haus.dk\"", ""},
        {"ab", ""},
        {"", ""},
    };
    // The first and last characters are always removed, whether or not they are quotes. Only ".dq"
    // paths, in any case, are then accepted. "ab" becomes empty and yields "".
    for (const Case& c : cases) EXPECT_EQ(ProjectPathFromCommandLine(c.line), c.expected) << c.line;
}

TEST(Paths, DialogPathsAndFolderOfAChosenFile) {
    // An empty folder falls back to the program folder with a "/" added; a given folder is used as
    // written.
    EXPECT_EQ(DialogPath("", "/opt/qem", "*.dq"), "/opt/qem/*.dq");
    EXPECT_EQ(DialogPath("/data/", "/opt/qem", "*.dk"), "/data/*.dk");
    EXPECT_EQ(DialogPath("C:\\Daten\\", "/opt/qem", "*.dk"), "C:\\Daten\\*.dk");
    // FolderOfPath keeps everything up to and including the last '/', '\\' or ':', and gives ""
    // when there is none.
    EXPECT_EQ(FolderOfPath("/data/projekte/x.dq"), "/data/projekte/");
    EXPECT_EQ(FolderOfPath("C:\\Daten\\x.dk"), "C:\\Daten\\");
    EXPECT_EQ(FolderOfPath("C:x.dk"), "C:");
    EXPECT_EQ(FolderOfPath("x.dk"), "");
    // The ".dk" ending is matched in any case, but a trailing blank stops the match.
    EXPECT_TRUE(IsHeatLoadHandOver("/tmp/Haus.DK"));
    EXPECT_FALSE(IsHeatLoadHandOver("/tmp/Haus.dk "));
}

TEST(FileInfo, MessagesInBothLanguages) {
    // The parts are separated by two blanks, and the verb follows the language.
    EXPECT_EQ(FileInfoSaved(Language::German, "/p/H.dq", "09:05"), "Datei  /p/H.dq  gespeichert  09:05");
    EXPECT_EQ(FileInfoSaved(Language::French, "/p/H.dq", "09:05"), "Fichier  /p/H.dq  enregistré  09:05");
    EXPECT_EQ(FileInfoProjectOpened(Language::German, "/p/H.dq", "Haus"), "Datei  /p/H.dq  geöffnet      Haus");
    EXPECT_EQ(FileInfoLoaded(Language::French, "/p/H-a.txt", "Kat"), "Fichier  /p/H-a.txt  ouvert      Kat");
    EXPECT_EQ(FileInfoImported(Language::German, "/p/a.dk", "23:59", "Obj"),
              "Datei  /p/a.dk  geöffnet  23:59      Obj");
}

TEST(Summary, EmptyProjectShowsDots) {
    Project p;
    const SummaryValues v = MakeSummary(p);
    // The caption is "QEM-54", six blanks, then the project name, which is empty here.
    EXPECT_EQ(v.caption, "QEM-54      ");
    for (const std::string* s : {&v.tvTr, &v.diDe, &v.mdot, &v.dp, &v.area, &v.valve, &v.saveDate})
        EXPECT_EQ(*s, ".");
    // The radiator field is the count, five blanks, then the catalogue make; both parts are empty
    // here.
    EXPECT_EQ(v.radiators, ".     ");
}

TEST(Summary, ValuesRoundHalvesUpAndNeedValidResults) {
    Project p;
    p.name = "Haus";
    p.basics.Tvn = 39.5f;  // Floor(40) = 40
    p.basics.Trn = 29.4f;  // Floor(29.9) = 29
    p.basics.Di = 16;
    p.basics.De = 20;
    p.basics.dp = 23456;  // Floor(234.56 + 0.5) / 10 = 23.5
    p.results.mdotSum = 342.5f;
    p.results.AFsum = 80.4f;
    p.results.nRadiators = 3;
    p.catalogA.fabrikat = "Kat";
    p.object.line[35] = "01.02.2024";
    SummaryValues v = MakeSummary(p);
    EXPECT_EQ(v.caption, "QEM-54      Haus");
    EXPECT_EQ(v.tvTr, "40 / 29  °C");
    EXPECT_EQ(v.diDe, "16 / 20  mm");
    // Until results.valid is set, the result values stay "." while the inputs and the save date
    // already show.
    EXPECT_EQ(v.mdot, ".");
    EXPECT_EQ(v.radiators, ".     Kat");
    EXPECT_EQ(v.saveDate, "01.02.2024");
    p.results.valid = kTrue;
    v = MakeSummary(p);
    // 342.5 becomes 343 because a half rounds up. AFsum 80.4 becomes 80.
    EXPECT_EQ(v.mdot, "343  kg/h");
    EXPECT_EQ(v.dp, "23.5  kPa");
    EXPECT_EQ(v.area, "80  m2");
    EXPECT_EQ(v.radiators, "3     Kat");
}

TEST(Summary, AHalfIsAddedBeforeRoundingWithoutLosingTheValueJustBelowIt) {
    // Floor(x + 0.5) of a value just below one half is 0; a single-precision
    // sum would round it up to 1 first.
    struct Case {
        float Tvn, Trn, dp;
        const char* tvTr;
        const char* dpText;
    } cases[] = {
        {0.49999997f, 0.49999997f, 49.999996f, "0 / 0  °C", "0  kPa"},
        {0.5f, 0.5f, 50.0f, "1 / 1  °C", "0.1  kPa"},
        {45.5f, 34.49f, 14949.0f, "46 / 34  °C", "14.9  kPa"},
        {-2.5f, -0.6f, 25000.0f, "-2 / -1  °C", "25  kPa"},
    };
    // Worked cases: -2.5 + 0.5 = -2.0, so -2; -0.6 + 0.5 = -0.1, which floors to -1. For pressure,
    // 14949 gives 149.49 + 0.5, floored to 149, then 14.9. 25000 gives 250.5, floored to 250, then
    // "25" with no decimal shown.
    for (const Case& c : cases) {
        Project p;
        p.results.valid = kTrue;
        p.basics.Tvn = c.Tvn;
        p.basics.Trn = c.Trn;
        p.basics.dp = c.dp;
        const SummaryValues v = MakeSummary(p);
        EXPECT_EQ(v.tvTr, c.tvTr) << c.Tvn;
        EXPECT_EQ(v.dp, c.dpText) << c.dp;
    }
}

TEST(Questions, ExitAndNewProjectButtonsAndDefaults) {
    // With unsaved data the exit question warns with a critical icon and defaults to No; without
    // it, it is plain and defaults to Yes.
    const Question unsaved = ExitQuestion(Language::German, true);
    EXPECT_EQ(unsaved.title, "QEM-54      Beenden");
    EXPECT_EQ(unsaved.text, "Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?");
    EXPECT_EQ(unsaved.defaultAnswer, Answer::No);
    EXPECT_EQ(unsaved.icon, Icon::Critical);
    const Question plain = ExitQuestion(Language::French, false);
    EXPECT_EQ(plain.title, "QEM-54      Fermer");
    EXPECT_EQ(plain.text, "Fermer ?");
    EXPECT_EQ(plain.defaultAnswer, Answer::Yes);
    EXPECT_EQ(plain.icon, Icon::None);
    EXPECT_EQ(NewProjectQuestion(Language::German, "Haus").text, "Alte Daten Haus löschen?");
    EXPECT_EQ(OpenProjectQuestion(Language::German, "Haus").text, "Residente Daten Haus löschen ?");
    EXPECT_EQ(OpenProjectQuestion(Language::French, "Haus").text, "Supprimer les données résidentes Haus ?");
    // The French open-project question carries the title of the new-project question.
    EXPECT_EQ(OpenProjectQuestion(Language::French, "Haus").title, "Nouveau projet");
}

TEST(Menu, SeparatorsFollowImportSaveAsAndPrint) {
    // Collects, in menu order, the entries that draw a separator after them.
    std::vector<MenuId> withSeparator;
    for (const MenuEntry& e : MainMenu())
        if (e.separatorAfter) withSeparator.push_back(e.id);
    EXPECT_EQ(withSeparator, (std::vector<MenuId>{MenuId::Import, MenuId::SaveAs, MenuId::Print}));
    EXPECT_EQ(MenuCaption(MenuId::Open, Language::German), "&Oeffnen  QEM...");
    EXPECT_EQ(MenuCaption(MenuId::Exit, Language::French), "F&ermer");
}

// Each screen has one way in from the menu; the rooms entry chooses the
// overview only when a room carries a load and the overview can be opened.
TEST(Menu, EntriesOpenTheirScreens) {
    Project p;
    struct Case {
        MenuId entry;
        bool loads, overview;
        ScreenId opens;
    } cases[] = {
        {MenuId::Rooms, false, true, ScreenId::RoomEditor},
        {MenuId::Rooms, true, true, ScreenId::RoomOverview},
        {MenuId::Rooms, true, false, ScreenId::RoomEditor},
        {MenuId::Basics, true, true, ScreenId::Basics},
        {MenuId::ProgramUse, false, false, ScreenId::Settings},
        {MenuId::Print, false, false, ScreenId::Reports},
        {MenuId::Save, false, false, ScreenId::None},
    };
    for (const Case& c : cases) {
        // p is reused across cases, so room 7's imported load is set anew each time. A nonzero
        // load is what makes a room "carry a load".
        p.room[7].QhlImp = c.loads ? 900.0f : 0.0f;
        EXPECT_EQ(ScreenOfEntry(c.entry, p, c.overview), c.opens) << static_cast<int>(c.entry);
    }
    std::vector<ScreenId> opened;
    for (const MenuEntry& e : MainMenu())
        if (e.opens != ScreenId::None) opened.push_back(e.opens);
    std::sort(opened.begin(), opened.end());
    // After sorting, no two neighbours are equal, so each screen is opened by at most one menu
    // entry.
    EXPECT_EQ(std::adjacent_find(opened.begin(), opened.end()), opened.end());
}

// The keys every screen's frame understands: no key is bound twice, and none
// is also a shortcut of the menu.
TEST(Menu, ScreenKeysAreBoundOnce) {
    std::vector<std::string_view> keys;
    for (const ActionEntry& a : ActionTable()) {
        if (a.shortcut.empty()) continue;
        // A shortcut may list several keys separated by "; ", and each key is counted on its own.
        std::string_view rest = a.shortcut;
        while (!rest.empty()) {
            const std::size_t comma = rest.find("; ");
            keys.push_back(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 2);
        }
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    std::vector<MenuId> screenKeys;
    for (const ActionEntry& a : ScreenKeys()) screenKeys.push_back(a.id);
    // The keys the screen frame handles, in this order.
    EXPECT_EQ(screenKeys, (std::vector<MenuId>{MenuId::Help, MenuId::Pick, MenuId::Trace, MenuId::Close, MenuId::Undo,
                                               MenuId::Redo}));
}

}  // namespace
}  // namespace qem
