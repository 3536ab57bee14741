#pragma once
// Small input files for the batch tool's tests: a project written by the files
// module, and a heat-load file from the import layout.

#include <string>
#include <utility>
#include <vector>

#include "core/Project.h"

namespace qem::testing {

// A heated floor room with one circuit group, present through stored results.
inline Room& FloorRoom(Project& p, int R, const char* name, float Qhl) {
    Room& rm = p.room[R];
    rm.Rbez = name;
    rm.Dis = "V1";
    rm.Ti = 20;
    rm.Qhl = Qhl;
    rm.RB = 0.1f;
    rm.Wiz = 150;
    rm.Wrz = 100;
    rm.Ru = 1.5f;
    rm.Tu = 10;
    rm.kvs3 = 99;
    rm.Jmax = 1;
    rm.Qsup = 1;
    CircuitGroup& g = rm.group[0];
    g.Ci = 1;
    g.Tv = 42;
    g.Tr = 32;
    g.a = 5;
    g.b = 5;
    g.arz = 1;
    g.brz = 5;
    g.Lal = 5;
    return rm;
}

// Design basics and one zone for rooms 1..99 on distributor "V1".
inline void FillSmallBasics(Project& p) {
    Basics& b = p.basics;
    b.h = 450;
    b.Tvn = 42;
    b.Trn = 32;
    b.Di = 16;
    b.De = 20;
    b.LamR = 0.4f;
    b.k = 0.007f;
    b.Su = 45;
    b.LamU = 1.2f;
    b.rho = 996;
    b.c = 4180;
    b.eta = 0.0008f;
    b.kvs2 = 1.4f;
    b.kvs3 = 99;
    b.dp = 20000;
    b.Fa0 = 0.88f;
    b.Fa300 = 1;
    b.zoneLast = 1;
    b.ok = kTrue;
    p.valve.kvs = 1.2f;
    Zone& z = p.zone[1];
    z.Zon = "Erdgeschoss";
    z.R1 = 1;
    z.R2 = 99;
    z.Dis = "V1";
    z.Wal_tl = 100;
    z.RBal = 0.1f;
    z.Ru_al = 1;
    z.Fal = 0.5f;
}

// The basics above with rooms 1 (over-supplied, so that the optimisation lowers
// its return temperature) and 3 (slightly over-supplied, so that every room is
// correct).
inline void FillSmallProject(Project& p) {
    FillSmallBasics(p);
    FloorRoom(p, 1, "Wohnen", 600);
    FloorRoom(p, 3, "Bad", 1050).Ti = 24;
}

// A heat-load file: no constructions or zones; per room {k, nElem} the
// designation "R" & k, 18 °C and the heat load 900 + k.
inline std::string SmallImport(const std::vector<std::pair<int, int>>& rooms) {
    std::string s = "KILNO-52\r\nk\r\nk\r\nk\r\nk\r\n1,a\r\n9999,b\r\nx\r\nx\r\n";
    for (int i = 0; i < 36; ++i) s += "O" + std::to_string(i) + "\r\n";
    s += "500,x,x,x,x,x,x,x\r\nx\r\nx\r\nx\r\n";
    s += "4\r\nx\r\nx\r\n10,x,x,x,0.17,x,x,x\r\n0,x,x,x,x,x,x,x,1\r\nx\r\nx\r\nx\r\n0.5,x,x,x,x,0.6,x,x\r\nx\r\n";
    s += "-1\r\nx\r\nx\r\n===\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx,x,-10,x,x,x,x,x\r\nx\r\nx\r\nx\r\nx\r\n";
    s += "x,15,x,x,x,x,x,x\r\nx\r\nx\r\n0\r\nx\r\nx\r\n";
    for (const auto& [k, nElem] : rooms) {
        s += std::to_string(k) + "\r\nR" + std::to_string(k) + "\r\n#FALSE#\r\nx,18,x,x,x,x,x,x\r\n";
        s += "1,2,3,4,5,6,7,8,9\r\n6,x,x,x,x,x,x\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx,x,x," + std::to_string(900 + k) +
             ",400,x,x,x\r\nx\r\n";
        s += std::to_string(nElem) + "\r\n";
        for (int e = 0; e <= nElem; ++e) s += "10,4,2,3,1,0,x,x\r\nx,12,x,0,x,x,x,x\r\n";
    }
    return s;
}

}  // namespace qem::testing
