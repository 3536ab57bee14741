#pragma once
// The hydraulic view of the distributors: per distributor one bar per circuit
// group of its rooms with the pressure loss of the circuit with the valve open
// (dpo) and the presetting the valve table gives it, the distributor's pressure
// difference beside them, and the circuit that sets the distributor's largest
// loss marked. Read from the results of the building summary (Room.DisNo and
// the distributors it forms); nothing is calculated here.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Project.h"

namespace qem {

struct CircuitBar {
    int R = 0;
    int J = 0;  // 1..4
    int16_t Ci = 0;
    float dpo = 0;  // Pa
    std::string presetting;
    bool setsMaximum = false;  // the first circuit with the distributor's largest dpo
};

struct DistributorHydraulics {
    int16_t k = 0;    // Room.DisNo: the first room of the distributor
    std::string Dis;  // its name
    float dp = 0;     // pressure difference of the distributor (the basics' dp), Pa
    float dpoMax = 0;
    std::vector<CircuitBar> bars;  // rooms ascending, groups ascending
};

std::vector<DistributorHydraulics> BuildHydraulics(const Project& p);

// "R 12/1" for a bar's room and group.
std::string CircuitBarLabel(const CircuitBar& b);

}  // namespace qem
