/*
 * Reads and writes the basics screen's fields by mapping each BasicsField to its stored single and
 * parsing keystrokes into it. It also supplies display defaults, field texts, help lines and the
 * field above each one. Most fields are parsed on every keystroke with the regional decimal
 * separator. h, Su, rho and c take a typed-box or leading number instead, and dp is taken only
 * when its field is left. kvs1 is editable only while valve.fabrikat is empty, and kvs2 only while
 * ValveHasOwnShutOff is false.
 */
#include "basics/BasicsFields.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "basics/ZoneTable.h"
#include "core/Arithmetic.h"
#include "core/Format.h"

namespace qem {

namespace {

// A value too large for a single is no number the field can hold.
float SingleOrZero(double v) {
    // A non-finite value or one beyond the single range becomes 0 rather than infinity: 1e39
    // stores 0.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(v);
}

// One switch serves both const and non-const access; h has no slot, so every caller handles h
// before dereferencing.
template <class P>
std::conditional_t<std::is_const_v<P>, const float*, float*> FieldSlot(P& p, BasicsField f) {
    auto& b = p.basics;
    switch (f) {
        case BasicsField::Tvn: return &b.Tvn;
        case BasicsField::Trn: return &b.Trn;
        case BasicsField::h: return nullptr;
        case BasicsField::Su: return &b.Su;
        case BasicsField::LamU: return &b.LamU;
        case BasicsField::dRa: return &b.dRa;
        case BasicsField::Fa0: return &b.Fa0;
        case BasicsField::Fa300: return &b.Fa300;
        case BasicsField::Faq: return &b.Faq;
        case BasicsField::Di: return &b.Di;
        case BasicsField::De: return &b.De;
        case BasicsField::LamR: return &b.LamR;
        case BasicsField::k: return &b.k;
        case BasicsField::rho: return &b.rho;
        case BasicsField::c: return &b.c;
        case BasicsField::eta: return &b.eta;
        case BasicsField::kvs1: return &p.valve.kvs;
        case BasicsField::kvs2: return &b.kvs2;
        case BasicsField::kvs3: return &b.kvs3;
        case BasicsField::dp: return &b.dp;
    }
    return nullptr;
}

// Only 0 is replaced; a negative value is kept.
void DefaultWhenZero(float& value, float def) {
    if (value == 0) value = def;
}

}  // namespace

float BasicsFieldValue(const Project& p, BasicsField f) {
    if (f == BasicsField::h) return p.basics.h;
    return *FieldSlot(p, f);
}

// With ',' as separator, "1,5" is read as "1.5"; with '.' the text is parsed as is.
bool ReadRegionalNumber(std::string_view text, char decimalSeparator, double& value) {
    std::string t(text);
    if (decimalSeparator != '.')
        for (char& ch : t)
            if (ch == decimalSeparator) ch = '.';
    return ParseNumber(t, value);
}

void StoreBasicsKeystroke(Project& p, BasicsField f, std::string_view text, char decimalSeparator) {
    switch (f) {
        case BasicsField::h:
            p.basics.h = TypedBoxValue(text, p.basics.h);
            return;
        case BasicsField::Su:
        case BasicsField::rho:
        case BasicsField::c:
            *FieldSlot(p, f) = SingleOrZero(LeadingNumber(text));
            return;
        case BasicsField::dp:
            return;  // taken when the field is left
        case BasicsField::kvs1:
            // A keystroke in a field that is not editable is ignored and the stored value kept.
            if (!Kvs1Editable(p)) return;
            break;
        case BasicsField::kvs2:
            if (!Kvs2Editable(p)) return;
            break;
        default:
            break;
    }
    double v = 0;
    *FieldSlot(p, f) = ReadRegionalNumber(text, decimalSeparator, v) ? SingleOrZero(v) : 0.0f;
}

void StoreBasicsFieldOnLeave(Project& p, BasicsField f, std::string_view text) {
    if (f == BasicsField::dp) p.basics.dp = SingleOrZero(LeadingNumber(text));
}

float ProposedTrn(float Tvn) {
    const double t = Tvn;
    // Lowers Tvn by 40 % of its excess over 20 and rounds: Tvn 55 gives 55 − 14 = 41, and
    // floor(41.5) = 41.
    return static_cast<float>(Floor(t - 0.4 * (t - 20) + 0.5));
}

bool ProposeTrnOnEnter(Basics& b) {
    // Only an empty Trn is proposed, and only for Tvn above 22; a NaN Tvn fails the comparison.
    if (b.Trn != 0 || !(b.Tvn > 22)) return false;
    b.Trn = ProposedTrn(b.Tvn);
    return true;
}

bool Kvs1Editable(const Project& p) { return p.valve.fabrikat.empty(); }

bool Kvs2Editable(const Project& p) { return !ValveHasOwnShutOff(p.valve); }

void ApplyBasicsDisplayDefaults(Project& p) {
    Basics& b = p.basics;
    if (b.h == 0) {
        const double importedAltitude = p.import.h;
        // The imported altitude is rounded in only when the result stays within ±32767.
        if (std::fabs(importedAltitude) < 32767.5) b.h = RoundInt(importedAltitude);
    }
    DefaultWhenZero(b.Su, 45);
    DefaultWhenZero(b.LamU, 1.2f);
    DefaultWhenZero(b.Fa0, 0.88f);
    DefaultWhenZero(b.Fa300, 1);
    DefaultWhenZero(b.LamR, 0.4f);
    DefaultWhenZero(b.k, 0.007f);
    DefaultWhenZero(b.rho, 996);
    DefaultWhenZero(b.c, 4180);
    DefaultWhenZero(b.eta, 0.0008f);
    DefaultWhenZero(p.valve.kvs, 1.2f);
    // A kvs2 that is not editable is always set to kKvsNone; an editable one at 0 or at or above
    // kKvsNone becomes 1.4.
    if (!Kvs2Editable(p))
        b.kvs2 = kKvsNone;
    else if (b.kvs2 == 0 || b.kvs2 >= kKvsNone)
        b.kvs2 = 1.4f;
    DefaultWhenZero(b.kvs3, kKvsNone);
    ApplyZoneRow1Defaults(p);
}

std::string BasicsFieldText(const Project& p, BasicsField f) {
    const float v = BasicsFieldValue(p, f);
    // A dp of 0 shows as an empty field.
    if (f == BasicsField::dp && v == 0) return "";
    return NumberText(v);
}

std::string DpoMaxText(const BuildingResults& r) {
    if (r.dpoMax == 0) return "";
    // Adds 1 and rounds down: 1234.2 shows 1235, and 1234.0 also shows 1235; TakeDpoMaxAsDp stores
    // the same number.
    return NumberText(static_cast<float>(Floor(static_cast<double>(r.dpoMax) + 1)));
}

bool DpoMaxButtonEnabled(const BuildingResults& r) { return r.dpoMax != 0; }

void TakeDpoMaxAsDp(Project& p) {
    if (p.results.dpoMax == 0) return;
    p.basics.dp = static_cast<float>(Floor(static_cast<double>(p.results.dpoMax) + 1));
}

// dRa shows typical values, LamR, k, c and eta have no help line, and every other field offers F1.
std::optional<std::string> BasicsHelpLine(BasicsField f, Language lang) {
    switch (f) {
        case BasicsField::dRa:
            return std::string(Tr(lang,
                                  " dRa:   Fussbodenheizung: 0,  Wandheizung: 0.03,  Deckenheizung: 0.06",
                                  " dRa:   Chauffage par le sol: 0,  chauffage par la paroi: 0.03,  "
                                  "chauffage par le plafond: 0.06"));
        case BasicsField::LamR:
        case BasicsField::k:
        case BasicsField::c:
        case BasicsField::eta:
            return std::nullopt;
        default:
            return std::string(Tr(lang, " F1 = Hilfe", " F1 = Aide"));
    }
}

// Upward moves skip a kvs field that is not editable and land on rho instead; an unlisted field
// stays where it is.
BasicsField BasicsFieldAbove(const Project& p, BasicsField f) {
    using F = BasicsField;
    switch (f) {
        case F::Tvn: return F::h;
        case F::Trn: return F::Tvn;
        case F::h: return F::Tvn;
        case F::Su: return F::h;
        case F::LamU: return F::Su;
        case F::dRa: return F::Su;
        case F::Fa0: return F::dRa;
        case F::Fa300: return F::Fa0;
        case F::Faq: return F::Fa300;
        case F::Di: return F::Fa0;
        case F::De: return F::Di;
        case F::LamR: return F::De;
        case F::k: return F::LamR;
        case F::rho: return F::Di;
        case F::c: return F::rho;
        case F::eta: return F::c;
        case F::kvs1: return F::rho;
        case F::kvs2: return Kvs1Editable(p) ? F::kvs1 : F::rho;
        case F::kvs3: return Kvs2Editable(p) ? F::kvs2 : F::rho;
        case F::dp: return F::kvs3;
    }
    return f;
}

std::string BasicsCaption(const Project& p, Language lang) {
    return std::string(versionLine) + std::string(Tr(lang, "      Grundlagen      ", "      Bases      ")) + p.name;
}

}  // namespace qem
