/*
 * Tests whether catalogue types and rooms are in use, copies one room onto another, and resets the
 * project or its import data. ClearProject resets the catalogue, valve, basics, zones and results
 * first, then refills rooms 1 to 5000 from template record 0 through CopVar. Record 0 is itself
 * left as it is. Every room copy marks the building results invalid.
 */
#include "core/Project.h"

#include <cmath>

#include "core/Text.h"

namespace qem {

bool RadiatorCatalog::typeInUse(int ra) const {
    if (ra < 1 || ra > kMaxType) return false;
    const RadiatorType& t = type[ra];
    // Type numbers outside 1..600, including 0, are never in use.
    return t.Qs > 0 || TextLength(t.Bem) > 3;
}

bool Project::roomPresent(int r) const {
    const Room& rm = room[r];
    // A room holding only a remark is present but not stored, because stored needs a positive Qd
    // or Ltl, a name, or a Qsup.
    return rm.Qsup != 0 || rm.Qd != 0 || rm.Ltl != 0 || !rm.BemR.empty();
}

bool Project::roomStored(int r) const {
    const Room& rm = room[r];
    return rm.Qsup != 0 || rm.Qd > 0 || rm.Ltl > 0 || !rm.Rbez.empty();
}

void CopVar(Project& p, int target, int source) {
    Room& t = p.room[target];
    const Room& s = p.room[source];

    // The first zone row whose R1..R2 range holds the target wins. When no row matches, ZoneIdx
    // keeps its previous value.
    for (int z = 1; z <= LastZoneRow(p.basics); ++z) {
        if (p.zone[z].R1 <= target && target <= p.zone[z].R2) {
            t.ZoneIdx = static_cast<int16_t>(z);
            break;
        }
    }

    // An imported name wins, except when clearing from record 0.
    t.Rbez = (!t.RbezImp.empty() && source != 0) ? t.RbezImp : s.Rbez;
    t.Ti = s.Ti;

    // Imported heat loads of 1200 and 1200.4 count as the same, so the source's results are taken
    // over. With 1200 and 1201 the target's imported values are used, and the result is marked not
    // calculated.
    if (std::fabs(t.QhlImp - s.QhlImp) < 0.6f) {
        // A target without an imported load is always marked not calculated.
        t.calcOk = t.QhlImp != 0 ? s.calcOk : kFalse;
        t.Qhl = s.Qhl;
        t.Qar = s.Qar;
    } else {
        t.calcOk = kFalse;
        // A zero imported value falls back to the source's value.
        t.Qhl = t.QhlImp != 0 ? t.QhlImp : s.Qhl;
        t.Qar = t.QarImp != 0 ? t.QarImp : s.Qar;
    }

    t.Ru = s.Ru;
    t.Tu = s.Tu;
    t.RB = s.RB;
    t.Wiz = s.Wiz;
    t.Wrz = s.Wrz;
    t.Qd = s.Qd;
    t.Ltl = s.Ltl;
    t.Qnet = s.Qnet;
    t.Qu = s.Qu;
    t.kvs3 = s.kvs3;
    t.Jmax = s.Jmax;
    t.QraShare = s.QraShare;
    t.AFtot = s.AFtot;
    t.Qsup = s.Qsup;
    t.Qtl = s.Qtl;
    t.BemR = s.BemR;

    // Whole groups: every group field is in the copied list, slots included.
    t.group = s.group;

    // A zone number damaged in a file must not reach past the zone table.
    const bool zoneValid = t.ZoneIdx >= 0 && t.ZoneIdx <= kMaxZone;
    const bool zoneHasDis = zoneValid && !p.zone[t.ZoneIdx].Dis.empty();
    // When the zone names a distributor it overrides the source's, except when clearing.
    t.Dis = (zoneHasDis && source != 0) ? p.zone[t.ZoneIdx].Dis : s.Dis;

    p.results.valid = kFalse;
}

void ClearProject(Project& p) {
    p.catalogA.fabrikat.clear();
    for (int ra = 1; ra <= kMaxType; ++ra) {
        RadiatorType& t = p.catalogA.type[ra];
        t.Typ.assign(1, '0');  // assign(): GCC 12 warns falsely on = "0" here
        t.Qs = 0;
        t.Bem.clear();
    }

    p.valve.fabrikat.clear();
    p.valve.kvs = 0;
    p.valve.byMassFlow = 0;
    for (ValveStep& s : p.valve.step) s = ValveStep{};

    for (std::string& l : p.object.line) l.clear();

    const int16_t optAuto = p.basics.optAuto;  // a run-time choice, not project data
    p.basics = Basics{};
    p.basics.optAuto = optAuto;
    p.results.nRooms = 0;

    for (Zone& z : p.zone) z = Zone{};

    BuildingResults& br = p.results;
    br.valid = kFalse;
    br.dpoMax = 0;
    br.nRadiators = 0;
    br.nDistributors = 0;
    for (auto& t : br.tally) t[0].count = 0;
    for (Distributor& d : br.distributor) d.circuits = 0;
    br.sizes.fill(0);
    for (InsulationClass& c : br.insulClass) c.Ru = 0;

    for (int r = 1; r <= kMaxRoom; ++r) {
        // ZoneIdx is zeroed afterwards because zoneLast is 0 at this point, so CopVar finds no
        // zone and leaves the old index.
        CopVar(p, r, 0);
        p.room[r].ZoneIdx = 0;
    }
    br.valid = kFalse;

    p.filePath.clear();
    p.name.clear();
    p.changed = kFalse;
}

void ClearImportData(Project& p) {
    HeatLoadImport& im = p.import;
    for (std::string& l : im.objectLines) l.clear();
    im.h = 0;
    im.Te = 0;
    im.Tg = 0;
    im.zoneCount = 0;
    for (ImportedConstruction& c : im.construction) c = ImportedConstruction{};
    for (ImportedZone& z : im.zone) z = ImportedZone{};

    for (Room& r : p.room) {
        r.RbezImp.clear();
        r.calcOkImp = kFalse;
        r.TiImp = 0;
        r.Ar = 0;
        r.dimsImp.fill(0);
        // nElem is held to 0..50 before elements 0..nElem are cleared.
        const int last = r.nElem < 0 ? 0 : (r.nElem > kMaxElement ? kMaxElement : r.nElem);
        for (int e = 0; e <= last; ++e) r.elements[e] = ImportedElement{};
        r.nElem = 0;
        r.QhlImp = 0;
        r.QarImp = 0;
    }
}

std::string ProjectNameFromPath(const std::string& path) {
    const std::size_t sep = path.find_last_of("\\/:");
    const std::size_t start = sep == std::string::npos ? 0 : sep + 1;
    const std::size_t dot = path.find_last_of('.');
    // "dir/plan.dq" gives "plan". "dir.x/plan" gives an empty string because its last dot lies
    // before the name, and ".dq" gives an empty string because the dot starts the name.
    if (dot == std::string::npos || dot <= start) return {};
    return path.substr(start, dot - start);
}

}  // namespace qem
