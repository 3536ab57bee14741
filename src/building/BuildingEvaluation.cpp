/*
 * Checks a building's designed rooms and forms its summary. It writes message lines for incorrect
 * rooms, rooms without heating surface, needless power reserves and mismatches with the basics,
 * then forms the radiator tallies by type and length, the distributors with their circuits, flow
 * and pressure, and the insulation classes by Ru. EvaluateBuilding runs the room checks in one
 * pass and then FormTallies. FormTallies tries a single pass over the rooms; on an arithmetic
 * error it restores the rooms' distributor numbers and reruns the separate passes of
 * FormTalliesStepwise. An arithmetic error reaching EvaluateBuilding becomes its failure message
 * and marks the results invalid.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "building/BuildingSummary.h"
#include "core/Arithmetic.h"
#include "core/Format.h"

namespace qem {
namespace {

// Appends room numbers to a message line: the first with its lead text, then
// two more, then "... " and "  ", after which the scan stops (returns false).
class RoomNumberList {
public:
    RoomNumberList(std::string& line, std::string lead) : line_(line), lead_(std::move(lead)) {}

    // Each call counts one room. The first call writes the lead text, the second and third add
    // only the number, and the fourth adds "... " and "  " and returns false. E.g. rooms 4, 9, 12,
    // 20 give the lead, then "4 9 12 ... " and "  ".
    bool add(int R) {
        ++count_;
        if (count_ == 1) {
            line_ += lead_ + std::to_string(R) + " ";
        } else if (count_ <= 3) {
            line_ += std::to_string(R) + " ";
        } else {
            line_ += "... ";
            line_ += "  ";
            return false;
        }
        return true;
    }

private:
    std::string& line_;
    std::string lead_;
    int count_ = 0;
};

void ResetTally(BuildingResults& br) {
    br.nRadiators = 0;
    for (auto& t : br.tally) t.fill(TallyEntry{});
}

void TallyRoom(BuildingResults& br, const Room& rm, Language lang, std::string& warnings) {
    for (int j = 0; j < GroupsInUse(rm); ++j) {
        const CircuitGroup& g = rm.group[j];
        for (const RadiatorSlot& s : g.slot) {
            if (s.Ra < 1) continue;
            // The product is formed in long and checked against the int16 range before narrowing;
            // e.g. Ci 300 with x 200 gives 60000 and throws Overflow.
            const long prod = static_cast<long>(g.Ci) * s.x;
            if (prod < -32768 || prod > 32767) throw ArithmeticError(ArithmeticFault::Overflow);
            const int16_t n = static_cast<int16_t>(prod);
            br.nRadiators = AddInt16(br.nRadiators, n);
            // A type number beyond the catalogue has no tally row to go to.
            if (s.Ra > kMaxType) continue;
            auto& tally = br.tally[s.Ra];
            bool done = false;
            // A type's lengths take the first kTallySlots-1 entries. A matching length adds to its
            // entry; otherwise the first empty entry takes the length. When no entry is free, the
            // count goes to the last entry and a warning names the type.
            for (int k = 0; k < kTallySlots - 1 && !done; ++k) {
                if (tally[k].length == s.L) {
                    tally[k].count = AddInt16(tally[k].count, n);
                    done = true;
                }
            }
            for (int k = 0; k < kTallySlots - 1 && !done; ++k) {
                if (tally[k].length == 0) {
                    tally[k].length = s.L;
                    tally[k].count = n;
                    done = true;
                }
            }
            if (!done) {
                TallyEntry& overflow = tally[kTallySlots - 1];
                overflow.count = AddInt16(overflow.count, n);
                warnings += std::string(Tr(lang, " Mehr als 15 Längen von Ra", " Plus que 15 longueurs de Ra")) +
                            SignedNumberText(s.Ra) +
                            std::string(Tr(lang, ": unvollständiger Auszug.  ", ": relevé incomplet.  "));
            }
        }
    }
}

// Types whose first entry has no count are skipped. For the rest, repeated neighbour swaps order
// entries 0..kTallySlots-2 by length, longest first, leaving the last entry in place.
void SortTally(BuildingResults& br) {
    for (int ra = 1; ra <= kMaxType; ++ra) {
        auto& tally = br.tally[ra];
        if (tally[0].count == 0) continue;
        for (int pass = 0; pass < kTallySlots - 2; ++pass)
            for (int k = 0; k < kTallySlots - 2; ++k)
                if (tally[k].length < tally[k + 1].length) std::swap(tally[k], tally[k + 1]);
    }
}

// Every room is matched with the first room of its designation through a map,
// which gives the numbering of a room-by-room comparison in one pass.
using FirstRoomMap = std::unordered_map<std::string, int16_t>;

// A designation made of a single space becomes empty, so such rooms group with rooms without a
// designation, and CountDistributors leaves that group uncounted.
void ClearDistributorNumber(Room& rm) {
    rm.DisNo = 0;
    if (rm.Dis == " ") rm.Dis.clear();
}

// Returns whether the room is the first of its designation.
bool NumberRoom(FirstRoomMap& firstRoomOf, Room& rm, int R) {
    // try_emplace keeps the first room number for each designation, and every later room with the
    // same Dis gets that number as DisNo; e.g. rooms 3 and 7 with Dis "A" both get DisNo 3.
    auto [it, inserted] = firstRoomOf.try_emplace(rm.Dis, static_cast<int16_t>(R));
    rm.DisNo = it->second;
    return inserted;
}

void ResetDistributors(BuildingResults& br) {
    for (Distributor& d : br.distributor) {
        d.circuits = 0;
        d.mdot = 0;
        d.dpo = 0;
        d.firstRoom = 0;
        d.lastRoom = 0;
    }
    br.nDistributors = 0;
}

// Rooms are visited in ascending order, so each distributor's sums are formed
// in the same order as when every distributor scans every room.
template <class Sums>
void AddToDistributor(std::vector<Sums>& distributor, const Room& rm, int R) {
    // DisNo is the distributor's index, its first room's number; numbers outside
    // 0..kMaxDistributor add nothing.
    if (rm.DisNo < 0 || rm.DisNo > kMaxDistributor) return;
    Sums& d = distributor[rm.DisNo];
    for (int j = 0; j < GroupsInUse(rm); ++j) {
        const CircuitGroup& g = rm.group[j];
        d.circuits = AddInt16(d.circuits, g.Ci);
        const float flow = static_cast<float>(g.Ci) * g.mdot;
        d.mdot = ToSingle(static_cast<double>(d.mdot + flow));
        d.dpo = MaxOf(d.dpo, g.dpo);
        // firstRoom is set once and lastRoom on every group. With R ascending, they become the
        // lowest and highest room with a group in use.
        if (d.firstRoom == 0) d.firstRoom = static_cast<int16_t>(R);
        d.lastRoom = static_cast<int16_t>(R);
    }
}

// Only distributors with circuits and a designation count. sizes[k] counts them by their number of
// circuits, and every distributor with kDistributorSizes or more circuits falls into the top
// entry.
void CountDistributors(BuildingResults& br) {
    for (const Distributor& d : br.distributor)
        if (d.circuits > 0 && !d.Dis.empty()) br.nDistributors = AddInt16(br.nDistributors, 1);

    br.sizes.fill(0);
    for (const Distributor& d : br.distributor) {
        if (d.circuits < 1 || d.Dis.empty()) continue;
        const int k = std::min<int>(d.circuits, kDistributorSizes);
        br.sizes[k] = AddInt16(br.sizes[k], 1);
    }
}

// Distinct values in the order of their highest-numbered room, largest first.
void ChooseInsulationClasses(std::array<InsulationClass, kInsulClasses>& cls, const std::vector<float>& ru) {
    cls.fill(InsulationClass{});
    int filled = 0;
    // Rooms are scanned downward from kMaxRoom, collecting up to kInsulClasses distinct positive
    // Ru values, which are then sorted largest first. E.g. Ru 0.75 in rooms 2 and 9 and 1.25 in
    // room 5 give 1.25, 0.75. The test !(x > 0) also skips NaN.
    for (int R = kMaxRoom; R >= 1 && filled < kInsulClasses; --R) {
        if (!(ru[R] > 0)) continue;
        bool known = false;
        for (int m = 0; m < filled; ++m) known = known || cls[m].Ru == ru[R];
        if (!known) cls[filled++].Ru = ru[R];
    }
    for (int pass = 0; pass < kInsulClasses - 1; ++pass)
        for (int m = 0; m < kInsulClasses - 1; ++m)
            if (cls[m].Ru < cls[m + 1].Ru) std::swap(cls[m].Ru, cls[m + 1].Ru);
}

void AddToInsulationClass(std::array<InsulationClass, kInsulClasses>& cls, const Room& rm, int R) {
    // A room whose Ru found no class, because the classes were already full, adds nothing.
    if (!(rm.Ru > 0)) return;
    for (InsulationClass& c : cls) {
        if (c.Ru != rm.Ru) continue;
        c.AF = ToSingle(static_cast<double>(c.AF + rm.AFtot));
        if (c.firstRoom == 0) c.firstRoom = static_cast<float>(R);
        c.lastRoom = static_cast<float>(R);
        break;
    }
}

// The tallies step by step, one pass over the rooms for each: what stays
// formed when one of them fails is what each step had reached.
void FormTalliesStepwise(Project& p, Language lang, std::string& warnings, const std::vector<float>& ru) {
    BuildingResults& br = p.results;
    ResetTally(br);
    for (int R = 1; R <= kMaxRoom; ++R)
        if (p.room[R].Qsup != 0) TallyRoom(br, p.room[R], lang, warnings);
    SortTally(br);

    // The loop starts at 0, so room 0 and distributor 0 are cleared too. Designations are then set
    // only at the first room of each one.
    for (int R = 0; R <= kMaxRoom; ++R) {
        ClearDistributorNumber(p.room[R]);
        br.distributor[R].Dis.clear();
    }
    FirstRoomMap firstRoomOf;
    firstRoomOf.reserve(256);
    for (int R = 1; R <= kMaxRoom; ++R) {
        Room& rm = p.room[R];
        if (rm.Qsup != 0 && NumberRoom(firstRoomOf, rm, R)) br.distributor[R].Dis = rm.Dis;
    }

    ResetDistributors(br);
    for (int R = 1; R <= kMaxRoom; ++R)
        if (p.room[R].Qsup != 0) AddToDistributor(br.distributor, p.room[R], R);
    CountDistributors(br);

    ChooseInsulationClasses(br.insulClass, ru);
    for (int R = 1; R <= kMaxRoom; ++R) AddToInsulationClass(br.insulClass, p.room[R], R);
}

// The sums of one distributor, formed apart from the project's until the pass is through.
struct DistributorSums {
    int16_t circuits = 0;
    float mdot = 0;
    float dpo = 0;
    int16_t firstRoom = 0, lastRoom = 0;
};

// The same tallies in one pass over the large room records. Should any step
// fail, the rooms' distributor numbers are put back and the stepwise course
// runs instead, so a failure leaves exactly what it leaves there.
void FormTallies(Project& p, Language lang, std::string& warnings, const std::vector<float>& ru) {
    BuildingResults& br = p.results;
    // Each room's DisNo and blank designation are saved before the room is touched, so a failure
    // can restore rooms 0..reached exactly.
    std::vector<int16_t> oldDisNo(kMaxRoom + 1);
    std::vector<char> wasBlank(kMaxRoom + 1, 0);
    std::vector<DistributorSums> sums(kMaxDistributor + 1);
    std::array<InsulationClass, kInsulClasses> cls{};
    std::vector<int16_t> firstRooms;
    // Tally warnings go to a separate line and join the output only on success, so the stepwise
    // rerun does not add them a second time.
    std::string tallyWarnings;
    int reached = -1;
    try {
        ResetTally(br);
        ChooseInsulationClasses(cls, ru);
        FirstRoomMap firstRoomOf;
        firstRoomOf.reserve(256);
        for (int R = 0; R <= kMaxRoom; ++R) {
            Room& rm = p.room[R];
            reached = R;
            oldDisNo[R] = rm.DisNo;
            wasBlank[R] = rm.Dis == " ";
            ClearDistributorNumber(rm);
            // Room 0 is only cleared, as in the stepwise course.
            if (R == 0) continue;
            if (rm.Qsup != 0) {
                TallyRoom(br, rm, lang, tallyWarnings);
                if (NumberRoom(firstRoomOf, rm, R)) firstRooms.push_back(static_cast<int16_t>(R));
                AddToDistributor(sums, rm, R);
            }
            // Every room goes to the insulation classes, with or without Qsup, as in the stepwise
            // course.
            AddToInsulationClass(cls, rm, R);
        }
    } catch (const ArithmeticError&) {
        for (int R = 0; R <= reached; ++R) {
            p.room[R].DisNo = oldDisNo[R];
            if (wasBlank[R]) p.room[R].Dis = " ";
        }
        FormTalliesStepwise(p, lang, warnings, ru);
        return;
    }
    warnings += tallyWarnings;
    SortTally(br);
    // Sums reach the project only after the pass is through. All designations are cleared here and
    // then set at the first room of each.
    for (int k = 0; k <= kMaxDistributor; ++k) {
        Distributor& d = br.distributor[k];
        const DistributorSums& s = sums[k];
        d.circuits = s.circuits;
        d.mdot = s.mdot;
        d.dpo = s.dpo;
        d.firstRoom = s.firstRoom;
        d.lastRoom = s.lastRoom;
        d.Dis.clear();
    }
    for (int16_t R : firstRooms) br.distributor[R].Dis = p.room[R].Dis;
    // nDistributors is reset because CountDistributors adds to it.
    br.nDistributors = 0;
    CountDistributors(br);
    br.insulClass = cls;
}

}  // namespace

BuildingSummaryOutcome EvaluateBuilding(Project& p, Language lang) {
    BuildingSummaryOutcome out;
    BuildingResults& br = p.results;
    const Basics& bs = p.basics;
    // The results start valid; each error found below clears this.
    br.valid = kTrue;

    try {
        // The room checks share one pass over the rooms; each list keeps its
        // own line until it is complete and they are joined in their order.
        std::string noSurface, reserve;
        RoomNumberList incorrect(out.errors, std::string(Tr(lang, " Inkorrekter Raum ", " Local incorrect ")));
        RoomNumberList withoutSurface(noSurface,
                                      std::string(Tr(lang, " keine Heizfläche R ", " sans surf.chauffante R ")));
        RoomNumberList needlessReserve(reserve,
                                       std::string(Tr(lang, " Unnötige Leistungsreserve R ", " Réserve inutile R ")));
        bool incorrectOpen = true, withoutSurfaceOpen = true, reserveOpen = true;
        bool nominalFlowUsed = false;
        std::vector<float> ru(kMaxRoom + 1);
        for (int R = 1; R <= kMaxRoom; ++R) {
            const Room& rm = p.room[R];
            ru[R] = rm.Ru;
            // A room with a zone counts as incorrect when any of Qsup, Qd or Ltl is nonzero but
            // calcOk is 0. Only the first three such rooms are named, but every one of them clears
            // validity.
            if (incorrectOpen && rm.ZoneIdx != 0 && !(rm.Qsup == 0 && rm.Qd == 0 && rm.Ltl == 0) && rm.calcOk == 0) {
                br.valid = kFalse;
                incorrectOpen = incorrect.add(R);
            }
            if (withoutSurfaceOpen && rm.ZoneIdx != 0 && rm.Qsup == 0 && rm.Qnet > 10)
                withoutSurfaceOpen = withoutSurface.add(R);
            const double qsup = rm.Qsup, qnet = rm.Qnet;
            // A reserve is needless when Qsup exceeds Qnet both by 6 % and by 100. E.g. Qnet 1000
            // needs Qsup above 1100, while Qnet 3000 needs Qsup above 3180.
            if (reserveOpen && qsup > 1.06 * qnet && qsup > qnet + 100) reserveOpen = needlessReserve.add(R);
            // The nominal flow temperature counts as used once any group of a supplied room has Tv
            // within 0.5 of Tvn.
            if (!nominalFlowUsed && rm.Qsup != 0)
                for (int j = 0; j < GroupsInUse(rm); ++j)
                    if (std::fabs(static_cast<double>(rm.group[j].Tv) - bs.Tvn) < 0.5) nominalFlowUsed = true;
        }
        // The warnings are joined in a fixed order: missing surfaces, the dp check, reserves, then
        // the Tr deviation.
        out.warnings += noSurface;
        if (static_cast<double>(bs.dp) > static_cast<double>(br.dpoMax) + 500)
            out.warnings += Tr(lang, " Verteiler dp unnötig gross.  ", " dp distributeur réductible.  ");
        out.warnings += reserve;
        if (!nominalFlowUsed) {
            out.errors += Tr(lang, " Nennvorlauftemp. kommt in Räumen nicht vor.  ",
                             " Temp.nominale départ inexistante dans locaux.  ");
            br.valid = kFalse;
        }
        if (std::fabs(static_cast<double>(br.TrMean) - bs.Trn) > 1.1)
            out.warnings += Tr(lang, " Tr-Abweichung Nennwert-Mittelwert  ", " Différence Tr nominale - moyenne  ");
        // A basics error replaces the error line gathered so far rather than adding to it.
        if (bs.ok == 0) {
            out.errors = Tr(lang, " Grundlagen inkorrekt", " Bases incorrectes");
            br.valid = kFalse;
        }

        // The tallies run last, and their warnings are appended after the check warnings.
        FormTallies(p, lang, out.warnings, ru);
    } catch (const ArithmeticError& e) {
        out.arithmeticFailure = ArithmeticFailureMessage(e, lang);
        br.valid = kFalse;
    }
    return out;
}

}  // namespace qem
