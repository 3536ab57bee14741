/*
 * Fills a Project from a seed with random but repeatable content: one Draw sequence feeds the
 * basics, zones, catalogue, valve, object line and then each room with its groups and slots, in
 * that order. Every value takes its draws from that one sequence, so the same seed and room count
 * always give the same project, while adding, removing or reordering a draw shifts every value
 * after it. The draws reach edge cases the comments name, such as rooms outside every zone, a type
 * without output, a type beyond the catalogue and groups without a circuit.
 */
#include "GeneratedProjects.h"

#include <string>

namespace qem::testsupport {
namespace {

// A fixed linear congruential sequence: no library distribution, so that the
// numbers do not depend on the standard library at hand.
class Draw {
public:
    // The seed is mixed in 32-bit arithmetic, so it wraps modulo 2^32 before it widens into the
    // 64-bit state.
    explicit Draw(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t next() {
        // The step wraps modulo 2^64; shifting by 33 returns the top 31 bits, so next() stays
        // below 2^31.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state_ >> 33);
    }
    // n must be positive, since 0 would divide by zero.
    int upTo(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }  // 0..n-1
    // chance(30) is true for upTo(100) results 0 to 29, thirty of a hundred values.
    bool chance(int percent) { return upTo(100) < percent; }
    // One of the values lo, lo + step, ... below hi.
    float among(float lo, float step, int count) { return lo + step * static_cast<float>(upTo(count)); }

private:
    uint64_t state_;
};

// The basics are reset first, so nothing from earlier content remains.
void DrawBasics(Project& p, Draw& d) {
    Basics& b = p.basics;
    b = Basics{};
    b.h = static_cast<int16_t>(d.upTo(4) * 400);
    // among(35, 5, 9) gives 35, 40, ..., 75; Trn then lies 5 to 12.5 below Tvn.
    b.Tvn = d.among(35, 5, 9);
    b.Trn = b.Tvn - d.among(5, 2.5f, 4);
    // A ternary draws only on the branch it takes, so the number of draws depends on earlier
    // results: with Di 0, De and dp take no draw.
    b.Di = d.chance(90) ? d.among(12, 2, 4) : 0;
    b.De = b.Di == 0 ? 0 : b.Di + d.among(2, 1, 3);
    b.LamR = d.among(0.35f, 0.05f, 3);
    b.k = 0.007f;
    b.Su = d.among(30, 5, 8);
    b.LamU = d.among(1.0f, 0.2f, 5);
    b.rho = d.among(990, 5, 3);
    b.c = d.among(4180, 5, 3);
    b.eta = d.among(0.0005f, 0.0001f, 4);
    b.kvs2 = d.among(1.4f, 0.3f, 3);
    b.kvs3 = d.chance(20) ? 99 : 2;
    b.dp = b.Di == 0 ? 0 : d.among(15000, 2500, 6);
    b.dRa = d.among(0, 0.02f, 4);
    b.Fa0 = d.among(0.85f, 0.05f, 3);
    b.Fa300 = d.chance(85) ? 1.0f : 0.9f;  // 0.9 fails the basics check
    b.Faq = d.among(0, 0.25f, 5);
}

void DrawZones(Project& p, Draw& d, int rooms) {
    const int zones = 1 + d.upTo(3);
    p.basics.zoneLast = static_cast<int16_t>(zones);
    // The last rooms may lie beyond every zone.
    const int covered = d.chance(70) ? rooms : rooms - 2;
    for (int z = 1; z <= zones; ++z) {
        Zone& zn = p.zone[z];
        zn.Zon = "Zone " + std::to_string(z);
        zn.R1 = static_cast<int16_t>((z - 1) * covered / zones + 1);
        zn.R2 = static_cast<int16_t>(z * covered / zones);
        zn.Dis = "V" + std::to_string(z);
        // Wal_tl and RBal stay 0 when the basics have Di 0.
        zn.Wal_tl = static_cast<int16_t>(p.basics.Di == 0 ? 0 : 50 + 25 * d.upTo(6));
        zn.RBal = p.basics.Di == 0 ? 0 : d.among(0, 0.05f, 3);
        zn.Ru_al = d.among(0.5f, 0.5f, 4);
        zn.Fal = d.among(0.3f, 0.1f, 4);
        zn.qal = d.among(0.05f, 0.05f, 3);
    }
}

void DrawCatalogue(Project& p, Draw& d) {
    p.catalogA.fabrikat = "Muster";
    for (int t = 1; t <= 6; ++t) {
        RadiatorType& r = p.catalogA.type[t];
        const bool convector = t >= 5;
        // Types 5 and 6 are named with "K", the rest with "P", followed by 10 t plus a drawn
        // digit.
        r.Typ = (convector ? "K" : "P") + std::to_string(10 * t + d.upTo(10));
        // Type 6 is listed without an output.
        r.Qs = t == 6 ? 0 : convector ? d.among(60, 20, 4) : d.among(700, 150, 8);
        r.n = d.among(1.2f, 0.05f, 5);
        r.s = static_cast<int16_t>(convector ? 2 : 20 + 5 * d.upTo(4));
        r.Me = convector ? d.among(1, 0.5f, 3) : d.among(20, 15, 6);
        r.Ve = d.among(0.5f, 1.5f, 5);
        r.Le = convector ? 0.05f : 1;
        r.dL = d.chance(30) ? d.among(0.05f, 0.05f, 3) : 0;
        r.H = static_cast<int16_t>(30 + 15 * d.upTo(5));
        r.T = static_cast<int16_t>(6 + 4 * d.upTo(4));
        r.min = static_cast<int16_t>(d.chance(30) ? 20 + 5 * d.upTo(4) : 0);
        r.Bem = d.chance(30) ? "Bemerkung " + std::to_string(t) : "";
    }
}

void DrawValve(Project& p, Draw& d) {
    PresettingValve& v = p.valve;
    v.byMassFlow = static_cast<int16_t>(d.chance(30) ? 1 : 0);
    v.fabrikat = v.byMassFlow != 0 ? "Ventil kg/h" : "Ventil kv";
    v.kvs = d.among(0.8f, 0.4f, 4);
    const int steps = 4 + d.upTo(8);
    for (int i = 0; i < steps; ++i) {
        v.step[i].upTo = v.byMassFlow != 0 ? 20.0f * (i + 1) : 0.05f * (i + 1);
        v.step[i].setting = std::to_string(i + 1) + (i % 2 == 0 ? "" : ".5");
    }
}

void DrawSlot(RadiatorSlot& s, Draw& d) {
    // Only 45 of 100 slots are drawn; the rest keep the fresh Room's values.
    if (!d.chance(45)) return;
    // Type 7 is beyond the catalogue's listed types.
    s.Ra = static_cast<int16_t>(d.chance(3) ? 7 : 1 + d.upTo(6));
    s.x = static_cast<int16_t>(d.chance(85) ? 1 : d.upTo(3));
    s.fv = static_cast<int16_t>(d.chance(80) ? 100 : 60 + 10 * d.upTo(4));
    // Open (to be sized) or of a fixed length.
    s.L = d.chance(55) ? 0 : d.among(0.4f, 0.2f, 10);
}

void DrawGroup(CircuitGroup& g, const Room& rm, const Basics& b, Draw& d) {
    // No circuit at all makes the sizing of an open radiator divide by zero.
    g.Ci = static_cast<int16_t>(d.chance(3) ? 0 : d.chance(80) ? 1 : 2 + d.upTo(2));
    g.Tv = d.chance(85) ? b.Tvn : b.Tvn + 5;
    g.Tr = g.Tv - d.among(4, 2, 5);
    if (d.chance(4)) g.Tr = static_cast<float>(rm.Ti) - 1;  // no temperature difference left
    // Lal is 0 to -3 in 8 per cent of groups, otherwise 0 to 14.
    g.Lal = static_cast<int16_t>(d.chance(8) ? -d.upTo(4) : d.upTo(15));
    // a and b are drawn only when the room has a Wiz, arz and brz only with a Wrz and a 60 per
    // cent chance.
    if (rm.Wiz != 0) {
        g.a = d.among(1.5f, 0.5f, 10);
        g.b = d.among(1.5f, 0.5f, 10);
    }
    if (rm.Wrz != 0 && d.chance(60)) {
        g.arz = d.among(0.5f, 0.5f, 3);
        g.brz = d.among(1, 0.5f, 6);
    }
    for (RadiatorSlot& s : g.slot) DrawSlot(s, d);
}

void DrawRoom(Project& p, int r, Draw& d) {
    Room& rm = p.room[r];
    // A fresh Room first; the room's draws then follow in written order, its groups last.
    rm = Room{};
    rm.Rbez = (d.chance(50) ? "Zimmer " : "Küche ") + std::to_string(r);
    rm.Dis = d.chance(80) ? "V" + std::to_string(1 + d.upTo(3)) : "";
    if (d.chance(20)) rm.BemR = "Notiz";
    rm.Ti = static_cast<int16_t>(d.among(15, 1, 10));
    // Qhl is 300 + 137.5 k for k from 0 to 23, at most 3462.5, or 0 in 5 per cent of rooms.
    rm.Qhl = d.chance(5) ? 0 : d.among(300, 137.5f, 24);
    rm.Qar = d.chance(20) ? d.among(20, 30, 5) : 0;
    rm.Qd = d.chance(10) ? d.among(-100, 150, 8) : 0;
    rm.RB = d.chance(5) ? 1.2f : d.among(0, 0.025f, 7);
    // floor 0 in one of ten rooms leaves Wiz and Wrz as the fresh Room has them; floor 1 gives Wiz
    // 400.
    const int floor = d.upTo(10);
    if (floor > 0) {
        rm.Wiz = static_cast<int16_t>(floor == 1 ? 400 : 75 + 25 * d.upTo(8));
        rm.Wrz = static_cast<int16_t>(d.chance(70) ? 50 + 25 * d.upTo(6) : 0);
    }
    rm.Ltl = d.chance(15) ? d.among(-1, 2, 5) : 0;
    rm.Ru = d.chance(5) ? 0 : d.among(0.75f, 0.25f, 8);
    rm.Tu = static_cast<int16_t>(d.among(-10, 5, 6));
    rm.kvs3 = d.chance(10) ? 99 : d.among(1, 0.5f, 4);
    // Jmax is 0 in 4 per cent of rooms, otherwise 1 to kGroups.
    rm.Jmax = static_cast<int16_t>(d.chance(4) ? 0 : 1 + d.upTo(kGroups));
    for (int g = 0; g < kGroups; ++g) DrawGroup(rm.group[g], rm, p.basics, d);
    // Present through stored results, as a project saved after its calculation.
    if (d.chance(85)) rm.Qsup = 1;
}

}  // namespace

// DrawBasics must run before DrawZones and the rooms, since both read the basics' Di, Tvn or other
// values.
void GenerateProject(Project& p, uint32_t seed, int rooms) {
    Draw d(seed);
    DrawBasics(p, d);
    DrawZones(p, d, rooms);
    DrawCatalogue(p, d);
    DrawValve(p, d);
    // The first object line names the seed.
    p.object.line[0] = "Projekt " + std::to_string(seed);
    for (int r = 1; r <= rooms; ++r) DrawRoom(p, r, d);
}

}  // namespace qem::testsupport
