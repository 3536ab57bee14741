/*
 * Every check of the room calculation is a constexpr RoomCheck: a condition text with up to two
 * "{}" places, the limits written into them, an optional message pair and an optional wording
 * pair. The limits are named constants, so the number the calculation compares with and the number
 * the condition shows come from one place. The checks are grouped as room, passes, hydraulics,
 * judgement and optimisation. kRoomChecks gathers the address of all 44 of them, so a new check
 * must be added there as well before a reader can find it by its condition.
 */
#pragma once
// The checks of the room calculation, each stated once: its condition as the
// trace shows it, the limits the calculation compares with, and the message
// it gives when it holds. The calculation tests the condition with the same
// named limits; the trace, its window and the batch tool read the text here.

#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/Project.h"

namespace qem {

// An aggregate, so each check can be a constexpr constant. A check with an empty message, such as
// kNoHeatLoad, gives no message line; only checks in the passes group set words.
struct RoomCheck {
    std::string_view text;  // the condition; each "{}" stands for the next limit
    // Zero by default for conditions without a placeholder; ConditionText fills limit into the
    // first "{}" and limit2 into the second.
    double limit = 0, limit2 = 0;
    TextPair message{};  // given when the condition holds; empty for none
    TextPair words{};    // a condition that is a sentence, in words
};

// The condition with its limits written in.
std::string ConditionText(const RoomCheck& c);

namespace checks {

// Limits of the checks.
inline constexpr double kMaxRB = 1;                  // m²K/W, RB is held to it
// kRB tests the sum RB + dRa against it: RB 0.10 with dRa 0.08 gives 0.18, above 0.16, so the
// condition holds.
inline constexpr double kMaxCoverResistance = 0.16;  // m²K/W, RB + dRa
// kInnerArea lets a·b − arz·brz go down to −0.001 m² before it counts as negative, so small
// rounding differences give no message.
inline constexpr double kInnerAreaTolerance = 0.001;  // m², a·b − arz·brz
inline constexpr double kMinLengthFactor = 0.85;     // fL
inline constexpr double kMaxSurfaceTemperature = 26;  // °C
inline constexpr double kMaxSurfaceExcess = 6;        // K above Ti
// The limit of kSmallFlow; that condition also needs a radiator or a > 0, and Qsup = 0.
inline constexpr double kSmallMassFlow = 14;          // kg/h
inline constexpr double kAreaTolerance = 0.05;        // m²
inline constexpr double kMinLal = 1;                  // m, the connection line of group 1
// With |Qhl| = 2000 W, kCeilingHigh holds once Qd is above 500 W.
inline constexpr double kCeilingShare = 0.25;         // Qd of |Qhl|
// kOversized needs both bounds passed. At Qnet 1000 W, Qsup must exceed 1060 W and 1100 W, so the
// 100 W margin decides below about 1667 W and the factor decides above it.
inline constexpr double kOversizeFactor = 1.06;       // Qsup of Qnet
inline constexpr double kOversizeMargin = 100;        // W
// Shared by kShortfall and kNoSurface, so a demand of up to 10 W is not worth a heating surface in
// either.
inline constexpr double kDemandMargin = 10;           // W, a demand worth covering
// This factor lies below kTightFactor. A supply at 96% of Qnet meets only the kTight condition,
// and one at 90% meets both.
inline constexpr double kInsufficientFactor = 0.94;   // Qsup of Qnet
inline constexpr double kTightFactor = 0.985;         // Qsup of Qnet
inline constexpr double kMaxRadiatorMass = 100;       // kg

// The room.
inline constexpr RoomCheck kNoZone{
    "ZoneIdx = 0", 0, 0, {" Raum in keiner Zone gemäss Grundlagen  ", " Local non attribué à une zone selon bases  "}};
inline constexpr RoomCheck kLtl{"Ltl < 0", 0, 0, {" Ltl < 0 ??  ", " Ltl < 0 ??  "}};
// A condition without a message or limits; only the trace shows it.
inline constexpr RoomCheck kNoHeatLoad{"Qhl = 0"};
inline constexpr RoomCheck kRBAboveMax{"RB > {}", kMaxRB};
// The third alternative catches RB = 0 while RBal is positive and the room has an inner zone (Wiz)
// or a line length Ltl.
inline constexpr RoomCheck kRB{"RB < 0 or RB + dRa > {} or (RB = 0 and RBal > 0 and (Wiz > 0 or Ltl > 0))",
                               kMaxCoverResistance, 0, {" RB ??  ", " RB ??  "}};
inline constexpr RoomCheck kWizWrz{"Wrz >= Wiz and Wiz > 0", 0, 0, {" Wiz > Wrz !  ", " Wiz > Wrz !  "}};
inline constexpr RoomCheck kNoInner{"Wiz > 0 and a·b <= 0 in all groups", 0, 0,
                                    {" Keine Innenzone  ", " Zone intérieure manque  "}};
inline constexpr RoomCheck kEdge{"Wrz > 0 and arz·brz <= 0 in all groups", 0, 0,
                                 {" Randzone inkorrekt  ", " Zone périphérique incorrecte  "}};

// The passes.
inline constexpr RoomCheck kGroupExchanged{"group exchanged with the last group", 0, 0, {},
                                           {"Gruppe mit der letzten vertauscht", "Groupe échangé avec le dernier"}};
inline constexpr RoomCheck kSlotsExchanged{
    "slots of the last group exchanged", 0, 0, {},
    {"Heizkörper der letzten Gruppe vertauscht", "Corps de chauffe du dernier groupe échangés"}};
// Shared by kNegativeL0 and kNegativeL1, so both slots give the same message.
inline constexpr TextPair kNegativeLText{" L<0: ungeeigneter Heizkörpertyp  ",
                                         " L<0: type corps de chauffe inconvenable  "};
inline constexpr RoomCheck kNegativeL0{"L[0] < 0", 0, 0, kNegativeLText};
inline constexpr RoomCheck kNegativeL1{"L[1] < 0", 0, 0, kNegativeLText};
inline constexpr RoomCheck kAnotherPass{"another pass", 0, 0, {}, {"weiterer Durchgang", "passe supplémentaire"}};
// No message; the condition is recorded for the trace only.
inline constexpr RoomCheck kFlowAboveNominal{"Tv > Tvn and Tvn ≠ 0"};
inline constexpr RoomCheck kTemps{"Tv <= Tr or Tr <= Ti", 0, 0,
                                  {" unzulässige Temperaturen  ", " Températures inadmissibles  "}};
inline constexpr RoomCheck kInnerArea{"a·b − arz·brz < −{}", kInnerAreaTolerance, 0,
                                      {" Fläche Innenzone < 0  ", " Surface zone intérieure < 0  "}};
inline constexpr RoomCheck kLal{"fL < {}", kMinLengthFactor, 0, {" Lal ??  ", " Lal ??  "}};
inline constexpr RoomCheck kRu{"Ru <= 0", 0, 0, {" Ru <= 0 ??  ", " Ru <= 0 ??  "}};
inline constexpr RoomCheck kCatalogue{"Qs = 0", 0, 0,
                                      {" kein HK-Katalog oder unzulässige HK-Nr  ", " Manque de données CC  "}};
// The three sizing checks carry words and no message. They name the rule that sized a group's
// share in the trace, not a message line.
inline constexpr RoomCheck kSizeLastSlot1{
    "last group, slot 1: the rest after the floor and slot 0", 0, 0, {},
    {"letzte Gruppe, Heizkörper 1: Rest nach Fussboden und Heizkörper 0",
     "dernier groupe, corps 1 : reste après plancher et corps 0"}};
inline constexpr RoomCheck kSizeLastSlot0{
    "last group, slot 0: the rest after the floor, shared by nRa", 0, 0, {},
    {"letzte Gruppe, Heizkörper 0: Rest nach Fussboden, geteilt durch nRa",
     "dernier groupe, corps 0 : reste après plancher, divisé par nRa"}};
inline constexpr RoomCheck kSizeEarlierGroup{"earlier group: an equal share of Qnet", 0, 0, {},
                                             {"frühere Gruppe: gleicher Anteil an Qnet",
                                              "groupe précédent : part égale de Qnet"}};
// Both limits must be passed. With Ti 20 °C, a TFiz of 27 °C is above 26 and above 26 (20 + 6), so
// the check holds. With Ti 22 °C the second bound is 28, so it does not.
inline constexpr RoomCheck kHotSurface{"TFiz > {} and TFiz > Ti + {}", kMaxSurfaceTemperature, kMaxSurfaceExcess,
                                       {" Hohe Oberflächentemp.   ", " Temp.surface haute   "}};
inline constexpr RoomCheck kSmallFlow{"mdot < {} and (radiator or a > 0) and Qsup = 0", kSmallMassFlow, 0,
                                      {" Sehr kleiner Massenstrom   ", " Débit très faible   "}};

// The hydraulics.
inline constexpr RoomCheck kPressure{"dpo > {}", kDpoLimitPa, 0,
                                     {" unzulässiger Druckverlust  ", " Perte de pression inadmissible  "}};
// Its condition text is the same as kPressure's. Only the limit, kDpoHighPa instead of
// kDpoLimitPa, and the message set the two apart.
inline constexpr RoomCheck kHighDpo{"dpo > {}", kDpoHighPa, 0, {" dpo >>   ", " dpo >>   "}};
inline constexpr RoomCheck kDistributor{"dpv < dp1o", 0, 0,
                                        {" dpo muss < dp_Verteiler sein  ", " dpo < dp_distributeur !  "}};

// The judgement.
inline constexpr RoomCheck kArea{"AFtot > Ar − Ltl·Wal_tl/1000 + {} and Ar > 0", kAreaTolerance, 0,
                                 {" AFtot > Ar-Atl ?   ", " AFtot > Ar-Atl ?   "}};
// Uses kMinLal and applies only to group 1 of a room with an inner zone.
inline constexpr RoomCheck kLalNote{"Wiz > 0 and Lal(J=1) < {}", kMinLal, 0, {" Lal ?   ", " Lal ?   "}};
inline constexpr RoomCheck kCeilingNegative{
    "Qd < 0", 0, 0, {" Deckengewinn Ød < 0 unzulässig  ", " Gain plafond Ød < 0 inadmissible  "}};
// ConditionText writes this as "Qd > 0.25·|Qhl|".
inline constexpr RoomCheck kCeilingHigh{"Qd > {}·|Qhl|", kCeilingShare, 0, {" Ød >>   ", " Ød >>   "}};
inline constexpr RoomCheck kQarQu{"Qar > Qu and Wiz > 0", 0, 0, {" Øar>Øu?   ", " Øar>Øu?   "}};
// Its two places take kOversizeFactor and kOversizeMargin in that order, matching the factor and
// the sum in the text.
inline constexpr RoomCheck kOversized{"Qsup > {}·Qnet and Qsup > Qnet + {}", kOversizeFactor, kOversizeMargin,
                                      {" Leistung unnötig gross   ", " Réserve inutile   "}};
// One limit and no message. With Qnet 500 W it holds when a nonzero Qsup is below 490 W.
inline constexpr RoomCheck kShortfall{"Qnet − {} > Qsup and Qsup ≠ 0", kDemandMargin};
inline constexpr RoomCheck kInsufficient{"Qsup < {}·Qnet", kInsufficientFactor, 0,
                                         {" Leistung ungenügend  ", " Puissance insuffisante  "}};
inline constexpr RoomCheck kTight{"Qsup < {}·Qnet", kTightFactor, 0, {" Leistung knapp   ", " Puissance faible   "}};
// Covers Qsup = 0, which kShortfall leaves out through its Qsup ≠ 0 term.
inline constexpr RoomCheck kNoSurface{"Qsup = 0 and Qnet > {}", kDemandMargin, 0,
                                      {" Leistung ungenügend (keine Heizfläche)  ",
                                       " Puissance insuffisante(sans surf.chauff.)  "}};
inline constexpr RoomCheck kNoDemand{"Qsup ≠ 0 and Qhl = 0", 0, 0,
                                     {" kein Wärmeleistungsbedarf  ", " Puissance thermique du local zéro  "}};
inline constexpr RoomCheck kNoFloor{"AFtot = 0 and Wiz ≠ 0", 0, 0,
                                    {" keine heizende Fussbodenfläche  ", " aucune surface du plancher chauffant  "}};
inline constexpr RoomCheck kImport{"calcOkImp = 0 and QhlImp ≠ 0", 0, 0,
                                   {" KILNO-Berechnung inkorrekt  ", " Calcul KILNO incorrect  "}};
inline constexpr RoomCheck kBasics{"Basics.ok = 0", 0, 0, {" Grundlagen inkorrekt  ", " Bases incorrectes  "}};
// Leff times the type's mass Me is tested against kMaxRadiatorMass. The message writes 100 kg as
// text, so it does not follow a change of the constant.
inline constexpr RoomCheck kHeavy{"Leff·Me > {}", kMaxRadiatorMass, 0, {" Ra: >100 kg  ", " Ra: >100 kg  "}};

// The optimisation, after each of its calculations.
inline constexpr RoomCheck kOutputOk{"outputOk"};
// kOutputOk and kHydraulicsOk name the outputOk and hydraulicsOk flags of RoomCalcOutcome; they
// carry neither a limit nor a message.
inline constexpr RoomCheck kHydraulicsOk{"hydraulicsOk"};

// Every check, for the readers that look one up by its condition.
inline constexpr const RoomCheck* kRoomChecks[] = {
    &kNoZone, &kLtl, &kNoHeatLoad, &kRBAboveMax, &kRB, &kWizWrz, &kNoInner, &kEdge, &kGroupExchanged,
    &kSlotsExchanged, &kNegativeL0, &kNegativeL1, &kAnotherPass, &kFlowAboveNominal, &kTemps, &kInnerArea, &kLal,
    &kRu, &kCatalogue, &kSizeLastSlot1, &kSizeLastSlot0, &kSizeEarlierGroup, &kHotSurface, &kSmallFlow, &kPressure,
    &kHighDpo, &kDistributor, &kArea, &kLalNote, &kCeilingNegative, &kCeilingHigh, &kQarQu, &kOversized,
    &kShortfall, &kInsufficient, &kTight, &kNoSurface, &kNoDemand, &kNoFloor, &kImport, &kBasics, &kHeavy,
    &kOutputOk, &kHydraulicsOk,
};

}  // namespace checks

}  // namespace qem
