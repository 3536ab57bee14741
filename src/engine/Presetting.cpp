#include "engine/Presetting.h"

namespace qem {

std::string VOREIN(const Project& p, int R, int g) {
    if (R < 0 || R > kMaxRoom || g < 0 || g >= kGroups) return {};
    const CircuitGroup& G = p.room[R].group[g];
    const PresettingValve& v = p.valve;
    const float x = v.byMassFlow != 0 ? G.mdot : G.kv1;
    // Table order, not ascending order: the first step that covers the value.
    for (const ValveStep& s : v.step)
        if (x > 0 && s.upTo >= x) return s.setting;
    if (!v.fabrikat.empty() && x != 0) return "MAXI";
    return {};
}

}  // namespace qem
