/*
 * Builds the user-visible texts of the main window in German or French through Tr: its titles and
 * summary, the menu and screen keys, file-info lines, dialog titles and filters, and the yes/no
 * questions. ActionTable is the single list of actions; MainMenu and ScreenKeys split it by place,
 * and MenuCaption and ScreenOfEntry look entries up in it. MakeSummary turns the project's basics
 * and building results into display strings, with "." where a value is not set. It also holds
 * small file rules: the autosave interval, the project path taken from the command line, and the
 * proposed Save As path.
 */
#include "core/Shell.h"

#include <cctype>

#include "core/Format.h"
#include "core/Text.h"

namespace qem {

namespace {

// Turns a string_view from Tr into a std::string, so it can be joined with operator+.
std::string S(std::string_view v) { return std::string(v); }

// Integer results of Floor written as number text; Floor yields a double, so
// large sums keep all their digits.
std::string Whole(double x) { return NumberTextDouble(x); }

}  // namespace

MainWindowTexts MainTexts(Language l) {
    MainWindowTexts t;
    t.titleLine = std::string(versionLine) + S(Tr(l, "   FUSSBODENHEIZUNG  UND  HEIZKÖRPERHEIZUNG  EN ISO",
                                                 "   CHAUFFAGE PAR LE SOL ET CORPS DE CHAUFFE  EN ISO"));
    t.subtitle = S(Tr(l, "Einfache  und  kombinierte  Systeme", "Systèmes  simples  et  combinés"));
    t.summaryHeading = S(Tr(l, "Zusammenfassung", "Résumé"));
    t.rowTvTr = "Tv / Tr";
    t.rowDiDe = "Di / De";
    t.rowMdot = "m'";
    t.rowDp = "dp";
    t.rowArea = S(Tr(l, "Heizende Fläche", "Surface chauffante"));
    t.rowRadiators = S(Tr(l, "Heizkörper", "Corps de chauffe"));
    t.rowValve = S(Tr(l, "Voreinstellorgan", "Valve préréglage"));
    t.rowSaveDate = S(Tr(l, "Speicherdatum", "Enregistrement"));
    t.fileInfoHeading = S(Tr(l, "Datei-Info", "Info fichier"));
    t.helpHint = S(Tr(l, "F1 = Hilfe", "F1 = Aide"));
    return t;
}

const std::vector<ActionEntry>& ActionTable() {
    using P = ActionPlace;
    using S = ScreenId;
    // Fields per entry, in order: id, place, German caption, French caption, shortcut, separator
    // after it, screen it opens. Undo and Redo appear twice: once in the menu without a shortcut,
    // and once as screen keys that carry the key bindings.
    static const std::vector<ActionEntry> table = {
        {MenuId::FileMenu, P::Menu, "&Datei", "&Fichier", ""},
        {MenuId::New, P::InMenu, "&Neu", "&Nouveau", "Ctrl+N"},
        {MenuId::Open, P::InMenu, "&Oeffnen  QEM...", "&Ouvrir QEM...", "Ctrl+O"},
        {MenuId::OpenCatalogueA, P::InMenu, "Oeffnen HK-&Katalog A...", "Ouvrir catalogue CC &A...", ""},
        {MenuId::OpenCatalogueB, P::InMenu, "Oeffnen HK-Katalog B...", "Ouvrir catalogue CC &B...", ""},
        {MenuId::OpenValve, P::InMenu, "Oeffnen &Voreinstellorgan...", "Ouvrir valve pré&réglage...", ""},
        {MenuId::Import, P::InMenu, "Oeffnen &Kilno...", "Ouvrir &Kilno...", "", true},
        {MenuId::Save, P::InMenu, "&Speichern", "Enregi&strer", "Ctrl+S"},
        {MenuId::SaveAs, P::InMenu, "Speichern &unter...", "Enregistrer so&us...", "", true},
        // The printer is chosen before the print window opens.
        {MenuId::Print, P::InMenu, "&Drucken...", "Im&primer...", "Ctrl+P", true, S::Reports},
        // The screen keys of the history, where a user looks for them; the keys stay with the screen keys below.
        {MenuId::Undo, P::InMenu, "&Rückgängig", "Annu&ler", ""},
        {MenuId::Redo, P::InMenu, "&Wiederholen", "Ré&tablir", ""},
        {MenuId::Exit, P::InMenu, "&Beenden", "F&ermer", "Ctrl+B"},
        {MenuId::Object, P::MenuBar, "&Objekt", "&Objet", "", false, S::ObjectTexts},
        {MenuId::Basics, P::MenuBar, "&Grundlagen", "&Bases", "", false, S::Basics},
        {MenuId::Comparison, P::MenuBar, "&Vergleich HL", "Comparaison &HL", "", false, S::Comparison},
        {MenuId::Rooms, P::MenuBar, "&Räume", "&Locaux", "", false, S::RoomEditor},
        {MenuId::Building, P::MenuBar, "Ge&bäude", "Bâ&timent", "", false, S::Building},
        {MenuId::ConfigureMenu, P::Menu, "&Konfigurieren", "&Configurer", ""},
        {MenuId::ProgramUse, P::InMenu, "&Programmbenutzung", "&Utilisation logiciel", "", false, S::Settings},
        {MenuId::Radiators, P::InMenu, "&Heizkörper", "&Corps de chauffe", "", false, S::CatalogueEditor},
        {MenuId::Valve, P::InMenu, "&Voreinstellorgan", "Valve pré&réglage", "", false, S::ValveEditor},
        {MenuId::Manual, P::MenuBar, "&Handbuch...", "&Manuel...", ""},
        {MenuId::Help, P::ScreenKey, "", "", "F1"},
        {MenuId::Pick, P::ScreenKey, "", "", "F2"},
        {MenuId::Trace, P::ScreenKey, "", "", "F3"},
        {MenuId::RoomDiagram, P::ScreenKey, "", "", "F4"},
        {MenuId::SpacingAssistant, P::ScreenKey, "", "", "F5"},
        {MenuId::Close, P::ScreenKey, "", "", "Esc"},
        {MenuId::Undo, P::ScreenKey, "", "", "Ctrl+Z"},
        {MenuId::Redo, P::ScreenKey, "", "", "Ctrl+Y; Ctrl+Shift+Z"},
    };
    return table;
}

const std::vector<MenuEntry>& MainMenu() {
    // Built once, on first use, from ActionTable without its screen keys. Menu becomes the
    // top-level flag and InMenu the item flag.
    static const std::vector<MenuEntry> menu = [] {
        std::vector<MenuEntry> m;
        for (const ActionEntry& a : ActionTable()) {
            if (a.place == ActionPlace::ScreenKey) continue;
            m.push_back({a.id, a.place == ActionPlace::Menu, a.place == ActionPlace::InMenu, a.de, a.fr,
                         a.shortcut, a.separatorAfter, a.opens});
        }
        return m;
    }();
    return menu;
}

// Searches the menu only, so Undo finds its menu caption, and a pure screen key such as Help
// yields an empty view.
std::string_view MenuCaption(MenuId id, Language lang) {
    for (const MenuEntry& e : MainMenu())
        if (e.id == id) return Tr(lang, e.de, e.fr);
    return {};
}

std::vector<ActionEntry> ScreenKeys() {
    std::vector<ActionEntry> keys;
    for (const ActionEntry& a : ActionTable())
        if (a.place == ActionPlace::ScreenKey) keys.push_back(a);
    return keys;
}

// Rooms opens the overview instead of the editor only when the caller allows it and some room
// holds imported load or supply values. Otherwise the first table entry with this id decides.
ScreenId ScreenOfEntry(MenuId id, const Project& p, bool overviewAvailable) {
    if (id == MenuId::Rooms && overviewAvailable && RoomsMenuOpensOverview(p)) return ScreenId::RoomOverview;
    for (const ActionEntry& a : ActionTable())
        if (a.id == id) return a.opens;
    return ScreenId::None;
}

bool RoomsMenuOpensOverview(const Project& p) {
    // Room 0 is skipped; only rooms 1..kMaxRoom count.
    for (int r = 1; r <= kMaxRoom; ++r)
        if (p.room[r].QhlImp != 0 || p.room[r].Qsup != 0) return true;
    return false;
}

SummaryValues MakeSummary(const Project& p) {
    SummaryValues v;
    const Basics& b = p.basics;
    const BuildingResults& r = p.results;
    const bool valid = IsSet(r.valid);
    v.caption = std::string(versionLine) + "      " + p.name;
    // The half is added in double precision: a single sum can round a value
    // just below a half up to it.
    v.tvTr = b.Tvn == 0 ? "." : Whole(Floor(double(b.Tvn) + 0.5)) + " / " + Whole(Floor(double(b.Trn) + 0.5)) + "  °C";
    v.diDe = b.Di > 0 ? NumberText(b.Di) + " / " + NumberText(b.De) + "  mm" : ".";
    v.mdot = valid ? Whole(Floor(double(r.mdotSum) + 0.5)) + "  kg/h" : ".";
    // Shows one decimal in kPa. Example: dp 12345 gives 123.45 + 0.5 = 123.95, floored to 123,
    // then 12.3.
    v.dp = valid ? NumberTextDouble(Floor(double(b.dp) / 100 + 0.5) / 10) + "  kPa" : ".";
    v.area = valid ? Whole(Floor(double(r.AFsum) + 0.5)) + "  m2" : ".";
    // The manufacturer of catalogue A always follows, even when the radiator count shows ".".
    v.radiators = (valid ? NumberText(r.nRadiators) + "     " : std::string(".     ")) + p.catalogA.fabrikat;
    // Cut to at most 90 characters by TextLeft.
    v.valve = p.valve.fabrikat.empty() ? "." : TextLeft(p.valve.fabrikat, 90);
    v.saveDate = p.object.line[kSaveDateLine].empty() ? "." : p.object.line[kSaveDateLine];
    return v;
}

std::string FileInfoProjectOpened(Language l, const std::string& path, const std::string& objectLine0) {
    return S(Tr(l, "Datei  ", "Fichier  ")) + path + S(Tr(l, "  geöffnet      ", "  ouvert      ")) + objectLine0;
}

std::string FileInfoSaved(Language l, const std::string& path, const std::string& hhmm) {
    return S(Tr(l, "Datei  ", "Fichier  ")) + path + S(Tr(l, "  gespeichert  ", "  enregistré  ")) + hhmm;
}

std::string FileInfoLoaded(Language l, const std::string& path, const std::string& name) {
    // Same shape as the project-opened line, with a name in place of the first object line.
    return S(Tr(l, "Datei  ", "Fichier  ")) + path + S(Tr(l, "  geöffnet      ", "  ouvert      ")) + name;
}

std::string FileInfoImported(Language l, const std::string& path, const std::string& hhmm,
                             const std::string& firstObjectLine) {
    return S(Tr(l, "Datei  ", "Fichier  ")) + path + S(Tr(l, "  geöffnet  ", "  ouvert  ")) + hhmm + "      " +
           firstObjectLine;
}

// Defaults to No with a critical icon, so Enter does not wipe the loaded data.
Question NewProjectQuestion(Language l, const std::string& name) {
    Question q;
    q.text = l == Language::German ? "Alte Daten " + name + " löschen?"
                                   : "Supprimer les données résidentes " + name + " ?";
    q.title = S(Tr(l, "Neues Projekt", "Nouveau projet"));
    q.buttons = Buttons::YesNo;
    q.defaultAnswer = Answer::No;
    q.icon = Icon::Critical;
    return q;
}

int RoomsUsingCatalogue(const Project& p) {
    int n = 0;
    for (int r = 1; r <= kMaxRoom; ++r) {
        const Room& room = p.room[r];
        bool uses = false;
        // Only groups in use are scanned. The group loop stops after the first matching group, and
        // Ra outside 1..kMaxType is ignored.
        for (int g = 0; g < GroupsInUse(room) && !uses; ++g)
            for (const RadiatorSlot& s : room.group[g].slot)
                if (s.Ra >= 1 && s.Ra <= kMaxType && p.catalogA.typeInUse(s.Ra)) uses = true;
        n += uses ? 1 : 0;
    }
    return n;
}

Question ReplaceCatalogueQuestion(Language l, int rooms) {
    Question q;
    q.text = std::to_string(rooms) + (l == Language::German
                                          ? " Räume verwenden Heizkörper des geladenen Katalogs. Ersetzen?"
                                          : " locaux utilisent des radiateurs du catalogue chargé. Remplacer ?");
    q.title = versionLine;
    q.buttons = Buttons::YesNo;
    q.defaultAnswer = Answer::No;
    q.icon = Icon::Question;
    return q;
}

// Only the German text differs from the new-project question; French keeps its wording.
Question OpenProjectQuestion(Language l, const std::string& name) {
    Question q = NewProjectQuestion(l, name);
    if (l == Language::German) q.text = "Residente Daten " + name + " löschen ?";
    return q;
}

// With unsaved changes the default answer becomes No and the icon critical; otherwise Yes is the
// default.
Question ExitQuestion(Language l, bool unsavedChanges) {
    Question q;
    q.title = std::string(versionLine) + S(Tr(l, "      Beenden", "      Fermer"));
    q.buttons = Buttons::YesNo;
    if (unsavedChanges) {
        q.text = S(Tr(l, "Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?",
                      "Attention, les données non enregistrées seront perdues.  Fermer?"));
        q.defaultAnswer = Answer::No;
        q.icon = Icon::Critical;
    } else {
        q.text = S(Tr(l, "Beenden ?", "Fermer ?"));
        q.defaultAnswer = Answer::Yes;
        q.icon = Icon::None;
    }
    return q;
}

// Due only when the project is changed and more than 10 minutes have passed since the last
// autosave. Example: last 5 and now 16 is due and stores 16; now 15 is not due.
bool AutosaveDue(Flag changed, int nowMinute, int16_t& lastAutosaveMinute) {
    if (IsSet(changed) && nowMinute > lastAutosaveMinute + 10) {
        lastAutosaveMinute = static_cast<int16_t>(nowMinute);
        return true;
    }
    lastAutosaveMinute = 0;
    return false;
}

std::string ProjectPathFromCommandLine(std::string_view commandLine) {
    std::string text(commandLine);
    // TextMid cuts the text to its length minus two, and only a result ending in .DQ, in any case,
    // is returned; anything else gives an empty path.
    if (TextLength(text) > 2) text = TextMid(text, 1, TextLength(text) - 2);
    return EndsWithNoCase(text, ".DQ") ? text : std::string();
}

bool IsHeatLoadHandOver(std::string_view text) { return EndsWithNoCase(text, ".DK"); }

std::string ProposedSaveAsPath(const Project& p, const std::string& settingFolder,
                               const std::string& programFolder) {
    // An existing .DQ path is offered unchanged. Otherwise the project name with ".dq" is joined
    // to the setting folder, or to the program folder when no setting folder is set.
    if (EndsWithNoCase(p.filePath, ".DQ")) return p.filePath;
    return JoinPath(settingFolder.empty() ? programFolder : settingFolder, p.name + ".dq");
}

// Each result holds the title, the file filter as "|"-separated caption/pattern pairs, and a
// default file name, empty here.
DialogTexts OpenDialogTexts(OpenKind kind, Language l) {
    const std::string v = versionLine;
    switch (kind) {
    case OpenKind::Project:
        return {v + S(Tr(l, "      Oeffnen QEM", "      Ouvrir QEM")),
                S(Tr(l, "QEM-Dateien  *.dq|*.dq", "Fichiers QEM  *.dq|*.dq")), ""};
    case OpenKind::Catalogue:
        return {v + S(Tr(l, "      Oeffnen Heizkörper-Katalog", "      Ouvrir catalogue corps de chauffe")),
                S(Tr(l, "HK-Dateien  H*.txt|H*.txt", "Fichiers CC  H*.txt|H*.txt")), ""};
    case OpenKind::Valve:
        return {v + S(Tr(l, "      Oeffnen Voreinstellorgan", "      Ouvrir valve de préréglage")),
                S(Tr(l, "VE-Dateien  V*.txt|V*.txt", "Fichiers VE  V*.txt|V*.txt")), ""};
    case OpenKind::HeatLoad:
        return {v + S(Tr(l, "      Oeffnen KILNO", "      Ouvrir KILNO")),
                S(Tr(l, "KILNO-Dateien  *.dk|*.dk|Heizlast-Tabellen  *.csv|*.csv",
                     "Fichiers KILNO  *.dk|*.dk|Tableaux de déperditions  *.csv|*.csv")),
                ""};
    }
    return {};
}

DialogTexts SaveAsDialogTexts(Language l) {
    return {std::string(versionLine) + S(Tr(l, "      Speichern unter", "      Enregistrer sous")),
            S(Tr(l, "QEM-Dateien  *.dq|*.dq", "Fichiers QEM  *.dq|*.dq")), ""};
}

// Each language lists its own filter pair first and passes its own pattern as the third text.
DialogTexts ManualDialogTexts(Language l) {
    return {std::string(versionLine) + S(Tr(l, "      Handbuch", "      Manuel")),
            S(Tr(l, "Hilfe-Dateien  *.hlp,  *.bmp|?_*.??p|Fichiers d'aide  *.hlp,  *.bmp|? *.??p",
                 "Fichiers d'aide  *.hlp,  *.bmp|? *.??p|Hilfe-Dateien  *.hlp,  *.bmp|?_*.??p")),
            S(Tr(l, "?_*.??p", "? *.??p"))};
}

Question NoPrinterQuestion(Language l) {
    Question q;
    q.title = std::string(versionLine) + S(Tr(l, "      Drucken", "      Imprimer"));
    q.text = S(Tr(l, "Es ist kein Drucker eingerichtet.  Als PDF-Datei speichern?",
                  "Aucune imprimante n'est installée.  Enregistrer comme fichier PDF?"));
    q.buttons = Buttons::YesNo;
    q.defaultAnswer = Answer::No;
    q.icon = Icon::Question;
    return q;
}

Question LosingCharactersQuestion(Language l, const std::string& named) {
    Question q;
    q.title = std::string(versionLine) + S(Tr(l, "      Speichern", "      Enregistrer"));
    q.text = named + "\n\n" + S(Tr(l, "Trotzdem speichern?", "Enregistrer quand même?"));
    q.buttons = Buttons::YesNo;
    q.defaultAnswer = Answer::No;
    q.icon = Icon::Question;
    return q;
}

DialogTexts PdfDialogTexts(Language l) {
    // The only dialog here with a default file name.
    return {std::string(versionLine) + S(Tr(l, "      Als PDF-Datei speichern", "      Enregistrer comme fichier PDF")),
            S(Tr(l, "PDF-Dateien  *.pdf|*.pdf", "Fichiers PDF  *.pdf|*.pdf")), "qem.pdf"};
}

std::string PdfWriteFailure(Language l, const std::string& path, const std::string& description) {
    return std::string(Tr(l, "Fehler beim Speichern von ", "Erreur d'enregistrement de ")) + path + ": " + description;
}

}  // namespace qem
