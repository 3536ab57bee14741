#include "building/BuildingLists.h"

#include <cmath>

#include "core/Format.h"
#include "core/Text.h"

namespace qem {
namespace {

std::string FF(float v, int w, int d) { return FormatFixed(v, w, d); }

// A room number read out of a list column; anything outside 1..5000 opens nothing.
int RoomFromNumber(double v) {
    if (!(v >= 0.5 && v < kMaxRoom + 0.5)) return 0;
    return RoundInt(v);
}

}  // namespace

BuildingWindowTexts BuildingTexts(const Project& p, Language lang) {
    BuildingWindowTexts t;
    t.title = std::string(versionLine) + std::string(Tr(lang, "      Gebäude      ", "      Bâtiment      ")) + p.name;
    t.radiatorsHeading = std::string(Tr(lang, "Heizkörper    ", "Corps de chauffe    ")) + p.catalogA.fabrikat;
    t.radiatorsColumns = Tr(lang, " Ra  Typ              Länge     H  T   M   Stk",
                            " Ra  Type            Longueur   H  T   M  Nbre");
    t.radiatorsUnits = "                               cm cm  kg";
    t.sizesHeading = Tr(lang, "Verteiler", "Distributeurs");
    t.sizesColumns = Tr(lang, " Ci   Stk", " Ci  Nbre");
    t.detailsHeading = Tr(lang, "Verteiler-Details", "Détails des distributeurs");
    t.detailsColumns = "Dis     Ci    m'    dpo     R....R";
    t.detailsUnits = "            kg/h     Pa";
    t.classesHeading = Tr(lang, "Dämmklassen", "Classes d'isolation");
    t.classesColumns = "Ru       AF    R....R";
    t.classesUnits = "m2K/W    m2";
    t.helpLine = Tr(lang, " F1 = Hilfe", " F1 = Aide");
    return t;
}

BuildingListLines BuildBuildingLists(const Project& p) {
    const BuildingResults& br = p.results;
    BuildingListLines out;

    if (br.nRadiators != 0) {
        for (int ra = 1; ra <= kMaxType; ++ra) {
            const RadiatorType& type = p.catalogA.type[ra];
            for (const TallyEntry& e : br.tally[ra]) {
                if (!(e.count > 0)) continue;
                std::string line = FF(ra, 3, 0) + "  " + PadRight(type.Typ, 17);
                line += type.Le == 1 ? FF(e.length, 5, 2) + "m" : FF(e.length, 3, 0) + "E  ";
                line += FF(type.H, 5, 0) + FF(type.T, 3, 0) + FF(e.length * type.Me, 4, 0) + FF(e.count, 5, 0);
                out.radiators.push_back(std::move(line));
            }
        }
    }
    out.radiatorsTotal = std::string(37, ' ') + FF(br.nRadiators, 8, 0);

    for (int k = 1; k <= kDistributorSizes; ++k) {
        if (!(br.sizes[k] > 0)) continue;
        out.sizes.push_back((k == kDistributorSizes ? std::string(">24") : FF(k, 3, 0)) + FF(br.sizes[k], 5, 0));
    }
    out.sizesTotal = FF(br.nDistributors, 8, 0);

    for (const Distributor& d : br.distributor) {
        if (!(d.circuits > 0)) continue;
        out.details.push_back(PadRight(d.Dis, 6) + FF(d.circuits, 4, 0) + FF(d.mdot, 6, 0) + FF(d.dpo, 7, 0) +
                              FF(d.firstRoom, 6, 0) + FF(d.lastRoom, 5, 0));
    }
    out.detailsTotal = FF(br.nCircuits, 10, 0) + FF(br.mdotSum, 7, 0) + FF(br.dpoMax, 7, 0);

    for (const InsulationClass& c : br.insulClass) {
        if (!(c.Ru > 0 && c.AF > 0)) continue;
        out.classes.push_back(FF(c.Ru, 5, 2) + FF(c.AF, 6, 0) + FF(c.firstRoom, 5, 0) + FF(c.lastRoom, 5, 0));
    }
    out.classesTotal = FF(br.AFsum, 12, 0);
    return out;
}

int RoomForRadiatorLine(const Project& p, const std::string& line) {
    const double raValue = LeadingNumber(TextLeft(line, 3));
    if (!(raValue >= -32768.5 && raValue < 32767.5)) return 0;
    const int ra = RoundInt(raValue);
    const float size = static_cast<float>(LeadingNumber(TextMid(line, 22, 6)));
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        const int groups = GroupsInUse(rm);
        for (int j = 0; j < groups; ++j)
            for (const RadiatorSlot& s : rm.group[j].slot)
                if (s.Ra == ra && s.L == size) return R;
    }
    return 0;
}

int RoomForDistributorLine(const std::string& line) { return RoomFromNumber(LeadingNumber(TextMid(line, 23, 6))); }

int RoomForClassLine(const std::string& line) { return RoomFromNumber(LeadingNumber(TextMid(line, 11, 5))); }

}  // namespace qem
