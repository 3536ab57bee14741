/*
 * Forms the room overview: a line for each circuit group of every present room, plus a line for a
 * group's second radiator. Each line is formed only when asked for, from a small OverviewLine
 * record, through LineWriter, which gathers the columns in a stack buffer. The file also supplies
 * the window's texts, sort columns and keys, and totals line, and reads its R0, R1 and R0neu
 * boxes. OverviewOk decides from those boxes whether to open a room, delete a range or copy a
 * range, asking through UserQuestions before anything changes.
 */
#include "building/RoomOverview.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Format.h"
#include "core/FormatAppend.h"
#include "core/Text.h"
#include "engine/Presetting.h"
#include "engine/RoomCalculation.h"

namespace qem {
namespace {

std::string FF(float v, int w, int d) { return FormatFixed(v, w, d); }

const RadiatorType* CatalogueType(const Project& p, int ra) {
    // Null for numbers outside the catalogue, so a slot without a valid type is formatted without
    // its length flag.
    return ra >= 1 && ra <= kMaxType ? &p.catalogA.type[ra] : nullptr;
}

// A full project has tens of thousands of lines, all formed when they are
// written out in one go (the window forms only those it shows). Each line is
// formed in a buffer on the stack and goes into its text in a few pieces:
// appending column by column to the text costs more than forming the digits.
class LineWriter {
public:
    explicit LineWriter(std::string& line) : line_(line) {}
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    // The destructor flushes, so the line is complete only once the writer leaves its scope;
    // FormOverviewLine returns the string after the writer's block ends.
    ~LineWriter() { flush(); }

    void text(std::string_view t) {
        // Text that does not fit the rest of the buffer flushes it first; text longer than the
        // whole buffer goes straight to the line.
        if (t.size() > room()) {
            flush();
            if (t.size() > kSize) {
                line_ += t;
                return;
            }
        }
        at_ = std::copy(t.begin(), t.end(), at_);
    }
    void blanks(std::size_t n) {
        if (n > room()) {
            flush();
            if (n > kSize) {
                line_.append(n, ' ');
                return;
            }
        }
        at_ = std::fill_n(at_, n, ' ');
    }
    // Widths are the columns' own, a few characters each.
    void fixed(float v, int w, int d) {
        // A width that cannot fit even after a flush is appended directly; otherwise WriteFixed
        // writes into the buffer and returns the new end.
        if (!fits(w)) return AppendFixed(line_, v, w, d);
        at_ = WriteFixed(at_, v, w, d);
    }
    void whole(int v, int w) {
        if (!fits(w)) return AppendFixed(line_, static_cast<float>(v), w, 0);
        at_ = WriteWhole(at_, v, w);
    }
    void padRight(std::string_view utf8, std::size_t width) {
        // The buffer is flushed first so the padded text lands after the columns before it;
        // AppendPadRight then writes to the line itself.
        flush();
        AppendPadRight(line_, utf8, width);
    }

private:
    static constexpr std::size_t kSize = 160;
    std::size_t room() const { return static_cast<std::size_t>(buffer_ + kSize - at_); }
    bool fits(int w) {
        // True when w characters fit, flushing to make room if needed; false only when w is wider
        // than the whole buffer. A zero or negative width counts as fitting.
        if (w <= 0 || static_cast<std::size_t>(w) <= room()) return true;
        flush();
        return static_cast<std::size_t>(w) <= kSize;
    }
    void flush() {
        line_.append(buffer_, static_cast<std::size_t>(at_ - buffer_));
        at_ = buffer_;
    }

    std::string& line_;
    char buffer_[kSize];
    char* at_ = buffer_;
};

void RadiatorField(LineWriter& f, const Project& p, const RadiatorSlot& s) {
    // The multiplicity shows as "nx" only from 2 up. The length has two decimals for a catalogue
    // type whose Le is 1, else it is whole with a trailing blank, so both cases take five
    // characters.
    if (s.x >= 2) {
        f.whole(s.x, 2);
        f.text("x");
    } else {
        f.blanks(3);
    }
    f.whole(s.Ra, 3);
    const RadiatorType* t = CatalogueType(p, s.Ra);
    if (t && t->Le == 1) {
        f.fixed(s.L, 5, 2);
    } else {
        f.fixed(s.L, 4, 0);
        f.blanks(1);
    }
}

void GroupLineRest(LineWriter& s, const Project& p, int R, int j) {
    const Room& rm = p.room[R];
    const CircuitGroup& g = rm.group[j];
    const Basics& bs = p.basics;
    // When Qsup is 0 the circuit number is a dot, and further on Tv/Tr are shown as dots too.
    if (rm.Qsup == 0)
        s.text(" .");
    else
        s.whole(g.Ci, 2);
    // Without Di the pipe lengths are dots and the dpo column stays blank.
    if (bs.Di > 0) {
        s.whole(g.Lal, 5);
        s.whole(g.Lt, 4);
    } else {
        s.text("    .   .");
    }
    if (g.slot[0].Ra < 1)
        s.text("   ... ... ");
    else
        RadiatorField(s, p, g.slot[0]);
    // inner is the group's area a·b and edge the arz·brz part; Wiz is shown only when inner minus
    // edge exceeds 0.1, and Wrz only when edge is positive.
    const float inner = g.a * g.b;
    const float edge = g.arz * g.brz;
    if (rm.Wiz < 1)
        s.text("   .");
    else
        s.fixed(inner, 4, 0);
    const float innerOnly = inner - edge;
    if (rm.Wiz > 0 && static_cast<double>(innerOnly) > 0.1)
        s.whole(rm.Wiz, 4);
    else
        s.text(" ...");
    if (rm.Wrz > 0 && edge > 0)
        s.whole(rm.Wrz, 4);
    else
        s.text(" ...");
    s.fixed(g.mdot, 4, 0);
    if (bs.Di > 0)
        s.fixed(g.dpo, 6, 0);
    else
        s.blanks(6);
    s.text("  ");
    // The preset column is eight characters in each form: the valve's preset from VOREIN when a
    // valve make is set, else "kv" and kv1 with two decimals, and dots when Di, dp or kv1 is not
    // positive.
    if (bs.Di > 0 && bs.dp > 0 && g.kv1 > 0) {
        if (!p.valve.fabrikat.empty()) {
            s.padRight(VOREIN(p, R, j), 8);
        } else {
            s.text("kv");
            s.fixed(g.kv1, 5, 2);
            s.blanks(1);
        }
    } else {
        s.text("...     ");
    }
    if (rm.Qsup == 0) {
        s.text(" ...  ");
    } else {
        s.fixed(g.Tv, 3, 0);
        s.text("/");
        s.fixed(g.Tr, 2, 0);
    }
}

// What a line is formed from: the room and group it shows, and whether it is
// the line of the group's second radiator.
struct OverviewLine {
    int16_t room = 0;
    int8_t group = 0;
    bool second = false;
};

void GroupLine(LineWriter& w, const Project& p, int R, int j) {
    const Room& rm = p.room[R];
    w.whole(R, 4);
    // Only a group's first line (j == 0) carries the room columns: 3 + 22 + 3 + 6 + 6 + 7
    // characters. Later groups put 47 blanks in their place, so their group columns line up.
    if (j == 0) {
        w.text(rm.calcOk == 0 ? " - " : "   ");
        // One buffer for every line formed, not a text per room.
        thread_local std::string designation;
        // The dots appended before padding turn a short designation into a dotted leader up to 22
        // characters.
        designation.assign(rm.Rbez);
        designation += " .....................";
        w.padRight(designation, 22);
        w.whole(rm.Ti, 3);
        w.fixed(rm.Qhl, 6, 0);
        if (rm.Wiz < 1 && rm.Ltl == 0)
            w.text("   .  ");
        else
            w.fixed(rm.RB, 6, 2);
        if (rm.Qsup == 0) {
            w.text(" ...   ");
        } else {
            w.text(" ");
            w.padRight(rm.Dis, 6);
        }
    } else {
        w.blanks(47);
    }
    GroupLineRest(w, p, R, j);
    // Res is the supply's excess over the net load in percent, e.g. Qsup 1100 and Qnet 1000 give
    // 10; it is blank when Qnet is 0. The remark ends the line, which BuildRoomOverview relies on
    // when it picks the widest line.
    if (j == 0) {
        if (rm.Qnet == 0)
            w.blanks(5);
        else
            w.fixed((rm.Qsup - rm.Qnet) / rm.Qnet * 100.0f, 5, 0);
        w.fixed(rm.Qd, 5, 0);
        w.fixed(rm.Qu, 5, 0);
        w.text("  ");
        w.text(rm.BemR);
    }
}

// Room and group lie inside the fixed tables whatever the project holds by
// now, so a line built for an earlier state forms safely (with today's values).
std::string FormOverviewLine(const Project& p, OverviewLine l) {
    std::string line;
    // A second-radiator line repeats the room number, leaves 58 blanks and writes slot 1's
    // radiator at character 62, inside the Ra column and under the first radiator.
    if (l.second) {
        line.reserve(80);
        LineWriter w(line);
        w.whole(l.room, 4);
        w.blanks(58);
        RadiatorField(w, p, p.room[l.room].group[l.group].slot[1]);
    } else {
        // Reserves room for the fixed columns plus the remark that ends a room's first line.
        line.reserve(128 + (l.group == 0 ? p.room[l.room].BemR.size() : 0));
        LineWriter w(line);
        GroupLine(w, p, l.room, l.group);
    }
    return line;
}

// A full project has some 40000 lines: counted first, the list is allocated
// once instead of growing a dozen times.
std::size_t CountLines(const Project& p) {
    std::size_t n = 0;
    for (int R = 1; R <= kMaxRoom; ++R) {
        if (!p.roomPresent(R)) continue;
        const Room& rm = p.room[R];
        const int groups = GroupsInUse(rm);
        // Counts exactly as BuildRoomOverview adds lines: one per group in use and two when slot 1
        // has a type.
        for (int j = 0; j < groups; ++j) n += rm.group[j].slot[1].Ra > 0 ? 2 : 1;
    }
    return n;
}

std::string RoomNo(int R) { return SignedNumberText(R); }

Question OkCancel(std::string text, std::string title, Icon icon = Icon::None) {
    Question q;
    q.text = std::move(text);
    q.title = std::move(title);
    q.buttons = Buttons::OkCancel;
    // Cancel is the default answer, so a change needs an explicit OK.
    q.defaultAnswer = Answer::Cancel;
    q.icon = icon;
    return q;
}

void ClearBoxes(OverviewBoxes& boxes, OverviewOkResult& r) {
    boxes = OverviewBoxes{};
    r.boxesCleared = true;
}

// Asks once, and again with a critical icon when more than one room is affected. Cancelling the
// first question still clears the boxes; cancelling the second returns with the boxes kept. Each
// room gets CopVar(p, R, 0) and is recalculated, and an arithmetic failure is shown without
// stopping the loop.
void DeleteRooms(Project& p, OverviewBoxes& boxes, UserQuestions& ui, Language lang, OverviewOkResult& r) {
    r.action = OverviewAction::Delete;
    const std::string title(Tr(lang, "Löschen Räume", "Supprimer des locaux"));
    const int R0 = boxes.R0, R1 = boxes.R1;
    const std::string text = lang == Language::German
                                 ? "Löschen von R=" + RoomNo(R0) + " bis R=" + RoomNo(R1) + " ?"
                                 : "Supprimer de R=" + RoomNo(R0) + " jusqu'à R=" + RoomNo(R1) + " ?";
    if (ui.ask(OkCancel(text, title)) == Answer::Ok) {
        if (R1 != R0) {
            const std::string warn(Tr(lang, "Sie löschen mehrere Räume !", "Vous supprimez plusieurs locaux !"));
            if (ui.ask(OkCancel(warn, title, Icon::Critical)) != Answer::Ok) return;
        }
        // R1 may stand above 5000 only if typed so; the boxes clamp it, this keeps the table safe.
        for (int R = R0; R <= R1 && R <= kMaxRoom; ++R) {
            CopVar(p, R, 0);
            const RoomCalcOutcome outcome = NcalcRa(p, R, lang);
            if (outcome.arithmeticFailure) {
                Question q;
                q.text = *outcome.arithmeticFailure;
                q.title = versionLine;
                q.icon = Icon::Critical;
                ui.ask(q);
            }
        }
        r.rebuildList = true;
        p.changed = kTrue;
    }
    ClearBoxes(boxes, r);
}

void CopyRooms(Project& p, OverviewBoxes& boxes, UserQuestions& ui, Language lang, OverviewOkResult& r) {
    r.action = OverviewAction::Copy;
    const std::string title(Tr(lang, "Kopieren Räume", "Copier des locaux"));
    const int R0 = boxes.R0, R1 = boxes.R1, R0neu = boxes.R0neu;
    // The target range is R0neu..R0neu+R1-R0, e.g. R0 10, R1 12 and R0neu 20 give 20..22; it is
    // refused when it runs past kMaxRoom or either end falls inside the source range.
    const int last = R0neu + R1 - R0;
    if (last > kMaxRoom || (R0neu >= R0 && R0neu <= R1) || (last >= R0 && last <= R1)) {
        Question q;
        q.text = Tr(lang, "Unmögliche Eingabe", "Entrée impossible");
        q.title = title;
        ui.ask(q);
        return;
    }
    const std::string text =
        lang == Language::German
            ? "Kopieren von R=" + RoomNo(R0) + " bis R=" + RoomNo(R1) + "    " + "Kopie(n) von R=" + RoomNo(R0neu) +
                  " bis R=" + RoomNo(last)
            : "Copier de R=" + RoomNo(R0) + " jusqu'à R=" + RoomNo(R1) + "    " + "Copie(s) de R=" + RoomNo(R0neu) +
                  " jusqu'à R=" + RoomNo(last);
    if (ui.ask(OkCancel(text, title)) == Answer::Ok) {
        // Copies room by room, into T from T + R0 - R0neu. Declining to overwrite an occupied room
        // stops there, keeps the rooms already copied and still asks for a rebuilt list.
        for (int T = R0neu; T <= last; ++T) {
            if (RoomOccupied(p, T)) {
                const std::string ask = lang == Language::German
                                            ? "Bereits belegte Raumnummer R=" + RoomNo(T) + ". Ueberschreiben ?"
                                            : "Numéro du local occupé R=" + RoomNo(T) + ". Continuer ?";
                if (ui.ask(OkCancel(ask, title)) != Answer::Ok) break;
            }
            CopVar(p, T, T + R0 - R0neu);
            p.changed = kTrue;
        }
        r.rebuildList = true;
    }
    ClearBoxes(boxes, r);
}

}  // namespace

// The rooms an OK in the boxes may change: R0..R1 and, with R0neu, its target range, each clipped
// to 1..kMaxRoom. An R1 below R0, such as an empty 0, adds no rooms.
EditScope OverviewOkScope(const OverviewBoxes& b) {
    EditScope scope;
    auto add = [&](int from, int to) {
        for (int r = std::max(from, 1); r <= std::min(to, kMaxRoom); ++r) scope.rooms.push_back(r);
    };
    add(b.R0, b.R1);
    if (b.R0neu > 0) add(b.R0neu, b.R0neu + b.R1 - b.R0);
    return scope;
}

StepLabel OverviewOkLabel(const OverviewBoxes& b) {
    // Whenever R0neu is positive the step is labelled as a copy to its target range, otherwise as
    // a delete of R0..R1.
    if (b.R0neu > 0)
        return {StepLabel::Kind::CopyRooms, b.R0neu, b.R0neu + b.R1 - b.R0};
    return {StepLabel::Kind::DeleteRooms, b.R0, b.R1};
}

OverviewTexts RoomOverviewTexts(const Project& p, Language lang) {
    OverviewTexts t;
    t.title = std::string(versionLine) +
              std::string(Tr(lang, "      Räume-Verzeichnis      ", "      Liste des locaux      ")) + p.name;
    t.header1 = Tr(lang,
                   " R     Raum                   Ti   Øhl   RB  Dis   Ci  Lal  Lt  _Ra_____   AF    W     m'   dpo  "
                   " Pre     Tv/Tr  Res   Ød   Øu  Bemerkung",
                   " R     Local                  Ti   Øhl   RB  Dis   Ci  Lal  Lt  _Ra_____   AF    W     m'   dpo  "
                   " Pre     Tv/Tr  Res   Ød   Øu  Remarque");
    t.header2 =
        "                              °C     W m2K/W             m   m             m2   mm   kg/h    Pa         "
        "     °C    %    W    W";
    t.labelR0 = "R0";
    t.labelR1 = "R1";
    t.labelR0neu = Tr(lang, " R0 neu", "R0nouv");
    t.helpLine = Tr(lang,
                    " F1 = Hilfe      Raum wählen: R0 + OK      Räume löschen: R0...R1 + OK      Räume kopieren: "
                    "R0...R1 + R0neu + OK",
                    " F1 = Aide      Choisir local: R0 + OK      Supprimer locaux: R0...R1 + OK      Copier locaux: "
                    "R0...R1 + R0nouv + OK");
    return t;
}

SortableList BuildRoomOverview(const Project& p) {
    SortableList list;
    const std::size_t count = CountLines(p);
    // The former captures p by reference and the records by shared pointer, so copies of the list
    // share one record vector.
    auto made = std::make_shared<std::vector<OverviewLine>>();
    made->reserve(count);
    // Set first: the entries count the lines through it while they are closed.
    list.former = [&p, made = std::shared_ptr<const std::vector<OverviewLine>>(made)](std::size_t i) {
        return FormOverviewLine(p, (*made)[i]);
    };
    list.lineRooms.reserve(count);
    list.entries.reserve(count);
    list.rooms.reserve(count);
    // The remark ends a room's first line, so the room with the longest remark
    // has the widest line; only that line is formed, to measure it.
    int widestRoom = 0;
    std::size_t longestRemark = 0;
    for (int R = 1; R <= kMaxRoom; ++R) {
        if (!p.roomPresent(R)) continue;
        const Room& rm = p.room[R];
        const int groups = GroupsInUse(rm);
        if (groups > 0) {
            const std::size_t remark = TextLength(rm.BemR);
            // The first room with groups is taken even with an empty remark, so any list with
            // lines gets a measured width.
            if (widestRoom == 0 || remark > longestRemark) widestRoom = R, longestRemark = remark;
        }
        for (int j = 0; j < groups; ++j) {
            // The entry's first line is taken before its lines are pushed, and closeEntry counts
            // them from lineRooms, so one entry covers the group line and its second-radiator
            // line.
            const int entryLine = static_cast<int>(list.lineCount());
            made->push_back({static_cast<int16_t>(R), static_cast<int8_t>(j), false});
            list.lineRooms.push_back(R);
            if (rm.group[j].slot[1].Ra > 0) {
                made->push_back({static_cast<int16_t>(R), static_cast<int8_t>(j), true});
                list.lineRooms.push_back(R);
            }
            list.closeEntry(entryLine, R, j, {R});
        }
    }
    if (widestRoom > 0) list.widestLine = TextLength(FormOverviewLine(p, {static_cast<int16_t>(widestRoom), 0, false}));
    return list;
}

std::vector<std::string> RoomOverviewLines(const Project& p) {
    const SortableList list = BuildRoomOverview(p);
    std::vector<std::string> lines;
    lines.reserve(list.lineCount());
    // Forms every line through the former, for writing the whole list out at once.
    for (std::size_t i = 0; i < list.lineCount(); ++i) lines.push_back(list.line(i));
    return lines;
}

const std::vector<ListColumn>& RoomOverviewColumns() {
    // The last column reaches to character 9999, so a click anywhere over the remarks sorts by
    // them however long they run.
    static const std::vector<ListColumn> columns = {
        {0, 3},   {4, 28, true}, {29, 31},  {32, 37},  {38, 43},  {44, 50, true}, {51, 52},
        {53, 57}, {58, 61},      {62, 72},  {73, 76},  {77, 80},  {81, 84},       {85, 88},
        {89, 94}, {95, 104, true}, {105, 110}, {111, 115}, {116, 120}, {121, 125}, {126, 9999, true}};
    return columns;
}

namespace {

// Room values sort a room's lines together; group values sort the groups.
class OverviewKeys : public ListKeys {
public:
    explicit OverviewKeys(const Project& p) : p_(p) {}
    double number(const ListEntry& e, int column) const override {
        const Room& rm = p_.room[e.item];
        const CircuitGroup& g = rm.group[e.sub];
        switch (column) {
        case 0: return e.item;
        case 2: return rm.Ti;
        case 3: return rm.Qhl;
        case 4: return rm.RB;
        case 6: return g.Ci;
        case 7: return g.Lal;
        case 8: return g.Lt;
        // The type is scaled by 100000, so it outweighs the length, which orders radiators of one
        // type among themselves.
        case 9: return g.slot[0].Ra * 100000.0 + g.slot[0].L;
        case 10: return static_cast<double>(g.a) * g.b;
        case 11: return rm.Wiz;
        case 12: return rm.Wrz;
        case 13: return g.mdot;
        case 14: return g.dpo;
        case 16: return g.Tv;
        // The same percentage the line shows, with 0 instead of a division by zero.
        case 17: return rm.Qnet == 0 ? 0.0 : (rm.Qsup - rm.Qnet) / rm.Qnet * 100.0;
        case 18: return rm.Qd;
        case 19: return rm.Qu;
        default: return 0;
        }
    }
    std::string text(const ListEntry& e, int column) const override {
        const Room& rm = p_.room[e.item];
        switch (column) {
        case 1: return rm.Rbez;
        case 5: return rm.Dis;
        case 15:
            if (!p_.valve.fabrikat.empty()) return VOREIN(p_, e.item, e.sub);
            return FormatFixed(rm.group[e.sub].kv1, 8, 2);
        case 20: return rm.BemR;
        default: return {};
        }
    }

private:
    const Project& p_;
};

}  // namespace

std::vector<int> ArrangeRoomOverview(const Project& p, const SortableList& list, ListOrder order,
                                     const ListSearch& search) {
    return ArrangeList(p, list, RoomOverviewColumns(), OverviewKeys(p), order, search);
}

std::string RoomOverviewTotals(const Project& p) {
    // Shows stored building results and zone 0's heat load as they are, recomputing nothing; each
    // width places its sum under its column.
    const BuildingResults& br = p.results;
    return FF(br.nRooms, 4, 0) + FF(p.zone[0].Qhl_z, 34, 0) + FF(br.nCircuits, 15, 0) + FF(br.LtSum, 9, 0) +
           FF(br.AFsum, 15, 0) + FF(br.mdotSum, 12, 0) + FF(br.dpoMax, 6, 0) + FF(br.TvMean, 13, 0) + "/" +
           FF(br.TrMean, 2, 0);
}

BoxInput ReadOverviewBox(OverviewBox box, const std::string& typed) {
    BoxInput in;
    // The number the text starts with is rounded only inside the int16 range. Above kMaxRoom for
    // R0, or beyond it in absolute value for the other boxes, the value becomes kMaxRoom and the
    // box text is replaced. An R0 typed as "-12.6" stays -13, which OverviewOk treats as no room.
    const double v = LeadingNumber(typed);
    // Numbers beyond int16 are out of range as well; they must not overflow the rounding.
    const double rounded = std::fabs(v) > 32767 ? v : static_cast<double>(RoundInt(v));
    const bool tooLarge = box == OverviewBox::R0 ? rounded > kMaxRoom : std::fabs(rounded) > kMaxRoom;
    if (tooLarge) {
        in.value = kMaxRoom;
        in.replaced = true;
        in.text = "5000";
    } else if (rounded < -32768) {
        // Only R0 can get here (the others clamp by absolute value); no room lies below 0.
        in.value = 0;
    } else {
        in.value = static_cast<int16_t>(rounded);
    }
    return in;
}

bool RoomOccupied(const Project& p, int R) {
    // A room counts as occupied when it has supply, a positive Qd or a positive Ltl; CopyRooms
    // asks before overwriting such a room.
    const Room& rm = p.room[R];
    return rm.Qsup != 0 || rm.Qd > 0 || rm.Ltl > 0;
}

OverviewOkResult OverviewOk(Project& p, OverviewBoxes& boxes, int selectedRoom, UserQuestions& ui, Language lang) {
    OverviewOkResult r;
    // Empty R1 and R0neu mean open: the room typed in R0, else the selected line's room; only R0
    // is cleared.
    if (boxes.R1 == 0 && boxes.R0neu == 0) {
        r.action = OverviewAction::Open;
        const int room = boxes.R0 != 0 ? boxes.R0 : selectedRoom;
        // A negative R0 names no room; the editor then stays where it was.
        r.openRoom = room >= 0 && room <= kMaxRoom ? room : 0;
        boxes.R0 = 0;
        r.r0Cleared = true;
        return r;
    }
    // A delete or copy needs a positive R0 and an R1 not below it. Otherwise, or with a negative
    // R0neu, nothing happens and the boxes stay as typed.
    if (boxes.R0 > 0 && boxes.R1 >= boxes.R0) {
        if (boxes.R0neu == 0)
            DeleteRooms(p, boxes, ui, lang, r);
        else if (boxes.R0neu > 0)
            CopyRooms(p, boxes, ui, lang, r);
    }
    return r;
}

}  // namespace qem
