/*
 * Checks how typed search text becomes a ListSearch and how the Arrange functions filter and order
 * the lines of the room overview, heat load comparison and building lists. ParseListSearch yields
 * either a room range or folded text, and NextListOrder cycles one column through ascending,
 * descending and back to room order. Each Arrange call returns the indices of the lines to show
 * and leaves the built list and its lineRooms untouched. The fixture fills three rooms, and
 * RoomsShown reads each shown line's room back from its own text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "building/BuildingLists.h"
#include "building/BuildingSummary.h"
#include "building/HeatLoadComparison.h"
#include "building/ListArrangement.h"
#include "building/RoomOverview.h"

using namespace qem;

namespace {

// Blank input gives None. A number or a range with "-" or ".." gives Rooms, with the bounds
// swapped when typed high to low ("40 - 12" becomes 12..40). Anything else gives Text that is
// lowercased and folded: accents dropped, "ß" to "ss", "Œ" to "oe".
TEST(ListSearch, RoomRangesAndTexts) {
    struct Case {
        const char* typed;
        ListSearch::Kind kind;
        int from, to;
        const char* folded;
    } cases[] = {
        {"", ListSearch::Kind::None, 0, 0, ""},
        {"   ", ListSearch::Kind::None, 0, 0, ""},
        {"12", ListSearch::Kind::Rooms, 12, 12, ""},
        {" 12-40 ", ListSearch::Kind::Rooms, 12, 40, ""},
        {"40 - 12", ListSearch::Kind::Rooms, 12, 40, ""},
        {"12..40", ListSearch::Kind::Rooms, 12, 40, ""},
        {"UV1", ListSearch::Kind::Text, 0, 0, "uv1"},
        {"Séjour", ListSearch::Kind::Text, 0, 0, "sejour"},
        {"12-a", ListSearch::Kind::Text, 0, 0, "12-a"},
        {"Größe ŒUVRE", ListSearch::Kind::Text, 0, 0, "grosse oeuvre"},
    };
    for (const Case& c : cases) {
        const ListSearch s = ParseListSearch(c.typed);
        EXPECT_EQ(s.kind, c.kind) << c.typed;
        EXPECT_EQ(s.from, c.from) << c.typed;
        EXPECT_EQ(s.to, c.to) << c.typed;
        EXPECT_EQ(s.folded, c.folded) << c.typed;
    }
}

// Clicking one column three times goes ascending, then descending, then to column -1, which is
// plain room order.
TEST(ListOrderCycle, AscendingDescendingThenRoomOrder) {
    ListOrder o;
    o = NextListOrder(o, 3);
    EXPECT_EQ(o.column, 3);
    EXPECT_FALSE(o.descending);
    o = NextListOrder(o, 3);
    EXPECT_TRUE(o.descending);
    o = NextListOrder(o, 3);
    EXPECT_EQ(o.column, -1);
    // Another column starts ascending, whatever the current one was.
    o = NextListOrder(NextListOrder(NextListOrder({}, 3), 3), 5);
    EXPECT_EQ(o.column, 5);
    EXPECT_FALSE(o.descending);
    // Character 35 of the overview line falls inside column 3, and character 0 falls inside column
    // 0.
    EXPECT_EQ(ColumnAtCharacter(RoomOverviewColumns(), 35), 3);  // under "Øhl"
    EXPECT_EQ(ColumnAtCharacter(RoomOverviewColumns(), 0), 0);
}

class Arrangement : public ::testing::Test {
protected:
    // Qsup is set equal to Qhl, and each group gets Ci j+1 and Lt 50+R. That makes every group's
    // values differ from room to room and from group to group.
    Room& Heated(int R, const char* name, float qhl, const char* dis, int groups = 1) {
        Room& rm = p->room[R];
        rm.Rbez = name;
        rm.Qhl = qhl;
        rm.Qsup = qhl;
        rm.Dis = dis;
        rm.Jmax = static_cast<int16_t>(groups);
        for (int j = 0; j < groups; ++j) {
            rm.group[j].Ci = static_cast<int16_t>(j + 1);
            rm.group[j].Lt = static_cast<int16_t>(50 + R);
        }
        return rm;
    }
    void SetUp() override {
        // Room 3 gets two groups, with Ci 1 and then 4, so it builds two lines. Rooms 5 and 8
        // build one line each, four lines in all.
        Heated(3, "Küche", 500, "UV2", 2).group[1].Ci = 4;
        Heated(5, "Bad", 900, "UV1");
        Heated(8, "Séjour", 200, "UV1");
    }
    // The rooms of the shown lines, as the lines themselves name them.
    std::vector<int> RoomsShown(const SortableList& list, const std::vector<int>& shown) {
        std::vector<int> rooms;
        // The first four characters of every overview line hold the right-aligned room number,
        // continuation lines included.
        for (int i : shown) rooms.push_back(std::stoi(list.line(static_cast<std::size_t>(i)).substr(0, 4)));
        return rooms;
    }
    std::unique_ptr<Project> p = std::make_unique<Project>();
};

TEST_F(Arrangement, OverviewSortsRoomsByTheirValuesAndGroupsByTheirs) {
    const SortableList list = BuildRoomOverview(*p);
    ASSERT_EQ(list.lineCount(), 4u);
    const ListSearch none;
    struct Case {
        ListOrder order;
        std::vector<int> rooms;
    } cases[] = {
        {{}, {3, 3, 5, 8}},
        {{3, false}, {8, 3, 3, 5}},   // Øhl: a room's lines stay together
        {{3, true}, {5, 3, 3, 8}},
        {{1, false}, {5, 3, 3, 8}},   // designation: Bad, Küche, Séjour
        {{5, true}, {3, 3, 5, 8}},    // distributor descending; equal ones in room order
        {{6, true}, {3, 3, 5, 8}},    // Ci per group: 4, then the 1s in room order
        {{6, false}, {3, 5, 8, 3}},
    };
    // For room columns such as Øhl (3), designation (1) and distributor (5), a room's lines move
    // as one block. Column 6 (Ci) sorts each group line on its own: ascending gives the three Ci 1
    // lines of rooms 3, 5 and 8, then room 3's Ci 4. Ties always fall back to room order.
    for (const Case& c : cases)
        EXPECT_EQ(RoomsShown(list, ArrangeRoomOverview(*p, list, c.order, none)), c.rooms)
            << c.order.column << c.order.descending;
    // Unsorted and unsearched: the list exactly as built.
    std::vector<int> all = ArrangeRoomOverview(*p, list, {}, none);
    // With no order and no search the result is the identity list of indices.
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3}));
}

// "kuche" finds "Küche" through folding, so both spellings match. "9-4000" is empty because no
// room above 8 has been filled.
TEST_F(Arrangement, OverviewSearchFindsRangeDesignationAndDistributor) {
    const SortableList list = BuildRoomOverview(*p);
    struct Case {
        const char* typed;
        std::vector<int> rooms;
    } cases[] = {
        {"4-8", {5, 8}}, {"3", {3, 3}},     {"uv1", {5, 8}}, {"SEJOUR", {8}},
        {"küche", {3, 3}}, {"kuche", {3, 3}}, {"Dach", {}},   {"9-4000", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoomsShown(list, ArrangeRoomOverview(*p, list, {}, ParseListSearch(c.typed))), c.rooms) << c.typed;
    // Search and sort together.
    EXPECT_EQ(RoomsShown(list, ArrangeRoomOverview(*p, list, {3, true}, ParseListSearch("uv1"))),
              (std::vector<int>{5, 8}));
    // Arranging never reorders the built list's own room mapping.
    EXPECT_EQ(list.lineRooms, (std::vector<int>{3, 3, 5, 8}));
}

// Room 12 has only imported data, yet it still gets a comparison line, and the search matches its
// imported designation.
TEST_F(Arrangement, ComparisonSearchesImportedDesignationsToo) {
    p->room[12].RbezImp = "Chambre";
    p->room[12].QhlImp = 700;
    const SortableList list = BuildHeatLoadComparison(*p);
    EXPECT_EQ(RoomsShown(list, ArrangeHeatLoadComparison(*p, list, {}, ParseListSearch("chambre"))),
              std::vector<int>{12});
    // Imported heat load descending: 700 first, then the rooms without import in room order.
    EXPECT_EQ(RoomsShown(list, ArrangeHeatLoadComparison(*p, list, {5, true}, {})), (std::vector<int>{12, 3, 5, 8}));
    EXPECT_EQ(list.lineRooms, (std::vector<int>{3, 5, 8, 12}));
}

// Ru values put room 3 in one class and rooms 5 and 8 in another. Room 8 gets one radiator of
// catalogue type 2, named "Kompakt". The building is evaluated before the lists are built.
TEST_F(Arrangement, BuildingListsFindTheEntriesOfTheRoomsSearched) {
    p->room[3].Ru = 0.75f;
    p->room[5].Ru = 1.25f;
    p->room[8].Ru = 1.25f;
    for (int R : {3, 5, 8}) p->room[R].AFtot = 10;
    p->catalogA.type[2].Typ = "Kompakt";
    p->room[8].group[0].slot[0] = RadiatorSlot{2, 1, 0, 600, 0};
    p->basics.ok = kTrue;
    EvaluateBuilding(*p, Language::German);
    const BuildingListLines l = BuildBuildingLists(*p);
    ASSERT_EQ(l.details.lines.size(), 2u);  // UV2 (room 3), UV1 (rooms 5, 8)
    ASSERT_EQ(l.classes.lines.size(), 2u);  // 1.25 (rooms 5, 8), 0.75 (room 3)

    // Returns the first six characters of each shown line, in shown order.
    auto shown = [&](BuildingList which, const SortableList& list, const char* typed, ListOrder order = {}) {
        std::vector<std::string> lines;
        for (int i : ArrangeBuildingList(*p, list, which, order, ParseListSearch(typed)))
            lines.push_back(list.line(static_cast<std::size_t>(i)).substr(0, 6));
        return lines;
    };
    EXPECT_EQ(shown(BuildingList::Details, l.details, "uv1"), std::vector<std::string>{"UV1   "});
    EXPECT_EQ(shown(BuildingList::Details, l.details, "3"), std::vector<std::string>{"UV2   "});
    EXPECT_EQ(shown(BuildingList::Classes, l.classes, "bad"), std::vector<std::string>{" 1.25 "});
    // The radiator line is found both by the designation of its room and by its catalogue type
    // name.
    EXPECT_EQ(shown(BuildingList::Radiators, l.radiators, "séjour"), std::vector<std::string>{"  2  K"});
    EXPECT_EQ(shown(BuildingList::Radiators, l.radiators, "kompakt"), std::vector<std::string>{"  2  K"});
    // Rooms 3 and 5 lie in 1-5 but carry no radiator, so nothing shows.
    EXPECT_TRUE(shown(BuildingList::Radiators, l.radiators, "1-5").empty());
    // Sizes stand for the rooms of their distributors: UV1 has 2 circuits, UV2 has 5.
    EXPECT_EQ(shown(BuildingList::Sizes, l.sizes, "8"), std::vector<std::string>{"  2   "});
    // Distributors by circuits, descending: UV2 (5) before UV1 (2); by designation: UV1 first.
    EXPECT_EQ(shown(BuildingList::Details, l.details, "", {1, true}), (std::vector<std::string>{"UV2   ", "UV1   "}));
    EXPECT_EQ(shown(BuildingList::Details, l.details, "", {0, false}), (std::vector<std::string>{"UV1   ", "UV2   "}));
}

}  // namespace
