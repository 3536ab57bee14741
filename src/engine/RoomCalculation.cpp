/*
 * Calculates one room's floor-heating circuit groups and the radiators in series with them, then
 * the building totals over all present rooms. RoomCalc runs its steps in a fixed order: input
 * checks, net demand, one or two passes over the groups, hydraulics, then judgement. Each step
 * writes its lengths, outputs and sums back into the Room and into the outcome. Open radiator
 * slots are sized during a pass, with the group or slot that holds them exchanged to the end and
 * exchanged back afterwards. The zone assignment must be rebuilt before a room is calculated,
 * which NcalcRa, NcalcRaTraced and NcalcTotals do.
 */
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

using namespace checks;

// A sized length that ends exactly at the type's dL would ask for the same
// exchange again; one repeated pass is enough for every other case.
constexpr int kMaxPasses = 2;

// A slot holding a type but no length yet, which a pass sizes. SlotSettled is not its exact
// complement: a slot with a negative Ra counts as neither.
bool SlotOpen(const RadiatorSlot& s) { return s.Ra > 0 && s.L == 0; }
bool SlotSettled(const RadiatorSlot& s) { return s.Ra == 0 || s.L > 0; }

// Instantiated twice from the one source: with Traced false every recording
// step compiles away, so a calculation without a trace pays nothing for it.
template <bool Traced>
class RoomCalc {
public:
    // Holds references into p, so the project must outlive the calculation. R must already be a
    // valid room number, which NcalcRaAssigned checks.
    RoomCalc(Project& p, int R, Language lang, CalculationTrace* trace)
        : p_(p), b_(p.basics), rm_(p.room[R]), lang_(lang), trace_(trace) {
        if constexpr (Traced) trace_->beginCalculation(R);
    }

    RoomCalcOutcome run() {
        // Only ArithmeticError is caught. Values written before the failure stay in the room,
        // apart from the exchanges undone below.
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
    // Replaces any earlier error text, so of several failing checks only the last is reported. An
    // empty field leaves no input to point at.
    void error(const RoomCheck& c, RoomInputRef at = {}) {
        out_.errorLine.text = std::string(c.message.in(lang_));
        out_.errorLine.colour = LineColour::Red;
        out_.errorInput = at.field.empty() ? std::nullopt : std::optional(std::move(at));
    }
    // The index is formed from G's address, so G must be an element of rm_.group.
    int groupOf(const CircuitGroup& G) const { return static_cast<int>(&G - rm_.group.data()); }
    // Adds to the error line rather than replacing it, so an earlier error stays visible.
    void appendError(const RoomCheck& c) {
        out_.errorLine.text += c.message.in(lang_);
        out_.errorLine.colour = LineColour::Red;
    }
    void note(const RoomCheck& c) {
        out_.notesLine.text += c.message.in(lang_);
        out_.notesLine.colour = LineColour::Orange;
    }
    // calcOk is only lowered during a run; calculate sets it true once, at the start.
    void fail() {
        rm_.calcOk = kFalse;
        out_.outputOk = false;
        out_.hydraulicsOk = false;
    }
    // A hydraulic failure leaves outputOk as it was.
    void failHydraulics() {
        rm_.calcOk = kFalse;
        out_.hydraulicsOk = false;
    }
    // The surface and small-flow notes are gathered per pass and reach the notes line only for the
    // pass that is kept.
    void flushPassNotes() {
        if (passNotes_.empty()) return;
        out_.notesLine.text += passNotes_;
        out_.notesLine.colour = LineColour::Orange;
        passNotes_.clear();
    }
    // The slot exchange is undone first because pass made it after the group exchange, on the
    // contents already moved into the last group. In the reverse order the wrong group's slots
    // would be swapped back.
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
    void value(TraceName name, double v) {
        if constexpr (Traced) trace_->value(name, v);
    }
    bool checked(const RoomCheck& c, bool holds) {
        if constexpr (Traced) trace_->check(c, holds, lang_);
        return holds;
    }
    template <typename T>
    T* terms(T& t) const {
        // Without a trace the callee gets null and skips forming its intermediate values.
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
    [[gnu::always_inline]] inline void netDemand();
    bool pass(int n);
    void group(int g, int n);
    [[gnu::always_inline]] inline float groupTemperatures(CircuitGroup& G);
    [[gnu::always_inline]] inline FloorOfCircuit floorOfCircuit(CircuitGroup& G, float dT, GroupResult& gr);
    [[gnu::always_inline]] inline ZoneOutput outputOfZone(const char* key, int16_t& W, float dT, float Fq, float A,
                                                   TraceName Qname, TraceName QuName);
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
    // Points into p_.zone and is set in calculate before any step reads it.
    Zone* zone_ = nullptr;
    int jmax_ = 0;
    // The utilisation factors and Rup, each formed once per room in calculate.
    float Faiz_ = 0, Farz_ = 0, Rup_ = 0;
    // Floor and radiator outputs summed over the groups of a pass, each weighted by Ci, for the
    // radiator share in judge.
    float Sfl_ = 0, Sra_ = 0;
    // The earlier group exchanged with the last one in the current pass, or -1 when there is none.
    int groupSwap_ = -1;
    bool slotSwap_ = false;
    std::string passNotes_;
};

template <bool Traced>
void RoomCalc<Traced>::pofb(const PofbTerms& t, int W, double dT, double R) {
    value(TraceName::W, W);
    value(TraceName::dT, dT);
    value(TraceName::R, R);
    value(TraceName::T, t.T);
    value(TraceName::aB, t.aB);
    value(TraceName::aT, t.aT);
    value(TraceName::mT, t.mT);
    value(TraceName::aU, t.aU);
    value(TraceName::mU, t.mU);
    value(TraceName::aD, t.aD);
    value(TraceName::mD, t.mD);
    value(TraceName::B, t.B);
    value(TraceName::q, t.q);
}

template <bool Traced>
void RoomCalc<Traced>::calculate() {
    // Set first so that each failing check below can lower it.
    rm_.calcOk = kTrue;
    jmax_ = GroupsInUse(rm_);

    record(TraceStage::Room, 0, 0);
    step("zone");
    int z = rm_.ZoneIdx;
    value(TraceName::ZoneIdx, z);
    // Without a zone the calculation goes on against zone 0, so the later checks still run.
    if (checked(kNoZone, z == 0)) {
        error(kNoZone);
        fail();
    }
    // A number out of range also falls back to zone 0, but without an error.
    if (z < 0 || z > kMaxZone) z = 0;
    zone_ = &p_.zone[z];

    inputChecks();

    step("utilisation");
    Faiz_ = Fa(b_, rm_.Wiz);
    Farz_ = Fa(b_, rm_.Wrz);
    value(TraceName::Faiz, Faiz_);
    value(TraceName::Farz, Farz_);
    for (CircuitGroup& g : rm_.group) {
        // Without an inner or edge width, the group's a and b (or arz and brz) are cleared in the
        // project, so no later area is formed from them.
        if (rm_.Wiz == 0) g.a = g.b = 0;
        if (rm_.Wrz == 0) g.arz = g.brz = 0;
    }
    for (int g = 0; g < jmax_; ++g) {
        for (RadiatorSlot& s : rm_.group[g].slot) {
            if (s.Ra < 1) {
                s.Leff = 0;
            } else {
                // Leff is L plus the type's dL, never below 0. Empty slots of the groups in use
                // get 0; slots of unused groups are left as they are.
                const float Leff = s.L + type(s.Ra).dL;
                s.Leff = Leff < 0 ? 0 : Leff;
            }
        }
    }

    netDemand();
    step("resistance");
    Rup_ = Rup(b_, rm_.RB);
    value(TraceName::Rup, Rup_);

    // At most kMaxPasses passes run. A pass that made an exchange is followed by one more, which
    // finds the sized lengths already set and so normally makes none.
    for (int n = 1;; ++n) {
        const bool exchanged = pass(n);
        if (!exchanged || n >= kMaxPasses) break;
        passNotes_.clear();  // notes of a pass followed by another one are not reported
    }
    flushPassNotes();

    hydraulics();
    judge();
}

// What the floor and the radiators must supply: the heat load less the ceiling
// gain from the heating above, the transit line's output and, where an inner
// zone heats the floor, the standard heat flow through the floor area (Qar).
template <bool Traced>
void RoomCalc<Traced>::netDemand() {
    // The transit line and the floor-related deductions are formed only when Di is nonzero.
    if (b_.Di != 0) {
        step("transitLine");
        PofbTerms t;
        rm_.Qtl = ToSingle(TransitLineOutput(b_, zone_->Wal_tl, rm_.RB, rm_.Ti, rm_.Ltl, terms(t)));
        if constexpr (Traced) {
            pofb(t, zone_->Wal_tl, static_cast<float>((static_cast<double>(b_.Tvn) + b_.Trn) / 2 - rm_.Ti),
                 rm_.RB + b_.dRa);
            value(TraceName::Ltl, rm_.Ltl);
            value(TraceName::Qtl, rm_.Qtl);
        }
        // Example: Qhl 1500, Qd 200, Qtl 100 and Qar 150 with an inner zone give a Qnet of 1050.
        // Without an inner zone Qar is not deducted and Qnet is 1150.
        double Qnet = static_cast<double>(rm_.Qhl) - rm_.Qd - rm_.Qtl;
        if (rm_.Wiz != 0) Qnet -= rm_.Qar;
        rm_.Qnet = ToSingle(Qnet);
        if constexpr (Traced) {
            step("demand");
            value(TraceName::Qhl, rm_.Qhl);
            if (rm_.Wiz != 0) value(TraceName::Qar, rm_.Qar);
            value(TraceName::Qd, rm_.Qd);
            value(TraceName::Qtl, rm_.Qtl);
            value(TraceName::Qnet, rm_.Qnet);
        }
    } else {
        // Without pipe data only radiators can supply the room.
        rm_.Qnet = rm_.Qhl;
        // Wiz, Wrz and every group's Lal are overwritten in the project itself, not only for this
        // run.
        rm_.Wiz = 0;
        rm_.Wrz = 0;
        for (CircuitGroup& g : rm_.group) g.Lal = 0;
        if constexpr (Traced) {
            step("demand");
            value(TraceName::Qhl, rm_.Qhl);
            value(TraceName::Qnet, rm_.Qnet);
        }
    }
}

template <bool Traced>
void RoomCalc<Traced>::inputChecks() {
    step("inputs");
    if constexpr (Traced) {
        value(TraceName::Ti, rm_.Ti);
        value(TraceName::Qhl, rm_.Qhl);
        value(TraceName::RB, rm_.RB);
        value(TraceName::Wiz, rm_.Wiz);
        value(TraceName::Wrz, rm_.Wrz);
        value(TraceName::Ru, rm_.Ru);
        value(TraceName::Tu, rm_.Tu);
        value(TraceName::Ltl, rm_.Ltl);
    }
    if (checked(kLtl, rm_.Ltl < 0)) {
        error(kLtl, {"Ltl"});
        fail();
    }
    // A missing heat load fails the room without an error text.
    if (checked(kNoHeatLoad, rm_.Qhl == 0)) fail();
    // An RB above the maximum is clamped in the room, and the calculation goes on with kMaxRB.
    if (checked(kRBAboveMax, rm_.RB > kMaxRB)) rm_.RB = kMaxRB;
    // RB + dRa is a single: 0.1 + 0.06 is 0.16 as a float, but 0.1600000025 in double.
    const float Rcover = rm_.RB + b_.dRa;
    // The last clause rejects a zero RB when the zone has an RBal and the room has an inner zone
    // or a transit line.
    if (checked(kRB, rm_.RB < 0 || Rcover > kMaxCoverResistance ||
                         (rm_.RB == 0 && zone_->RBal > 0 && (rm_.Wiz > 0 || rm_.Ltl > 0)))) {
        error(kRB, {"RB"});
        fail();
    }
    // An edge width equal to or above the inner width is refused whenever an inner width is given.
    if (checked(kWizWrz, rm_.Wrz >= rm_.Wiz && rm_.Wiz > 0)) {
        error(kWizWrz, {"Wrz"});
        fail();
    }
    bool anyInner = false, anyEdge = false;
    for (const CircuitGroup& g : rm_.group) {
        // A group has a zone when the product of its two sides is positive, so one zero side is
        // enough to leave it out.
        if (static_cast<double>(g.a) * g.b > 0) anyInner = true;
        if (static_cast<double>(g.arz) * g.brz > 0) anyEdge = true;
    }
    if (checked(kNoInner, rm_.Wiz > 0 && !anyInner)) {
        error(kNoInner, {"Wiz"});
        fail();
    }
    if (checked(kEdge, rm_.Wrz > 0 && !anyEdge)) {
        error(kEdge, {"Wrz"});
        fail();
    }
}

// Pass n over the groups; true when an exchange was made for sizing and a
// further pass is due.
template <bool Traced>
bool RoomCalc<Traced>::pass(int n) {
    // Every pass starts the room sums afresh, so only the sums of the last pass remain.
    rm_.Qsup = 0;
    rm_.Qu = 0;
    rm_.AFtot = 0;
    Sfl_ = Sra_ = 0;
    groupSwap_ = -1;
    slotSwap_ = false;

    if (jmax_ > 0) {
        // When the last group has nothing left to size but an earlier group has, the first such
        // group is moved to the end. Its open slot is then sized last and takes the rest of the
        // demand.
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
        // In the last group, a slot 0 without a length beside a sized slot 1 is moved to slot 1.
        // Slot 1 is the one sized against slot 0's known output.
        if (lastGroup.slot[0].L == 0 && lastGroup.slot[1].L > 0) {
            ExchangeSlots(lastGroup);
            slotSwap_ = true;
        }
    }
    if constexpr (Traced) {
        record(TraceStage::Pass, 0, n);
        step("exchanges");
        checked(kGroupExchanged, groupSwap_ >= 0);
        if (groupSwap_ >= 0) value(TraceName::J, groupSwap_ + 1);
        checked(kSlotsExchanged, slotSwap_);
    }

    for (int g = 0; g < jmax_; ++g) group(g, n);

    // pending is read before undoExchanges clears the flags.
    bool pending = groupSwap_ >= 0 || slotSwap_;
    undoExchanges();

    record(TraceStage::Pass, 0, n);
    // The lengths are taken back from Leff after the groups are back in the user's order, so each
    // slot keeps its own sized length.
    for (int g = 0; g < jmax_; ++g) {
        step("lengths");
        value(TraceName::J, g + 1);
        for (int s = 0; s < kSlots; ++s) {
            RadiatorSlot& sl = rm_.group[g].slot[s];
            if (sl.Ra <= 0) continue;
            // L is Leff less dL, rounded to 0.001 below: Leff 1.3 with dL 0.05 gives 1.25.
            const float L = ToSingle(static_cast<double>(sl.Leff) - type(sl.Ra).dL);
            if (checked(s == 0 ? kNegativeL0 : kNegativeL1, L < 0)) {
                error(kNegativeL0, {"Ra", g, s});
                fail();
                // A negative length stops the repeated pass.
                pending = false;
            }
            sl.L = ToSingle(Floor(L * 1000.0 + 0.5) / 1000);
            if constexpr (Traced) {
                value(OfSlot(TraceName::Leff0, s), sl.Leff);
                value(OfSlot(TraceName::dL0, s), type(sl.Ra).dL);
                value(OfSlot(TraceName::L0, s), sl.L);
            }
        }
    }
    if constexpr (Traced) {
        step("repetition");
        checked(kAnotherPass, pending && n < kMaxPasses);
    }
    return pending;
}

template <bool Traced>
void RoomCalc<Traced>::group(int g, int n) {
    CircuitGroup& G = rm_.group[g];
    GroupResult& gr = out_.group[g];
    gr = GroupResult{};
    record(TraceStage::Pass, g + 1, n);

    // The order is fixed. Sizing reads the floor output, the surface temperature reads Qra, and
    // the water flow reads all four outputs. The sums come last because later groups size against
    // the rm_.Qsup of the earlier ones.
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
    // G.Tv is clamped in the project when it is above a nonzero Tvn.
    if (checked(kFlowAboveNominal, G.Tv > b_.Tvn && b_.Tvn != 0)) G.Tv = b_.Tvn;
    value(TraceName::Tv, G.Tv);
    value(TraceName::Tr, G.Tr);
    value(TraceName::Ti, rm_.Ti);
    float dT = 0;
    // dT stays 0 on failure. The error points at Ti only when the flow and return are in the right
    // order but the return does not exceed Ti.
    if (checked(kTemps, G.Tv <= G.Tr || G.Tr <= rm_.Ti)) {
        error(kTemps, G.Tr <= rm_.Ti && G.Tv > G.Tr ? RoomInputRef{"Ti"} : RoomInputRef{"Tr", groupOf(G)});
        fail();
    } else {
        dT = dTln(G.Tv, G.Tr, rm_.Ti);
    }
    value(TraceName::dTln, dT);
    return dT;
}

// Zones, pipe lengths, upward output, downward flow and connection loss of one circuit.
template <bool Traced>
auto RoomCalc<Traced>::floorOfCircuit(CircuitGroup& G, float dT, GroupResult& gr) -> FloorOfCircuit {
    const double Ti = rm_.Ti;
    step("zones");
    if constexpr (Traced) {
        value(TraceName::a, G.a);
        value(TraceName::b, G.b);
        value(TraceName::arz, G.arz);
        value(TraceName::brz, G.brz);
        value(TraceName::Lal, G.Lal);
        value(TraceName::Faiz, Faiz_);
        value(TraceName::Farz, Farz_);
    }
    // Fails when the edge product exceeds the whole product by more than the tolerance.
    if (checked(kInnerArea,
                static_cast<double>(G.a) * G.b - static_cast<double>(G.arz) * G.brz < -kInnerAreaTolerance)) {
        error(kInnerArea, {"arz", groupOf(G)});
        fail();
    }

    FloorOfCircuit f;
    const CircuitZones& z = f.zones = ZonesOfCircuit(b_, rm_.Wiz, rm_.Wrz, Faiz_, Farz_, G);
    if constexpr (Traced) {
        value(TraceName::Aiz, z.Aiz);
        value(TraceName::Arz, z.Arz);
        value(TraceName::Liz0, z.Liz0);
        value(TraceName::Lrz0, z.Lrz0);
        value(TraceName::fL, z.fL);
        value(TraceName::Fqiz, z.Fqiz);
        value(TraceName::Fqrz, z.Fqrz);
    }
    if (checked(kLal, z.fL < kMinLengthFactor)) {
        error(kLal, {"Lal", groupOf(G)});
        fail();
    }
    // The lengths are rounded to whole numbers before they are summed, so Lt is the rounded parts
    // plus Lal.
    G.Liz = RoundInt(static_cast<double>(z.Liz0) * z.fL);
    G.Lrz = RoundInt(static_cast<double>(z.Lrz0) * z.fL);
    G.Lt = RoundInt(static_cast<double>(G.Liz) + G.Lrz + G.Lal);
    if constexpr (Traced) {
        value(TraceName::Liz, G.Liz);
        value(TraceName::Lrz, G.Lrz);
        value(TraceName::Lt, G.Lt);
    }

    // A zone that is not present keeps a zero ZoneOutput, so Qfl and Qu add only the zones formed.
    if (z.inner) f.inner = outputOfZone("innerZone", rm_.Wiz, dT, z.Fqiz, z.Aiz, TraceName::Qiz, TraceName::Quiz);
    if (z.edge) f.edge = outputOfZone("edgeZone", rm_.Wrz, dT, z.Fqrz, z.Arz, TraceName::Qrz, TraceName::Qurz);
    step("floor");
    gr.Qfl = ToSingle(static_cast<double>(f.inner.Q) + f.edge.Q);
    gr.Qu = ToSingle(static_cast<double>(f.inner.Qu) + f.edge.Qu);
    value(TraceName::Qfl, gr.Qfl);
    value(TraceName::Qu, gr.Qu);
    gr.Qal = ToSingle(ConnectionLoss(*zone_, G.Lal, dT, rm_.Wiz, Ti, rm_.Tu));
    value(TraceName::Qal, gr.Qal);
    return f;
}

// Upward output and downward flow of one zone of one circuit.
template <bool Traced>
ZoneOutput RoomCalc<Traced>::outputOfZone(const char* key, int16_t& W, float dT, float Fq, float A, TraceName Qname,
                                  TraceName QuName) {
    step(key);
    PofbTerms t;
    // W is the room's own width field, passed by reference.
    const ZoneOutput o = OutputOfZone(b_, W, dT, rm_.RB, Fq, A, Rup_, rm_.Ti, rm_.Ru, rm_.Tu, terms(t));
    if constexpr (Traced) {
        pofb(t, W, dT, rm_.RB + b_.dRa);
        value(Qname, o.Q);
        value(QuName, o.Qu);
    }
    // Checked only when a zone is formed, since this helper runs only then.
    if (checked(kRu, rm_.Ru <= 0)) {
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
        // nRa counts every slot with a type, including one whose catalogue row has no output. That
        // slot keeps qRa 0 and is not sized, but it still divides the share of the others.
        if (sl.Ra > 0) ++u.nRa;
        if (sl.Ra < 1) continue;
        step(s == 0 ? "radiator0" : "radiator1");
        const RadiatorType& t = type(sl.Ra);
        if constexpr (Traced) {
            value(TraceName::Ra, sl.Ra);
            value(TraceName::x, sl.x);
            value(TraceName::fv, sl.fv);
            value(TraceName::Qs, t.Qs);
        }
        if (checked(kCatalogue, t.Qs == 0)) {
            error(kCatalogue, {"Ra", groupOf(G), s});
            fail();
            continue;
        }
        UnitOutputTerms ut;
        u.qRa[s] = UnitOutput(t, b_.h, sl.fv, G.Tv, G.Tr, dT, terms(ut));
        if constexpr (Traced) {
            value(TraceName::nR, ut.nR);
            value(TraceName::minR, ut.minR);
            value(TraceName::fH, ut.fH);
            value(TraceName::mRel, ut.mRel);
            value(TraceName::fm, ut.fm);
            value(TraceName::qRa, u.qRa[s]);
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
        // A slot with no usable output is neither defaulted nor sized.
        if (u.qRa[s] == 0 || u.nRa == 0) continue;
        // An x of 0 on a radiator with output becomes 1 in the project, whether or not the slot is
        // sized.
        if (sl.Ra > 0 && sl.x == 0) sl.x = 1;
        if (!(sl.Ra > 0 && sl.L == 0)) continue;
        step(s == 0 ? "sizing0" : "sizing1");
        double Leff;
        // Slot 1 of the last group takes what remains after the earlier groups and after this
        // group's floor and slot 0. Example: Qnet 1000, Qsup 400, Ci 1, Qfl 200, and slot 0 at 100
        // W by 2.0 give 800 before. The remaining 200 W at 80 W per unit and x 1 gives 2.5.
        if (isLast && s == 1) {
            checked(kSizeLastSlot1, true);
            const RadiatorSlot& s0 = G.slot[0];
            const double before = rm_.Qsup + G.Ci * (Qfl + static_cast<double>(u.qRa[0]) * s0.Leff * s0.x);
            Leff = Div(Div(Div(rm_.Qnet - before, G.Ci), u.qRa[1]), sl.x);
        } else if (isLast) {
            checked(kSizeLastSlot0, true);
            // Slot 0 of the last group gets the rest per Ci less the floor output, split over nRa
            // slots. With two open slots, slot 0 takes half, and slot 1 then takes the remainder
            // after slot 0's rounded size.
            Leff = Div(Div(Div(Div(rm_.Qnet - rm_.Qsup, G.Ci) - Qfl, u.qRa[0]), sl.x), u.nRa);
        } else {
            checked(kSizeEarlierGroup, true);
            // Example: Qnet 1200 over a jmax of 3 groups, Ci 2, 100 W per unit, x 1 and nRa 1 give
            // 2.0, which RoundSize keeps at 2.0.
            Leff = Div(Div(Div(Div(Div(rm_.Qnet, jmax_), G.Ci), u.qRa[s]), sl.x), u.nRa);
        }
        sl.Leff = RoundSize(ToSingle(Leff), type(sl.Ra).Le);
        if constexpr (Traced) {
            value(TraceName::Qnet, rm_.Qnet);
            value(TraceName::Qsup, rm_.Qsup);
            value(TraceName::Ci, G.Ci);
            value(TraceName::nRa, u.nRa);
            value(TraceName::LeffComputed, ToSingle(Leff));
            value(TraceName::Le, type(sl.Ra).Le);
            value(TraceName::Leff, sl.Leff);
        }
    }
    step("radiators");
    // Qra counts every slot with output, whether it was sized now or given by the user.
    gr.Qra = ToSingle(static_cast<double>(u.qRa[0]) * G.slot[0].Leff * G.slot[0].x +
                      static_cast<double>(u.qRa[1]) * G.slot[1].Leff * G.slot[1].x);
    value(TraceName::Qra, gr.Qra);
}

template <bool Traced>
void RoomCalc<Traced>::surfaceTemperature(CircuitGroup& G, const FloorOfCircuit& f, const GroupResult& gr) {
    const double Ti = rm_.Ti;
    step("surface");
    float Tiz = 0;
    // Tiz is filled only when a trace is kept.
    const float dTiz = InnerZoneDeltaT(Ti, G.Tv, G.Tr, f.inner.Q, f.edge.Q, gr.Qra, terms(Tiz));
    PofbTerms t;
    G.TFiz = RoundInt(SurfaceTemperature(b_, rm_.Wiz, rm_.RB, Ti, dTiz, f.zones.Aiz, terms(t)));
    if constexpr (Traced) {
        value(TraceName::Tiz, Tiz);
        value(TraceName::dTiz, dTiz);
        if (f.zones.Aiz > 0) pofb(t, rm_.Wiz, dTiz, rm_.RB + b_.dRa);
        value(TraceName::TFiz, G.TFiz);
    }
    // A hot surface is a pass note, so only the kept pass reports it.
    if (checked(kHotSurface, HotSurface(G.TFiz, Ti)))
        passNotes_ += kHotSurface.message.in(lang_);
}

// Mass flow of one circuit from the heat its water carries; the last group
// carries the rest of the room's demand.
template <bool Traced>
void RoomCalc<Traced>::waterFlow(int g, CircuitGroup& G, const GroupResult& gr) {
    step("massFlow");
    // The last group's water carries the remaining demand divided by Ci rather than its own formed
    // output, so the room's flow follows Qnet.
    const float Qw = ToSingle(g == last() ? Div(static_cast<double>(rm_.Qnet) - rm_.Qsup, G.Ci) + gr.Qu + gr.Qal
                                          : static_cast<double>(gr.Qfl) + gr.Qra + gr.Qu + gr.Qal);
    const bool hasRadiator = G.slot[0].Ra != 0 || G.slot[1].Ra != 0;
    G.mdot = MassFlow(Qw, b_.c, G.Tv, G.Tr, hasRadiator || G.a != 0);
    if constexpr (Traced) {
        value(TraceName::Qw, Qw);
        value(TraceName::c, b_.c);
        value(TraceName::mdot, G.mdot);
    }
    // A small flow is noted only while the earlier groups have supplied nothing, which always
    // holds for the first group. It is noted only for a group with a radiator or a positive a.
    if (checked(kSmallFlow,
                G.mdot < kSmallMassFlow && (G.slot[0].Ra > 0 || G.slot[1].Ra > 0 || G.a > 0) && rm_.Qsup == 0))
        passNotes_ += kSmallFlow.message.in(lang_);
}

template <bool Traced>
void RoomCalc<Traced>::addToRoomSums(const CircuitGroup& G, const CircuitZones& z, const GroupResult& gr) {
    step("sums");
    // Every sum is weighted by Ci. Qsup is read by the sizing and water flow of the groups after
    // this one.
    rm_.Qsup = ToSingle(rm_.Qsup + (static_cast<double>(gr.Qfl) + gr.Qra) * G.Ci);
    rm_.Qu = ToSingle(rm_.Qu + static_cast<double>(gr.Qu) * G.Ci);
    rm_.AFtot = ToSingle(rm_.AFtot + (static_cast<double>(z.Aiz) + z.Arz) * G.Ci);
    Sfl_ = ToSingle(Sfl_ + static_cast<double>(gr.Qfl) * G.Ci);
    Sra_ = ToSingle(Sra_ + static_cast<double>(gr.Qra) * G.Ci);
    if constexpr (Traced) {
        value(TraceName::Ci, G.Ci);
        value(TraceName::Qsup, rm_.Qsup);
        value(TraceName::Qu, rm_.Qu);
        value(TraceName::AFtot, rm_.AFtot);
        value(TraceName::Sfl, Sfl_);
        value(TraceName::Sra, Sra_);
    }
}

template <bool Traced>
void RoomCalc<Traced>::hydraulics() {
    // Runs once after the last pass, with the mass flows that pass left.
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
        // Only dpo is stored in the group; the other losses go to the outcome.
        G.dpo = l.dpo;
        if constexpr (Traced) {
            value(TraceName::mdot, G.mdot);
            value(TraceName::v, l.v);
            value(TraceName::pdyn, l.pdyn);
            value(TraceName::Re, l.Re);
            value(TraceName::lambda, l.lambda);
            step("losses");
            value(TraceName::V, l.V);
            value(TraceName::dp1o, l.dp1o);
            value(TraceName::dp2, l.dp2);
            value(TraceName::dp3, l.dp3);
            value(TraceName::dpRa, l.dpRa);
            value(TraceName::dpr, l.dpr);
            value(TraceName::dpo, l.dpo);
        }
        // Above the limit is an error that fails the hydraulics; between the high value and the
        // limit it is only a note.
        if (checked(kPressure, G.dpo > kDpoLimitPa)) {
            error(kPressure, {"Ci", g});
            failHydraulics();
        } else if (checked(kHighDpo, G.dpo > kDpoHighPa)) {
            note(kHighDpo);
        }
        step("kv");
        bool covered = true;
        float dpv = 0;
        // covered starts true, and the hydraulics fail when PresettingKv leaves it false.
        G.kv1 = PresettingKv(b_, l, covered, terms(dpv));
        if constexpr (Traced) {
            value(TraceName::dp, b_.dp);
            if (b_.dp > 0) value(TraceName::dpv, dpv);
        }
        if (checked(kDistributor, !covered)) {
            error(kDistributor);
            failHydraulics();
        }
        value(TraceName::kv1, G.kv1);
        if constexpr (Traced) {
            step("presetting");
            const PresettingChoice c = ChoosePresetting(p_.valve, G);
            const bool byMassFlow = p_.valve.byMassFlow != 0;
            value(byMassFlow ? TraceName::mdot : TraceName::kv1, c.x);
            if (c.step >= 0) {
                value(TraceName::valveStep, c.step);
                value(byMassFlow ? TraceName::upToMassFlow : TraceName::upToKv, p_.valve.step[c.step].upTo);
            }
            // Replaces the text of the presetting step just recorded with the chosen setting.
            trace_->records.back().steps.back().text = c.setting;
        }
    }
}

template <bool Traced>
void RoomCalc<Traced>::judge() {
    record(TraceStage::Judgement, 0, 0);
    step("share");
    const double total = static_cast<double>(Sra_) + Sfl_;
    // Example: Sra 300 and Sfl 900 give 25 %. No output at all gives 0.
    rm_.QraShare = total == 0 ? 0 : RoundInt(100 * Sra_ / total);
    if constexpr (Traced) {
        value(TraceName::Sfl, Sfl_);
        value(TraceName::Sra, Sra_);
        value(TraceName::QraShare, rm_.QraShare);
        step("checks");
        value(TraceName::Qnet, rm_.Qnet);
        value(TraceName::Qsup, rm_.Qsup);
        value(TraceName::Qu, rm_.Qu);
        value(TraceName::AFtot, rm_.AFtot);
        value(TraceName::Ar, rm_.Ar);
    }

    // The formed floor area is compared with the room area less the transit line's strip, Ltl ×
    // Wal_tl / 1000. The check runs only when Ar is given.
    if (checked(kArea, rm_.AFtot > rm_.Ar - static_cast<double>(rm_.Ltl) * zone_->Wal_tl / 1000 + kAreaTolerance &&
                           rm_.Ar > 0))
        note(kArea);
    if (checked(kLalNote, rm_.Wiz > 0 && rm_.group[0].Lal < kMinLal)) note(kLalNote);
    if (checked(kCeilingNegative, rm_.Qd < 0)) {
        error(kCeilingNegative, {"Qd"});
        fail();
    }
    if (checked(kCeilingHigh, rm_.Qd > kCeilingShare * std::fabs(rm_.Qhl))) note(kCeilingHigh);
    if (checked(kQarQu, rm_.Qar > rm_.Qu && rm_.Wiz > 0)) note(kQarQu);

    const double Qnet = rm_.Qnet, Qsup = rm_.Qsup;
    if (checked(kOversized, Qsup > kOversizeFactor * Qnet && Qsup > Qnet + kOversizeMargin))
        note(kOversized);
    // A shortfall is judged only when something was supplied. A large one is appended to any error
    // text and fails the output, but not the hydraulics.
    if (checked(kShortfall, Qnet - kDemandMargin > Qsup && Qsup != 0)) {
        if (checked(kInsufficient, Qsup < kInsufficientFactor * Qnet)) {
            appendError(kInsufficient);
            rm_.calcOk = kFalse;
            out_.outputOk = false;
        } else if (checked(kTight, Qsup < kTightFactor * Qnet)) {
            note(kTight);
        }
    }
    if (checked(kNoSurface, Qsup == 0 && Qnet > kDemandMargin)) note(kNoSurface);

    if (checked(kNoDemand, Qsup != 0 && rm_.Qhl == 0)) {
        error(kNoDemand, {"Qhl"});
        fail();
    }
    if (checked(kNoFloor, rm_.AFtot == 0 && rm_.Wiz != 0)) {
        error(kNoFloor, {"Wiz"});
        fail();
    }
    if (checked(kImport, rm_.calcOkImp == 0 && rm_.QhlImp != 0)) {
        error(kImport);
        fail();
    }
    if (checked(kBasics, b_.ok == 0)) {
        error(kBasics);
        fail();
    }

    // At most one heavy note per group, because the loop leaves the group at its first heavy slot.
    for (int g = 0; g < jmax_; ++g) {
        for (const RadiatorSlot& s : rm_.group[g].slot) {
            if (static_cast<double>(s.Leff) * type(s.Ra).Me > kMaxRadiatorMass) {
                if constexpr (Traced) {
                    step("weight");
                    value(TraceName::J, g + 1);
                    value(TraceName::LeffMe, static_cast<double>(s.Leff) * type(s.Ra).Me);
                    checked(kHeavy, true);
                }
                note(kHeavy);
                break;
            }
        }
    }
}

bool ValidRoom(int R) { return R >= 1 && R <= kMaxRoom; }

}  // namespace

// Each room gets the last zone row whose R1..R2 range covers it, with the ranges clipped to
// 1..kMaxRoom. A room in no range gets 0, which calculate reports as having no zone. A row with R1
// above R2 assigns nothing.
void RebuildZoneAssignment(Project& p) {
    for (int r = 1; r <= kMaxRoom; ++r) p.room[r].ZoneIdx = 0;
    const int zl = LastZoneRow(p.basics);
    for (int z = 1; z <= zl; ++z) {
        const int r1 = p.zone[z].R1 < 1 ? 1 : p.zone[z].R1;
        const int r2 = p.zone[z].R2 > kMaxRoom ? kMaxRoom : p.zone[z].R2;
        for (int r = r1; r <= r2; ++r) p.room[r].ZoneIdx = static_cast<int16_t>(z);
    }
}

// An invalid room number returns an empty outcome and changes nothing. The zone assignment is used
// as it stands.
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
// A room counts toward its zone's load when it supplied output, has a ceiling gain or has a
// transit line.
bool CountsForZone(const Room& rm) { return rm.Qsup != 0 || rm.Qd != 0 || rm.Ltl != 0; }

void FormTotals(Project& p) {
    BuildingResults& br = p.results;
    br.nRooms = 0;
    br.nCircuits = 0;
    br.AFsum = br.LtSum = br.volume = br.mdotSum = br.dpoMax = 0;
    // Zone row 0 holds the building's total heat load.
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
        const int jmax = GroupsInUse(rm);
        for (int g = 0; g < jmax; ++g) {
            const CircuitGroup& G = rm.group[g];
            // Circuits are counted only in rooms that supplied output, while lengths, volume and
            // flow count for every present room.
            if (rm.Qsup != 0) br.nCircuits = AddInt16(br.nCircuits, G.Ci);
            br.LtSum = ToSingle(br.LtSum + static_cast<double>(G.Lt) * G.Ci);
            for (const RadiatorSlot& s : G.slot)
                br.volume =
                    ToSingle(br.volume + static_cast<double>(TypeOf(p.catalogA, s.Ra).Ve) * s.Leff * G.Ci * s.x);
            // Pipe water in dm³: Di in mm, Lt in m.
            br.volume = ToSingle(br.volume + 0.7854 * (Di / 100) * (Di / 100) * G.Lt * 10 * G.Ci);
            br.mdotSum = ToSingle(br.mdotSum + static_cast<double>(G.mdot) * G.Ci);
            if (G.dpo > br.dpoMax) br.dpoMax = G.dpo;
            // Temperatures are weighted by mass flow: flows of 1 and 3 at Tv 40 and 36 give a mean
            // of 37.
            TvSum = ToSingle(TvSum + static_cast<double>(G.Tv) * G.mdot * G.Ci);
            TrSum = ToSingle(TrSum + static_cast<double>(G.Tr) * G.mdot * G.Ci);
        }
    }
    // Without any flow the means are set to 0 rather than divided by zero.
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
        // Each zone sums the heat load of its counting rooms over the same clipped range the
        // assignment uses.
        for (int r = r1; r <= r2; ++r)
            if (CountsForZone(p.room[r])) sum = ToSingle(static_cast<double>(sum) + p.room[r].Qhl);
        p.zone[z].Qhl_z = ToSingle(sum);
    }
}
}  // namespace

std::optional<std::string> NcalcTotals(Project& p, Language lang,
                                       RoomOutcomes* outcomes, RoomTraceSink sink) {
    if (outcomes) {
        // outcomes is indexed by room number; index 0 and the absent rooms stay nullopt.
        outcomes->assign(kMaxRoom + 1, std::nullopt);
    }
    // The zone table does not change while the rooms are calculated.
    RebuildZoneAssignment(p);
    for (int r = 1; r <= kMaxRoom; ++r) {
        if (!p.roomPresent(r)) continue;
        // A room's failure stays in that room's outcome. Only an arithmetic failure while forming
        // the totals is returned.
        RoomCalcOutcome o = NcalcRaAssigned(p, r, lang, sink.of(r));
        if (outcomes) (*outcomes)[r] = std::move(o);
    }
    try {
        FormTotals(p);
    } catch (const ArithmeticError& e) {
        return ArithmeticFailureMessage(e, lang);
    }
    return std::nullopt;
}

void Ncalc(Project& p, Language lang, RoomOutcomes* outcomes) {
    // The message of a failed total is dropped here.
    NcalcTotals(p, lang, outcomes);
}

}  // namespace qem
