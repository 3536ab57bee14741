/*
 * Converts between the stored presetting-valve table and the editable copy the screen shows, and
 * moves that copy's rows for the insert and delete buttons. ValveEditOf fills the copy.
 * ReadValveLimit, InsertValveRow and DeleteValveRow change only the copy. ValveOk runs ValveCheck
 * and, only when it passes, copies the name, kvs, kind and every row into the project and marks
 * all rooms for recalculation.
 */
#include "catalogues/ValveEditing.h"

#include "catalogues/CatalogueEditing.h"
#include "core/Format.h"

namespace qem {
namespace {

// k is the 1-based screen row of a button; the last row has no buttons and is refused.
bool RowIndexOk(int k) { return k >= 1 && k < kValveSteps; }

}  // namespace

ValveEdit ValveEditOf(const PresettingValve& v) {
    ValveEdit e;
    e.name = v.fabrikat;
    e.kvsText = NumberText(v.kvs);
    // The calculation treats any value other than 0 as mass flow.
    e.kind = v.byMassFlow != 0 ? 1 : 0;
    for (int i = 0; i < kValveSteps; ++i) {
        ValveRow& r = e.rows[i];
        // A stored limit of 0 shows as an empty field, and that empty text reads back as 0.
        r.limitText = v.step[i].upTo == 0 ? std::string() : NumberText(v.step[i].upTo);
        r.limit = RegionalSingle(r.limitText, '.');
        r.setting = v.step[i].setting;
    }
    return e;
}

void ReadValveLimit(ValveEdit& e, int row, std::string_view text, char decimalSeparator) {
    // A row outside 0..kValveSteps - 1 is ignored.
    if (row < 0 || row >= kValveSteps) return;
    e.rows[row].limitText = std::string(text);
    e.rows[row].limit = RegionalSingle(text, decimalSeparator);
}

void InsertValveRow(ValveEdit& e, int k) {
    if (!RowIndexOk(k)) return;
    // Copies from the end towards k, so each row is moved before it is overwritten; the last row's
    // content is dropped.
    for (int i = kValveSteps - 1; i > k - 1; --i) e.rows[i] = std::move(e.rows[i - 1]);
    e.rows[k - 1] = ValveRow{};
}

void DeleteValveRow(ValveEdit& e, int k) {
    if (!RowIndexOk(k)) return;
    for (int i = k - 1; i < kValveSteps - 1; ++i) e.rows[i] = std::move(e.rows[i + 1]);
    e.rows[kValveSteps - 1] = ValveRow{};
}

std::string ValveCheck(const ValveEdit& e, Language l, char decimalSeparator) {
    const auto& r = e.rows;
    if (e.name.empty()) return std::string(Tr(l, "kein Fabrikat", "Produit inexistant"));
    // A kvs that is not a number reads as 0 and is refused here.
    const float kvs = RegionalSingle(e.kvsText, decimalSeparator);
    if (kvs <= 0) return std::string(Tr(l, "unzulässiger kvs-Wert", "Valeur kvs inadmissible"));
    // Empty (0) limits are skipped here. For example, 1.2, 1.0 fails, while 1.2, 0, 0.8 passes.
    for (int i = 1; i < kValveSteps; ++i)
        if (r[i].limit != 0 && r[i].limit <= r[i - 1].limit)
            return std::string(Tr(l, "kv bzw. m' ansteigend ordnen!", "kv resp. m' en ordre successif croissant!"));
    // A 0 between two larger limits is a gap. The list 1.2, 0, 0.8 fails here, while 1.2, 0, 0
    // passes, because a trailing 0 is not below its successor.
    for (int j = 1; j < kValveSteps - 1; ++j)
        if (r[j].limit < r[j - 1].limit && r[j].limit < r[j + 1].limit)
            return std::string(Tr(l, "Lücke in Liste", "Liste avec des vides"));
    // Only a kv table is bounded by kvs, with a tolerance of 0.001, so a limit equal to kvs
    // passes.
    if (e.kind == 0)
        for (const ValveRow& row : r)
            if (row.limit > static_cast<double>(kvs) + 0.001)
                return std::string(Tr(l, "kv > kvs unmöglich", "kv > kvs impossible"));
    return {};
}

std::string ValveOk(Project& p, const ValveEdit& e, Language l, char decimalSeparator) {
    std::string failure = ValveCheck(e, l, decimalSeparator);
    if (!failure.empty()) return failure;
    PresettingValve& v = p.valve;
    v.fabrikat = e.name;
    // kvs is read again from its text with the same separator that ValveCheck used.
    v.kvs = RegionalSingle(e.kvsText, decimalSeparator);
    v.byMassFlow = static_cast<int16_t>(e.kind);
    for (int i = 0; i < kValveSteps; ++i) {
        v.step[i].upTo = e.rows[i].limit;
        v.step[i].setting = e.rows[i].setting;
    }
    // The table was replaced, so no room's calculation is valid any more until it is recalculated.
    for (int r = 1; r <= kMaxRoom; ++r) p.room[r].calcOk = kFalse;
    return {};
}

ValveEditorTexts ValveEditorCaptions(Language l) {
    ValveEditorTexts t;
    t.caption = std::string(versionLine) +
                std::string(Tr(l, "      Konfigurieren Stellorgan", "      Configurer valve de préréglage"));
    t.name = Tr(l, "Fabrikat", "Produit");
    t.limitHeading = Tr(l, "bis ...", "jusqu'à...");
    t.settingHeading = Tr(l, "Voreinstellung", "   Préréglage");
    t.save = Tr(l, "&Speichern...", "Enregi&strer...");
    t.ok = "&OK";
    t.help = Tr(l, " F1 = Hilfe", " F1 = Aide");
    t.kinds = {" kv [m3/h]", " m' [kg/h]"};
    return t;
}

DialogTexts ValveSaveDialogTexts(Language l) {
    DialogTexts d;
    d.title = Tr(l, "Speichern Stellorgan", "Enregistrer valve");
    d.filter = Tr(l, "Dateien  V*.txt|V*.txt", "Fichiers  V*.txt|V*.txt");
    d.initialName = "V-xxxxx.txt";
    return d;
}

}  // namespace qem
