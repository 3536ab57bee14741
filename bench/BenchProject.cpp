/*
 * Fills a project with fixed basics, one zone spanning rooms 1 to kMaxRoom, four catalogue types,
 * a stepped presetting valve and rooms that vary only slightly with their number. It then
 * calculates each room once, so results are already stored when a benchmark starts.
 */
#include "BenchProject.h"

#include <string>

#include "engine/RoomCalculation.h"

namespace qem {

void FillBenchProject(Project& p) {
    Basics& b = p.basics;
    // Assigning a default-constructed Basics first clears values left from an earlier fill. Each
    // Room below is reset the same way.
    b = Basics{};
    b.Tvn = 55;
    b.Trn = 45;
    b.Di = 16;
    b.De = 20;
    b.LamR = 0.35f;
    b.k = 0.007f;
    b.Su = 45;
    b.LamU = 1.2f;
    b.rho = 1000;
    b.c = 4190;
    b.eta = 0.0006f;
    b.kvs2 = 2;
    b.kvs3 = 2;
    b.dp = 25000;
    b.Fa0 = 1;
    b.Fa300 = 0.9f;
    b.Faq = 0.5f;
    b.zoneLast = 1;
    b.ok = kTrue;

    Zone& z = p.zone[1];
    z.Zon = "Z1";
    z.R1 = 1;
    z.R2 = kMaxRoom;
    z.Dis = "V1";
    z.Wal_tl = 100;
    z.RBal = 0.1f;
    z.Ru_al = 1;
    z.Fal = 0.5f;
    z.qal = 0.12f;

    p.catalogA.fabrikat = "Bench";
    for (int t = 1; t <= 4; ++t) {
        RadiatorType& r = p.catalogA.type[t];
        r.Typ = "Type " + std::to_string(t);
        r.Qs = 600.0f + 200.0f * t;
        r.n = 1.3f;
        // Type 4 differs from types 1 to 3 in s and Le, so the rooms mix two kinds of type. Qs
        // runs from 800 for type 1 to 1400 for type 4.
        r.s = static_cast<int16_t>(t == 4 ? 2 : 30);
        r.Me = 20;
        r.Ve = 4;
        r.Le = t == 4 ? 0.05f : 1.0f;
        r.dL = 0;
        r.H = 60;
        r.T = 10;
    }

    PresettingValve& v = p.valve;
    v.fabrikat = "Bench valve";
    v.kvs = 1.5f;
    v.byMassFlow = 0;
    for (int i = 0; i < 8; ++i) {
        // The valve steps climb by 0.05, from upTo 0.05 with setting "1" to 0.40 with setting "8".
        v.step[i].upTo = 0.05f * (i + 1);
        v.step[i].setting = std::to_string(i + 1);
    }

    for (int r = 1; r <= kMaxRoom; ++r) {
        Room& rm = p.room[r];
        rm = Room{};
        rm.Rbez = "Room " + std::to_string(r);
        // Every seventh room has Ti 24 and the rest have 20. Qhl varies with r % 13, so room 13
        // gets 2500 and room 12 gets 2980.
        rm.Ti = static_cast<int16_t>(r % 7 == 0 ? 24 : 20);
        rm.Qhl = 2500.0f + static_cast<float>(r % 13) * 40;
        rm.RB = 0.1f;
        rm.Wiz = 150;
        rm.Wrz = 100;
        rm.Ru = 1.5f;
        rm.Tu = 10;
        rm.kvs3 = 2;
        rm.Jmax = 4;
        for (int g = 0; g < kGroups; ++g) {
            CircuitGroup& G = rm.group[g];
            G.Ci = 1;
            G.Tv = 55;
            G.Tr = 45;
            G.Lal = static_cast<int16_t>(4 + g);
            G.a = 3;
            G.b = 4;
            G.arz = 1;
            G.brz = 3;
            // The open slot's type rotates with room and group: in room 1, group 0 takes type 2
            // and group 1 takes type 3.
            G.slot[0] = RadiatorSlot{static_cast<int16_t>(1 + (r + g) % 4), 1, 100, 0, 0};  // open
            G.slot[1] = RadiatorSlot{1, 1, 100, 0.6f, 0};                                    // fixed
        }
    }

    // Calculated once, as after the rooms were entered: every room is present.
    RebuildZoneAssignment(p);
    // The zone assignment is rebuilt first, because every room is calculated after it.
    for (int r = 1; r <= kMaxRoom; ++r) NcalcRaAssigned(p, r, Language::German);
}

}  // namespace qem
