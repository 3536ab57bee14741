/*
 * Builds a test project by drawing every value from one seeded mt19937 in a fixed order: basics
 * first, then two zones, catalogue types 3 to 6, the valve steps, and finally each room and its
 * groups and slots. Rooms are split between the zones at rooms/2.
 */
#pragma once
// Random projects for tests that compare whole calculations: varied basics,
// zones, catalogue and valve, and rooms with one to four groups of floor
// circuits and radiators (open ones to be sized, fixed ones, none), so that
// most rules of the room calculation fire somewhere. The same seed gives the
// same project.

#include <memory>
#include <random>
#include <string>

#include "engine/EngineFixture.h"

namespace qem::test {

inline std::unique_ptr<Project> MakeRandomProject(unsigned seed, int rooms = 40) {
    std::mt19937 rng(seed);
    // pick includes both ends, and real draws a double and narrows it to float. All three lambdas
    // share rng, so adding or reordering a draw shifts every later value for the same seed.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto real = [&](double lo, double hi) {
        return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(rng));
    };
    auto chance = [&](int percent) { return pick(1, 100) <= percent; };

    auto p = MakeProject();
    Basics& b = p->basics;
    b.Tvn = static_cast<float>(pick(40, 75));
    // Trn lies 5 to 15 K below Tvn, so the nominal return is always below the flow.
    b.Trn = b.Tvn - static_cast<float>(pick(5, 15));
    b.dp = static_cast<float>(pick(5, 35) * 1000);
    b.dRa = chance(30) ? real(0, 0.05) : 0;
    b.Fa0 = real(0.8, 0.93);
    b.Fa300 = real(0.93, 1);
    b.Faq = chance(50) ? real(0, 1) : 0;
    b.h = static_cast<int16_t>(chance(30) ? pick(0, 800) : 0);
    b.zoneLast = 2;
    p->zone[1].R2 = static_cast<int16_t>(rooms / 2);
    // Zone 2 starts as a copy of zone 1, then takes the upper half of the rooms up to kMaxRoom,
    // with its own Wal_tl and RBal.
    p->zone[2] = p->zone[1];
    p->zone[2].R1 = static_cast<int16_t>(rooms / 2 + 1);
    p->zone[2].R2 = kMaxRoom;
    p->zone[2].Wal_tl = 150;
    p->zone[2].RBal = 0.05f;
    p->zone[1].Zon = "EG";
    p->zone[2].Zon = "OG";

    for (int t = 3; t <= 6; ++t) {
        RadiatorType& r = p->catalogA.type[t];
        r.Typ = "T" + std::to_string(t);
        r.Qs = real(300, 2000);
        r.n = real(1.2, 1.4);
        // s is either 30 or 2, and only types 3 to 6 are rewritten.
        r.s = static_cast<int16_t>(pick(0, 1) ? 30 : 2);
        r.Me = real(1, 60);
        r.Ve = real(0.2, 8);
        r.Le = chance(50) ? 1.0f : 0.1f;
        r.dL = chance(30) ? real(-0.3, 0.3) : 0;
    }
    for (int i = 0; i < 10; ++i) {
        // Ascending limits 0.1, 0.2 … 1.0 with labels "1" to "10".
        p->valve.step[i].upTo = 0.1f * static_cast<float>(i + 1);
        p->valve.step[i].setting = std::to_string(i + 1);
    }

    for (int R = 1; R <= rooms; ++R) {
        Room& rm = p->room[R];
        // The room is reset first, so nothing set up by MakeProject survives in it.
        rm = Room{};
        rm.Rbez = "R" + std::to_string(R);
        rm.Ti = static_cast<int16_t>(pick(15, 24));
        // In about 5 % of rooms the lower bound drops to 0, so zero demand can occur.
        rm.Qhl = static_cast<float>(pick(chance(5) ? 0 : 200, 4000));
        rm.Qd = chance(20) ? real(-50, 600) : 0;
        rm.Ltl = chance(20) ? real(0, 12) : 0;
        rm.RB = chance(10) ? 0.2f : real(0, 0.15);
        rm.Ru = chance(5) ? 0 : real(0.5, 2.5);
        rm.Tu = static_cast<int16_t>(pick(-10, 15));
        rm.kvs3 = real(1, 4);
        rm.Jmax = static_cast<int16_t>(pick(1, 4));
        const bool floor = chance(70);
        // Floor rooms get an inner spacing of 100 to 300 mm in 50 mm steps, and half of them also
        // get an edge spacing.
        rm.Wiz = static_cast<int16_t>(floor ? pick(2, 6) * 50 : 0);
        rm.Wrz = static_cast<int16_t>(floor && chance(50) ? pick(1, 2) * 50 : 0);
        rm.Qar = rm.Wiz != 0 && chance(20) ? real(0, 300) : 0;
        // Every group up to kGroups is filled, including those beyond Jmax.
        for (int g = 0; g < kGroups; ++g) {
            CircuitGroup& G = rm.group[g];
            G = CircuitGroup{};
            G.Ci = static_cast<int16_t>(chance(80) ? 1 : pick(2, 4));
            G.Tv = b.Tvn - static_cast<float>(pick(0, 5));
            G.Tr = G.Tv - static_cast<float>(pick(3, 15));
            G.Lal = static_cast<int16_t>(pick(0, 15));
            if (floor && chance(80)) {
                G.a = real(1, 6);
                G.b = real(1, 6);
                // An edge field is drawn only when the room has an edge spacing, and it shares the
                // inner field's b.
                if (rm.Wrz != 0) {
                    G.arz = real(0.5, 1.5);
                    G.brz = G.b;
                }
            }
            for (int s = 0; s < kSlots; ++s) {
                // Slot 0 is filled in 60 % of groups and every other slot in 30 %.
                if (!chance(s == 0 ? 60 : 30)) continue;
                RadiatorSlot& sl = G.slot[s];
                sl.Ra = static_cast<int16_t>(pick(1, 6));
                sl.x = static_cast<int16_t>(pick(1, 2));
                sl.fv = static_cast<int16_t>(pick(60, 100));
                sl.L = chance(50) ? 0 : real(0.2, 2.5);  // 0: open, sized by the calculation
            }
        }
        rm.Qsup = 1;  // present, as after an earlier calculation
    }
    return p;
}

}  // namespace qem::test
