/*
 * Builds the room list or the materials summary of a calculated project as a SheetTable and writes
 * it as xlsx or csv. RoomListTable gives one row per shown group of each present room, with the
 * room-wide cells filled only in the row of its first group. MaterialsTable sums pipe, radiators,
 * valve presettings and insulation classes from the building results and the rooms, in four titled
 * sections separated by blank rows. WriteExport picks the table and the format, and ExportFileName
 * forms the matching file name; every text heading follows the chosen language through Tr.
 */
#include "exchange/ProjectExport.h"

#include <algorithm>
#include <map>

#include "core/Format.h"
#include "engine/Presetting.h"
#include "exchange/XlsxFile.h"
#include "files/SaveBytes.h"

namespace qem {
namespace {

using Cell = SheetCell;

// Num passes the float through StoredNumber, Whole keeps an int as it is, and None is the empty
// cell used wherever a value is not shown.
Cell Num(float v) { return Cell::Num(StoredNumber(v)); }
Cell Whole(int v) { return Cell::Num(v); }
Cell Txt(std::string t) { return Cell::Txt(std::move(t)); }
Cell None() { return {}; }

// One text cell per German/French pair, in the given order; Tr picks one text of each pair by the
// language.
SheetRow Heading(Language l, std::initializer_list<std::pair<const char*, const char*>> names) {
    SheetRow row;
    row.heading = true;
    for (const auto& [de, fr] : names) row.cells.push_back(Txt(std::string(Tr(l, de, fr))));
    return row;
}

// A one-cell heading row, used for a section's title in MaterialsTable.
SheetRow Title(std::string text) {
    SheetRow row;
    row.heading = true;
    row.cells.push_back(Txt(std::move(text)));
    return row;
}

// Clamps Jmax to 0..kGroups, so a negative Jmax shows no group and a larger one shows at most
// kGroups; every loop over a room's groups stops at this count.
int GroupsShown(const Room& rm) { return rm.Jmax < 0 ? 0 : (rm.Jmax > kGroups ? kGroups : rm.Jmax); }

// The presetting of a group where the overview shows one, else empty.
bool HasPresetting(const Project& p, const CircuitGroup& g) {
    // True only when Di, the basics' dp and the group's kv1 are all positive; both tables leave
    // out the presetting otherwise.
    return p.basics.Di > 0 && p.basics.dp > 0 && g.kv1 > 0;
}

// Always three cells per slot (Ra, x, L), or three empty ones when Ra is below 1. This keeps the
// slot-1 columns aligned after an empty slot 0.
void RadiatorCells(SheetRow& row, const RadiatorSlot& s) {
    if (s.Ra < 1) {
        row.cells.insert(row.cells.end(), 3, None());
        return;
    }
    row.cells.push_back(Whole(s.Ra));
    row.cells.push_back(Whole(s.x));
    row.cells.push_back(Num(s.L));
}

}  // namespace

// Exact, case-sensitive match; any other name gives no value and leaves the reply to the caller.
std::optional<ExportWhat> ExportWhatFromName(std::string_view name) {
    if (name == "rooms") return ExportWhat::Rooms;
    if (name == "materials") return ExportWhat::Materials;
    return std::nullopt;
}

std::optional<ExportFormat> ExportFormatFromName(std::string_view name) {
    if (name == "xlsx") return ExportFormat::Xlsx;
    if (name == "csv") return ExportFormat::Csv;
    return std::nullopt;
}

SheetTable RoomListTable(const Project& p, Language l) {
    SheetTable t;
    t.name = std::string(Tr(l, "Räume", "Locaux"));
    // There are 30 headings, matched cell for cell by the 30 pushes of each room row below; a new
    // column must go into both at the same position.
    t.rows.push_back(Heading(l, {{"R", "R"},
                                 {"Raum", "Local"},
                                 {"Inkorrekt", "Incorrect"},
                                 {"Ti [°C]", "Ti [°C]"},
                                 {"Øhl [W]", "Øhl [W]"},
                                 {"RB [m2K/W]", "RB [m2K/W]"},
                                 {"Dis", "Dis"},
                                 {"Gruppe", "Groupe"},
                                 {"Ci", "Ci"},
                                 {"Lal [m]", "Lal [m]"},
                                 {"Lt [m]", "Lt [m]"},
                                 {"Ra", "Ra"},
                                 {"Ra Stk", "Ra Nbre"},
                                 {"Ra Länge [m/E]", "Ra Longueur [m/E]"},
                                 {"Ra 2", "Ra 2"},
                                 {"Ra 2 Stk", "Ra 2 Nbre"},
                                 {"Ra 2 Länge [m/E]", "Ra 2 Longueur [m/E]"},
                                 {"AF [m2]", "AF [m2]"},
                                 {"Wiz [mm]", "Wiz [mm]"},
                                 {"Wrz [mm]", "Wrz [mm]"},
                                 {"m' [kg/h]", "m' [kg/h]"},
                                 {"dpo [Pa]", "dpo [Pa]"},
                                 {"Pre", "Pre"},
                                 {"kv [m3/h]", "kv [m3/h]"},
                                 {"Tv [°C]", "Tv [°C]"},
                                 {"Tr [°C]", "Tr [°C]"},
                                 {"Res [%]", "Res [%]"},
                                 {"Ød [W]", "Ød [W]"},
                                 {"Øu [W]", "Øu [W]"},
                                 {"Bemerkung", "Remarque"}}));
    const Basics& bs = p.basics;
    // Rooms come in ascending R. A present room with Jmax of 0 or less gives no row.
    for (int R = 1; R <= kMaxRoom; ++R) {
        if (!p.roomPresent(R)) continue;
        const Room& rm = p.room[R];
        for (int j = 0; j < GroupsShown(rm); ++j) {
            const CircuitGroup& g = rm.group[j];
            const bool first = j == 0;
            SheetRow row;
            auto& c = row.cells;
            c.push_back(Whole(R));
            c.push_back(first ? Txt(rm.Rbez) : None());
            // A "-" marks a room whose calcOk is 0; every other room leaves the cell empty.
            c.push_back(first && rm.calcOk == 0 ? Txt("-") : None());
            c.push_back(first ? Whole(rm.Ti) : None());
            c.push_back(first ? Num(rm.Qhl) : None());
            // RB is left empty for a room without an inner zone (Wiz below 1) and with an Ltl of
            // zero.
            c.push_back(first && !(rm.Wiz < 1 && rm.Ltl == 0) ? Num(rm.RB) : None());
            c.push_back(first && rm.Qsup != 0 ? Txt(rm.Dis) : None());
            c.push_back(Whole(j + 1));
            // Ci, Tv, Tr and Dis are shown only for a room with a nonzero supply Qsup.
            c.push_back(rm.Qsup != 0 ? Whole(g.Ci) : None());
            c.push_back(bs.Di > 0 ? Whole(g.Lal) : None());
            c.push_back(bs.Di > 0 ? Whole(g.Lt) : None());
            RadiatorCells(row, g.slot[0]);
            RadiatorCells(row, g.slot[1]);
            const float edge = g.arz * g.brz;
            c.push_back(rm.Wiz >= 1 ? Cell::Num(StoredProduct(g.a, g.b)) : None());
            // Wiz is shown for a group whose inner area a·b minus the edge area arz·brz is above
            // 0.1 m². For example, a 3 × 4 m group with a 1 × 2 m edge leaves 10 m² and shows it.
            c.push_back(rm.Wiz > 0 && static_cast<double>(g.a * g.b - edge) > 0.1 ? Whole(rm.Wiz) : None());
            c.push_back(rm.Wrz > 0 && edge > 0 ? Whole(rm.Wrz) : None());
            c.push_back(Num(g.mdot));
            c.push_back(bs.Di > 0 ? Num(g.dpo) : None());
            const bool preset = HasPresetting(p, g);
            // The setting's text needs a named valve as well as a presetting; the kv column below
            // needs only the presetting.
            c.push_back(preset && !p.valve.fabrikat.empty() ? Txt(VOREIN(p, R, j)) : None());
            c.push_back(preset ? Num(g.kv1) : None());
            c.push_back(rm.Qsup != 0 ? Num(g.Tv) : None());
            c.push_back(rm.Qsup != 0 ? Num(g.Tr) : None());
            // The reserve in percent: Qsup 1100 W against Qnet 1000 W gives 10. A Qnet of 0 leaves
            // the cell empty, so the division is never made.
            c.push_back(first && rm.Qnet != 0 ? Num((rm.Qsup - rm.Qnet) / rm.Qnet * 100.0f) : None());
            c.push_back(first ? Num(rm.Qd) : None());
            c.push_back(first ? Num(rm.Qu) : None());
            c.push_back(first && !rm.BemR.empty() ? Txt(rm.BemR) : None());
            t.rows.push_back(std::move(row));
        }
    }
    return t;
}

SheetTable MaterialsTable(const Project& p, Language l) {
    const BuildingResults& br = p.results;
    SheetTable t;
    t.name = std::string(Tr(l, "Material", "Matériel"));
    const std::string total(Tr(l, "Gesamt", "Total"));
    auto blank = [&t] { t.rows.push_back(SheetRow{}); };

    // Pipe: the circuits' lengths Lt times their number, per distributor.
    std::vector<double> pipe(br.distributor.size(), 0.0);
    // Rooms with no supply, or with a DisNo outside the distributor list, add nothing. For
    // example, groups with Lt 40 m × Ci 2 and Lt 30 m × Ci 1 add 110 m to their distributor.
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        if (rm.Qsup == 0 || rm.DisNo < 0 || static_cast<std::size_t>(rm.DisNo) >= pipe.size()) continue;
        for (int j = 0; j < GroupsShown(rm); ++j)
            pipe[static_cast<std::size_t>(rm.DisNo)] += static_cast<double>(rm.group[j].Lt) * rm.group[j].Ci;
    }
    t.rows.push_back(Title(std::string(Tr(l, "Rohr je Verteiler", "Tube par distributeur"))));
    t.rows.push_back(Heading(l, {{"Verteiler", "Distributeur"}, {"Kreise", "Circuits"}, {"Rohr [m]", "Tube [m]"}}));
    for (std::size_t k = 0; k < br.distributor.size(); ++k) {
        const Distributor& d = br.distributor[k];
        // Distributors without circuits get no row. The total row takes nCircuits and LtSum from
        // the results rather than summing the rows shown.
        if (!(d.circuits > 0)) continue;
        t.rows.push_back({{Txt(d.Dis), Whole(d.circuits), Cell::Num(pipe[k])}});
    }
    t.rows.push_back({{Txt(total), Whole(br.nCircuits), Num(br.LtSum)}, true});
    blank();

    t.rows.push_back(Title(std::string(Tr(l, "Heizkörper", "Corps de chauffe")) +
                           (p.catalogA.fabrikat.empty() ? "" : "  " + p.catalogA.fabrikat)));
    t.rows.push_back(Heading(l, {{"Ra", "Ra"},
                                 {"Typ", "Type"},
                                 {"Länge", "Longueur"},
                                 {"Einheit", "Unité"},
                                 {"H [cm]", "H [cm]"},
                                 {"T [cm]", "T [cm]"},
                                 {"M [kg]", "M [kg]"},
                                 {"Stk", "Nbre"}}));
    // Types run from 1 to kMaxType. Each tally entry with a positive count gives one row, whose
    // mass is the entry's length times the type's Me through StoredProduct.
    for (int ra = 1; ra <= kMaxType; ++ra) {
        const RadiatorType& type = p.catalogA.type[ra];
        for (const TallyEntry& e : br.tally[ra]) {
            if (!(e.count > 0)) continue;
            // The unit is "m" when the type's Le is 1 and "E" for every other value.
            t.rows.push_back({{Whole(ra), Txt(type.Typ), Num(e.length), Txt(type.Le == 1 ? "m" : "E"), Num(type.H),
                               Num(type.T), Cell::Num(StoredProduct(e.length, type.Me)),
                               Whole(e.count)}});
        }
    }
    t.rows.push_back({{Txt(total), None(), None(), None(), None(), None(), None(), Whole(br.nRadiators)}, true});
    blank();

    // Valves: per distributor, the circuits of each presetting.
    t.rows.push_back(Title(std::string(Tr(l, "Ventile und Voreinstellungen", "Vannes et préréglages")) +
                           (p.valve.fabrikat.empty() ? "" : "  " + p.valve.fabrikat)));
    t.rows.push_back(Heading(l, {{"Verteiler", "Distributeur"},
                                 {"Voreinstellung", "Préréglage"},
                                 {"kv [m3/h]", "kv [m3/h]"},
                                 {"Stk", "Nbre"}}));
    int valves = 0;
    for (std::size_t k = 0; k < br.distributor.size(); ++k) {
        if (!(br.distributor[k].circuits > 0)) continue;
        // Keyed by the setting's text (or the kv value without a named valve).
        std::map<std::pair<std::string, float>, int> counts;
        for (int R = 1; R <= kMaxRoom; ++R) {
            const Room& rm = p.room[R];
            if (rm.Qsup == 0 || rm.DisNo != static_cast<int>(k)) continue;
            for (int j = 0; j < GroupsShown(rm); ++j) {
                const CircuitGroup& g = rm.group[j];
                if (g.Ci <= 0 || !HasPresetting(p, g)) continue;
                const bool named = !p.valve.fabrikat.empty();
                counts[{named ? VOREIN(p, R, j) : std::string(), named ? 0.0f : g.kv1}] += g.Ci;
            }
        }
        // Settings in their numeric order ("3" before "10"), then as text.
        std::vector<std::pair<std::pair<std::string, float>, int>> settings(counts.begin(), counts.end());
        std::stable_sort(settings.begin(), settings.end(), [](const auto& a, const auto& b) {
            return LeadingNumber(a.first.first) < LeadingNumber(b.first.first);
        });
        for (const auto& [key, n] : settings) {
            // A named setting shows its text and leaves kv empty; without a name, the kv1 value
            // fills the kv column.
            t.rows.push_back({{Txt(br.distributor[k].Dis), key.first.empty() ? None() : Txt(key.first),
                               key.first.empty() ? Num(key.second) : None(), Whole(n)}});
            // Counts the circuits (Ci) of each row, so the total is the number of valves and not
            // the number of settings.
            valves += n;
        }
    }
    t.rows.push_back({{Txt(total), None(), None(), Whole(valves)}, true});
    blank();

    t.rows.push_back(Title(std::string(Tr(l, "Dämmklassen", "Classes d'isolation"))));
    t.rows.push_back(Heading(l, {{"Ru [m2K/W]", "Ru [m2K/W]"}, {"AF [m2]", "AF [m2]"}, {"R von", "R de"}, {"R bis", "R à"}}));
    for (const InsulationClass& c : br.insulClass) {
        // Only classes with both a positive Ru and a positive AF give a row; the total takes AFsum
        // from the results.
        if (!(c.Ru > 0 && c.AF > 0)) continue;
        t.rows.push_back({{Num(c.Ru), Num(c.AF), Num(c.firstRoom), Num(c.lastRoom)}});
    }
    t.rows.push_back({{Txt(total), Num(br.AFsum)}, true});
    return t;
}

// Csv bytes go straight to SaveFileBytes. For xlsx, a nonempty error from XlsxBytes returns a
// failure that names the path, and nothing is saved.
FileOutcome WriteExport(const Project& p, ExportWhat what, ExportFormat format, Language lang,
                        const std::string& path) {
    const SheetTable table = what == ExportWhat::Rooms ? RoomListTable(p, lang) : MaterialsTable(p, lang);
    if (format == ExportFormat::Csv) return SaveFileBytes(path, CsvBytes(table));
    std::string error;
    const std::string bytes = XlsxBytes(table, error);
    if (!error.empty()) return FileOutcome::Failed("Fehler beim Speichern von " + path + ": " + error);
    return SaveFileBytes(path, bytes);
}

// For a project named "Haus" with the room list in German as xlsx, this gives
// "Haus-Raumliste.xlsx"; an empty project name gives the kind alone.
std::string ExportFileName(const Project& p, ExportWhat what, ExportFormat format, Language lang) {
    const std::string kind(what == ExportWhat::Rooms ? Tr(lang, "Raumliste", "Locaux")
                                                     : Tr(lang, "Material", "Materiel"));
    return (p.name.empty() ? kind : p.name + "-" + kind) + (format == ExportFormat::Xlsx ? ".xlsx" : ".csv");
}

}  // namespace qem
