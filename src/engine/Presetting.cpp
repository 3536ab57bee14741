#include "engine/Presetting.h"

namespace qem {

PresettingChoice ChoosePresetting(const PresettingValve& v, const CircuitGroup& G) {
    PresettingChoice c;
    c.x = v.byMassFlow != 0 ? G.mdot : G.kv1;
    // Table order, not ascending order: the first step that covers the value.
    for (int i = 0; i < kValveSteps; ++i)
        if (c.x > 0 && v.step[i].upTo >= c.x) {
            c.step = i;
            c.setting = v.step[i].setting;
            return c;
        }
    if (!v.fabrikat.empty() && c.x != 0) c.setting = "MAXI";
    return c;
}

std::string VOREIN(const Project& p, int R, int g) {
    if (R < 0 || R > kMaxRoom || g < 0 || g >= kGroups) return {};
    return ChoosePresetting(p.valve, p.room[R].group[g]).setting;
}

}  // namespace qem
