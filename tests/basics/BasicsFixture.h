#pragma once
// A project whose basics and zone table pass every check: the display
// defaults of a new project plus a nominal temperature pair and a pipe.

#include <memory>

#include "basics/BasicsFields.h"
#include "core/Project.h"

namespace qem::test {

inline std::unique_ptr<Project> SoundProject() {
    auto p = std::make_unique<Project>();
    ApplyBasicsDisplayDefaults(*p);
    p->basics.Tvn = 40;
    p->basics.Trn = 32;
    p->basics.Di = 16;
    p->basics.De = 20;
    return p;
}

inline void FillZone(Project& p, int i, const char* name, int16_t r1, int16_t r2) {
    Zone& z = p.zone[i];
    z.Zon = name;
    z.R1 = r1;
    z.R2 = r2;
    z.Wal_tl = 50;
    z.Ru_al = 0.75f;
    z.Fal = 0.8f;
}

}  // namespace qem::test
