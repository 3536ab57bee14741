/*
 * Checks the design basics and the zone table, writing each failure into one shared message line
 * and clearing Basics.ok. It then derives the values that later calculations read: the largest
 * circuit pressure loss, the last zone row in use and each row's line loss. CheckBasics resets ok
 * and the line first, then runs the zone-row, overlap, gap and basics-value checks. The derived
 * values are computed even when a check failed; only an exception thrown on the way stops them.
 */
#include "basics/BasicsCheck.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/Arithmetic.h"
#include "core/Format.h"
#include "engine/FloorModel.h"

namespace qem {

namespace {

// Blank as the zone table means it: empty or the single space that an emptied row holds.
bool Blank(const std::string& s) { return s.empty() || s == " "; }

// Only CheckBasics sets ok back to true; every Fail clears it and makes the line red.
void Fail(Project& p, MessageLine& line, std::string text) {
    line.text = std::move(text);
    line.colour = LineColour::Red;
    p.basics.ok = kFalse;
}

void Fail(Project& p, MessageLine& line, Language lang, std::string_view de, std::string_view fr) {
    Fail(p, line, std::string(Tr(lang, de, fr)));
}

// For n = 12 the result is the translated text followed by NumberText(12.0f).
std::string Numbered(Language lang, std::string_view de, std::string_view fr, int n) {
    return std::string(Tr(lang, de, fr)) + NumberText(static_cast<float>(n));
}


}  // namespace

void CheckZoneRows(Project& p, Language lang, MessageLine& line) {
    const float Di = p.basics.Di;
    const float dRa = p.basics.dRa;
    for (int i = 1; i <= kMaxZone; ++i) {
        const Zone& z = p.zone[i];
        // A row counts as having line data when any of Dis, spacing, covering, downward resistance
        // or share is set; such a row also needs a name and both room numbers.
        const bool hasLineData = !Blank(z.Dis) || z.Wal_tl != 0 || z.RBal != 0 || z.Ru_al != 0 || z.Fal != 0;
        if (hasLineData && (Blank(z.Zon) || z.R1 == 0 || z.R2 == 0))
            Fail(p, line, Numbered(lang, " Unvollständige Eingabe  Z= ", " Entrée incomplète  Z= ", i));
        if (z.R2 >= 1 && Blank(z.Zon))
            Fail(p, line,
                 Numbered(lang, " Keine Zonenbezeichnung  Z= ", " Désignation manque de la zone  Z= ", i));
        // R1..R2 must lie within 0..kMaxRoom with R2 not below R1; an empty row (0, 0) passes.
        if (z.R1 > kMaxRoom || z.R1 < 0 || z.R2 < z.R1 || z.R2 > kMaxRoom)
            Fail(p, line, Numbered(lang, " Raum-Nr unzulässig  Z= ", " Numéro du local inadmissible  Z= ", i));
        if (Di == 0 && !Blank(z.Dis)) Fail(p, line, " Di <-> Dis ??");
        // The spacing is checked only for rows in use; with an inner diameter given, a spacing
        // below 50 is rejected as well.
        if (z.R2 > 0 && (z.Wal_tl > 1000 || z.Wal_tl < 0 || (z.Wal_tl < 50 && Di > 0)))
            Fail(p, line, " VAal,tl ??  Z= " + NumberText(static_cast<float>(i)));
        // Covering plus dRa is capped at 0.16: RBal 0.1 with dRa 0.08 gives 0.18 and fails.
        const float coverTotal = z.RBal + dRa;
        if (z.RBal < 0 || coverTotal > 0.16f) Fail(p, line, " RBal ??  Z= " + NumberText(static_cast<float>(i)));
        if (Di == 0 && z.RBal != 0) Fail(p, line, " Di <-> RBal ??");
        // Ru_al must lie within 0..30, and be at least 0.1 when Di is above 0.
        if (z.R2 > 0 && (z.Ru_al < 0 || (z.Ru_al < 0.1f && Di > 0) || z.Ru_al > 30))
            Fail(p, line, " Ru,al ??  Z= " + NumberText(static_cast<float>(i)));
        if (z.Fal < 0 || z.Fal > 1) Fail(p, line, " Fal ??  Z= " + NumberText(static_cast<float>(i)));
    }
}

// Every ordered pair of rows is compared, and each endpoint of row a lying inside row b's range
// fails. Zones 3..5 and 5..8 therefore report room 5 twice, once from each side.
void CheckZoneOverlaps(Project& p, Language lang, MessageLine& line) {
    const std::string_view de = " Raum in mehr als einer Zone  R= ";
    const std::string_view fr = " Local fait partie de >1 zone  R= ";
    for (int i = 1; i <= kMaxZone; ++i) {
        const Zone& a = p.zone[i];
        if (a.R1 <= 0 && a.R2 <= 0) continue;  // reports nothing as the first of a pair
        for (int j = 1; j <= kMaxZone; ++j) {
            if (j == i) continue;
            const Zone& b = p.zone[j];
            if (a.R1 > 0 && b.R1 <= a.R1 && a.R1 <= b.R2) Fail(p, line, Numbered(lang, de, fr, a.R1));
            if (a.R2 > 0 && b.R1 <= a.R2 && a.R2 <= b.R2) Fail(p, line, Numbered(lang, de, fr, a.R2));
        }
    }
}

// Only the first gap is reported, naming the unused row: with row 3 in use and row 2 at R2 = 0,
// the line ends in "Z=2".
void CheckZoneGap(Project& p, Language lang, MessageLine& line) {
    for (int i = 2; i <= kMaxZone; ++i) {
        if (p.zone[i].R2 > 0 && p.zone[i - 1].R2 < 1) {
            Fail(p, line, Numbered(lang, " Lücke in Liste Z=", " Liste interrompue Z=", i - 1));
            return;
        }
    }
}

void CheckBasicsValues(Project& p, Language lang, MessageLine& line, std::optional<BasicsField>* field) {
    const Basics& b = p.basics;
    // Each failure names the field to correct; the last one stands, as its message does.
    auto at = [&](BasicsField f) {
        if (field) *field = f;
    };
    // Each condition uses the comma operator, so the field is recorded only when its Fail runs.
    if (b.Trn >= b.Tvn) Fail(p, line, lang, " Temperatur unzulässig", " Température inadmissible"), at(BasicsField::Trn);
    if (b.LamU < 0.1f || b.LamU > 100)
        Fail(p, line, lang, " Wärmeleitfähigkeit Estrich unzulässig", " Conductiblité dalle inadmissible"),
            at(BasicsField::LamU);
    if (b.Su < 10 || b.Su > 300)
        Fail(p, line, lang, " Es muss  Su = 10...300 mm", " Il faut que  Su = 10...300 mm"), at(BasicsField::Su);
    if (b.dRa < 0 || b.dRa > 0.08f)
        Fail(p, line, lang, " Zusätzl. Wärmeübergangswiderstand dRa unzulässig",
             " Résistance superficielle supplémentaire dRa inadmissible"),
            at(BasicsField::dRa);
    // The field named is Faq when it lies outside 0..1, else Fa300 when it is below 0.93, else
    // Fa0. Fa0 is also named when it exceeds Fa300.
    if (b.Fa0 < 0.72f || b.Fa0 > 1 || b.Fa300 < 0.93f || b.Fa0 > b.Fa300 || b.Faq < 0 || b.Faq > 1)
        Fail(p, line, " Fa0, Fa300, Faq ??"),
            at(b.Faq < 0 || b.Faq > 1 ? BasicsField::Faq : b.Fa300 < 0.93f ? BasicsField::Fa300 : BasicsField::Fa0);
    // De may be 0, or 8..30.
    if ((b.De != 0 && b.De < 8) || b.De > 30)
        Fail(p, line, lang, " Es muss  De = 8...30 mm", " Il faut que  De = 8...30 mm"), at(BasicsField::De);
    // Di must not exceed De and may be 0 only when De is 0 as well.
    if (b.Di > b.De || (b.De != 0 && b.Di == 0))
        Fail(p, line, lang, " Durchmesser inkorrekt", " Diamètre incorrekt"), at(BasicsField::Di);
    if (b.LamR < 0.1f || b.LamR > 1000)
        Fail(p, line, lang, " Wärmeleitfähigkeit Rohr unzulässig", " Conductiblité tube inadmissible"),
            at(BasicsField::LamR);
    if (b.k <= 0 || b.k > 1) Fail(p, line, lang, " Rauigkeit unzulässig", " Rugosité inadmissible"), at(BasicsField::k);
    if (b.rho < 100 || b.rho > 2000)
        Fail(p, line, lang, " Dichte unzulässig", " Masse volumique inadmissible"), at(BasicsField::rho);
    if (b.c < 1000 || b.c > 5000)
        Fail(p, line, lang, " Spezif. Wärmekapazität c unzulässig", " Capacité thermique spécifique c inadmissible"),
            at(BasicsField::c);
    if (b.eta <= 0 || b.eta > 0.2f)
        Fail(p, line, lang, " Dynamische Viskosität unzulässig", " Viscosité dynamique inadmissible"),
            at(BasicsField::eta);
    // kvs1 is stored in the valve, not in the basics; the field named is the first one that is not
    // positive.
    if (p.valve.kvs <= 0 || b.kvs2 <= 0 || b.kvs3 <= 0)
        Fail(p, line, lang, " kvs-Wert unzulässig", " Valeur kvs inadmissible"),
            at(p.valve.kvs <= 0 ? BasicsField::kvs1 : b.kvs2 <= 0 ? BasicsField::kvs2 : BasicsField::kvs3);
    if (b.dp < 0 || b.dp > kDpoLimitPa) Fail(p, line, " 0 < dp < 40'000 Pa !"), at(BasicsField::dp);
    if (b.Di == 0 && b.dp != 0) Fail(p, line, " Di <-> dp ??"), at(BasicsField::Di);
}

// Rooms with Qsup 0 are skipped and only the groups in use are read; a negative dpo never lifts
// the result above 0.
float LargestCircuitDpo(const Project& p) {
    float largest = 0;
    for (int r = 1; r <= kMaxRoom; ++r) {
        const Room& room = p.room[r];
        if (room.Qsup == 0) continue;
        for (int g = 0; g < GroupsInUse(room); ++g) largest = std::max(largest, room.group[g].dpo);
    }
    return largest;
}

// Searches from the top row down, so the first row found is the highest in use.
int16_t LastZoneInUse(const Project& p) {
    for (int i = kMaxZone; i >= 1; --i)
        if (p.zone[i].R2 > 0) return static_cast<int16_t>(i);
    return 0;
}

// Returns 0 when LamU, spacing or Ru_al is not positive, before any division by them. The result
// is Fal times the upward output times (1 + Ro / Ru_al): with Ro 0.2 and Ru_al 2 the factor is
// 1.1.
float ZoneLineLoss(Project& p, int z) {
    const Basics& b = p.basics;
    Zone& zone = p.zone[z];
    if (!(b.LamU > 0 && zone.Wal_tl > 0 && zone.Ru_al > 0)) return 0;
    // Upward output of one metre of line per kelvin; dRa belongs to the room
    // surface, not to the lines, so neither term includes it.
    const double spacing = zone.Wal_tl;
    const double q1 = static_cast<double>(POFB(b, zone.Wal_tl, 1.0f, zone.RBal)) * spacing / 1000.0;
    // Resistance above the lines: the fixed 1/10.8 surface term, the covering, and the screed
    // thickness Su/1000 over LamU.
    const double Ro = 1.0 / 10.8 + zone.RBal + Div(Div(b.Su, 1000.0), b.LamU);
    // The downward loss adds to the upward one in the ratio of the resistances.
    return ToSingle(zone.Fal * q1 * (1.0 + Div(Ro, zone.Ru_al)));
}

// Rows above zoneLast keep their previous qal.
void UpdateZoneLastAndQal(Project& p) {
    p.basics.zoneLast = LastZoneInUse(p);
    for (int z = 1; z <= p.basics.zoneLast; ++z) p.zone[z].qal = ZoneLineLoss(p, z);
}

// ok is reset and the line cleared first so that an earlier failure does not carry over into this
// run.
BasicsCheckOutcome CheckBasics(Project& p, Language lang) {
    BasicsCheckOutcome out;
    MessageLine& line = out.message;
    try {
        p.basics.ok = kTrue;
        line = MessageLine{};
        CheckZoneRows(p, lang, line);
        CheckZoneOverlaps(p, lang, line);
        CheckZoneGap(p, lang, line);
        CheckBasicsValues(p, lang, line, &out.field);
        p.results.dpoMax = LargestCircuitDpo(p);
        UpdateZoneLastAndQal(p);
    } catch (const ArithmeticError& e) {
        out.arithmeticFailure = ArithmeticFailureMessage(e, lang);
        p.basics.ok = kFalse;
    } catch (const std::exception& e) {
        out.arithmeticFailure = std::string("Fehler ") + e.what();
        p.basics.ok = kFalse;
    }
    return out;
}

}  // namespace qem
