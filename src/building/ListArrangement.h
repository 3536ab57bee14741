#pragma once
// Sorting and searching the building windows' lists.
//
// A list is kept as its lines in room order, exactly as the windows have always
// shown them, cut into entries: the lines that belong together and move as one
// (a circuit group with its second-radiator line, a room, a distributor, an
// insulation class). Each entry names the rooms it stands for; a search finds
// an entry when it finds one of its rooms (by number range, designation or
// distributor) or the entry's own text. Sorting is stable, so entries with
// equal keys stay in room order, and the lines of one room stay together when
// the key is one of the room's own values. Without a sort column and without a
// search the arrangement is the list as built, line for line.
//
// A list keeps its lines formed, or (a long one) a former that forms a line
// when it is shown: sorting and searching read the project, never the texts.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Project.h"

namespace qem {

// A heading over the list: the characters of the heading line it covers
// (0-based, inclusive) and whether it sorts as text (else as number).
struct ListColumn {
    int first = 0, last = 0;
    bool text = false;
};

// The column whose heading covers character `at`; -1 when none.
int ColumnAtCharacter(const std::vector<ListColumn>& columns, int at);

// A click on a heading: room order, then ascending, then descending, then room
// order again; a click on another column starts it ascending.
struct ListOrder {
    int column = -1;  // -1: room order
    bool descending = false;
};
ListOrder NextListOrder(ListOrder now, int column);

// What the search box holds: nothing, a room number or range ("12", "12-40",
// "12..40", "12 - 40", either way round), or a text looked for in designations
// and distributors without regard to case or accents ("sejour" finds "Séjour").
struct ListSearch {
    enum class Kind { None, Rooms, Text };
    Kind kind = Kind::None;
    int from = 0, to = 0;  // Rooms
    std::string folded;    // Text, as FoldForSearch gives it
};
ListSearch ParseListSearch(std::string_view typed);

// Lower case without accents (Latin letters of UTF-8; ß becomes ss).
std::string FoldForSearch(std::string_view utf8);

struct ListEntry {
    int firstLine = 0, lineCount = 1;
    int item = 0, sub = 0;             // what the entry shows: room and group, distributor, class, type and size
    int roomsBegin = 0, roomsEnd = 0;  // its rooms in SortableList::rooms
};

struct SortableList {
    std::vector<std::string> lines;  // in room order; empty when `former` forms them
    // Forms line i from the project as it is now; a list formed so has a room
    // in lineRooms for each of its lines.
    std::function<std::string(std::size_t)> former;
    std::vector<int> lineRooms;      // the room a line opens, 0 for none
    std::vector<ListEntry> entries;
    std::vector<int> rooms;

    // Characters of the longest line, for a former's list as its builder measured it.
    std::size_t widestLine = 0;

    std::size_t lineCount() const { return former ? lineRooms.size() : lines.size(); }
    std::string line(std::size_t i) const { return former ? former(i) : lines[i]; }
    // The characters of the longest line: widestLine, or measured on formed lines.
    std::size_t widestLineChars() const;

    // Appends an entry of the lines added since `firstLine`, standing for `entryRooms`.
    void closeEntry(int firstLine, int item, int sub, std::initializer_list<int> entryRooms);
    void closeEntry(int firstLine, int item, int sub, const std::vector<int>& entryRooms);
    void closeEntry(int firstLine, int item, int sub, const int* roomsFrom, const int* roomsTo);
};

// The keys of one kind of list.
class ListKeys {
public:
    virtual ~ListKeys() = default;
    virtual double number(const ListEntry& e, int column) const = 0;
    virtual std::string text(const ListEntry& e, int column) const { return std::to_string(number(e, column)); }
    // Text of the entry itself that a search looks in besides its rooms (a radiator's type).
    virtual std::string ownText(const ListEntry&) const { return {}; }
};

// The lines to show, as indices 0..list.lineCount()-1.
std::vector<int> ArrangeList(const Project& p, const SortableList& list, const std::vector<ListColumn>& columns,
                             const ListKeys& keys, ListOrder order, const ListSearch& search);

}  // namespace qem
