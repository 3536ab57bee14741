#pragma once
// A small, valid project for the engine tests: one zone over all rooms, two
// catalogue types, a presetting valve; room 1 a floor room with inner and edge
// zone, room 2 a radiator-only room. Each test changes what it needs.

#include <memory>

#include "PipeBasics.h"
#include "core/Project.h"

namespace qem::test {

inline std::unique_ptr<Project> MakeProject() {
    auto p = std::make_unique<Project>();
    Basics& b = p->basics;
    testsupport::FillPipeBasics(b);
    b.Tvn = 75;
    b.Trn = 65;
    b.dp = 20000;
    b.Fa300 = 0.9f;
    b.Faq = 0;
    b.zoneLast = 1;
    b.ok = kTrue;

    Zone& z = p->zone[1];
    z.R1 = 1;
    z.R2 = kMaxRoom;
    z.Wal_tl = 100;
    z.RBal = 0.1f;
    z.Ru_al = 1;
    z.Fal = 0.5f;
    z.qal = 0.1f;

    p->valve.fabrikat = "Valve";
    p->valve.kvs = 1.5f;

    // A panel sized in metres and a convector sized in sections.
    RadiatorType& panel = p->catalogA.type[1];
    panel.Typ = "P22";
    panel.Qs = 1000;
    panel.n = 1.3f;
    panel.s = 30;
    panel.Me = 25;
    panel.Ve = 5;
    panel.Le = 1;
    panel.dL = 0;
    RadiatorType& conv = p->catalogA.type[2];
    conv.Typ = "K";
    conv.Qs = 80;
    conv.n = 1.3f;
    conv.s = 2;
    conv.Me = 1.5f;
    conv.Ve = 0.3f;
    conv.Le = 0.05f;
    conv.dL = 0;

    Room& f = p->room[1];
    f.Rbez = "Floor";
    f.Ti = 20;
    f.Qhl = 1000;
    f.RB = 0.1f;
    f.Wiz = 150;
    f.Wrz = 100;
    f.Ru = 1.5f;
    f.Tu = 10;
    f.kvs3 = 2;
    f.Jmax = 1;
    CircuitGroup& g = f.group[0];
    g.Ci = 1;
    g.Tv = 40;
    g.Tr = 30;
    g.Lal = 5;
    g.a = 4;
    g.b = 5;
    g.arz = 1;
    g.brz = 5;

    Room& r = p->room[2];
    r.Rbez = "Radiators";
    r.Ti = 20;
    r.Qhl = 1500;
    r.RB = 0.1f;
    r.Ru = 1.5f;
    r.Tu = 10;
    r.kvs3 = 2;
    r.Jmax = 1;
    for (CircuitGroup& rg : r.group) {
        rg.Ci = 1;
        rg.Tv = 75;
        rg.Tr = 65;
        rg.Lal = 5;
        for (RadiatorSlot& s : rg.slot) s.fv = 100;
    }
    return p;
}

}  // namespace qem::test
