/*
 * Turns one room's stored records into a RoomView: field texts, tooltips, button states and
 * visibility flags. It also performs the storing steps that belong to showing a room. ShowRoom
 * fixes the order of those steps. First the import suggestions are fetched once, and an arithmetic
 * failure gives empty suggestions. ApplyRoomDefaults then fills in zero or empty inputs, and
 * ViewRoom reads the room with ViewGroup per group and ViewBands for band visibility.
 * ClearFloorInputsWithoutFloor runs last, so the view still reflects what was entered. Without a
 * floor part, ViewRoom already blanks Dis and shows kNoFloorKvs3, which is what the clear then
 * stores.
 */
#include "rooms/RoomDisplay.h"

#include <cmath>
#include <cstdlib>

#include "core/Arithmetic.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/ImportFloorValues.h"

namespace qem {

namespace {

std::string Num(float v) { return NumberText(v); }
// ⌊v + 0.5⌋ as number text.
std::string Rounded(double v) { return NumberTextDouble(Floor(v + 0.5)); }
// A zero value gives an empty text, so a result field stays blank instead of showing 0. For
// example, Lt = 0 shows nothing, while Lt = 12.4 goes through FormatFixed with width 5 and no
// decimals.
std::string FixedOrEmpty(float v, int w, int d) { return v == 0 ? std::string() : FormatFixed(v, w, d); }

// kvs3 of a room without a floor part: no valve.
constexpr float kNoFloorKvs3 = 99;

// The fields of group g and its two slots.
void ViewGroup(const Project& p, const Room& r, int g, const GroupResult& res, RoomView& v) {
    const CircuitGroup& G = r.group[g];
    GroupView& gv = v.group[g];
    // operator[] creates the map entry, so every field written here appears in v.fields, and the
    // screen later sets a widget for each entry. Group-level fields use slot 0.
    auto field = [&](RoomField f, int s = 0) -> std::string& { return v.fields[FieldId{f, g, s}]; };
    field(RoomField::Ci) = Num(G.Ci);
    field(RoomField::Tv) = Num(G.Tv);
    field(RoomField::Tr) = Num(G.Tr);
    field(RoomField::Lal) = Num(G.Lal);
    gv.Lt.text = FixedOrEmpty(G.Lt, 5, 0);
    // Without flow, text and tooltip keep their empty defaults. Rounded adds 0.5 and floors, so
    // halves go upward: 1234.5 gives 1235 and -2.5 gives -2.
    if (G.mdot != 0) {
        gv.mdot.text = FormatFixed(G.mdot, 5, 0);
        gv.mdot.tooltip = "Øh[W] " + Rounded(static_cast<double>(res.Qra) + res.Qfl) + "     Øu[W] " +
                          Rounded(res.Qu) + "     Øal[W] " + Rounded(res.Qal);
    }
    if (G.dpo != 0) {
        gv.dpo.text = FormatFixed(G.dpo, 6, 0);
        // kv1 is rounded to two decimals by scaling: 0.4567 gives 45.67 + 0.5 = 46.17, floored to
        // 46, divided by 100 gives 0.46.
        gv.dpo.tooltip = "kv1[m3/h] " + NumberTextDouble(Floor(G.kv1 * 100.0 + 0.5) / 100) + "     dp1o[Pa] " +
                         Rounded(res.dp1o) + "     dp2[Pa] " + Rounded(res.dp2) + "     dp3[Pa] " +
                         Rounded(res.dp3) + "     dpRa[Pa] " + Rounded(res.dpRa) + "     dpr[Pa] " +
                         Rounded(res.dpr);
    }
    for (int s = 0; s < kSlots; ++s) {
        const RadiatorSlot& S = G.slot[s];
        SlotView& sv = gv.slot[s];
        if (S.Ra != 0) {
            // A type number outside 1..kMaxType reads catalogue entry 0, so the lookup stays in
            // range; the Ra field still shows the raw number.
            const RadiatorType& t = p.catalogA.type[(S.Ra >= 1 && S.Ra <= kMaxType) ? S.Ra : 0];
            field(RoomField::Ra, s) = Num(S.Ra);
            sv.type = t.Typ;
            field(RoomField::x, s) = Num(S.x);
            field(RoomField::fv, s) = Num(S.fv);
            field(RoomField::L, s) = S.L != 0 ? Num(S.L) : "";
            // The length in metres is L times the type's Le with two decimals. For example, L = 3
            // and Le = 0.6 give "1.80"; mass and volume in the tooltip scale Me and Ve by L the
            // same way.
            sv.length.text = FormatFixed(S.L * t.Le, 5, 2);
            sv.length.tooltip = "H[cm] " + Num(t.H) + "    T[cm] " + Num(t.T) + "     M[kg]" +
                                FormatFixed(S.L * t.Me, 4, 0) + "     V[dm3]" + FormatFixed(S.L * t.Ve, 4, 0);
        } else {
            // An unused slot shows these texts whatever x and fv hold, including the defaults x =
            // 1 and fv = 100 that ApplyRoomDefaults stores.
            field(RoomField::Ra, s) = " ";
            field(RoomField::x, s) = " ";
            field(RoomField::L, s) = " ";
            field(RoomField::fv, s) = "";
        }
    }
    field(RoomField::a) = G.a > 0 ? Num(G.a) : " ";
    field(RoomField::b) = G.b > 0 ? Num(G.b) : " ";
    // With a = 4 and b = 3.5, AF = 14 and shows as "14.0" (width 6, one decimal); a zero product
    // leaves the field blank.
    const float AF = G.a * G.b;
    gv.AF.text = FixedOrEmpty(AF, 6, 1);
    if (G.TFiz != 0) gv.AF.tooltip = FormatFixed(G.TFiz, 6, 0) + "Tfiz [°C]";
    field(RoomField::arz) = G.arz != 0 ? Num(G.arz) : " ";
    field(RoomField::brz) = G.brz != 0 ? Num(G.brz) : " ";
    gv.Arz.text = FixedOrEmpty(G.arz * G.brz, 6, 1);
    // Both buttons need an inner area. Minus stops at Ci = 1 and plus at Ci = 99, so the buttons
    // keep Ci within 1..99.
    gv.circuitMinus = AF != 0 && G.Ci > 1;
    gv.circuitPlus = AF != 0 && G.Ci < 99;
}

}  // namespace

// No line unless an imported heat load exists and it differs from the entered Qhl by more than 10
// W. QhlImp 1500 with Qhl 1480 gives d = 20, a bold shortfall of 20 W. With Qhl 1520, d = -20 and
// the non-bold excess line shows 20 W. A difference of exactly 10 shows nothing.
DifferenceLine HeatLoadDifference(const Room& r, Language lang) {
    DifferenceLine line;
    const double diff = static_cast<double>(r.QhlImp) - r.Qhl;
    if (!(r.QhlImp > 0 && std::fabs(diff) > 10)) return line;
    const double d = std::nearbyint(diff);  // halves to the even neighbour
    if (d > 0) {
        line.bold = true;
        // Tr picks the German or the French text according to lang.
        line.text = std::string(Tr(lang, "      Øhl-Manko  ", "   Manque de Øhl  ")) + NumberTextDouble(d) + " W";
    } else {
        line.text = std::string(Tr(lang, "       Øhl-Überschuss  ", "         Excès de Øhl  ")) +
                    NumberTextDouble(std::fabs(d)) + " W";
    }
    return line;
}

// Hydraulics need a visible band and a floor (Di != 0). The inner zone also needs Wiz > 0, and the
// edge zone also needs Wrz > 0. The second slot's row appears once either slot holds a radiator,
// so a second radiator can be entered after the first. Details show only for a slot with Ra set.
void ApplyBandRules(const Project& p, const Room& r, int g, bool bandVisible, GroupView& view) {
    const CircuitGroup& G = r.group[g];
    const bool floor = p.basics.Di != 0;
    view.hydraulicsVisible = bandVisible && floor;
    view.innerVisible = bandVisible && floor && r.Wiz > 0;
    view.edgeVisible = view.innerVisible && r.Wrz > 0;
    view.slot[0].rowVisible = bandVisible;
    view.slot[0].detailsVisible = bandVisible && G.slot[0].Ra != 0;
    view.slot[1].rowVisible = bandVisible && (G.slot[0].Ra != 0 || G.slot[1].Ra != 0);
    view.slot[1].detailsVisible = bandVisible && G.slot[1].Ra != 0;
}

ImportFloorValues ShownSuggestions(const Project& p, int R) {
    try {
        // Only ArithmeticError is caught; any other exception leaves this function.
        return NcalcWlb(p, R);
    } catch (const ArithmeticError&) {
        return ImportFloorValues{};
    }
}

// Each step fills a value only while it is zero or empty, so showing a room again keeps the user's
// entries.
void ApplyRoomDefaults(Project& p, int R, const ImportFloorValues& w) {
    Room& r = p.room[R];
    const Basics& B = p.basics;
    // Designation, room temperature, heat load.
    if (r.Rbez.empty()) r.Rbez = TextLeft(r.RbezImp, 22);
    if (r.Ti == 0) r.Ti = r.TiImp;
    // Ti falls back to the imported value first, and to 21 only when that is zero too.
    if (r.Ti == 0) r.Ti = 21;
    if (r.Qhl == 0) r.Qhl = r.QhlImp;
    // The floor values behind Wiz.
    if (r.Wiz == 0) {
        // Only Wiz exactly 0 erases these values; a negative Wiz leaves them as they are.
        r.Qar = 0;
        r.Ru = 0;
        r.Tu = 0;
    } else if (r.Wiz > 0) {
        // QarImp is rounded half up: 812.5 becomes 813.
        if (r.Qar == 0) r.Qar = static_cast<float>(Floor(r.QarImp + 0.5));
        if (r.Ru == 0) r.Ru = w.RuW;
        if (r.Tu == 0) r.Tu = w.TuW;
    }
    // Distributor, kvs3, groups in use.
    if (r.Dis.empty() && r.ZoneIdx > 0 && r.ZoneIdx <= kMaxZone) r.Dis = TextLeft(p.zone[r.ZoneIdx].Dis, 6);
    if (r.kvs3 == 0) r.kvs3 = B.kvs3;
    if (r.Jmax == 0) r.Jmax = 1;
    // The four groups and their slots.
    for (CircuitGroup& G : r.group) {
        if (G.Ci == 0) G.Ci = 1;
        const bool empty = G.slot[0].Ra == 0 && G.slot[1].Ra == 0 && G.a == 0 && G.arz == 0;
        // Temperatures are reset only in a group with no radiator and no areas, and only when Tv
        // is 0 or less or above Tvn. With Tvn = 55, an empty group with Tv = 70 gets 55 and Trn; a
        // group holding a radiator keeps 70.
        if (empty && (G.Tv <= 0 || G.Tv > B.Tvn)) {
            G.Tv = B.Tvn;
            G.Tr = B.Trn;
        }
        for (RadiatorSlot& S : G.slot) {
            // Every slot gets these defaults, used or not.
            if (S.x == 0) S.x = 1;
            if (S.fv == 0) S.fv = 100;
        }
    }
}

void ClearFloorInputsWithoutFloor(Project& p, int R) {
    // The erasing happens only when the project has no floor (Di == 0).
    if (p.basics.Di != 0) return;
    Room& r = p.room[R];
    r.RB = 0;
    r.Wiz = 0;
    r.Wrz = 0;
    r.Qd = 0;
    r.Ltl = 0;
    r.Dis.clear();
    // This matches the kvs3 text ViewRoom showed before this step.
    r.kvs3 = kNoFloorKvs3;
}

namespace {

// The bands, the rules within them, and the rows the arrow keys move through.
void ViewBands(const Project& p, const Room& r, RoomView& v) {
    // Jmax = 2 gives {true, true, false, false}. Outside 1..kGroups, bands stays empty and
    // visibility falls back to the groups in use.
    if (r.Jmax >= 1 && r.Jmax <= kGroups) v.bands = std::array<bool, kGroups>{true, r.Jmax >= 2, r.Jmax >= 3, r.Jmax == 4};
    for (int g = 0; g < kGroups; ++g) {
        const bool visible = v.bands ? (*v.bands)[g] : g < GroupsInUse(r);
        ApplyBandRules(p, r, g, visible, v.group[g]);
    }
    // These copies read floorPart and floorRows, so ViewRoom must set both before calling
    // ViewBands.
    v.rows.floorPart = v.floorPart;
    v.rows.floorRows = v.floorRows;
    v.rows.groups = GroupsInUse(r);
    for (int g = 0; g < kGroups; ++g) {
        v.rows.secondRadiator[g] = v.group[g].slot[1].rowVisible;
        v.rows.innerZone[g] = v.group[g].innerVisible;
        v.rows.edgeZone[g] = v.group[g].edgeVisible;
    }
}

}  // namespace

RoomView ViewRoom(const Project& p, int R, const ImportFloorValues& w, const std::array<GroupResult, kGroups>& groups,
                  Language lang) {
    RoomView v;
    const Room& r = p.room[R];
    const Basics& B = p.basics;
    auto field = [&](RoomField f, int g = 0, int s = 0) -> std::string& { return v.fields[FieldId{f, g, s}]; };
    // Every text and flag is derived from p and the arguments alone; the project is not changed
    // here.
    v.R = NumberTextDouble(R);

    // Designation, room temperature, heat load.
    field(RoomField::Rbez) = r.Rbez;
    field(RoomField::Ti) = Num(r.Ti);
    v.QhlImp.text = FixedOrEmpty(r.QhlImp, 5, 0);
    // Qhl is rounded half up, like Qar.
    field(RoomField::Qhl) = Rounded(r.Qhl);

    // Floor inputs.
    field(RoomField::RB) = Num(r.RB);
    field(RoomField::Wiz) = r.Wiz > 0 ? Num(r.Wiz) : " ";
    // floorRows follows Wiz > 0, while floorPart below follows Di; a row can therefore be in the
    // floor part yet hidden.
    v.floorRows = r.Wiz > 0;
    field(RoomField::Qar) = Rounded(r.Qar);
    field(RoomField::Ru) = Num(r.Ru);
    field(RoomField::Tu) = Num(r.Tu);
    field(RoomField::Wrz) = r.Wrz != 0 ? Num(r.Wrz) : " ";
    v.QarImp.text = FixedOrEmpty(r.QarImp, 5, 0);
    field(RoomField::Qd) = Num(r.Qd);
    field(RoomField::Ltl) = Num(r.Ltl);

    // Net demand with its breakdown.
    v.Qnet.text = FixedOrEmpty(r.Qnet, 5, 0);
    if (r.Ltl != 0)
        v.Qnet.tooltip += "Øtl(" + Num((B.Tvn + B.Trn) / 2) + "°C) [W]  " + Rounded(r.Qtl) + "   ";
    // Ønet per floor area, for example 1200 W over 16 m2 gives 75.
    if (r.AFtot > 0) v.Qnet.tooltip += "  Ønet/AFtot[W/m2]  " + Rounded(static_cast<double>(r.Qnet) / r.AFtot) + "   ";
    if (r.QraShare > 0) v.Qnet.tooltip += "  ØRa/Ønet[%]  " + Num(r.QraShare);

    // Suggestions and downward flow.
    v.RuW.text = FixedOrEmpty(w.RuW, 6, 2);
    v.TuW.text = FixedOrEmpty(w.TuW, 5, 0);
    v.Qu.text = FixedOrEmpty(r.Qu, 5, 0);

    // Areas, reserve, remark.
    v.Ar.text = FixedOrEmpty(r.Ar, 6, 1);
    v.AFtot.text = FixedOrEmpty(r.AFtot, 6, 1);
    // The reserve text appears only when supply and net differ. The percentage needs Qnet != 0 to
    // avoid dividing by zero: Qsup 1100 and Qnet 1000 give 10.
    if (r.Qsup != r.Qnet) v.Res.text = FormatFixed(r.Qsup - r.Qnet, 5, 0);
    if (r.Qnet != 0)
        v.Res.tooltip = "Res [%]  " + Rounded((static_cast<double>(r.Qsup) - r.Qnet) / r.Qnet * 100);
    field(RoomField::BemR) = r.BemR;

    // Each group reads its own slot of the last calculation's results.
    for (int g = 0; g < kGroups; ++g) ViewGroup(p, r, g, groups[g], v);

    // The floor part of the screen; without a floor it shows what erasing its
    // inputs leaves (ClearFloorInputsWithoutFloor runs after this view).
    v.floorPart = B.Di != 0;
    if (v.floorPart) {
        // Wiz ≤ 100 enables only plus, and 150..900 enables both. For 101..149, for 901 and above,
        // and without a floor part, both optionals stay empty and the buttons keep their state;
        // Wiz = 120 changes nothing.
        if (r.Wiz <= 100) {
            v.spacingMinus = false;
            v.spacingPlus = true;
        } else if (r.Wiz > 149 && r.Wiz < 901) {
            v.spacingMinus = true;
            v.spacingPlus = true;
        }
    }
    field(RoomField::Dis) = v.floorPart ? r.Dis : std::string();
    field(RoomField::kvs3) = Num(v.floorPart ? r.kvs3 : kNoFloorKvs3);
    field(RoomField::Jmax) = Num(r.Jmax);

    // ViewBands must run after floorPart and floorRows are set.
    ViewBands(p, r, v);
    v.difference = HeatLoadDifference(r, lang);
    return v;
}

RoomView ShowRoom(Project& p, int R, const std::array<GroupResult, kGroups>& groups, Language lang) {
    // The same suggestions feed both the stored defaults for Ru and Tu and the orange RuW and TuW
    // fields.
    const ImportFloorValues w = ShownSuggestions(p, R);
    ApplyRoomDefaults(p, R, w);
    RoomView v = ViewRoom(p, R, w, groups, lang);
    ClearFloorInputsWithoutFloor(p, R);
    return v;
}

}  // namespace qem
