#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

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

void TallyRadiators(Project& p, Language lang, std::string& warnings) {
    BuildingResults& br = p.results;
    br.nRadiators = 0;
    for (auto& t : br.tally) t.fill(TallyEntry{});

    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        if (rm.Qsup == 0) continue;
        for (int j = 0; j < GroupsInUse(rm); ++j) {
            const CircuitGroup& g = rm.group[j];
            for (const RadiatorSlot& s : g.slot) {
                if (s.Ra < 1) continue;
                const long prod = static_cast<long>(g.Ci) * s.x;
                if (prod < -32768 || prod > 32767) throw ArithmeticError(ArithmeticFault::Overflow);
                const int16_t n = static_cast<int16_t>(prod);
                br.nRadiators = AddInt16(br.nRadiators, n);
                // A type number beyond the catalogue has no tally row to go to.
                if (s.Ra > kMaxType) continue;
                auto& tally = br.tally[s.Ra];
                bool done = false;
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
void NumberDistributors(Project& p) {
    for (int R = 0; R <= kMaxRoom; ++R) {
        Room& rm = p.room[R];
        rm.DisNo = 0;
        p.results.distributor[R].Dis.clear();
        if (rm.Dis == " ") rm.Dis.clear();
    }
    std::unordered_map<std::string, int16_t> firstRoomOf;
    firstRoomOf.reserve(256);
    for (int R = 1; R <= kMaxRoom; ++R) {
        Room& rm = p.room[R];
        if (rm.Qsup == 0) continue;
        auto [it, inserted] = firstRoomOf.try_emplace(rm.Dis, static_cast<int16_t>(R));
        rm.DisNo = it->second;
        if (inserted) p.results.distributor[R].Dis = rm.Dis;
    }
}

// Rooms are visited in ascending order, so each distributor's sums are formed
// in the same order as when every distributor scans every room.
void SumDistributors(Project& p) {
    BuildingResults& br = p.results;
    for (Distributor& d : br.distributor) {
        d.circuits = 0;
        d.mdot = 0;
        d.dpo = 0;
        d.firstRoom = 0;
        d.lastRoom = 0;
    }
    br.nDistributors = 0;
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        if (rm.Qsup == 0 || rm.DisNo < 0 || rm.DisNo > kMaxDistributor) continue;
        Distributor& d = br.distributor[rm.DisNo];
        for (int j = 0; j < GroupsInUse(rm); ++j) {
            const CircuitGroup& g = rm.group[j];
            d.circuits = AddInt16(d.circuits, g.Ci);
            const float flow = static_cast<float>(g.Ci) * g.mdot;
            d.mdot = ToSingle(static_cast<double>(d.mdot + flow));
            d.dpo = MaxOf(d.dpo, g.dpo);
            if (d.firstRoom == 0) d.firstRoom = static_cast<int16_t>(R);
            d.lastRoom = static_cast<int16_t>(R);
        }
    }
    for (const Distributor& d : br.distributor)
        if (d.circuits > 0 && !d.Dis.empty()) br.nDistributors = AddInt16(br.nDistributors, 1);

    br.sizes.fill(0);
    for (const Distributor& d : br.distributor) {
        if (d.circuits < 1 || d.Dis.empty()) continue;
        const int k = std::min<int>(d.circuits, kDistributorSizes);
        br.sizes[k] = AddInt16(br.sizes[k], 1);
    }
}

void FormInsulationClasses(Project& p) {
    auto& cls = p.results.insulClass;
    cls.fill(InsulationClass{});
    // Distinct values in the order of their highest-numbered room.
    int filled = 0;
    for (int R = kMaxRoom; R >= 1 && filled < kInsulClasses; --R) {
        const float ru = p.room[R].Ru;
        if (!(ru > 0)) continue;
        bool known = false;
        for (int m = 0; m < filled; ++m) known = known || cls[m].Ru == ru;
        if (!known) cls[filled++].Ru = ru;
    }
    for (int pass = 0; pass < kInsulClasses - 1; ++pass)
        for (int m = 0; m < kInsulClasses - 1; ++m)
            if (cls[m].Ru < cls[m + 1].Ru) std::swap(cls[m].Ru, cls[m + 1].Ru);

    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        if (!(rm.Ru > 0)) continue;
        for (InsulationClass& c : cls) {
            if (c.Ru != rm.Ru) continue;
            c.AF = ToSingle(static_cast<double>(c.AF + rm.AFtot));
            if (c.firstRoom == 0) c.firstRoom = static_cast<float>(R);
            c.lastRoom = static_cast<float>(R);
            break;
        }
    }
}

}  // namespace

BuildingSummaryOutcome EvaluateBuilding(Project& p, Language lang) {
    BuildingSummaryOutcome out;
    BuildingResults& br = p.results;
    const Basics& bs = p.basics;
    br.valid = kTrue;

    try {
        {
            RoomNumberList list(out.errors, std::string(Tr(lang, " Inkorrekter Raum ", " Local incorrect ")));
            for (int R = 1; R <= kMaxRoom; ++R) {
                const Room& rm = p.room[R];
                if (rm.ZoneIdx == 0 || (rm.Qsup == 0 && rm.Qd == 0 && rm.Ltl == 0) || rm.calcOk != 0) continue;
                br.valid = kFalse;
                if (!list.add(R)) break;
            }
        }
        {
            RoomNumberList list(out.warnings,
                                std::string(Tr(lang, " keine Heizfläche R ", " sans surf.chauffante R ")));
            for (int R = 1; R <= kMaxRoom; ++R) {
                const Room& rm = p.room[R];
                if (rm.ZoneIdx == 0 || rm.Qsup != 0 || !(rm.Qnet > 10)) continue;
                if (!list.add(R)) break;
            }
        }
        if (static_cast<double>(bs.dp) > static_cast<double>(br.dpoMax) + 500)
            out.warnings += Tr(lang, " Verteiler dp unnötig gross.  ", " dp distributeur réductible.  ");
        {
            RoomNumberList list(out.warnings,
                                std::string(Tr(lang, " Unnötige Leistungsreserve R ", " Réserve inutile R ")));
            for (int R = 1; R <= kMaxRoom; ++R) {
                const Room& rm = p.room[R];
                const double qsup = rm.Qsup, qnet = rm.Qnet;
                if (!(qsup > 1.06 * qnet && qsup > qnet + 100)) continue;
                if (!list.add(R)) break;
            }
        }
        bool nominalFlowUsed = false;
        for (int R = 1; R <= kMaxRoom && !nominalFlowUsed; ++R) {
            const Room& rm = p.room[R];
            if (rm.Qsup == 0) continue;
            for (int j = 0; j < GroupsInUse(rm); ++j)
                if (std::fabs(static_cast<double>(rm.group[j].Tv) - bs.Tvn) < 0.5) nominalFlowUsed = true;
        }
        if (!nominalFlowUsed) {
            out.errors += Tr(lang, " Nennvorlauftemp. kommt in Räumen nicht vor.  ",
                             " Temp.nominale départ inexistante dans locaux.  ");
            br.valid = kFalse;
        }
        if (std::fabs(static_cast<double>(br.TrMean) - bs.Trn) > 1.1)
            out.warnings += Tr(lang, " Tr-Abweichung Nennwert-Mittelwert  ", " Différence Tr nominale - moyenne  ");
        if (bs.ok == 0) {
            out.errors = Tr(lang, " Grundlagen inkorrekt", " Bases incorrectes");
            br.valid = kFalse;
        }

        TallyRadiators(p, lang, out.warnings);
        NumberDistributors(p);
        SumDistributors(p);
        FormInsulationClasses(p);
    } catch (const ArithmeticError& e) {
        out.arithmeticFailure = ArithmeticFailureMessage(e, lang);
        br.valid = kFalse;
    }
    return out;
}

}  // namespace qem
