/*
 * Turns the building results already stored in the project into the building window's texts and
 * four fixed-width lists (radiator tallies, distributor sizes, distributor details and insulation
 * classes), each with a total line; nothing here recalculates. Every line is pushed together with
 * the room a double-click opens, then closed with closeEntry, which records the entry's item and
 * sub index and the rooms behind it. BuildingKeys later reads those two indices back to fetch
 * numeric sort keys for each column. BuildingListColumns gives each list's character ranges in
 * BuildingList enum order, and ArrangeBuildingList hands columns and keys to ArrangeList.
 */
#include "building/BuildingLists.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/Format.h"
#include "core/Text.h"

namespace qem {
namespace {

std::string FF(float v, int w, int d) { return FormatFixed(v, w, d); }

// A room number read out of a list column; anything outside 1..5000 opens nothing.
int RoomFromNumber(double v) {
    // The negated test also sends NaN to 0; 12.4 rounds to room 12, while 0.3 or anything from
    // kMaxRoom + 0.5 up opens nothing.
    if (!(v >= 0.5 && v < kMaxRoom + 0.5)) return 0;
    return RoundInt(v);
}

}  // namespace

BuildingWindowTexts BuildingTexts(const Project& p, Language lang) {
    BuildingWindowTexts t;
    // The column strings without Tr are the same in both languages; the padded headings keep their
    // letters above the fixed-width columns formed in BuildBuildingLists.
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

namespace {

// Rooms behind each line of the radiator tally, keyed by type and tally slot:
// the heated rooms holding that size; the last slot takes the sizes the first
// fifteen do not hold.
std::map<std::pair<int, int>, std::vector<int>> RadiatorRooms(const Project& p) {
    std::map<std::pair<int, int>, std::vector<int>> rooms;
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        if (rm.Qsup == 0) continue;
        for (int j = 0; j < GroupsInUse(rm); ++j)
            for (const RadiatorSlot& s : rm.group[j].slot) {
                if (s.Ra < 1 || s.Ra > kMaxType) continue;
                const auto& tally = p.results.tally[s.Ra];
                int k = 0;
                while (k < kTallySlots - 1 && tally[k].length != s.L) ++k;
                std::vector<int>& list = rooms[{s.Ra, k}];
                // Rooms are visited in ascending order, so comparing with the last entry is enough
                // to list a room once: room 7 with two type 3 radiators of one length adds 7 once.
                if (list.empty() || list.back() != R) list.push_back(R);
            }
    }
    return rooms;
}

}  // namespace

BuildingListLines BuildBuildingLists(const Project& p) {
    const BuildingResults& br = p.results;
    BuildingListLines out;

    // With no radiators counted, the radiator list stays empty but the total line is still formed.
    if (br.nRadiators != 0) {
        SortableList& list = out.radiators;
        const auto radiatorRooms = RadiatorRooms(p);
        // Static so the reference passed to closeEntry for a slot without rooms refers to a vector
        // that outlives the call.
        static const std::vector<int> kNone;
        for (int ra = 1; ra <= kMaxType; ++ra) {
            const RadiatorType& type = p.catalogA.type[ra];
            for (int slot = 0; slot < kTallySlots; ++slot) {
                const TallyEntry& e = br.tally[ra][slot];
                if (!(e.count > 0)) continue;
                std::string line = FF(ra, 3, 0) + "  " + PadRight(type.Typ, 17);
                // Both forms are six characters wide, five digits and "m" or three digits and "E
                // ", so the columns that follow stay aligned.
                const std::string size = type.Le == 1 ? FF(e.length, 5, 2) + "m" : FF(e.length, 3, 0) + "E  ";
                line += size;
                line += FF(type.H, 5, 0) + FF(type.T, 3, 0) + FF(e.length * type.Me, 4, 0) + FF(e.count, 5, 0);
                list.lines.push_back(std::move(line));
                // The size as the list shows it leads to a room.
                list.lineRooms.push_back(FirstRoomWithRadiator(p, ra, static_cast<float>(LeadingNumber(size))));
                const auto found = radiatorRooms.find({ra, slot});
                // item is the type and sub the tally slot; BuildingKeys uses exactly these to
                // fetch the sort keys again.
                list.closeEntry(static_cast<int>(list.lines.size()) - 1, ra, slot,
                                found == radiatorRooms.end() ? kNone : found->second);
            }
        }
    }
    // 37 spaces plus 8 characters end at column 45, the end of a radiator line (3+2+17+6+5+3+4+5),
    // so the total sits under the count column.
    out.radiatorsTotal = std::string(37, ' ') + FF(br.nRadiators, 8, 0);

    // Rooms of each distributor, for the details and sizes lists.
    std::vector<std::vector<int>> roomsOf(br.distributor.size());
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        // DisNo is checked against the distributor count, so a room whose number lies outside it
        // belongs to no distributor.
        if (rm.Qsup != 0 && rm.DisNo >= 0 && static_cast<std::size_t>(rm.DisNo) < roomsOf.size())
            roomsOf[static_cast<std::size_t>(rm.DisNo)].push_back(R);
    }

    for (int k = 1; k <= kDistributorSizes; ++k) {
        if (!(br.sizes[k] > 0)) continue;
        // The last size gathers every distributor with at least kDistributorSizes circuits, as the
        // min below clamps them to it.
        out.sizes.lines.push_back((k == kDistributorSizes ? std::string(">24") : FF(k, 3, 0)) + FF(br.sizes[k], 5, 0));
        // A size line opens no room; its rooms serve only the search.
        out.sizes.lineRooms.push_back(0);
        std::vector<int> rooms;
        for (std::size_t d = 0; d < br.distributor.size(); ++d) {
            const Distributor& dist = br.distributor[d];
            const int circuits = std::min<int>(dist.circuits, kDistributorSizes);
            if (circuits == k && !dist.Dis.empty()) rooms.insert(rooms.end(), roomsOf[d].begin(), roomsOf[d].end());
        }
        // Rooms of several distributors are concatenated, so they need sorting; each roomsOf list
        // alone is already ascending.
        std::sort(rooms.begin(), rooms.end());
        out.sizes.closeEntry(static_cast<int>(out.sizes.lines.size()) - 1, k, 0, rooms);
    }
    out.sizesTotal = FF(br.nDistributors, 8, 0);

    for (std::size_t k = 0; k < br.distributor.size(); ++k) {
        const Distributor& d = br.distributor[k];
        if (!(d.circuits > 0)) continue;
        out.details.lines.push_back(PadRight(d.Dis, 6) + FF(d.circuits, 4, 0) + FF(d.mdot, 6, 0) + FF(d.dpo, 7, 0) +
                                    FF(d.firstRoom, 6, 0) + FF(d.lastRoom, 5, 0));
        // The first room is held as a number, so it goes through the range check before becoming a
        // room to open.
        out.details.lineRooms.push_back(RoomFromNumber(d.firstRoom));
        out.details.closeEntry(static_cast<int>(out.details.lines.size()) - 1, static_cast<int>(k), 0, roomsOf[k]);
    }
    out.detailsTotal = FF(br.nCircuits, 10, 0) + FF(br.mdotSum, 7, 0) + FF(br.dpoMax, 7, 0);

    for (std::size_t m = 0; m < br.insulClass.size(); ++m) {
        const InsulationClass& c = br.insulClass[m];
        if (!(c.Ru > 0 && c.AF > 0)) continue;
        out.classes.lines.push_back(FF(c.Ru, 5, 2) + FF(c.AF, 6, 0) + FF(c.firstRoom, 5, 0) + FF(c.lastRoom, 5, 0));
        out.classes.lineRooms.push_back(RoomFromNumber(c.firstRoom));
        std::vector<int> rooms;
        for (int R = 1; R <= kMaxRoom; ++R)
            if (p.room[R].Ru > 0 && p.room[R].Ru == c.Ru) rooms.push_back(R);
        out.classes.closeEntry(static_cast<int>(out.classes.lines.size()) - 1, static_cast<int>(m), 0, rooms);
    }
    out.classesTotal = FF(br.AFsum, 12, 0);
    return out;
}

// Unlike the tally, this scan does not skip rooms without supplied heat, and the size must equal
// the stored length exactly.
int FirstRoomWithRadiator(const Project& p, int ra, float size) {
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        const int groups = GroupsInUse(rm);
        for (int j = 0; j < groups; ++j)
            for (const RadiatorSlot& s : rm.group[j].slot)
                if (s.Ra == ra && s.L == size) return R;
    }
    return 0;
}

const std::vector<ListColumn>& BuildingListColumns(BuildingList list) {
    // Ranges are character positions in the lines formed above, one row per BuildingList value in
    // enum order; the flagged column is the one whose key is text, the type name or the
    // distributor name.
    static const std::vector<ListColumn> columns[4] = {
        {{0, 2}, {3, 20, true}, {21, 27}, {28, 32}, {33, 35}, {36, 39}, {40, 44}},
        {{0, 2}, {3, 8}},
        {{0, 5, true}, {6, 9}, {10, 15}, {16, 22}, {23, 34}},
        {{0, 4}, {5, 10}, {11, 21}},
    };
    return columns[static_cast<int>(list)];
}

namespace {

class BuildingKeys : public ListKeys {
public:
    BuildingKeys(const Project& p, BuildingList list) : p_(p), list_(list) {}
    // Each values array has one entry per column of BuildingListColumns, with 0 standing in the
    // text column, so the column index picks the key directly.
    double number(const ListEntry& e, int column) const override {
        const BuildingResults& br = p_.results;
        switch (list_) {
        case BuildingList::Radiators: {
            const RadiatorType& t = p_.catalogA.type[e.item];
            const TallyEntry& tally = br.tally[e.item][e.sub];
            const double values[] = {static_cast<double>(e.item), 0, tally.length, t.H, t.T, tally.length * t.Me,
                                     static_cast<double>(tally.count)};
            return values[column];
        }
        // Column 0 sorts by the size itself, column 1 by how many distributors have it.
        case BuildingList::Sizes: return column == 0 ? e.item : br.sizes[e.item];
        case BuildingList::Details: {
            const Distributor& d = br.distributor[e.item];
            const double values[] = {0, static_cast<double>(d.circuits), d.mdot, d.dpo, d.firstRoom};
            return values[column];
        }
        case BuildingList::Classes: {
            const InsulationClass& c = br.insulClass[e.item];
            const double values[] = {c.Ru, c.AF, c.firstRoom};
            return values[column];
        }
        }
        return 0;
    }
    std::string text(const ListEntry& e, int) const override {
        if (list_ == BuildingList::Radiators) return p_.catalogA.type[e.item].Typ;
        return p_.results.distributor[e.item].Dis;
    }
    // Only radiator and detail entries have a name of their own; sizes and classes give an empty
    // text.
    std::string ownText(const ListEntry& e) const override {
        if (list_ == BuildingList::Radiators) return p_.catalogA.type[e.item].Typ;
        if (list_ == BuildingList::Details) return p_.results.distributor[e.item].Dis;
        return {};
    }

private:
    const Project& p_;
    BuildingList list_;
};

}  // namespace

std::vector<int> ArrangeBuildingList(const Project& p, const SortableList& lines, BuildingList list, ListOrder order,
                                     const ListSearch& search) {
    // The keys object is a temporary that lives for the whole ArrangeList call.
    return ArrangeList(p, lines, BuildingListColumns(list), BuildingKeys(p, list), order, search);
}

}  // namespace qem
