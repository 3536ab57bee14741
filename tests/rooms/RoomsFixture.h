#pragma once
// The engine's small project with a heat-load import on room 3: one floor
// element of 20 m² (U 0.5, Rs 0.17) under a room of Ar 20 m², 5.2 x 4 m.

#include <memory>

#include "engine/EngineFixture.h"

namespace qem::test {

inline std::unique_ptr<Project> MakeRoomsProject() {
    auto p = MakeProject();
    Room& rm = p->room[3];
    rm.TiImp = 20;
    rm.QhlImp = 1234.4f;
    rm.QarImp = 310.6f;
    rm.Ar = 20;
    rm.dimsImp[0] = 5.2f;
    rm.dimsImp[1] = 4;
    rm.nElem = 1;
    ImportedElement& e = rm.elements[1];
    e.kind = 10;
    e.constr = 4;
    e.len = 5;
    e.wid = 4;
    e.count = 1;
    e.Tadj = 10;
    ImportedConstruction& c = p->import.construction[4];
    c.U = 0.5f;
    c.Rs = 0.17f;
    p->zone[1].Dis = "V1";
    return p;
}

}  // namespace qem::test
