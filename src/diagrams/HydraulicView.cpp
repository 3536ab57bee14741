/*
 * Builds the hydraulic view of each distributor that has circuits: its name, its pressure
 * difference and one bar per circuit group of every room fed from it. The bar with the largest
 * open-valve loss is then marked. It only reads the project's results, so the building summary
 * must have formed them first.
 */
#include "diagrams/HydraulicView.h"

#include "engine/Presetting.h"

namespace qem {

std::vector<DistributorHydraulics> BuildHydraulics(const Project& p) {
    std::vector<DistributorHydraulics> out;
    // Maps a distributor number to its position in out; -1 marks a distributor without circuits,
    // and rooms pointing at one are skipped.
    std::vector<int> index(kMaxDistributor + 1, -1);
    for (int k = 1; k <= kMaxDistributor; ++k) {
        const Distributor& d = p.results.distributor[k];
        if (d.circuits <= 0) continue;
        index[k] = static_cast<int>(out.size());
        DistributorHydraulics h;
        h.k = static_cast<int16_t>(k);
        h.Dis = d.Dis;
        h.dp = p.basics.dp;
        out.push_back(std::move(h));
    }
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        if (rm.Qsup == 0 || rm.DisNo < 1 || rm.DisNo > kMaxDistributor || index[rm.DisNo] < 0) continue;
        DistributorHydraulics& h = out[index[rm.DisNo]];
        for (int g = 0; g < GroupsInUse(rm); ++g)
            h.bars.push_back({R, g + 1, rm.group[g].Ci, rm.group[g].dpo, VOREIN(p, R, g), false});
    }
    for (DistributorHydraulics& h : out) {
        CircuitBar* top = nullptr;
        for (CircuitBar& b : h.bars)
            if (!top || b.dpo > top->dpo) top = &b;
        if (top) {
            top->setsMaximum = true;
            h.dpoMax = top->dpo;
        }
    }
    return out;
}

// Room and group joined by a slash, e.g. room 12, group 1 gives "12/1".
std::string CircuitBarLabel(const CircuitBar& b) { return std::to_string(b.R) + "/" + std::to_string(b.J); }

}  // namespace qem
