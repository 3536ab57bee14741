/*
 * Implements the list library: parsing the search box, folding text for comparison without regard
 * to case or accents, the click cycle of sort orders, building entries with closeEntry, and
 * ArrangeList. ArrangeList turns a list, its columns and its keys into the line indices to show.
 * It works on entries, not lines: it filters them through a RoomFinder that caches each room's
 * text match, sorts the survivors stably on keys read from the project, and then expands each
 * entry back into its consecutive lines.
 */
#include "building/ListArrangement.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "core/Format.h"
#include "core/Text.h"

namespace qem {
namespace {

// U+00C0..U+00FF without their accents, lower case.
constexpr const char* kLatin1Folded[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "\xC3\x97", "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "\xC3\xB7", "o", "u", "u", "u", "u", "y", "th", "y"};

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A whole room number 0..99999 (wider than the rooms, so 6000 finds nothing rather than text).
bool ReadRoomNumber(std::string_view s, int& out) {
    // After trimming, only up to five digits pass, so there is no sign and no overflow: "12" gives
    // 12, while "1 2" or "-3" fail and are then searched as text.
    s = TrimBlanks(s);
    if (s.empty() || s.size() > 5) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// Decides whether a room matches the search. For a range it compares the number; for text it folds
// the room's designation, distributor and imported designation once, caching the answer in state_
// (-1 unknown, 0 no, 1 yes), because many entries can share one room.
class RoomFinder {
public:
    RoomFinder(const Project& p, const ListSearch& s) : p_(p), s_(s), state_(kMaxRoom + 1, -1) {}

    bool finds(int R) {
        // Numbers outside 0..kMaxRoom never match, which also keeps the state_ index in range.
        if (R < 0 || R > kMaxRoom) return false;
        if (s_.kind == ListSearch::Kind::Rooms) return R >= s_.from && R <= s_.to;
        signed char& st = state_[static_cast<std::size_t>(R)];
        if (st < 0) {
            const Room& rm = p_.room[R];
            st = Contains(rm.Rbez) || Contains(rm.Dis) || Contains(rm.RbezImp) ? 1 : 0;
        }
        return st == 1;
    }
    bool Contains(const std::string& text) const {
        // An empty field is skipped without folding.
        return !text.empty() && FoldForSearch(text).find(s_.folded) != std::string::npos;
    }

private:
    const Project& p_;
    const ListSearch& s_;
    std::vector<signed char> state_;
};

}  // namespace

// Returns the first column whose inclusive range holds `at`; a character in a gap between ranges
// gives -1.
int ColumnAtCharacter(const std::vector<ListColumn>& columns, int at) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (at >= columns[i].first && at <= columns[i].last) return static_cast<int>(i);
    return -1;
}

// Example: from room order, a click on column 3 gives 3 ascending, a second gives 3 descending and
// a third gives room order again. Clicking column 5 while on 3 restarts at 5 ascending. A negative
// column leaves the order as it is.
ListOrder NextListOrder(ListOrder now, int column) {
    if (column < 0) return now;
    if (now.column != column) return {column, false};
    if (!now.descending) return {column, true};
    return {};
}

// Works byte by byte. ASCII is lower-cased, and a pair led by 0xC3 is replaced by kLatin1Folded
// indexed by its second byte minus 0x80. The 0xC5 pair of the OE ligatures becomes "oe", and every
// other byte is copied unchanged. A 0xC3 at the end, or before a byte outside 0x80..0xBF, is
// copied as it is.
std::string FoldForSearch(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(std::tolower(c));
        } else if (c == 0xC3 && i + 1 < utf8.size()) {
            const unsigned char d = static_cast<unsigned char>(utf8[i + 1]);
            if (d >= 0x80 && d <= 0xBF) {
                out += kLatin1Folded[d - 0x80];
                ++i;
            } else {
                out += static_cast<char>(c);
            }
        } else if (c == 0xC5 && i + 1 < utf8.size() &&
                   (utf8[i + 1] == '\x92' || utf8[i + 1] == '\x93')) {  // Œ œ
            out += "oe";
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Tried in order: blank gives None, a whole number gives a one-room range, then "a..b" before
// "a-b". In the latter forms both sides must be room numbers and are swapped when reversed
// ("40-12" gives 12..40). Anything else becomes folded text. Blanks around the dash pass because
// ReadRoomNumber trims each side.
ListSearch ParseListSearch(std::string_view typed) {
    ListSearch s;
    const std::string_view t = TrimBlanks(typed);
    if (t.empty()) return s;
    int a = 0, b = 0;
    if (ReadRoomNumber(t, a)) {
        s.kind = ListSearch::Kind::Rooms;
        s.from = s.to = a;
        return s;
    }
    for (std::string_view dash : {"..", "-"}) {
        const std::size_t at = t.find(dash);
        if (at == std::string_view::npos) continue;
        if (ReadRoomNumber(t.substr(0, at), a) && ReadRoomNumber(t.substr(at + dash.size()), b)) {
            s.kind = ListSearch::Kind::Rooms;
            s.from = std::min(a, b);
            s.to = std::max(a, b);
            return s;
        }
    }
    s.kind = ListSearch::Kind::Text;
    s.folded = FoldForSearch(t);
    return s;
}

void SortableList::closeEntry(int firstLine, int item, int sub, std::initializer_list<int> entryRooms) {
    closeEntry(firstLine, item, sub, entryRooms.begin(), entryRooms.end());
}

void SortableList::closeEntry(int firstLine, int item, int sub, const std::vector<int>& entryRooms) {
    closeEntry(firstLine, item, sub, entryRooms.data(), entryRooms.data() + entryRooms.size());
}

// Must be called after the entry's lines are added: the line count is lineCount() minus firstLine,
// so a former's list must already hold them in lineRooms. The rooms are appended to the shared
// rooms vector, and the entry keeps its half-open slice of it.
void SortableList::closeEntry(int firstLine, int item, int sub, const int* roomsFrom, const int* roomsTo) {
    ListEntry e;
    e.firstLine = firstLine;
    e.lineCount = static_cast<int>(lineCount()) - firstLine;
    e.item = item;
    e.sub = sub;
    e.roomsBegin = static_cast<int>(rooms.size());
    rooms.insert(rooms.end(), roomsFrom, roomsTo);
    e.roomsEnd = static_cast<int>(rooms.size());
    entries.push_back(e);
}

std::size_t SortableList::widestLineChars() const {
    // A former's list holds no formed lines, so the width its builder measured is used; otherwise
    // every line is measured with TextLength.
    if (former) return widestLine;
    std::size_t widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, TextLength(l));
    return widest;
}

std::vector<int> ArrangeList(const Project& p, const SortableList& list, const std::vector<ListColumn>& columns,
                             const ListKeys& keys, ListOrder order, const ListSearch& search) {
    // An order column outside the columns counts as unsorted; with no search either, every line is
    // returned in built order without looking at the entries.
    const bool sorted = order.column >= 0 && order.column < static_cast<int>(columns.size());
    if (!sorted && search.kind == ListSearch::Kind::None) {
        std::vector<int> all(list.lineCount());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }

    std::vector<int> shown;
    shown.reserve(list.entries.size());
    // From here on the indices are entry indices; line indices are produced only at the end.
    if (search.kind == ListSearch::Kind::None) {
        shown.resize(list.entries.size());
        std::iota(shown.begin(), shown.end(), 0);
    } else {
        RoomFinder finder(p, search);
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            const ListEntry& e = list.entries[i];
            bool found = false;
            // An entry is found when any of its rooms is; a text search also looks in the entry's
            // ownText, which is empty unless the keys supply one.
            for (int r = e.roomsBegin; r < e.roomsEnd && !found; ++r) found = finder.finds(list.rooms[r]);
            if (!found && search.kind == ListSearch::Kind::Text) found = finder.Contains(keys.ownText(e));
            if (found) shown.push_back(static_cast<int>(i));
        }
    }

    if (sorted) {
        const int col = order.column;
        const bool down = order.descending;
        // Keys are computed once per shown entry into vectors indexed by entry, so the comparator
        // reads no project. Text keys are folded, so the order ignores case and accents.
        // stable_sort keeps room order among equal keys.
        if (columns[static_cast<std::size_t>(col)].text) {
            std::vector<std::string> key(list.entries.size());
            for (int i : shown) key[static_cast<std::size_t>(i)] = FoldForSearch(keys.text(list.entries[i], col));
            std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) {
                return down ? key[a] > key[b] : key[a] < key[b];
            });
        } else {
            std::vector<double> key(list.entries.size());
            for (int i : shown) key[static_cast<std::size_t>(i)] = keys.number(list.entries[i], col);
            std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) {
                return down ? key[a] > key[b] : key[a] < key[b];
            });
        }
    }

    // Each shown entry expands to its consecutive lines, so a group's second-radiator line stays
    // right under its first line.
    std::vector<int> lines;
    lines.reserve(list.lineCount());
    for (int i : shown) {
        const ListEntry& e = list.entries[static_cast<std::size_t>(i)];
        for (int l = 0; l < e.lineCount; ++l) lines.push_back(e.firstLine + l);
    }
    return lines;
}

}  // namespace qem
