/*
 * Builds two large, calculated projects for benchmarks. FillBenchProject sets basics, six zones, a
 * four-type catalogue, a valve and the rooms, then checks the basics and calculates, derives the
 * distributors' dp from results.dpoMax, and checks and calculates again; dp needs the first
 * calculation, so the order matters. FillFaultyBenchProject puts every room into one zone, fills
 * both radiator slots of every group and calculates once without a check. Both replace rooms 1 to
 * rooms with a fresh Room before filling them.
 */
#include "BenchProjects.h"

#include <string>

#include "PipeBasics.h"
#include "basics/BasicsCheck.h"
#include "engine/RoomCalculation.h"

namespace qem::testsupport {
namespace {

// Eight steps: upTo 0.05, 0.10, ... 0.40 with settings "1" to "8".
void FillValve(PresettingValve& v) {
    v.fabrikat = "Bench valve";
    v.kvs = 1.5f;
    v.byMassFlow = 0;
    for (int i = 0; i < 8; ++i) {
        v.step[i].upTo = 0.05f * (i + 1);
        v.step[i].setting = std::to_string(i + 1);
    }
}

// Rebuilds the zone assignment first, then calculates rooms 1 to rooms in order.
void CalculateOnce(Project& p, int rooms) {
    RebuildZoneAssignment(p);
    for (int r = 1; r <= rooms; ++r) NcalcRaAssigned(p, r, Language::German);
}

}  // namespace

void FillBenchProject(Project& p, int rooms) {
    Basics& b = p.basics;
    FillPipeBasics(b);
    b.h = 450;
    b.Tvn = 40;
    b.Trn = 32;
    b.dRa = 0.02f;
    b.Fa0 = 0.9f;
    b.Fa300 = 1;

    // A storey of a sixth of the rooms per zone, each with its own floor insulation.
    const int storeys = 6;
    b.zoneLast = storeys;
    for (int z = 1; z <= storeys; ++z) {
        Zone& zn = p.zone[z];
        zn.Zon = "Geschoss " + std::to_string(z);
        // Integer division splits 1..rooms without gaps: with 60 rooms zone 1 is 1..10 and zone 6
        // is 51..60; below six rooms some zones get R2 < R1.
        zn.R1 = static_cast<int16_t>((z - 1) * rooms / storeys + 1);
        zn.R2 = static_cast<int16_t>(z * rooms / storeys);
        zn.Dis = "V" + std::to_string(z);
        zn.Wal_tl = 100;
        zn.RBal = 0.1f;
        zn.Ru_al = z == 1 ? 2.0f : 1.0f;
        zn.Fal = 0.5f;
    }

    p.catalogA.fabrikat = "Bench";
    for (int t = 1; t <= 4; ++t) {
        RadiatorType& r = p.catalogA.type[t];
        r.Typ = "Type " + std::to_string(t);
        // Qs runs 1100, 1400 and 1700 for types 1 to 3; type 4 has its own values in every member.
        r.Qs = t == 4 ? 120.0f : 800.0f + 300.0f * t;  // W per metre, the convector per section
        r.n = t == 4 ? 1.4f : 1.3f;
        r.s = static_cast<int16_t>(t == 4 ? 2 : 30);
        r.Me = t == 4 ? 1.5f : 20.0f + 5 * t;
        r.Ve = t == 4 ? 0.3f : 4.0f + t;
        r.Le = t == 4 ? 0.05f : 1.0f;
        r.dL = 0;
        r.H = 60;
        r.T = static_cast<int16_t>(10 * t);
    }
    FillValve(p.valve);

    for (int r = 1; r <= rooms; ++r) {
        Room& rm = p.room[r];
        rm = Room{};
        rm.Rbez = "Raum " + std::to_string(r);
        // Ten rooms to a distributor.
        rm.Dis = "V" + std::to_string((r - 1) / 10 + 1);
        // Every seventh room, 7, 14, ..., gets Ti 24 and RB 0.02.
        const bool bath = r % 7 == 0;
        rm.Ti = static_cast<int16_t>(bath ? 24 : 20);
        // Four sizes of room, each with its own radiator type, so that the
        // sized radiators come in few lengths.
        rm.Qhl = 1700.0f + static_cast<float>(r % 4) * 150;
        rm.RB = bath ? 0.02f : 0.1f;
        rm.Wiz = 150;
        rm.Wrz = 100;
        // The first storey's rooms, r <= rooms / 6, get Ru 2 and Tu 10, matching zone 1's Ru_al of
        // 2.
        rm.Ru = r <= rooms / storeys ? 2.0f : 1.0f;
        rm.Tu = static_cast<int16_t>(r <= rooms / storeys ? 10 : 18);
        rm.kvs3 = 2;
        rm.Jmax = 4;
        for (int g = 0; g < kGroups; ++g) {
            CircuitGroup& G = rm.group[g];
            G.Ci = 1;
            G.Tv = 40;
            G.Tr = 32;
            G.Lal = static_cast<int16_t>(4 + g);
            G.a = 2.5f;
            G.b = 3;
            G.arz = 1;
            G.brz = 2.5f;
        }
        // The last group's radiator is sized for the rest; every third room
        // has a fixed radiator of its own.
        rm.group[kGroups - 1].slot[0] = RadiatorSlot{static_cast<int16_t>(1 + r % 4), 1, 100, 0, 0};
        if (r % 3 == 0) rm.group[0].slot[1] = RadiatorSlot{1, 1, 100, 0.6f, 0};
    }

    // The distributors' pressure just covers the largest circuit, which the
    // check finds once the rooms are calculated.
    CheckBasics(p, Language::German);
    CalculateOnce(p, rooms);
    CheckBasics(p, Language::German);
    // Worked: dpoMax 23456 truncates to 234 hundreds, 23400, plus 200 gives 23600.
    b.dp = static_cast<float>(static_cast<int>(p.results.dpoMax / 100) * 100 + 200);
    CheckBasics(p, Language::German);
    CalculateOnce(p, rooms);
}

void FillFaultyBenchProject(Project& p, int rooms) {
    Basics& b = p.basics;
    FillPipeBasics(b);
    b.Tvn = 55;
    b.Trn = 45;
    b.Fa300 = 0.9f;
    b.zoneLast = 1;
    b.ok = kTrue;

    Zone& z = p.zone[1];
    z.Zon = "Z1";
    z.R1 = 1;
    // R2 = kMaxRoom puts every room into zone 1 whatever rooms is.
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
        r.s = static_cast<int16_t>(t == 4 ? 2 : 30);
        r.Me = 20;
        r.Ve = 4;
        r.Le = t == 4 ? 0.05f : 1.0f;
        r.dL = 0;
        r.H = 60;
        r.T = 10;
    }
    FillValve(p.valve);

    for (int r = 1; r <= rooms; ++r) {
        Room& rm = p.room[r];
        rm = Room{};
        rm.Rbez = "Room " + std::to_string(r);
        rm.Ti = static_cast<int16_t>(r % 7 == 0 ? 24 : 20);
        // r % 13 spreads the loads from 2500 to 2980 in steps of 40.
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
            // (r + g) % 4 changes the type from group to group within a room.
            G.slot[0] = RadiatorSlot{static_cast<int16_t>(1 + (r + g) % 4), 1, 100, 0, 0};  // open
            G.slot[1] = RadiatorSlot{1, 1, 100, 0.6f, 0};                                    // fixed
        }
    }
    CalculateOnce(p, rooms);
}

}  // namespace qem::testsupport
