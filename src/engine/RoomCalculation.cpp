#include "engine/RoomCalculation.h"

#include <cmath>

#include "core/Arithmetic.h"
#include "core/Format.h"
#include "engine/FloorModel.h"
#include "engine/Hydraulics.h"
#include "engine/Presetting.h"
#include "engine/Radiators.h"

namespace qem {

namespace {

constexpr TextPair kNoZone{" Raum in keiner Zone gemäss Grundlagen  ", " Local non attribué à une zone selon bases  "};
constexpr TextPair kLtl{" Ltl < 0 ??  ", " Ltl < 0 ??  "};
constexpr TextPair kRB{" RB ??  ", " RB ??  "};
constexpr TextPair kWizWrz{" Wiz > Wrz !  ", " Wiz > Wrz !  "};
constexpr TextPair kNoInner{" Keine Innenzone  ", " Zone intérieure manque  "};
constexpr TextPair kEdge{" Randzone inkorrekt  ", " Zone périphérique incorrecte  "};
constexpr TextPair kTemps{" unzulässige Temperaturen  ", " Températures inadmissibles  "};
constexpr TextPair kInnerArea{" Fläche Innenzone < 0  ", " Surface zone intérieure < 0  "};
constexpr TextPair kLal{" Lal ??  ", " Lal ??  "};
constexpr TextPair kRu{" Ru <= 0 ??  ", " Ru <= 0 ??  "};
constexpr TextPair kCatalogue{" kein HK-Katalog oder unzulässige HK-Nr  ", " Manque de données CC  "};
constexpr TextPair kHotSurface{" Hohe Oberflächentemp.   ", " Temp.surface haute   "};
constexpr TextPair kSmallFlow{" Sehr kleiner Massenstrom   ", " Débit très faible   "};
constexpr TextPair kNegativeL{" L<0: ungeeigneter Heizkörpertyp  ", " L<0: type corps de chauffe inconvenable  "};
constexpr TextPair kPressure{" unzulässiger Druckverlust  ", " Perte de pression inadmissible  "};
constexpr TextPair kHighDpo{" dpo >>   ", " dpo >>   "};
constexpr TextPair kDistributor{" dpo muss < dp_Verteiler sein  ", " dpo < dp_distributeur !  "};
constexpr TextPair kArea{" AFtot > Ar-Atl ?   ", " AFtot > Ar-Atl ?   "};
constexpr TextPair kLalNote{" Lal ?   ", " Lal ?   "};
constexpr TextPair kCeilingNegative{" Deckengewinn Ød < 0 unzulässig  ", " Gain plafond Ød < 0 inadmissible  "};
constexpr TextPair kCeilingHigh{" Ød >>   ", " Ød >>   "};
constexpr TextPair kQarQu{" Øar>Øu?   ", " Øar>Øu?   "};
constexpr TextPair kOversized{" Leistung unnötig gross   ", " Réserve inutile   "};
constexpr TextPair kInsufficient{" Leistung ungenügend  ", " Puissance insuffisante  "};
constexpr TextPair kTight{" Leistung knapp   ", " Puissance faible   "};
constexpr TextPair kNoSurface{" Leistung ungenügend (keine Heizfläche)  ",
                              " Puissance insuffisante(sans surf.chauff.)  "};
constexpr TextPair kNoDemand{" kein Wärmeleistungsbedarf  ", " Puissance thermique du local zéro  "};
constexpr TextPair kNoFloor{" keine heizende Fussbodenfläche  ", " aucune surface du plancher chauffant  "};
constexpr TextPair kImport{" KILNO-Berechnung inkorrekt  ", " Calcul KILNO incorrect  "};
constexpr TextPair kBasics{" Grundlagen inkorrekt  ", " Bases incorrectes  "};
constexpr TextPair kHeavy{" Ra: >100 kg  ", " Ra: >100 kg  "};

// A sized length that ends exactly at the type's dL would ask for the same
// exchange again; one repeated pass is enough for every other case.
constexpr int kMaxPasses = 2;

bool SlotOpen(const RadiatorSlot& s) { return s.Ra > 0 && s.L == 0; }
bool SlotSettled(const RadiatorSlot& s) { return s.Ra == 0 || s.L > 0; }

// Instantiated twice from the one source: with Traced false every recording
// step compiles away, so a calculation without a trace pays nothing for it.
template <bool Traced>
class RoomCalc {
public:
    RoomCalc(Project& p, int R, Language lang, CalculationTrace* trace)
        : p_(p), b_(p.basics), rm_(p.room[R]), lang_(lang), trace_(trace) {
        if constexpr (Traced) trace_->beginCalculation(R);
    }

    RoomCalcOutcome run() {
        try {
            calculate();
        } catch (const ArithmeticError& e) {
            // The groups and slots go back where the user put them. A room whose
            // calculation broke off is never left marked correct: its results
            // are incomplete, and the building summary must not accept them.
            undoExchanges();
            flushPassNotes();
            fail();
            out_.arithmeticFailure = ArithmeticFailureMessage(e, lang_);
            if constexpr (Traced) trace_->stop(*out_.arithmeticFailure);
        }
        return out_;
    }

private:
    void error(const TextPair& t, RoomInputRef at = {}) {
        out_.errorLine.text = std::string(t.in(lang_));
        out_.errorLine.colour = LineColour::Red;
        out_.errorInput = at.field.empty() ? std::nullopt : std::optional(std::move(at));
    }
    int groupOf(const CircuitGroup& G) const { return static_cast<int>(&G - rm_.group.data()); }
    void appendError(const TextPair& t) {
        out_.errorLine.text += t.in(lang_);
        out_.errorLine.colour = LineColour::Red;
    }
    void note(const TextPair& t) {
        out_.notesLine.text += t.in(lang_);
        out_.notesLine.colour = LineColour::Orange;
    }
    void fail() {
        rm_.calcOk = kFalse;
        out_.outputOk = false;
        out_.hydraulicsOk = false;
    }
    void failHydraulics() {
        rm_.calcOk = kFalse;
        out_.hydraulicsOk = false;
    }
    void flushPassNotes() {
        if (passNotes_.empty()) return;
        out_.notesLine.text += passNotes_;
        out_.notesLine.colour = LineColour::Orange;
        passNotes_.clear();
    }
    void undoExchanges() {
        if (slotSwap_) ExchangeSlots(rm_.group[last()]);
        if (groupSwap_ >= 0) ExchangeGroups(rm_, groupSwap_, last());
        slotSwap_ = false;
        groupSwap_ = -1;
    }
    int last() const { return jmax_ - 1; }
    const RadiatorType& type(int Ra) const { return TypeOf(p_.catalogA, Ra); }

    // The trace: each helper does nothing without one, and a check returns its
    // condition so that it stands where the calculation tests it.
    void record(TraceStage stage, int J, int pass) {
        if constexpr (Traced) trace_->record(stage, J, pass);
    }
    void step(const char* key) {
        if constexpr (Traced) trace_->step(key);
    }
    void value(const char* name, double v, const char* unit = "") {
        if constexpr (Traced) trace_->value(name, v, unit);
    }
    bool checked(const char* condition, bool holds, const TextPair* message = nullptr) {
        if constexpr (Traced)
            trace_->check(condition, holds, message ? std::string(message->in(lang_)) : std::string());
        return holds;
    }
    template <typename T>
    T* terms(T& t) const {
        return Traced ? &t : nullptr;
    }
    void pofb(const PofbTerms& t, int W, double dT, double R);

    // The floor part of one circuit, as the later steps of its group need it.
    struct FloorOfCircuit {
        CircuitZones zones;
        ZoneOutput inner, edge;
    };
    struct SlotOutputs {
        float qRa[kSlots] = {0, 0};  // W per unit
        int nRa = 0;                 // slots holding a radiator
    };

    // The steps of a group are inlined into it, as the one function they were
    // split from: the room calculation is the hot path of every recalculation.
    void calculate();
    void inputChecks();
    bool pass(int n);
    void group(int g, int n);
    [[gnu::always_inline]] inline float groupTemperatures(CircuitGroup& G);
    [[gnu::always_inline]] inline FloorOfCircuit floorOfCircuit(CircuitGroup& G, float dT, GroupResult& gr);
    [[gnu::always_inline]] inline ZoneOutput outputOfZone(const char* key, int16_t& W, float dT, float Fq, float A,
                                                   const char* Qname, const char* QuName);
    [[gnu::always_inline]] inline SlotOutputs unitOutputs(const CircuitGroup& G, float dT);
    [[gnu::always_inline]] inline void radiatorsOfCircuit(int g, CircuitGroup& G, float dT, GroupResult& gr);
    [[gnu::always_inline]] inline void surfaceTemperature(CircuitGroup& G, const FloorOfCircuit& f,
                                                          const GroupResult& gr);
    [[gnu::always_inline]] inline void waterFlow(int g, CircuitGroup& G, const GroupResult& gr);
    [[gnu::always_inline]] inline void addToRoomSums(const CircuitGroup& G, const CircuitZones& z,
                                                     const GroupResult& gr);
    void hydraulics();
    void judge();

    Project& p_;
    Basics& b_;
    Room& rm_;
    Language lang_;
    CalculationTrace* trace_;
    RoomCalcOutcome out_;
    Zone* zone_ = nullptr;
    int jmax_ = 0;
    float Faiz_ = 0, Farz_ = 0, Rup_ = 0;
    float Sfl_ = 0, Sra_ = 0;
    int groupSwap_ = -1;
    bool slotSwap_ = false;
    std::string passNotes_;
};

template <bool Traced>
void RoomCalc<Traced>::pofb(const PofbTerms& t, int W, double dT, double R) {
    value("W", W, "mm");
    value("dT", dT, "K");
    value("R", R, "m²K/W");
    value("T", t.T, "m");
    value("aB", t.aB);
    value("aT", t.aT);
    value("mT", t.mT);
    value("aU", t.aU);
    value("mU", t.mU);
    value("aD", t.aD);
    value("mD", t.mD);
    value("B", t.B, "W/m²K");
    value("q", t.q, "W/m²");
}

template <bool Traced>
void RoomCalc<Traced>::calculate() {
    rm_.calcOk = kTrue;
    jmax_ = GroupsInUse(rm_);

    record(TraceStage::Room, 0, 0);
    step("zone");
    int z = rm_.ZoneIdx;
    value("ZoneIdx", z);
    if (checked("ZoneIdx = 0", z == 0, &kNoZone)) {
        error(kNoZone);
        fail();
    }
    if (z < 0 || z > kMaxZone) z = 0;
    zone_ = &p_.zone[z];

    inputChecks();

    step("utilisation");
    Faiz_ = Fa(b_, rm_.Wiz);
    Farz_ = Fa(b_, rm_.Wrz);
    value("Faiz", Faiz_);
    value("Farz", Farz_);
    for (CircuitGroup& g : rm_.group) {
        if (rm_.Wiz == 0) g.a = g.b = 0;
        if (rm_.Wrz == 0) g.arz = g.brz = 0;
    }
    for (int g = 0; g < jmax_; ++g) {
        for (RadiatorSlot& s : rm_.group[g].slot) {
            if (s.Ra < 1) {
                s.Leff = 0;
            } else {
                const float Leff = s.L + type(s.Ra).dL;
                s.Leff = Leff < 0 ? 0 : Leff;
            }
        }
    }

    if (b_.Di != 0) {
        step("transitLine");
        PofbTerms t;
        rm_.Qtl = ToSingle(TransitLineOutput(b_, zone_->Wal_tl, rm_.RB, rm_.Ti, rm_.Ltl, terms(t)));
        if constexpr (Traced) {
            pofb(t, zone_->Wal_tl, static_cast<float>((static_cast<double>(b_.Tvn) + b_.Trn) / 2 - rm_.Ti),
                 rm_.RB + b_.dRa);
            value("Ltl", rm_.Ltl, "m");
            value("Qtl", rm_.Qtl, "W");
        }
        double Qnet = static_cast<double>(rm_.Qhl) - rm_.Qd - rm_.Qtl;
        if (rm_.Wiz != 0) Qnet -= rm_.Qar;
        rm_.Qnet = ToSingle(Qnet);
        if constexpr (Traced) {
            step("demand");
            value("Qhl", rm_.Qhl, "W");
            if (rm_.Wiz != 0) value("Qar", rm_.Qar, "W");
            value("Qd", rm_.Qd, "W");
            value("Qtl", rm_.Qtl, "W");
            value("Qnet", rm_.Qnet, "W");
        }
    } else {
        // Without pipe data only radiators can supply the room.
        rm_.Qnet = rm_.Qhl;
        rm_.Wiz = 0;
        rm_.Wrz = 0;
        for (CircuitGroup& g : rm_.group) g.Lal = 0;
        if constexpr (Traced) {
            step("demand");
            value("Qhl", rm_.Qhl, "W");
            value("Qnet", rm_.Qnet, "W");
        }
    }
    step("resistance");
    Rup_ = Rup(b_, rm_.RB);
    value("Rup", Rup_, "m²K/W");

    for (int n = 1;; ++n) {
        const bool exchanged = pass(n);
        if (!exchanged || n >= kMaxPasses) break;
        passNotes_.clear();  // notes of a pass followed by another one are not reported
    }
    flushPassNotes();

    hydraulics();
    judge();
}

template <bool Traced>
void RoomCalc<Traced>::inputChecks() {
    step("inputs");
    if constexpr (Traced) {
        value("Ti", rm_.Ti, "°C");
        value("Qhl", rm_.Qhl, "W");
        value("RB", rm_.RB, "m²K/W");
        value("Wiz", rm_.Wiz, "mm");
        value("Wrz", rm_.Wrz, "mm");
        value("Ru", rm_.Ru, "m²K/W");
        value("Tu", rm_.Tu, "°C");
        value("Ltl", rm_.Ltl, "m");
    }
    if (checked("Ltl < 0", rm_.Ltl < 0, &kLtl)) {
        error(kLtl, {"Ltl"});
        fail();
    }
    if (checked("Qhl = 0", rm_.Qhl == 0)) fail();
    if (checked("RB > 1", rm_.RB > 1)) rm_.RB = 1;
    // RB + dRa is a single: 0.1 + 0.06 is 0.16 as a float, but 0.1600000025 in double.
    const float Rcover = rm_.RB + b_.dRa;
    if (checked("RB < 0 or RB + dRa > 0.16 or (RB = 0 and RBal > 0 and (Wiz > 0 or Ltl > 0))",
                rm_.RB < 0 || Rcover > 0.16 ||
                    (rm_.RB == 0 && zone_->RBal > 0 && (rm_.Wiz > 0 || rm_.Ltl > 0)),
                &kRB)) {
        error(kRB, {"RB"});
        fail();
    }
    if (checked("Wrz >= Wiz and Wiz > 0", rm_.Wrz >= rm_.Wiz && rm_.Wiz > 0, &kWizWrz)) {
        error(kWizWrz, {"Wrz"});
        fail();
    }
    bool anyInner = false, anyEdge = false;
    for (const CircuitGroup& g : rm_.group) {
        if (static_cast<double>(g.a) * g.b > 0) anyInner = true;
        if (static_cast<double>(g.arz) * g.brz > 0) anyEdge = true;
    }
    if (checked("Wiz > 0 and a·b <= 0 in all groups", rm_.Wiz > 0 && !anyInner, &kNoInner)) {
        error(kNoInner, {"Wiz"});
        fail();
    }
    if (checked("Wrz > 0 and arz·brz <= 0 in all groups", rm_.Wrz > 0 && !anyEdge, &kEdge)) {
        error(kEdge, {"Wrz"});
        fail();
    }
}

// Pass n over the groups; true when an exchange was made for sizing and a
// further pass is due.
template <bool Traced>
bool RoomCalc<Traced>::pass(int n) {
    rm_.Qsup = 0;
    rm_.Qu = 0;
    rm_.AFtot = 0;
    Sfl_ = Sra_ = 0;
    groupSwap_ = -1;
    slotSwap_ = false;

    if (jmax_ > 0) {
        CircuitGroup& lastGroup = rm_.group[last()];
        if (SlotSettled(lastGroup.slot[0]) && SlotSettled(lastGroup.slot[1])) {
            for (int g = 0; g < last(); ++g) {
                if (SlotOpen(rm_.group[g].slot[0]) || SlotOpen(rm_.group[g].slot[1])) {
                    ExchangeGroups(rm_, g, last());
                    groupSwap_ = g;
                    break;
                }
            }
        }
        if (lastGroup.slot[0].L == 0 && lastGroup.slot[1].L > 0) {
            ExchangeSlots(lastGroup);
            slotSwap_ = true;
        }
    }
    if constexpr (Traced) {
        record(TraceStage::Pass, 0, n);
        step("exchanges");
        checked("group exchanged with the last group", groupSwap_ >= 0);
        if (groupSwap_ >= 0) value("J", groupSwap_ + 1);
        checked("slots of the last group exchanged", slotSwap_);
    }

    for (int g = 0; g < jmax_; ++g) group(g, n);

    bool pending = groupSwap_ >= 0 || slotSwap_;
    undoExchanges();

    record(TraceStage::Pass, 0, n);
    for (int g = 0; g < jmax_; ++g) {
        step("lengths");
        value("J", g + 1);
        for (int s = 0; s < kSlots; ++s) {
            RadiatorSlot& sl = rm_.group[g].slot[s];
            if (sl.Ra <= 0) continue;
            const float L = ToSingle(static_cast<double>(sl.Leff) - type(sl.Ra).dL);
            if (checked(s == 0 ? "L[0] < 0" : "L[1] < 0", L < 0, &kNegativeL)) {
                error(kNegativeL, {"Ra", g, s});
                fail();
                pending = false;
            }
            sl.L = ToSingle(Floor(L * 1000.0 + 0.5) / 1000);
            if constexpr (Traced) {
                value(s == 0 ? "Leff[0]" : "Leff[1]", sl.Leff, "E");
                value(s == 0 ? "dL[0]" : "dL[1]", type(sl.Ra).dL, "E");
                value(s == 0 ? "L[0]" : "L[1]", sl.L, "E");
            }
        }
    }
    if constexpr (Traced) {
        step("repetition");
        checked("another pass", pending && n < kMaxPasses);
    }
    return pending;
}

template <bool Traced>
void RoomCalc<Traced>::group(int g, int n) {
    CircuitGroup& G = rm_.group[g];
    GroupResult& gr = out_.group[g];
    gr = GroupResult{};
    record(TraceStage::Pass, g + 1, n);

    const float dT = groupTemperatures(G);
    const FloorOfCircuit floor = floorOfCircuit(G, dT, gr);
    radiatorsOfCircuit(g, G, dT, gr);
    surfaceTemperature(G, floor, gr);
    waterFlow(g, G, gr);
    addToRoomSums(G, floor.zones, gr);
}

// Tv held to the nominal flow temperature; dTln of the group, 0 when the
// temperatures do not allow one.
template <bool Traced>
float RoomCalc<Traced>::groupTemperatures(CircuitGroup& G) {
    step("temperatures");
    if (checked("Tv > Tvn and Tvn ≠ 0", G.Tv > b_.Tvn && b_.Tvn != 0)) G.Tv = b_.Tvn;
    value("Tv", G.Tv, "°C");
    value("Tr", G.Tr, "°C");
    value("Ti", rm_.Ti, "°C");
    float dT = 0;
    if (checked("Tv <= Tr or Tr <= Ti", G.Tv <= G.Tr || G.Tr <= rm_.Ti, &kTemps)) {
        error(kTemps, G.Tr <= rm_.Ti && G.Tv > G.Tr ? RoomInputRef{"Ti"} : RoomInputRef{"Tr", groupOf(G)});
        fail();
    } else {
        dT = dTln(G.Tv, G.Tr, rm_.Ti);
    }
    value("dTln", dT, "K");
    return dT;
}

// Zones, pipe lengths, upward output, downward flow and connection loss of one circuit.
template <bool Traced>
auto RoomCalc<Traced>::floorOfCircuit(CircuitGroup& G, float dT, GroupResult& gr) -> FloorOfCircuit {
    const double Ti = rm_.Ti;
    step("zones");
    if constexpr (Traced) {
        value("a", G.a, "m");
        value("b", G.b, "m");
        value("arz", G.arz, "m");
        value("brz", G.brz, "m");
        value("Lal", G.Lal, "m");
        value("Faiz", Faiz_);
        value("Farz", Farz_);
    }
    if (checked("a·b − arz·brz < −0.001",
                static_cast<double>(G.a) * G.b - static_cast<double>(G.arz) * G.brz < -0.001, &kInnerArea)) {
        error(kInnerArea, {"arz", groupOf(G)});
        fail();
    }

    FloorOfCircuit f;
    const CircuitZones& z = f.zones = ZonesOfCircuit(b_, rm_.Wiz, rm_.Wrz, Faiz_, Farz_, G);
    if constexpr (Traced) {
        value("Aiz", z.Aiz, "m²");
        value("Arz", z.Arz, "m²");
        value("Liz0", z.Liz0, "m");
        value("Lrz0", z.Lrz0, "m");
        value("fL", z.fL);
        value("Fqiz", z.Fqiz);
        value("Fqrz", z.Fqrz);
    }
    if (checked("fL < 0.85", z.fL < 0.85, &kLal)) {
        error(kLal, {"Lal", groupOf(G)});
        fail();
    }
    G.Liz = RoundInt(static_cast<double>(z.Liz0) * z.fL);
    G.Lrz = RoundInt(static_cast<double>(z.Lrz0) * z.fL);
    G.Lt = RoundInt(static_cast<double>(G.Liz) + G.Lrz + G.Lal);
    if constexpr (Traced) {
        value("Liz", G.Liz, "m");
        value("Lrz", G.Lrz, "m");
        value("Lt", G.Lt, "m");
    }

    if (z.inner) f.inner = outputOfZone("innerZone", rm_.Wiz, dT, z.Fqiz, z.Aiz, "Qiz", "Quiz");
    if (z.edge) f.edge = outputOfZone("edgeZone", rm_.Wrz, dT, z.Fqrz, z.Arz, "Qrz", "Qurz");
    step("floor");
    gr.Qfl = ToSingle(static_cast<double>(f.inner.Q) + f.edge.Q);
    gr.Qu = ToSingle(static_cast<double>(f.inner.Qu) + f.edge.Qu);
    value("Qfl", gr.Qfl, "W");
    value("Qu", gr.Qu, "W");
    gr.Qal = ToSingle(ConnectionLoss(*zone_, G.Lal, dT, rm_.Wiz, Ti, rm_.Tu));
    value("Qal", gr.Qal, "W");
    return f;
}

// Upward output and downward flow of one zone of one circuit.
template <bool Traced>
ZoneOutput RoomCalc<Traced>::outputOfZone(const char* key, int16_t& W, float dT, float Fq, float A, const char* Qname,
                                  const char* QuName) {
    step(key);
    PofbTerms t;
    const ZoneOutput o = OutputOfZone(b_, W, dT, rm_.RB, Fq, A, Rup_, rm_.Ti, rm_.Ru, rm_.Tu, terms(t));
    if constexpr (Traced) {
        pofb(t, W, dT, rm_.RB + b_.dRa);
        value(Qname, o.Q, "W");
        value(QuName, o.Qu, "W");
    }
    if (checked("Ru <= 0", rm_.Ru <= 0, &kRu)) {
        error(kRu, {"Ru"});
        fail();
    }
    return o;
}

// Output of one unit of each slot at the group's conditions; 0 for an empty slot
// or a type missing from the catalogue.
template <bool Traced>
auto RoomCalc<Traced>::unitOutputs(const CircuitGroup& G, float dT) -> SlotOutputs {
    SlotOutputs u;
    for (int s = 0; s < kSlots; ++s) {
        const RadiatorSlot& sl = G.slot[s];
        if (sl.Ra > 0) ++u.nRa;
        if (sl.Ra < 1) continue;
        step(s == 0 ? "radiator0" : "radiator1");
        const RadiatorType& t = type(sl.Ra);
        if constexpr (Traced) {
            value("Ra", sl.Ra);
            value("x", sl.x);
            value("fv", sl.fv, "%");
            value("Qs", t.Qs, "W/E");
        }
        if (checked("Qs = 0", t.Qs == 0, &kCatalogue)) {
            error(kCatalogue, {"Ra", groupOf(G), s});
            fail();
            continue;
        }
        UnitOutputTerms ut;
        u.qRa[s] = UnitOutput(t, b_.h, sl.fv, G.Tv, G.Tr, dT, terms(ut));
        if constexpr (Traced) {
            value("nR", ut.nR);
            value("minR", ut.minR);
            value("fH", ut.fH);
            value("mRel", ut.mRel);
            value("fm", ut.fm);
            value("qRa", u.qRa[s], "W/E");
        }
    }
    return u;
}

// Sizes the open slots, then the radiator output of one circuit. The last
// group takes the rest of the room's demand, any other group an equal share.
template <bool Traced>
void RoomCalc<Traced>::radiatorsOfCircuit(int g, CircuitGroup& G, float dT, GroupResult& gr) {
    const SlotOutputs u = unitOutputs(G, dT);
    const double Qfl = gr.Qfl;
    const bool isLast = g == last();
    for (int s = 0; s < kSlots; ++s) {
        RadiatorSlot& sl = G.slot[s];
        if (u.qRa[s] == 0 || u.nRa == 0) continue;
        if (sl.Ra > 0 && sl.x == 0) sl.x = 1;
        if (!(sl.Ra > 0 && sl.L == 0)) continue;
        step(s == 0 ? "sizing0" : "sizing1");
        double Leff;
        if (isLast && s == 1) {
            checked("last group, slot 1: the rest after the floor and slot 0", true);
            const RadiatorSlot& s0 = G.slot[0];
            const double before = rm_.Qsup + G.Ci * (Qfl + static_cast<double>(u.qRa[0]) * s0.Leff * s0.x);
            Leff = Div(Div(Div(rm_.Qnet - before, G.Ci), u.qRa[1]), sl.x);
        } else if (isLast) {
            checked("last group, slot 0: the rest after the floor, shared by nRa", true);
            Leff = Div(Div(Div(Div(rm_.Qnet - rm_.Qsup, G.Ci) - Qfl, u.qRa[0]), sl.x), u.nRa);
        } else {
            checked("earlier group: an equal share of Qnet", true);
            Leff = Div(Div(Div(Div(Div(rm_.Qnet, jmax_), G.Ci), u.qRa[s]), sl.x), u.nRa);
        }
        sl.Leff = RoundSize(ToSingle(Leff), type(sl.Ra).Le);
        if constexpr (Traced) {
            value("Qnet", rm_.Qnet, "W");
            value("Qsup", rm_.Qsup, "W");
            value("Ci", G.Ci);
            value("nRa", u.nRa);
            value("Leff computed", ToSingle(Leff), "E");
            value("Le", type(sl.Ra).Le, "m/E");
            value("Leff", sl.Leff, "E");
        }
    }
    step("radiators");
    gr.Qra = ToSingle(static_cast<double>(u.qRa[0]) * G.slot[0].Leff * G.slot[0].x +
                      static_cast<double>(u.qRa[1]) * G.slot[1].Leff * G.slot[1].x);
    value("Qra", gr.Qra, "W");
}

template <bool Traced>
void RoomCalc<Traced>::surfaceTemperature(CircuitGroup& G, const FloorOfCircuit& f, const GroupResult& gr) {
    const double Ti = rm_.Ti;
    step("surface");
    float Tiz = 0;
    const float dTiz = InnerZoneDeltaT(Ti, G.Tv, G.Tr, f.inner.Q, f.edge.Q, gr.Qra, terms(Tiz));
    PofbTerms t;
    G.TFiz = RoundInt(SurfaceTemperature(b_, rm_.Wiz, rm_.RB, Ti, dTiz, f.zones.Aiz, terms(t)));
    if constexpr (Traced) {
        value("Tiz", Tiz, "°C");
        value("dTiz", dTiz, "K");
        if (f.zones.Aiz > 0) pofb(t, rm_.Wiz, dTiz, rm_.RB + b_.dRa);
        value("TFiz", G.TFiz, "°C");
    }
    if (checked("TFiz > 26 and TFiz > Ti + 6", G.TFiz > 26 && G.TFiz > Ti + 6, &kHotSurface))
        passNotes_ += kHotSurface.in(lang_);
}

// Mass flow of one circuit from the heat its water carries; the last group
// carries the rest of the room's demand.
template <bool Traced>
void RoomCalc<Traced>::waterFlow(int g, CircuitGroup& G, const GroupResult& gr) {
    step("massFlow");
    const float Qw = ToSingle(g == last() ? Div(static_cast<double>(rm_.Qnet) - rm_.Qsup, G.Ci) + gr.Qu + gr.Qal
                                          : static_cast<double>(gr.Qfl) + gr.Qra + gr.Qu + gr.Qal);
    const bool hasRadiator = G.slot[0].Ra != 0 || G.slot[1].Ra != 0;
    G.mdot = MassFlow(Qw, b_.c, G.Tv, G.Tr, hasRadiator || G.a != 0);
    if constexpr (Traced) {
        value("Qw", Qw, "W");
        value("c", b_.c, "J/kgK");
        value("mdot", G.mdot, "kg/h");
    }
    if (checked("mdot < 14 and (radiator or a > 0) and Qsup = 0",
                G.mdot < 14 && (G.slot[0].Ra > 0 || G.slot[1].Ra > 0 || G.a > 0) && rm_.Qsup == 0, &kSmallFlow))
        passNotes_ += kSmallFlow.in(lang_);
}

template <bool Traced>
void RoomCalc<Traced>::addToRoomSums(const CircuitGroup& G, const CircuitZones& z, const GroupResult& gr) {
    step("sums");
    rm_.Qsup = ToSingle(rm_.Qsup + (static_cast<double>(gr.Qfl) + gr.Qra) * G.Ci);
    rm_.Qu = ToSingle(rm_.Qu + static_cast<double>(gr.Qu) * G.Ci);
    rm_.AFtot = ToSingle(rm_.AFtot + (static_cast<double>(z.Aiz) + z.Arz) * G.Ci);
    Sfl_ = ToSingle(Sfl_ + static_cast<double>(gr.Qfl) * G.Ci);
    Sra_ = ToSingle(Sra_ + static_cast<double>(gr.Qra) * G.Ci);
    if constexpr (Traced) {
        value("Ci", G.Ci);
        value("Qsup", rm_.Qsup, "W");
        value("Qu", rm_.Qu, "W");
        value("AFtot", rm_.AFtot, "m²");
        value("Sfl", Sfl_, "W");
        value("Sra", Sra_, "W");
    }
}

template <bool Traced>
void RoomCalc<Traced>::hydraulics() {
    for (int g = 0; g < jmax_; ++g) {
        CircuitGroup& G = rm_.group[g];
        GroupResult& gr = out_.group[g];
        record(TraceStage::Hydraulics, g + 1, 0);
        step("flow");
        const PressureLosses l = CircuitLosses(b_, p_.valve.kvs, rm_.kvs3, p_.catalogA, G);
        gr.dp1o = l.dp1o;
        gr.dp2 = l.dp2;
        gr.dp3 = l.dp3;
        gr.dpRa = l.dpRa;
        gr.dpr = l.dpr;
        G.dpo = l.dpo;
        if constexpr (Traced) {
            value("mdot", G.mdot, "kg/h");
            value("v", l.v, "m/s");
            value("pdyn", l.pdyn, "Pa");
            value("Re", l.Re);
            value("lambda", l.lambda);
            step("losses");
            value("V", l.V, "m³/h");
            value("dp1o", l.dp1o, "Pa");
            value("dp2", l.dp2, "Pa");
            value("dp3", l.dp3, "Pa");
            value("dpRa", l.dpRa, "Pa");
            value("dpr", l.dpr, "Pa");
            value("dpo", l.dpo, "Pa");
        }
        if (checked("dpo > 40000", G.dpo > kDpoLimitPa, &kPressure)) {
            error(kPressure, {"Ci", g});
            failHydraulics();
        } else if (checked("dpo > 18000", G.dpo > kDpoHighPa, &kHighDpo)) {
            note(kHighDpo);
        }
        step("kv");
        bool covered = true;
        float dpv = 0;
        G.kv1 = PresettingKv(b_, l, covered, terms(dpv));
        if constexpr (Traced) {
            value("dp", b_.dp, "Pa");
            if (b_.dp > 0) value("dpv", dpv, "Pa");
        }
        if (checked("dpv < dp1o", !covered, &kDistributor)) {
            error(kDistributor);
            failHydraulics();
        }
        value("kv1", G.kv1, "m³/h");
        if constexpr (Traced) {
            step("presetting");
            const PresettingChoice c = ChoosePresetting(p_.valve, G);
            value(p_.valve.byMassFlow != 0 ? "mdot" : "kv1", c.x, p_.valve.byMassFlow != 0 ? "kg/h" : "m³/h");
            if (c.step >= 0) {
                value("valveStep", c.step);
                value("upTo", p_.valve.step[c.step].upTo, p_.valve.byMassFlow != 0 ? "kg/h" : "m³/h");
            }
            trace_->records.back().steps.back().text = c.setting;
        }
    }
}

template <bool Traced>
void RoomCalc<Traced>::judge() {
    record(TraceStage::Judgement, 0, 0);
    step("share");
    const double total = static_cast<double>(Sra_) + Sfl_;
    rm_.QraShare = total == 0 ? 0 : RoundInt(100 * Sra_ / total);
    if constexpr (Traced) {
        value("Sfl", Sfl_, "W");
        value("Sra", Sra_, "W");
        value("QraShare", rm_.QraShare, "%");
        step("checks");
        value("Qnet", rm_.Qnet, "W");
        value("Qsup", rm_.Qsup, "W");
        value("Qu", rm_.Qu, "W");
        value("AFtot", rm_.AFtot, "m²");
        value("Ar", rm_.Ar, "m²");
    }

    if (checked("AFtot > Ar − Ltl·Wal_tl/1000 + 0.05 and Ar > 0",
                rm_.AFtot > rm_.Ar - static_cast<double>(rm_.Ltl) * zone_->Wal_tl / 1000 + 0.05 && rm_.Ar > 0,
                &kArea))
        note(kArea);
    if (checked("Wiz > 0 and Lal(J=1) < 1", rm_.Wiz > 0 && rm_.group[0].Lal < 1, &kLalNote)) note(kLalNote);
    if (checked("Qd < 0", rm_.Qd < 0, &kCeilingNegative)) {
        error(kCeilingNegative, {"Qd"});
        fail();
    }
    if (checked("Qd > 0.25·|Qhl|", rm_.Qd > 0.25 * std::fabs(rm_.Qhl), &kCeilingHigh)) note(kCeilingHigh);
    if (checked("Qar > Qu and Wiz > 0", rm_.Qar > rm_.Qu && rm_.Wiz > 0, &kQarQu)) note(kQarQu);

    const double Qnet = rm_.Qnet, Qsup = rm_.Qsup;
    if (checked("Qsup > 1.06·Qnet and Qsup > Qnet + 100", Qsup > 1.06 * Qnet && Qsup > Qnet + 100, &kOversized))
        note(kOversized);
    if (checked("Qnet − 10 > Qsup and Qsup ≠ 0", Qnet - 10 > Qsup && Qsup != 0)) {
        if (checked("Qsup < 0.94·Qnet", Qsup < 0.94 * Qnet, &kInsufficient)) {
            appendError(kInsufficient);
            rm_.calcOk = kFalse;
            out_.outputOk = false;
        } else if (checked("Qsup < 0.985·Qnet", Qsup < 0.985 * Qnet, &kTight)) {
            note(kTight);
        }
    }
    if (checked("Qsup = 0 and Qnet > 10", Qsup == 0 && Qnet > 10, &kNoSurface)) note(kNoSurface);

    if (checked("Qsup ≠ 0 and Qhl = 0", Qsup != 0 && rm_.Qhl == 0, &kNoDemand)) {
        error(kNoDemand, {"Qhl"});
        fail();
    }
    if (checked("AFtot = 0 and Wiz ≠ 0", rm_.AFtot == 0 && rm_.Wiz != 0, &kNoFloor)) {
        error(kNoFloor, {"Wiz"});
        fail();
    }
    if (checked("calcOkImp = 0 and QhlImp ≠ 0", rm_.calcOkImp == 0 && rm_.QhlImp != 0, &kImport)) {
        error(kImport);
        fail();
    }
    if (checked("Basics.ok = 0", b_.ok == 0, &kBasics)) {
        error(kBasics);
        fail();
    }

    for (int g = 0; g < jmax_; ++g) {
        for (const RadiatorSlot& s : rm_.group[g].slot) {
            if (static_cast<double>(s.Leff) * type(s.Ra).Me > 100) {
                if constexpr (Traced) {
                    step("weight");
                    value("J", g + 1);
                    value("Leff·Me", static_cast<double>(s.Leff) * type(s.Ra).Me, "kg");
                    checked("Leff·Me > 100", true, &kHeavy);
                }
                note(kHeavy);
                break;
            }
        }
    }
}

bool ValidRoom(int R) { return R >= 1 && R <= kMaxRoom; }

}  // namespace

void RebuildZoneAssignment(Project& p) {
    for (int r = 1; r <= kMaxRoom; ++r) p.room[r].ZoneIdx = 0;
    const int zl = LastZoneRow(p.basics);
    for (int z = 1; z <= zl; ++z) {
        const int r1 = p.zone[z].R1 < 1 ? 1 : p.zone[z].R1;
        const int r2 = p.zone[z].R2 > kMaxRoom ? kMaxRoom : p.zone[z].R2;
        for (int r = r1; r <= r2; ++r) p.room[r].ZoneIdx = static_cast<int16_t>(z);
    }
}

RoomCalcOutcome NcalcRaAssigned(Project& p, int R, Language lang, CalculationTrace* trace) {
    if (!ValidRoom(R)) return {};
    if (trace) return RoomCalc<true>(p, R, lang, trace).run();
    return RoomCalc<false>(p, R, lang, nullptr).run();
}

RoomCalcOutcome NcalcRaAssigned(Project& p, int R, Language lang) { return NcalcRaAssigned(p, R, lang, nullptr); }

RoomCalcOutcome NcalcRa(Project& p, int R, Language lang) {
    RebuildZoneAssignment(p);
    return NcalcRaAssigned(p, R, lang, nullptr);
}

RoomCalcOutcome NcalcRaTraced(Project& p, int R, Language lang, CalculationTrace& trace) {
    RebuildZoneAssignment(p);
    return NcalcRaAssigned(p, R, lang, &trace);
}

namespace {
bool CountsForZone(const Room& rm) { return rm.Qsup != 0 || rm.Qd != 0 || rm.Ltl != 0; }

void FormTotals(Project& p) {
    BuildingResults& br = p.results;
    br.nRooms = 0;
    br.nCircuits = 0;
    br.AFsum = br.LtSum = br.volume = br.mdotSum = br.dpoMax = 0;
    p.zone[0].Qhl_z = 0;
    // The totals are summed in their single fields as the rooms come, so that
    // a failure part way (an overflow) leaves them as far as they were formed.
    float& Qhl = p.zone[0].Qhl_z;
    float TvSum = 0, TrSum = 0;
    const double Di = p.basics.Di;
    for (int r = 1; r <= kMaxRoom; ++r) {
        if (!p.roomPresent(r)) continue;
        const Room& rm = p.room[r];
        br.nRooms = AddInt16(br.nRooms, 1);
        br.AFsum = ToSingle(static_cast<double>(br.AFsum) + rm.AFtot);
        Qhl = ToSingle(static_cast<double>(Qhl) + rm.Qhl);
        const int jmax = rm.Jmax < 0 ? 0 : (rm.Jmax > kGroups ? kGroups : rm.Jmax);
        for (int g = 0; g < jmax; ++g) {
            const CircuitGroup& G = rm.group[g];
            if (rm.Qsup != 0) br.nCircuits = AddInt16(br.nCircuits, G.Ci);
            br.LtSum = ToSingle(br.LtSum + static_cast<double>(G.Lt) * G.Ci);
            for (const RadiatorSlot& s : G.slot)
                br.volume =
                    ToSingle(br.volume + static_cast<double>(TypeOf(p.catalogA, s.Ra).Ve) * s.Leff * G.Ci * s.x);
            // Pipe water in dm³: Di in mm, Lt in m.
            br.volume = ToSingle(br.volume + 0.7854 * (Di / 100) * (Di / 100) * G.Lt * 10 * G.Ci);
            br.mdotSum = ToSingle(br.mdotSum + static_cast<double>(G.mdot) * G.Ci);
            if (G.dpo > br.dpoMax) br.dpoMax = G.dpo;
            TvSum = ToSingle(TvSum + static_cast<double>(G.Tv) * G.mdot * G.Ci);
            TrSum = ToSingle(TrSum + static_cast<double>(G.Tr) * G.mdot * G.Ci);
        }
    }
    if (br.mdotSum > 0) {
        br.TvMean = ToSingle(static_cast<double>(TvSum) / br.mdotSum);
        br.TrMean = ToSingle(static_cast<double>(TrSum) / br.mdotSum);
    } else {
        br.TvMean = br.TrMean = 0;
    }
    const int zl = LastZoneRow(p.basics);
    for (int z = 1; z <= zl; ++z) {
        const int r1 = p.zone[z].R1 < 1 ? 1 : p.zone[z].R1;
        const int r2 = p.zone[z].R2 > kMaxRoom ? kMaxRoom : p.zone[z].R2;
        float sum = 0;
        for (int r = r1; r <= r2; ++r)
            if (CountsForZone(p.room[r])) sum = ToSingle(static_cast<double>(sum) + p.room[r].Qhl);
        p.zone[z].Qhl_z = ToSingle(sum);
    }
}
}  // namespace

std::optional<std::string> NcalcTotals(Project& p, Language lang,
                                       std::vector<std::optional<RoomCalcOutcome>>* outcomes) {
    if (outcomes) {
        outcomes->assign(kMaxRoom + 1, std::nullopt);
    }
    // The zone table does not change while the rooms are calculated.
    RebuildZoneAssignment(p);
    for (int r = 1; r <= kMaxRoom; ++r) {
        if (!p.roomPresent(r)) continue;
        RoomCalcOutcome o = NcalcRaAssigned(p, r, lang);
        if (outcomes) (*outcomes)[r] = std::move(o);
    }
    try {
        FormTotals(p);
    } catch (const ArithmeticError& e) {
        return ArithmeticFailureMessage(e, lang);
    }
    return std::nullopt;
}

void Ncalc(Project& p, Language lang, std::vector<std::optional<RoomCalcOutcome>>* outcomes) {
    NcalcTotals(p, lang, outcomes);
}

}  // namespace qem
