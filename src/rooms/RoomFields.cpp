/*
 * Holds the rules behind the room editor's input fields and the project room they edit, all
 * working on a Project passed in by reference. EnterField may fill in a default when a field is
 * entered, StoreKeystroke writes some fields while they are typed, and LeaveField stores the final
 * text through the field's member of FieldLeave, chosen in kLeaveRules, and returns what the field
 * shows plus flags for the caller. InputChecksum and DetectChange tell whether the room's inputs
 * changed since a checksum was taken, and RecalculateRoom then calculates the room. The rest
 * covers the spacing and circuit buttons, picker results, the field named by a calculation error,
 * help lines, and moving up and down over the rows that RowVisibility leaves shown.
 */
#include "rooms/RoomFields.h"

#include <cmath>
#include <limits>

#include "basics/BasicsFields.h"
#include "catalogues/PickerList.h"
#include "core/Arithmetic.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/ImportFloorValues.h"
#include "engine/Optimisation.h"

namespace qem {

namespace {

// Integer fields of the editors keep their value for a typed magnitude of 32000 or more.
constexpr double kIntegerFieldLimit = 32000;

// A ZoneIdx outside 0..kMaxZone falls back to zone 0, so a damaged index still yields a zone.
const Zone& ZoneOf(const Project& p, const Room& r) {
    const int z = (r.ZoneIdx < 0 || r.ZoneIdx > kMaxZone) ? 0 : r.ZoneIdx;
    return p.zone[z];
}

// A whole-number field: the whole text as a number in the regional format.
std::optional<float> WholeNumber(std::string_view text, char decimalSeparator) {
    double v = 0;
    if (!ReadRegionalNumber(text, decimalSeparator, v)) return std::nullopt;
    // Infinite, NaN and values beyond the float range give nothing, so the cast below cannot
    // overflow; for example "1e39" is refused.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

// An expression field: EvalInput with p decimals; nothing when not accepted.
std::optional<float> Expression(std::string_view text, int decimals) {
    const std::string r = EvalInput(text, decimals);
    double v = 0;
    // An empty result from EvalInput or one ParseNumber refuses gives nothing; then the same
    // float-range check as WholeNumber applies.
    if (r.empty() || !ParseNumber(r, v)) return std::nullopt;
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

std::string Num(float v) { return NumberText(v); }
// Rounds half up through Floor(v + 0.5): 12.5 gives 13, -12.5 gives -12.
std::string WholeText(double v) { return NumberTextDouble(Floor(v + 0.5)); }

// These two show a single space rather than the number when the value is not positive or is zero.
std::string BlankUnlessPositive(float v) { return v > 0 ? Num(v) : " "; }
std::string BlankWhenZero(float v) { return v != 0 ? Num(v) : " "; }

// Keeps a text field within its length.
std::string Cut(std::string_view text, RoomField f) { return TextLeft(text, static_cast<std::size_t>(FieldMaxLength(f))); }

}  // namespace

// Both tests rely on the RoomField enumeration keeping Ci..brz and Ra..L as contiguous ranges.
bool IsGroupField(RoomField f) { return f >= RoomField::Ci && f <= RoomField::brz; }
bool IsSlotField(RoomField f) { return f >= RoomField::Ra && f <= RoomField::L; }

// Built once on first call: the 14 room fields with group and slot 0, then for each of the kGroups
// groups its 4 circuit fields, kSlots times the 4 radiator fields and its 4 area fields, and BemR
// last.
const std::vector<FieldId>& RoomInputFields() {
    static const std::vector<FieldId> fields = [] {
        std::vector<FieldId> v;
        for (RoomField f : {RoomField::Rbez, RoomField::Ti, RoomField::Qhl, RoomField::RB, RoomField::Wiz,
                            RoomField::Wrz, RoomField::Qar, RoomField::Qd, RoomField::Ltl, RoomField::Ru,
                            RoomField::Tu, RoomField::Dis, RoomField::kvs3, RoomField::Jmax})
            v.push_back({f, 0, 0});
        for (int g = 0; g < kGroups; ++g) {
            for (RoomField f : {RoomField::Ci, RoomField::Tv, RoomField::Tr, RoomField::Lal}) v.push_back({f, g, 0});
            for (int s = 0; s < kSlots; ++s)
                for (RoomField f : {RoomField::Ra, RoomField::x, RoomField::fv, RoomField::L}) v.push_back({f, g, s});
            for (RoomField f : {RoomField::a, RoomField::b, RoomField::arz, RoomField::brz}) v.push_back({f, g, 0});
        }
        v.push_back({RoomField::BemR, 0, 0});
        return v;
    }();
    return fields;
}

// Only the designation and remark labels depend on the language; the others are fixed unit labels
// whose leading spaces are part of the text.
std::string FieldLabel(RoomField f, Language lang) {
    switch (f) {
        case RoomField::Rbez: return std::string(Tr(lang, "R-Bez", "Désig."));
        case RoomField::Ti: return " Ti [°C]";
        case RoomField::Qhl: return "Øhl [W]";
        case RoomField::RB: return " RB[m2K/W]";
        case RoomField::Wiz: return "Wiz[mm]";
        case RoomField::Wrz: return "Wrz[mm]";
        case RoomField::Qar: return "Øar [W]";
        case RoomField::Qd: return "Ød [W]";
        case RoomField::Ltl: return "Ltl [m]";
        case RoomField::Ru: return "Ru[m2K/W]";
        case RoomField::Tu: return "Tu [°C]";
        case RoomField::Dis: return "Dis";
        case RoomField::kvs3: return "kvs3[m3/h]";
        case RoomField::Jmax: return " J max";
        case RoomField::Ci: return "Ci";
        case RoomField::Tv: return "Tv[°C]";
        case RoomField::Tr: return "Tr[°C]";
        case RoomField::Lal: return " Lal[m]";
        case RoomField::Ra: return "Ra";
        case RoomField::x: return "x";
        case RoomField::fv: return "fv[%]";
        case RoomField::L: return "L";
        case RoomField::a: return " a[m]";
        case RoomField::b: return " b[m]";
        case RoomField::arz: return "arz[m]";
        case RoomField::brz: return "brz[m]";
        case RoomField::BemR: return std::string(Tr(lang, "Bemerkung", "Remarque"));
    }
    return {};
}

// Only the three text fields have a length; Cut is only used for these, since 0 would cut any text
// to nothing.
int FieldMaxLength(RoomField f) {
    switch (f) {
        case RoomField::Rbez: return 22;
        case RoomField::Dis: return 6;
        case RoomField::BemR: return 87;
        default: return 0;
    }
}

// These fields go into the room as each key is typed; LeaveField also stores them again first, so
// their leave rules only check and replace the stored value.
bool StoresAtKeystroke(RoomField f) {
    switch (f) {
        case RoomField::Rbez:
        case RoomField::RB:
        case RoomField::Dis:
        case RoomField::kvs3:
        case RoomField::Tv:
        case RoomField::Tr:
        case RoomField::Lal:
        case RoomField::x:
        case RoomField::L:
        case RoomField::BemR:
            return true;
        default:
            return false;
    }
}

// Group and slot references are taken for every field; room fields carry group and slot 0.
// Unreadable numbers store 0, while Lal and x go through TypedBoxValue, which keeps the old value
// for magnitudes of kIntegerFieldLimit or more.
void StoreKeystroke(Project& p, int R, FieldId id, std::string_view text, char decimalSeparator) {
    Room& r = p.room[R];
    CircuitGroup& G = r.group[id.group];
    RadiatorSlot& S = G.slot[id.slot];
    auto whole = [&] { return WholeNumber(text, decimalSeparator).value_or(0.0f); };
    switch (id.field) {
        case RoomField::Rbez: r.Rbez = Cut(text, id.field); break;
        case RoomField::Dis: r.Dis = Cut(text, id.field); break;
        case RoomField::BemR: r.BemR = Cut(text, id.field); break;
        case RoomField::RB: r.RB = whole(); break;
        case RoomField::kvs3: r.kvs3 = whole(); break;
        case RoomField::Tv: G.Tv = whole(); break;
        case RoomField::Tr: G.Tr = whole(); break;
        case RoomField::L: S.L = whole(); break;
        case RoomField::Lal: G.Lal = TypedBoxValue(text, G.Lal, kIntegerFieldLimit); break;
        case RoomField::x: S.x = TypedBoxValue(text, S.x, kIntegerFieldLimit); break;
        default: break;
    }
}

// Returns the text the field should show after a default was filled in, or nothing to leave it as
// it is. RB, Dis, Tv, Tr, x and a write the default into the room at once; Ru, Tu, b and brz only
// propose text that LeaveField stores. The decimal separator is not used here.
std::optional<std::string> EnterField(Project& p, int R, FieldId id, char) {
    Room& r = p.room[R];
    const Zone& z = ZoneOf(p, r);
    CircuitGroup& G = r.group[id.group];
    RadiatorSlot& S = G.slot[id.slot];
    switch (id.field) {
        case RoomField::RB:
            if (r.RB != 0) return std::nullopt;
            r.RB = z.RBal;
            return Num(r.RB);
        // The proposal is NcalcWlb's RuW when positive, otherwise the zone's Ru_al; an
        // ArithmeticError counts as RuW 0.
        case RoomField::Ru: {
            if (r.Ru != 0) return std::nullopt;
            float RuW = 0;
            try {
                RuW = NcalcWlb(p, R).RuW;
            } catch (const ArithmeticError&) {
                RuW = 0;
            }
            return Num(RuW > 0 ? RuW : z.Ru_al);
        }
        case RoomField::Tu:
            // An empty Tu with Ru below 1 proposes the room temperature Ti as text only.
            if (r.Tu == 0 && r.Ru < 1) return Num(r.Ti);
            return std::nullopt;
        case RoomField::Dis:
            if (!r.Dis.empty()) return std::nullopt;
            r.Dis = TextLeft(z.Dis, 6);
            return r.Dis;
        case RoomField::Tv:
            if (G.Tv != 0) return std::nullopt;
            G.Tv = p.basics.Tvn;
            return Num(G.Tv);
        case RoomField::Tr:
            if (G.Tr != 0) return std::nullopt;
            G.Tr = p.basics.Trn;
            return Num(G.Tr);
        case RoomField::x:
            if (S.Ra > 0 && S.x == 0) {
                S.x = 1;
                return Num(S.x);
            }
            return std::nullopt;
        case RoomField::a: {
            // Only group 0 gets a proposal, and only with a spacing Wiz set, Jmax 1 and no a yet.
            if (id.group != 0 || !(r.Wiz > 0 && r.Jmax == 1 && G.a <= 0)) return std::nullopt;
            // Without a corridor length and with one circuit, a and b come from the import floor
            // values; an arithmetic failure clears both.
            if (r.Ltl == 0 && G.Ci == 1) {
                try {
                    const ImportFloorValues w = NcalcWlb(p, R);
                    G.a = w.aW;
                    G.b = w.bW;
                } catch (const ArithmeticError&) {
                    G.a = 0;
                    G.b = 0;
                }
            } else {
                // Otherwise the room area minus the corridor (Ltl times Wal_tl / 1000) is split
                // over the Ci circuits and rounded to 0.1 with b 1: Ar 20, Ltl 2, Wal_tl 500 gives
                // corridor 1 and, with Ci 3, 19 / 3 * 10 = 63.3, floor(63.8) = 63, so a = 6.3.
                const double corridor = static_cast<double>(r.Ltl) * z.Wal_tl / 1000;
                if (r.Ar > corridor && G.Ci > 0) {
                    G.a = static_cast<float>(Floor((r.Ar - corridor) / G.Ci * 10 + 0.5) / 10);
                    G.b = 1;
                } else {
                    G.a = 0;
                    G.b = 0;
                }
            }
            return BlankUnlessPositive(G.a);
        }
        case RoomField::b:
            // b and brz propose "1" as text only when their other side is set.
            if (G.b <= 0 && G.a > 0) return "1";
            return std::nullopt;
        case RoomField::brz:
            if (G.brz == 0 && G.arz > 0) return "1";
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

namespace {

// Leaving one field of room R: the field's rule stores the typed text (or its
// default) and says what the field shows afterwards. One member per field,
// chosen through kLeaveRules.
struct FieldLeave {
    Project& p;
    int R;
    FieldId id;
    std::string_view text;
    char decimalSeparator;
    Room& r;
    const Zone& z;
    CircuitGroup& G;
    RadiatorSlot& S;
    // Each member writes the shown text here and sets the flags the caller acts on.
    LeaveResult& out;

    void Rbez();
    void BemR();
    void Ti();
    void Qhl();
    void RB();
    void WizOrWrz();
    void Qar();
    void Qd();
    void Ltl();
    void Ru();
    void Tu();
    void Dis();
    void kvs3();
    void Jmax();
    void Ci();
    void Tv();
    void Tr();
    void Lal();
    void Ra();
    void x();
    void fv();
    void L();
    void a();
    void arz();
    void bOrBrz();
};

void FieldLeave::Rbez() {
    // An empty designation takes the imported one cut to the field's 22 characters.
    if (r.Rbez.empty() && !r.RbezImp.empty()) r.Rbez = TextLeft(r.RbezImp, 22);
    out.text = r.Rbez;
}

void FieldLeave::BemR() {
    out.text = r.BemR;
}

void FieldLeave::Ti() {
    r.Ti = TypedBoxValue(text, r.Ti, kIntegerFieldLimit);
    // A temperature above 100 or 0 falls back to the imported TiImp when one exists; otherwise the
    // typed value stays.
    if ((r.Ti > 100 || r.Ti == 0) && r.TiImp != 0) r.Ti = r.TiImp;
    out.text = Num(r.Ti);
}

void FieldLeave::Qhl() {
    const float v = Expression(text, 0).value_or(0.0f);
    // Zero or unreadable text falls back to the imported value rounded to whole watts: QhlImp
    // 1234.6 gives 1235.
    r.Qhl = v != 0 ? v : static_cast<float>(Floor(r.QhlImp + 0.5));
    out.text = WholeText(r.Qhl);
}

void FieldLeave::RB() {
    if (r.RB <= 0) r.RB = z.RBal;
    out.text = Num(r.RB);
}

void FieldLeave::WizOrWrz() {
    // Wiz is limited to 1000 and Wrz to 300; a non-zero value below 50 is raised to 50 and 0 stays
    // 0, shown blank. For example 30 becomes 50, and 1200 typed into Wrz becomes 300.
    const double upper = id.field == RoomField::Wiz ? 1000 : 300;
    double v = LeadingNumber(text);
    if (v != 0 && v < 50) v = 50;
    if (v > upper) v = upper;
    int16_t& field = id.field == RoomField::Wiz ? r.Wiz : r.Wrz;
    field = RoundInt(v);
    out.text = BlankWhenZero(field);
}

void FieldLeave::Qar() {
    const float v = Expression(text, 0).value_or(0.0f);
    r.Qar = v != 0 ? v : static_cast<float>(Floor(r.QarImp + 0.5));
    out.text = WholeText(r.Qar);
}

void FieldLeave::Qd() {
    // Qd and Ltl have no fallback; unreadable text stores 0.
    r.Qd = Expression(text, 0).value_or(0.0f);
    out.text = Num(r.Qd);
}

void FieldLeave::Ltl() {
    r.Ltl = Expression(text, 0).value_or(0.0f);
    out.text = Num(r.Ltl);
}

void FieldLeave::Ru() {
    // Unreadable text stores 0 and leaves the field empty, while a readable number is shown as
    // stored.
    const std::optional<float> v = WholeNumber(text, decimalSeparator);
    r.Ru = v.value_or(0.0f);
    out.text = v ? Num(r.Ru) : "";
}

void FieldLeave::Tu() {
    r.Tu = TypedBoxValue(text, r.Tu, kIntegerFieldLimit);
    // A zero Tu is replaced by NcalcWlb's TuW; an ArithmeticError leaves it 0.
    if (r.Tu == 0) {
        try {
            r.Tu = NcalcWlb(p, R).TuW;
        } catch (const ArithmeticError&) {
            r.Tu = 0;
        }
    }
    out.text = Num(r.Tu);
}

void FieldLeave::Dis() {
    if (r.Dis.empty()) r.Dis = TextLeft(z.Dis, 6);
    out.text = r.Dis;
}

void FieldLeave::kvs3() {
    // A zero or negative kvs3, including unreadable text stored as 0 at keystroke, becomes
    // kKvsNone.
    if (r.kvs3 <= 0) r.kvs3 = kKvsNone;
    out.text = Num(r.kvs3);
}

void FieldLeave::Jmax() {
    // Clamped to 1..kGroups: 0 gives 1 and any value above kGroups gives kGroups.
    double v = LeadingNumber(text);
    if (v < 1) v = 1;
    if (v > kGroups) v = kGroups;
    r.Jmax = RoundInt(v);
    out.text = Num(r.Jmax);
}

void FieldLeave::Ci() {
    double v = LeadingNumber(text);
    // Unlike Jmax, a value outside 1..kMaxCircuits resets to 1 instead of being clamped.
    if (v < 1 || v > kMaxCircuits) v = 1;
    G.Ci = RoundInt(v);
    out.text = Num(G.Ci);
}

void FieldLeave::Tv() {
    // A water temperature of 0 or less or above kMaxWaterTemperature is replaced by the project's
    // Tvn, but only when that is positive; otherwise the stored value stays.
    if ((G.Tv <= 0 || G.Tv > kMaxWaterTemperature) && p.basics.Tvn > 0) G.Tv = p.basics.Tvn;
    out.text = Num(G.Tv);
}

void FieldLeave::Tr() {
    if ((G.Tr <= 0 || G.Tr > kMaxWaterTemperature) && p.basics.Trn > 0) G.Tr = p.basics.Trn;
    // The flag makes the caller pass plain to RecalculateRoom, which then runs NcalcRa instead of
    // OptimiseReturnTemperatures even when optAuto is set.
    out.plainCalculation = true;
    out.text = Num(G.Tr);
}

void FieldLeave::Lal() {
    out.text = Num(G.Lal);
}

void FieldLeave::Ra() {
    const double v = LeadingNumber(text);
    // A negative type or one above kMaxType stores 0 and shows an empty field; reapplyBand asks
    // the caller to apply the group's band again after the change.
    S.Ra = (v < 0 || v > kMaxType) ? int16_t{0} : RoundInt(v);
    out.reapplyBand = true;
    out.text = S.Ra != 0 ? Num(S.Ra) : "";
}

void FieldLeave::x() {
    // More than 20 radiators, or none while a type is set, becomes 1.
    if (S.x > 20 || (S.x <= 0 && S.Ra > 0)) S.x = 1;
    out.text = Num(S.x);
}

void FieldLeave::fv() {
    double v = LeadingNumber(text);
    // A share outside 10..100 becomes 100.
    if (v < 10 || v > 100) v = 100;
    S.fv = RoundInt(v);
    out.text = Num(S.fv);
}

void FieldLeave::L() {
    out.text = S.L != 0 ? Num(S.L) : "";
}

void FieldLeave::a() {
    const std::optional<float> v = Expression(text, 2);
    // Negative or unreadable a is stored as 0 and shown empty; arz below accepts any readable
    // value, negative ones included.
    G.a = (v && *v >= 0) ? *v : 0.0f;
    out.text = (v && *v >= 0) ? Num(G.a) : "";
}

void FieldLeave::arz() {
    const std::optional<float> v = Expression(text, 2);
    G.arz = v.value_or(0.0f);
    out.text = v ? Num(G.arz) : "";
}

void FieldLeave::bOrBrz() {
    const std::optional<float> v = WholeNumber(text, decimalSeparator);
    // b refuses negative values; brz takes any readable number.
    const bool bad = !v || (id.field == RoomField::b && *v < 0);
    float& field = id.field == RoomField::b ? G.b : G.brz;
    field = bad ? 0.0f : *v;
    out.text = bad ? "" : Num(field);
}

struct LeaveRule {
    RoomField field;
    void (FieldLeave::*leave)();
};

// Each of the 27 fields labelled in FieldLabel has one rule; Wiz/Wrz and b/brz share a member that
// branches on id.field.
const LeaveRule kLeaveRules[] = {
    {RoomField::Rbez, &FieldLeave::Rbez},
    {RoomField::BemR, &FieldLeave::BemR},
    {RoomField::Ti, &FieldLeave::Ti},
    {RoomField::Qhl, &FieldLeave::Qhl},
    {RoomField::RB, &FieldLeave::RB},
    {RoomField::Wiz, &FieldLeave::WizOrWrz},
    {RoomField::Wrz, &FieldLeave::WizOrWrz},
    {RoomField::Qar, &FieldLeave::Qar},
    {RoomField::Qd, &FieldLeave::Qd},
    {RoomField::Ltl, &FieldLeave::Ltl},
    {RoomField::Ru, &FieldLeave::Ru},
    {RoomField::Tu, &FieldLeave::Tu},
    {RoomField::Dis, &FieldLeave::Dis},
    {RoomField::kvs3, &FieldLeave::kvs3},
    {RoomField::Jmax, &FieldLeave::Jmax},
    {RoomField::Ci, &FieldLeave::Ci},
    {RoomField::Tv, &FieldLeave::Tv},
    {RoomField::Tr, &FieldLeave::Tr},
    {RoomField::Lal, &FieldLeave::Lal},
    {RoomField::Ra, &FieldLeave::Ra},
    {RoomField::x, &FieldLeave::x},
    {RoomField::fv, &FieldLeave::fv},
    {RoomField::L, &FieldLeave::L},
    {RoomField::a, &FieldLeave::a},
    {RoomField::arz, &FieldLeave::arz},
    {RoomField::b, &FieldLeave::bOrBrz},
    {RoomField::brz, &FieldLeave::bOrBrz},
};

}  // namespace

LeaveResult LeaveField(Project& p, int R, FieldId id, std::string_view text, char decimalSeparator) {
    Room& r = p.room[R];
    CircuitGroup& G = r.group[id.group];
    LeaveResult out;
    // The designation and the remark are not part of InputChecksum, so leaving them asks for no
    // recalculation.
    out.recalculate = id.field != RoomField::Rbez && id.field != RoomField::BemR;
    // The final text is stored once more, so the rules below see it even when no keystroke reached
    // StoreKeystroke.
    if (StoresAtKeystroke(id.field)) StoreKeystroke(p, R, id, text, decimalSeparator);
    FieldLeave leave{p, R, id, text, decimalSeparator, r, ZoneOf(p, r), G, G.slot[id.slot], out};
    // The table is scanned in full; each field matches one entry.
    for (const LeaveRule& rule : kLeaveRules)
        if (rule.field == id.field) (leave.*rule.leave)();
    return out;
}

// Sums the numeric room inputs, those of the groups in use and all their slots. For Dis it adds
// the code page 1252 code of the first character and of the first character of each right-hand
// part of length 5 down to 1: "ABCDEF" adds A to F once each, while "AB" adds A five times and B
// once.
double InputChecksum(const Room& r) {
    double s = static_cast<double>(r.Ti) + r.Qhl + r.RB + r.Wrz + r.Qar + r.Qd + r.Ltl + r.Ru + r.Tu + r.kvs3 +
               r.Jmax + r.Wiz;
    if (!r.Dis.empty()) {
        auto code = [](std::string_view t) {
            const std::string c = Utf8ToCp1252(TextLeft(t, 1));
            return c.empty() ? 0.0 : static_cast<double>(static_cast<unsigned char>(c[0]));
        };
        s += code(r.Dis);
        for (std::size_t n = 5; n >= 1; --n) s += code(TextRight(r.Dis, n));
    }
    const int groups = GroupsInUse(r);
    for (int g = 0; g < groups; ++g) {
        const CircuitGroup& G = r.group[g];
        s += static_cast<double>(G.Ci) + G.Tv + G.Tr + G.Lal;
        for (const RadiatorSlot& S : G.slot) s += static_cast<double>(S.Ra) + S.x + S.fv + S.L;
        s += static_cast<double>(G.a) + G.b + G.arz + G.brz;
    }
    return s;
}

// A difference of more than 0.001 from the checksum taken earlier marks the project changed and
// its results invalid.
bool DetectChange(Project& p, int R, double checksumTaken) {
    if (std::fabs(InputChecksum(p.room[R]) - checksumTaken) <= 0.001) return false;
    p.changed = kTrue;
    p.results.valid = kFalse;
    return true;
}

// With automatic optimisation on and plain false, the optimisation's last outcome is returned;
// otherwise one room calculation runs. A non-null trace records either path.
RoomCalcOutcome RecalculateRoom(Project& p, int R, Language lang, bool plain, CalculationTrace* trace) {
    if (p.basics.optAuto != 0 && !plain) {
        if (trace) return OptimiseReturnTemperaturesTraced(p, R, lang, *trace).last;
        return OptimiseReturnTemperatures(p, R, lang).last;
    }
    return trace ? NcalcRaTraced(p, R, lang, *trace) : NcalcRa(p, R, lang);
}

// Steps below 300 go by 50 and from 300 by 100, each call moving only once because the second test
// follows the first: 250 gives 300, 300 gives 400, 900 gives 1000. Any value below 100, 0
// included, becomes 100. Returns false once Wiz is 900 or more.
bool SpacingPlus(Room& r) {
    if (r.Wiz >= 300 && r.Wiz <= 900) r.Wiz = static_cast<int16_t>(r.Wiz + 100);
    if (r.Wiz >= 100 && r.Wiz <= 250) r.Wiz = static_cast<int16_t>(r.Wiz + 50);
    if (r.Wiz < 100) r.Wiz = 100;
    return r.Wiz < 900;
}

// 150..300 step down by 50 and 400..1000 by 100, so 400 gives 300 and 300 gives 250; 100 and less
// stay. Returns false once Wiz is 100 or less.
bool SpacingMinus(Room& r) {
    if (r.Wiz >= 150 && r.Wiz <= 300) r.Wiz = static_cast<int16_t>(r.Wiz - 50);
    if (r.Wiz >= 400 && r.Wiz <= 1000) r.Wiz = static_cast<int16_t>(r.Wiz - 100);
    return r.Wiz > 100;
}

namespace {

// The pipe field of one circuit after Ci changed, so that the group's area stays.
void KeepGroupArea(CircuitGroup& G, int oldCi) {
    // Each side keeps the area side times other shared over the new circuit count, rounded to
    // 0.01, and the other side becomes 1: a 5, b 2 going from 1 to 2 circuits gives a 5 (area 10 /
    // 2), b 1. With the other side 0 the area is 0, so the side becomes 0.
    if (oldCi <= 0 || G.Ci <= 0 || oldCi == G.Ci) return;
    auto resize = [&](float& side, float& other) {
        const double area = static_cast<double>(side) * other;
        side = static_cast<float>(Floor(area * oldCi / G.Ci * 100 + 0.5) / 100);
        if (area > 0) other = 1;
    };
    resize(G.a, G.b);
    resize(G.arz, G.brz);
}

}  // namespace

// Ci stays within 1..kMaxCircuits; the result tells whether it moved, and the areas are only
// resized when it did.
bool CircuitPlus(Room& r, int g) {
    CircuitGroup& G = r.group[g];
    const int old = G.Ci;
    if (G.Ci < kMaxCircuits) G.Ci = static_cast<int16_t>(G.Ci + 1);
    KeepGroupArea(G, old);
    return G.Ci != old;
}

bool CircuitMinus(Room& r, int g) {
    CircuitGroup& G = r.group[g];
    const int old = G.Ci;
    if (G.Ci > 1) G.Ci = static_cast<int16_t>(G.Ci - 1);
    KeepGroupArea(G, old);
    return G.Ci != old;
}

// An empty line changes nothing and gives nothing; otherwise the type number read from the line is
// stored in the slot and its text returned.
std::optional<std::string> TakePickedType(Project& p, int R, FieldId raField, const std::string& line) {
    if (line.empty()) return std::nullopt;
    RadiatorSlot& S = p.room[R].group[raField.group].slot[raField.slot];
    S.Ra = static_cast<int16_t>(PickedTypeNumber(line));
    return Num(S.Ra);
}

std::optional<std::string> TakePickedCeilingGain(Project& p, int R, const std::string& line) {
    if (line.empty()) return std::nullopt;
    p.room[R].Qd = PickedCeilingGain(line);
    return Num(p.room[R].Qd);
}

// Only these two fields have an F2 picker, matching the F2 hints in FieldHelpLine.
bool OpensPicker(RoomField f) { return f == RoomField::Qd || f == RoomField::Ra; }

// Maps the input name in the outcome to a field; group and slot are kept only where the field has
// them, and names outside the table give nothing.
std::optional<FieldId> FieldOfError(const RoomCalcOutcome& o) {
    if (!o.errorInput) return std::nullopt;
    static const std::pair<const char*, RoomField> kNames[] = {
        {"Ti", RoomField::Ti},   {"Qhl", RoomField::Qhl}, {"RB", RoomField::RB}, {"Wiz", RoomField::Wiz},
        {"Wrz", RoomField::Wrz}, {"Qd", RoomField::Qd},   {"Ltl", RoomField::Ltl}, {"Ru", RoomField::Ru},
        {"Ci", RoomField::Ci},   {"Tr", RoomField::Tr},   {"Lal", RoomField::Lal}, {"Ra", RoomField::Ra},
        {"arz", RoomField::arz},
    };
    for (const auto& [name, field] : kNames)
        if (o.errorInput->field == name) {
            const FieldId id{field, IsGroupField(field) || IsSlotField(field) ? o.errorInput->group : 0,
                             IsSlotField(field) ? o.errorInput->slot : 0};
            return id;
        }
    return std::nullopt;
}

// A field with only the generic F1 line gets a note that floor fields need the pipe inner diameter
// Di while the basics have none; fields with their own line keep it.
std::string RoomHelpLine(const Project& p, RoomField f, Language lang) {
    std::string own = FieldHelpLine(f, lang);
    // A field with a key of its own keeps its line.
    if (p.basics.Di != 0 || own != Tr(lang, " F1 = Hilfe", " F1 = Aide")) return own;
    return std::string(Tr(lang, " F1 = Hilfe      Fußbodenfelder erst mit Rohr-Innendurchmesser Di: Menü Grundlagen",
                          " F1 = Aide      Champs du plancher seulement avec le diamètre intérieur Di : menu Bases"));
}

std::string FieldHelpLine(RoomField f, Language lang) {
    switch (f) {
        case RoomField::Qd:
            return std::string(Tr(lang, " F1 = Hilfe      F2 = Deckengewinn", " F1 = Aide      F2 = Apport du plafond"));
        case RoomField::Ra:
            return std::string(Tr(lang, " F1 = Hilfe      F2 = HK-Katalog", " F1 = Aide      F2 = Corps de chauffe"));
        case RoomField::RB:
            return std::string(Tr(lang,
                                  " RB [m2K/W] :   10 mm Fliesen in Mörtel: 0.02,  6 mm Kunststoff: 0.04,  10 mm "
                                  "Parkett: 0.06,  10 mm Teppich(0.08 W/mK): 0.13",
                                  " RB [m2K/W] :  10 mm carrelage en mortier: 0.02,  6 mm synthétique: 0.04,  10 mm "
                                  "parquet: 0.06,  10 mm tapis(0.08 W/mK): 0.13"));
        case RoomField::Ru:
            return std::string(Tr(lang,
                                  " Ru [m2K/W] Trittschalldämmung auf Beton:   1 cm: 0.5,  2 cm: 0.75,  3 cm: 1.0,  "
                                  "4 cm: 1.25,  5 cm: 1.5",
                                  " Ru [m2K/W] panneau insonorisant sur béton:   1 cm: 0.5,  2 cm: 0.75,  3 cm: 1.0,  "
                                  "4 cm: 1.25,  5 cm: 1.5"));
        default:
            return std::string(Tr(lang, " F1 = Hilfe", " F1 = Aide"));
    }
}

std::string HandOverHelpLine(Language lang) {
    return std::string(Tr(lang, " <<< Neue KILNO-Datei geöffnet >>>", " << Nouveau fichier KILNO ouvert >>"));
}

// The version line, the screen's title and the project name, joined without separator.
std::string RoomEditorCaption(const Project& p, Language lang) {
    return std::string(versionLine) + std::string(Tr(lang, "      Berechnung Raum      ", "      Calcul d'un local      ")) +
           p.name;
}

// Rooms count from 1 to kMaxRoom and the neighbours stop at those ends: PreviousRoom(1) is 1.
int PreviousRoom(int R) { return R - 1 < 1 ? 1 : R - 1; }
int NextRoom(int R) { return R + 1 > kMaxRoom ? kMaxRoom : R + 1; }

namespace {

// The rows of the screen in order; a row of a group carries its group.
enum class Row { Designation, RB, Qar, Ru, Dis, Jmax, Circuits, Radiator1, Radiator2, Inner, Edge, Remark };

struct RowPos {
    Row row;
    int group = 0;
};

// Designation, Jmax, Circuits, Radiator1 and Remark rows are always visible.
bool RowVisible(RowPos r, const RowVisibility& v) {
    switch (r.row) {
        case Row::RB: return v.floorPart;
        case Row::Qar: return v.floorPart;  // Qd stands in for a hidden Qar
        case Row::Ru: return v.floorRows;
        case Row::Dis: return v.floorPart;
        case Row::Radiator2: return v.secondRadiator[r.group];
        case Row::Inner: return v.innerZone[r.group];
        case Row::Edge: return v.edgeZone[r.group];
        default: return true;
    }
}

// Lists every row, hidden ones included, for the groups in use clamped to 1..kGroups; RowVisible
// filters them while moving, so RowIndex also finds a hidden row.
std::vector<RowPos> Rows(const RowVisibility& v) {
    std::vector<RowPos> rows = {{Row::Designation}, {Row::RB}, {Row::Qar}, {Row::Ru}, {Row::Dis}, {Row::Jmax}};
    const int groups = v.groups < 1 ? 1 : (v.groups > kGroups ? kGroups : v.groups);
    for (int g = 0; g < groups; ++g)
        for (Row r : {Row::Circuits, Row::Radiator1, Row::Radiator2, Row::Inner, Row::Edge}) rows.push_back({r, g});
    rows.push_back({Row::Remark});
    return rows;
}

// The Qar row starts at Qd when floorRows is false.
FieldId FirstField(RowPos r, const RowVisibility& v) {
    switch (r.row) {
        case Row::Designation: return {RoomField::Rbez};
        case Row::RB: return {RoomField::RB};
        case Row::Qar: return {v.floorRows ? RoomField::Qar : RoomField::Qd};
        case Row::Ru: return {RoomField::Ru};
        case Row::Dis: return {RoomField::Dis};
        case Row::Jmax: return {RoomField::Jmax};
        case Row::Circuits: return {RoomField::Ci, r.group, 0};
        case Row::Radiator1: return {RoomField::Ra, r.group, 0};
        case Row::Radiator2: return {RoomField::Ra, r.group, 1};
        case Row::Inner: return {RoomField::a, r.group, 0};
        case Row::Edge: return {RoomField::arz, r.group, 0};
        case Row::Remark: return {RoomField::BemR};
    }
    return {};
}

// The fields of a row from left to right.
std::vector<RoomField> RowFields(Row r) {
    switch (r) {
        case Row::Designation: return {RoomField::Rbez, RoomField::Ti, RoomField::Qhl};
        case Row::RB: return {RoomField::RB, RoomField::Wiz, RoomField::Wrz};
        case Row::Qar: return {RoomField::Qar, RoomField::Qd, RoomField::Ltl};
        case Row::Ru: return {RoomField::Ru, RoomField::Tu};
        case Row::Dis: return {RoomField::Dis, RoomField::kvs3};
        case Row::Jmax: return {RoomField::Jmax};
        case Row::Circuits: return {RoomField::Ci, RoomField::Tv, RoomField::Tr, RoomField::Lal};
        case Row::Radiator1:
        case Row::Radiator2: return {RoomField::Ra, RoomField::x, RoomField::fv, RoomField::L};
        case Row::Inner: return {RoomField::a, RoomField::b};
        case Row::Edge: return {RoomField::arz, RoomField::brz};
        case Row::Remark: return {RoomField::BemR};
    }
    return {};
}

// Slot 0 lies in the first radiator row, any other slot in the second.
RowPos RowOf(FieldId f) {
    switch (f.field) {
        case RoomField::Rbez:
        case RoomField::Ti:
        case RoomField::Qhl: return {Row::Designation};
        case RoomField::RB:
        case RoomField::Wiz:
        case RoomField::Wrz: return {Row::RB};
        case RoomField::Qar:
        case RoomField::Qd:
        case RoomField::Ltl: return {Row::Qar};
        case RoomField::Ru:
        case RoomField::Tu: return {Row::Ru};
        case RoomField::Dis:
        case RoomField::kvs3: return {Row::Dis};
        case RoomField::Jmax: return {Row::Jmax};
        case RoomField::Ci:
        case RoomField::Tv:
        case RoomField::Tr:
        case RoomField::Lal: return {Row::Circuits, f.group};
        case RoomField::Ra:
        case RoomField::x:
        case RoomField::fv:
        case RoomField::L: return {f.slot == 0 ? Row::Radiator1 : Row::Radiator2, f.group};
        case RoomField::a:
        case RoomField::b: return {Row::Inner, f.group};
        case RoomField::arz:
        case RoomField::brz: return {Row::Edge, f.group};
        case RoomField::BemR: return {Row::Remark};
    }
    return {Row::Designation};
}

// Gives -1 for a row not in the list, such as one of a group beyond the groups in use.
int RowIndex(const std::vector<RowPos>& rows, RowPos r) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].row == r.row && rows[i].group == r.group) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Moves to the first field of the next visible row. Qd and BemR have none, and in the room rows
// only a row's first field moves down, while any field of a group row does. For example Ra of
// group 0 with its second radiator row hidden and its inner zone shown goes to a of group 0.
std::optional<FieldId> FieldBelow(FieldId from, const RowVisibility& v) {
    const RowPos row = RowOf(from);
    if (from.field == RoomField::Qd || from.field == RoomField::BemR) return std::nullopt;
    const bool roomRow = row.row <= Row::Dis;
    if (roomRow && !(FirstField(row, v) == from)) return std::nullopt;
    const std::vector<RowPos> rows = Rows(v);
    const int i = RowIndex(rows, row);
    if (i < 0) return std::nullopt;  // a group beyond the groups in use
    for (std::size_t k = static_cast<std::size_t>(i) + 1; k < rows.size(); ++k)
        if (RowVisible(rows[k], v)) return FirstField(rows[k], v);
    return std::nullopt;
}

// A field that is not first in its row moves left within it, Tu going to Ru; a first field moves
// to the first field of the nearest visible row above, and Rbez has none.
std::optional<FieldId> FieldAbove(FieldId from, const RowVisibility& v) {
    if (from.field == RoomField::Rbez) return std::nullopt;
    const RowPos row = RowOf(from);
    if (!(FirstField(row, v) == from)) {
        // The field to the left within the row.
        const std::vector<RoomField> fields = RowFields(row.row);
        for (std::size_t k = 1; k < fields.size(); ++k)
            if (fields[k] == from.field) return FieldId{fields[k - 1], from.group, from.slot};
        return std::nullopt;
    }
    const std::vector<RowPos> rows = Rows(v);
    const int i = RowIndex(rows, row);
    if (i <= 0) return std::nullopt;
    for (int k = i - 1; k >= 0; --k)
        if (RowVisible(rows[static_cast<std::size_t>(k)], v)) return FirstField(rows[static_cast<std::size_t>(k)], v);
    return std::nullopt;
}

}  // namespace qem
