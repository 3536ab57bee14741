/*
 * Turns a calculation trace into rows and text in German or French. TraceRows walks the
 * optimisation records and then the calculation's records, making one row per record caption, step
 * caption, value, line of a check, presetting and stop. Each row has a level of 0, 1 or 2.
 * TraceRowLine lays a row out in fixed columns, TraceHeaderLine heads those columns, and
 * TraceAsText joins both into one text. Step keys, symbols and condition words are translated
 * through the tables below.
 */
#include "engine/CalculationTraceText.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/Format.h"

namespace qem {

namespace {

struct Caption {
    std::string_view key;
    TextPair text;
};

// Captions by step key; a key missing here is shown as the key itself.
constexpr std::array kSteps{
    Caption{"zone", {"Zone", "Zone"}},
    Caption{"inputs", {"Eingaben", "Entrées"}},
    Caption{"utilisation", {"Flächenausnutzung", "Taux d'utilisation"}},
    Caption{"transitLine", {"Transitleitungen", "Conduites de transit"}},
    Caption{"demand", {"Leistungsbedarf", "Besoin de puissance"}},
    Caption{"resistance", {"Widerstand über Rohrebene", "Résistance au-dessus des tubes"}},
    Caption{"exchanges", {"Vertauschungen", "Échanges"}},
    Caption{"lengths", {"Heizkörpergrössen", "Dimensions des corps de chauffe"}},
    Caption{"repetition", {"Wiederholung", "Répétition"}},
    Caption{"temperatures", {"Temperaturen", "Températures"}},
    Caption{"zones", {"Zonen und Rohrlängen", "Zones et longueurs de tube"}},
    Caption{"innerZone", {"Innenzone", "Zone intérieure"}},
    Caption{"edgeZone", {"Randzone", "Zone périphérique"}},
    Caption{"floor", {"Fussboden", "Plancher"}},
    Caption{"radiator0", {"Heizkörper 0", "Corps de chauffe 0"}},
    Caption{"radiator1", {"Heizkörper 1", "Corps de chauffe 1"}},
    Caption{"sizing0", {"Dimensionierung 0", "Dimensionnement 0"}},
    Caption{"sizing1", {"Dimensionierung 1", "Dimensionnement 1"}},
    Caption{"radiators", {"Heizkörperleistung", "Puissance des corps de chauffe"}},
    Caption{"surface", {"Oberflächentemperatur", "Température de surface"}},
    Caption{"massFlow", {"Massenstrom", "Débit massique"}},
    Caption{"sums", {"Summen", "Sommes"}},
    Caption{"flow", {"Strömung", "Écoulement"}},
    Caption{"losses", {"Druckverluste", "Pertes de pression"}},
    Caption{"kv", {"Voreinstellventil", "Vanne de préréglage"}},
    Caption{"presetting", {"Voreinstellung", "Préréglage"}},
    Caption{"share", {"Heizkörperanteil", "Part des corps de chauffe"}},
    Caption{"checks", {"Prüfungen", "Contrôles"}},
    Caption{"weight", {"Heizkörpergewicht", "Poids des corps de chauffe"}},
    Caption{"calculation", {"Berechnung", "Calcul"}},
    Caption{"lowering", {"Tr senken", "Abaisser Tr"}},
    Caption{"stepBack", {"Tr zurück", "Remonter Tr"}},
    Caption{"raising", {"Tr erhöhen", "Augmenter Tr"}},
    Caption{"result", {"Ergebnis", "Résultat"}},
    Caption{"failure", {"Abbruch", "Interruption"}},
};

// Words between the symbols of a condition; a condition or name that is all
// words carries them in its own table (RoomChecks, TraceNames).
constexpr std::array kWords{
    Caption{" in all groups", {" in allen Gruppen", " dans tous les groupes"}},
    Caption{"radiator", {"Heizkörper", "corps de chauffe"}},
    Caption{" and ", {" und ", " et "}},
    Caption{" or ", {" oder ", " ou "}},
};

// Column widths in characters. Level-1 rows start after kGroupWidth, and level-2 rows after
// kGroupWidth + kStepWidth, so the header's columns stand over them.
constexpr std::size_t kGroupWidth = 14;
constexpr std::size_t kStepWidth = 26;
constexpr std::size_t kNameWidth = 40;
constexpr std::size_t kValueWidth = 14;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), e.g. "Entrées" is 8 bytes but
// 7 characters, so accented captions pad to the same width.
std::size_t Chars(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Padded to `width` characters; a longer text is kept whole and followed by one blank.
std::string Pad(const std::string& s, std::size_t width) {
    const std::size_t n = Chars(s);
    return n < width ? s + std::string(width - n, ' ') : s + ' ';
}

// A text as long as the width or longer is returned unchanged, so a wide value pushes the unit to
// the right rather than being cut.
std::string RightAligned(const std::string& s, std::size_t width) {
    const std::size_t n = Chars(s);
    return n < width ? std::string(width - n, ' ') + s : s;
}

std::string ValueText(double v) {
    if (!std::isfinite(v)) return NumberTextDouble(v);
    // A value that a float holds exactly is written with the float formatting; any other value,
    // and infinity or NaN, with the double formatting.
    return v == static_cast<double>(static_cast<float>(v)) ? NumberText(static_cast<float>(v)) : NumberTextDouble(v);
}

// A condition longer than its column, broken at blanks into lines that fit.
std::vector<std::string> Broken(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    // The <= runs one more time after the last blank, so the word after it, even an empty one, is
    // also taken.
    while (from <= text.size()) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        const std::string word = text.substr(from, to - from);
        // Breaks before a word that would make the line reach kNameWidth, e.g. a 30-character line
        // and a 9-character word give 30 + 1 + 9 = 40, so the word starts a new line.
        if (!line.empty() && Chars(line) + 1 + Chars(word) >= kNameWidth) {
            lines.push_back(line);
            line = "  " + word;  // continued
        } else {
            line += (line.empty() ? "" : " ") + word;
        }
        from = to + 1;
    }
    lines.push_back(line);
    return lines;
}

// Removes only blanks, at both ends; a text of blanks alone gives an empty string.
std::string Trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

std::string TraceStepCaption(const std::string& key, Language lang) {
    for (const Caption& c : kSteps)
        if (c.key == key) return std::string(c.text.in(lang));
    // Unknown keys fall through unchanged.
    return key;
}

std::string TraceRecordCaption(const TraceRecord& r, Language lang) {
    const std::string J = "J=" + std::to_string(r.J);
    const std::string n = std::to_string(r.pass);
    switch (r.stage) {
    case TraceStage::Room: return std::string(Tr(lang, "Raum", "Local"));
    case TraceStage::Pass:
        // With a group, e.g. J 2 in pass 1, German gives "J=2 Durchgang 1"; with J 0 the group is
        // left out, giving "Durchgang 1".
        return (r.J > 0 ? J + " " : std::string()) + std::string(Tr(lang, "Durchgang ", "passe ")) + n;
    case TraceStage::Hydraulics: return J + std::string(Tr(lang, " Hydraulik", " hydraulique"));
    case TraceStage::Judgement: return std::string(Tr(lang, "Beurteilung", "Appréciation"));
    case TraceStage::Optimisation: return "opti " + n;
    }
    return {};
}

std::string TraceConditionText(const std::string& condition, Language lang) {
    // A name or condition that is all words is translated whole from its own table. Only an entry
    // with German words counts, and the first match wins.
    for (const TraceNameEntry& n : kTraceNames)
        if (!n.words.de.empty() && n.name == condition) return std::string(n.words.in(lang));
    for (const RoomCheck* c : checks::kRoomChecks)
        if (!c->words.de.empty() && c->text == condition) return std::string(c->words.in(lang));
    std::string s = condition;
    for (const Caption& w : kWords) {
        const std::string_view to = w.text.in(lang);
        // The search restarts after the inserted text, so a replacement that contains its own key
        // is not replaced again.
        for (std::size_t at = s.find(w.key); at != std::string::npos; at = s.find(w.key, at + to.size()))
            s.replace(at, w.key.size(), to);
    }
    return s;
}

std::vector<TraceRow> TraceRows(const CalculationTrace& t, Language lang) {
    std::vector<TraceRow> rows;
    // Rows are added in order: a record's caption (level 0), then per step its caption (level 1),
    // followed by the step's values, checks, presetting and stop (level 2).
    auto add = [&](const std::vector<TraceRecord>& records) {
        for (const TraceRecord& r : records) {
            rows.push_back({0, TraceRecordCaption(r, lang), {}, {}, {}, {}, false});
            for (const TraceStep& s : r.steps) {
                rows.push_back({1, {}, TraceStepCaption(s.key, lang), {}, {}, {}, false});
                for (const TraceValue& v : s.values)
                    rows.push_back({2, {}, {}, TraceConditionText(std::string(v.name()), lang), ValueText(v.value),
                                    std::string(v.unit()), false});
                for (const TraceCheck& c : s.checks) {
                    const std::vector<std::string> lines = Broken(TraceConditionText(c.condition(), lang));
                    // A check broken over several lines has its value only on the last line. That
                    // line carries yes or no, and the check's message goes in the unit column.
                    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
                        rows.push_back({2, {}, {}, lines[i], {}, {}, false});
                    rows.push_back({2, {}, {}, lines.back(),
                                    std::string(c.holds ? Tr(lang, "ja", "oui") : Tr(lang, "nein", "non")),
                                    Trimmed(c.message()), false});
                }
                // A presetting step always gets its line, even with no presetting text.
                if (!s.text.empty() || s.key == "presetting")
                    rows.push_back({2, {}, {}, std::string(Tr(lang, "Einstellung", "Réglage")), s.text, {}, false});
                if (s.stoppedHere)
                    rows.push_back({2, {}, {}, std::string(Tr(lang, "Abbruch", "Interruption")),
                                    t.failure.value_or(std::string()), {}, true});
            }
        }
    };
    // Optimisation steps come first because the optimisation's records are listed ahead of the
    // calculation's.
    add(t.optimisation);
    add(t.records);
    return rows;
}

std::string TraceHeaderLine(Language lang) {
    // The same widths as TraceRowLine, with Wert right-aligned like the values, so the headings
    // stand over their columns.
    return Pad(std::string(Tr(lang, "Gruppe", "Groupe")), kGroupWidth) +
           Pad(std::string(Tr(lang, "Schritt", "Étape")), kStepWidth) +
           Pad(std::string(Tr(lang, "Name", "Nom")), kNameWidth) +
           RightAligned(std::string(Tr(lang, "Wert", "Valeur")), kValueWidth) + "  " +
           std::string(Tr(lang, "Einheit", "Unité"));
}

std::string TraceRowLine(const TraceRow& row) {
    switch (row.level) {
    case 0: return row.group;
    case 1: return std::string(kGroupWidth, ' ') + row.step;
    default: {
        // The name is padded to its column and the value right-aligned in kValueWidth; the unit,
        // or a check's message, follows after two blanks only when there is one.
        std::string line = std::string(kGroupWidth + kStepWidth, ' ') + Pad(row.name, kNameWidth) +
                           RightAligned(row.value, kValueWidth);
        if (!row.unit.empty()) line += "  " + row.unit;
        return line;
    }
    }
}

std::string TraceAsText(const CalculationTrace& t, Language lang) {
    std::string text = TraceHeaderLine(lang) + "\n";
    for (const TraceRow& r : TraceRows(t, lang)) text += TraceRowLine(r) + "\n";
    return text;
}

std::string TraceWindowCaption(const Project& p, int R, Language lang) {
    // The version line, the title and the room number, each gap six blanks wide.
    std::string c = std::string(versionLine) + "      " + std::string(Tr(lang, "Rechenweg", "Calcul détaillé")) +
                    "      " + std::string(Tr(lang, "Raum ", "Local ")) + std::to_string(R);
    // The room's name is added only for a valid room number that has one.
    if (R >= 1 && R <= kMaxRoom && !p.room[R].Rbez.empty()) c += " " + p.room[R].Rbez;
    return c;
}

std::string TraceCopyButtonText(Language lang) {
    return std::string(Tr(lang, "Als Text kopieren", "Copier comme texte"));
}

}  // namespace qem
