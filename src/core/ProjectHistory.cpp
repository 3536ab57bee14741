/*
 * Records undo and redo steps for the project. begin copies the parts an EditScope names, and
 * commit compares them with the project afterwards, keeping only what differs in a Step: whole
 * room records, packed word-level diffs of room numbers, before/after copies of other parts, and
 * the head and tables of the building results. apply writes one side of a Step back. step moves
 * position_ through steps_ and sets Project.changed from saved_. A pending capture of an open
 * field is dropped and begun again around each record, undo and redo, so the field's capture
 * always starts from the state the user now sees.
 */
#include "core/ProjectHistory.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <set>


namespace qem {

std::shared_ptr<ProjectHistory> NewProjectHistory() { return std::make_shared<ProjectHistory>(); }

namespace {

// Every number of a room the editor and the calculation write: its inputs and
// results, without texts and imported data. One 32-bit word each.
template <class R, class F>
void EachRoomNumber(R& r, F&& f) {
    // The order of these calls fixes each number's word index, so WordsOf, the restore in commit
    // and apply must all walk the same sequence; adding a field shifts every index after it.
    f(r.Ti), f(r.Qhl), f(r.Qar), f(r.Qd), f(r.RB), f(r.Wiz), f(r.Wrz), f(r.Ltl), f(r.Ru), f(r.Tu), f(r.kvs3);
    f(r.Jmax), f(r.ZoneIdx), f(r.Qnet), f(r.Qsup), f(r.Qu), f(r.Qtl), f(r.AFtot), f(r.QraShare), f(r.calcOk);
    f(r.DisNo);
    for (auto& g : r.group) {
        f(g.Ci), f(g.Tv), f(g.Tr), f(g.a), f(g.b), f(g.arz), f(g.brz), f(g.Lal), f(g.Lt), f(g.Liz), f(g.Lrz);
        f(g.TFiz), f(g.mdot), f(g.dpo), f(g.kv1);
        for (auto& s : g.slot) f(s.Ra), f(s.x), f(s.fv), f(s.L), f(s.Leff);
    }
}

// Room numbers, then per group its numbers and those of its radiator slots.
constexpr int kRoomWords = 21 + kGroups * (15 + kSlots * 5);
// Word indices and the change count n are stored as single bytes in Step::words, so every index
// and n itself must stay below 256.
static_assert(kRoomWords < 256, "a word index of a room fits a byte");

uint32_t ToWord(float v) {
    uint32_t w;
    std::memcpy(&w, &v, sizeof w);
    return w;
}
// Goes through uint16_t, so a negative value fills only the low 16 bits; FromWord reverses this
// exactly.
uint32_t ToWord(int16_t v) { return static_cast<uint16_t>(v); }
void FromWord(float& v, uint32_t w) { std::memcpy(&v, &w, sizeof v); }
void FromWord(int16_t& v, uint32_t w) { v = static_cast<int16_t>(static_cast<uint16_t>(w)); }

using RoomWords = std::array<uint32_t, kRoomWords>;

// Converts each number into its bit pattern, so two snapshots can be compared and diffed word by
// word.
RoomWords WordsOf(const Room& r) {
    RoomWords w{};
    int i = 0;
    EachRoomNumber(r, [&](const auto& v) { w[i++] = ToWord(v); });
    assert(i == kRoomWords);
    return w;
}

template <class T>
std::size_t Heap(const std::vector<T>& v) {
    // Counts the reserved capacity, not the size, and none of the elements' own heap memory.
    return v.capacity() * sizeof(T);
}

// The building results without their two big tables: every commit keeps these
// (the basics check sets dpoMax, a room commit clears valid).
struct ResultsHead {
    int16_t nRooms = 0, nCircuits = 0;
    float AFsum = 0, LtSum = 0, volume = 0, mdotSum = 0, dpoMax = 0, TvMean = 0, TrMean = 0;
    int16_t nRadiators = 0, nDistributors = 0;
    Flag valid = 0;
    std::array<int16_t, kDistributorSizes + 1> sizes{};
    std::array<InsulationClass, kInsulClasses> insulClass{};

    bool operator==(const ResultsHead&) const = default;
};

// Copies every head field in the order ResultsHead declares them; SetHead must write the same set
// back.
ResultsHead HeadOf(const BuildingResults& r) {
    return {r.nRooms, r.nCircuits, r.AFsum,      r.LtSum,         r.volume, r.mdotSum, r.dpoMax, r.TvMean,
            r.TrMean, r.nRadiators, r.nDistributors, r.valid, r.sizes,   r.insulClass};
}

void SetHead(BuildingResults& r, const ResultsHead& h) {
    r.nRooms = h.nRooms, r.nCircuits = h.nCircuits, r.AFsum = h.AFsum, r.LtSum = h.LtSum, r.volume = h.volume;
    r.mdotSum = h.mdotSum, r.dpoMax = h.dpoMax, r.TvMean = h.TvMean, r.TrMean = h.TrMean;
    r.nRadiators = h.nRadiators, r.nDistributors = h.nDistributors, r.valid = h.valid;
    r.sizes = h.sizes, r.insulClass = h.insulClass;
}

// Bitwise, so that a NaN left in a damaged file counts as unchanged.
bool SameBytes(const RoomWords& a, const RoomWords& b) { return std::memcmp(a.data(), b.data(), sizeof a) == 0; }

template <class T>
void Put(std::vector<uint8_t>& out, const T& v) {
    const auto* b = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), b, b + sizeof v);
}

template <class T>
T Get(const uint8_t*& in) {
    T v;
    std::memcpy(&v, in, sizeof v);
    in += sizeof v;
    return v;
}

// Optimisation shares the room wording with RoomField; Edit and any kind not listed fall through
// to the generic word.
const char* Subject(const StepLabel& l, Language lang) {
    const bool de = lang == Language::German;
    switch (l.kind) {
        case StepLabel::Kind::RoomField:
        case StepLabel::Kind::Optimisation: return de ? "Raum" : "local";
        case StepLabel::Kind::CopyRooms: return de ? "Räume kopiert" : "locaux copiés";
        case StepLabel::Kind::DeleteRooms: return de ? "Räume gelöscht" : "locaux supprimés";
        case StepLabel::Kind::BasicsField: return de ? "Grundlagen" : "Données de base";
        case StepLabel::Kind::ZoneRow: return de ? "Zone" : "zone";
        case StepLabel::Kind::Import: return de ? "Import" : "Importation";
        case StepLabel::Kind::ObjectTexts: return de ? "Objekt" : "Objet";
        case StepLabel::Kind::CatalogueLoad: return de ? "Heizkörperkatalog geladen" : "catalogue de radiateurs chargé";
        case StepLabel::Kind::ValveLoad: return de ? "Voreinstellorgan geladen" : "organe de préréglage chargé";
        case StepLabel::Kind::Edit: break;
    }
    return de ? "Änderung" : "modification";
}

}  // namespace

// For example, a RoomField label with room 12, field "Øhl", before "1500" and after "1200" becomes
// on undo "Rückgängig: Raum 12, Øhl 1200 → 1500". A CopyRooms label with rooms 3 and 5 gives
// "Räume kopiert 3-5"; with room 0 it gets no number.
std::string HistoryLine(const StepLabel& l, bool redo, Language lang) {
    const bool de = lang == Language::German;
    std::string line = redo ? (de ? "Wiederholt: " : "Rétabli : ") : (de ? "Rückgängig: " : "Annulé : ");
    line += Subject(l, lang);
    using K = StepLabel::Kind;
    if (l.kind == K::RoomField || l.kind == K::Optimisation || l.kind == K::ZoneRow) {
        line += " " + std::to_string(l.room);
    } else if ((l.kind == K::CopyRooms || l.kind == K::DeleteRooms) && l.room > 0) {
        line += " " + std::to_string(l.room);
        if (l.lastRoom > l.room) line += "-" + std::to_string(l.lastRoom);
    }
    if (l.kind == K::Optimisation) line += ", opti";
    if (!l.field.empty()) line += ", " + l.field;
    // The value as it moves now: an undo takes it from the value after the step back to the one before.
    if (!l.before.empty() || !l.after.empty())
        line += " " + (redo ? l.before : l.after) + " → " + (redo ? l.after : l.before);
    return line;
}

std::string NothingToLine(bool redo, Language lang) {
    if (lang == Language::German) return redo ? "Nichts zu wiederholen" : "Nichts rückgängig zu machen";
    return redo ? "Rien à rétablir" : "Rien à annuler";
}

// The state before an edit. Only the parts its scope named are filled, except head, which is
// always taken.
struct ProjectHistory::Capture {
    EditScope scope;
    std::vector<std::pair<int, Room>> rooms;  // whole records
    std::vector<RoomWords> words;             // roomNumbers, rooms 0..kMaxRoom
    std::vector<std::array<std::string, 3>> texts;
    std::optional<Basics> basics;
    std::vector<Zone> zones;
    std::optional<RadiatorCatalog> catalogue;
    std::optional<PresettingValve> valve;
    std::optional<ObjectInfo> object;
    std::optional<HeatLoadImport> import;
    std::string name, filePath;
    ResultsHead head;
    std::optional<BuildingResults> results;  // the tables too, for the big commits
};

// One undoable step. A part is present only when its commit found it changed. For each part, the
// before and after values are always set together, so testing the before value alone decides
// whether apply touches the part.
struct ProjectHistory::Step {
    StepLabel label;
    struct RoomChange {
        int R;
        Room before, after;
    };
    std::vector<RoomChange> rooms;
    // Changed room numbers as blocks: room (2 bytes), count n, n word indices,
    // n words before, n words after.
    std::vector<uint8_t> words;
    std::optional<Basics> basicsBefore, basicsAfter;
    std::vector<Zone> zonesBefore, zonesAfter;
    std::unique_ptr<RadiatorCatalog> catalogueBefore, catalogueAfter;
    std::optional<PresettingValve> valveBefore, valveAfter;
    std::optional<ObjectInfo> objectBefore, objectAfter;
    std::unique_ptr<HeatLoadImport> importBefore, importAfter;
    std::optional<std::pair<std::string, std::string>> nameBefore, nameAfter;  // name, path
    std::optional<ResultsHead> headBefore, headAfter;
    std::unique_ptr<BuildingResults> resultsBefore, resultsAfter;

    // An estimate of memory use. Each before/after pair counts twice its type's size, and the
    // result tables count the heap of the before copy twice.
    std::size_t bytes() const {
        std::size_t n = sizeof(Step) + Heap(rooms) + Heap(words) + Heap(zonesBefore) + Heap(zonesAfter);
        if (catalogueBefore) n += 2 * sizeof(RadiatorCatalog);
        if (importBefore) n += 2 * sizeof(HeatLoadImport);
        if (resultsBefore) n += 2 * (sizeof(BuildingResults) + Heap(resultsBefore->tally) + Heap(resultsBefore->distributor));
        return n;
    }
};

ProjectHistory::ProjectHistory() = default;
ProjectHistory::~ProjectHistory() = default;

// Replaces any earlier pending capture. Named rooms are sorted and deduplicated, and those outside
// 0..kMaxRoom are dropped. The roomNumbers snapshot keeps the words of every room plus its three
// texts, so a recalculation costs no whole records.
void ProjectHistory::begin(const Project& p, const EditScope& scope) {
    auto c = std::make_unique<Capture>();
    c->scope = scope;
    if (scope.allRooms) {
        for (int r = 0; r <= kMaxRoom; ++r) c->rooms.emplace_back(r, p.room[r]);
    } else {
        std::set<int> named(scope.rooms.begin(), scope.rooms.end());
        for (int r : named)
            if (r >= 0 && r <= kMaxRoom) c->rooms.emplace_back(r, p.room[r]);
    }
    if (scope.roomNumbers) {
        c->words.reserve(kMaxRoom + 1);
        c->texts.reserve(kMaxRoom + 1);
        for (int r = 0; r <= kMaxRoom; ++r) {
            c->words.push_back(WordsOf(p.room[r]));
            c->texts.push_back({p.room[r].Rbez, p.room[r].BemR, p.room[r].Dis});
        }
    }
    if (scope.basics) {
        c->basics = p.basics;
        c->zones.assign(p.zone.begin(), p.zone.end());
    }
    if (scope.catalogue) c->catalogue = p.catalogA;
    if (scope.valve) c->valve = p.valve;
    if (scope.object) c->object = p.object;
    if (scope.import) {
        c->import = p.import;
        c->name = p.name;
        c->filePath = p.filePath;
    }
    // Only the big commits can change the tables of the building results.
    if (scope.allRooms || scope.import) c->results = p.results;
    // The head is taken for every scope, because a basics check or a room commit changes it
    // without touching the tables.
    c->head = HeadOf(p.results);
    pending_ = std::move(c);
}

// Consumes the pending capture even when nothing changed, so a second commit without a new begin
// returns false.
bool ProjectHistory::commit(const Project& p, const StepLabel& label) {
    if (!pending_) return false;
    std::unique_ptr<Capture> c = std::move(pending_);
    auto s = std::make_unique<Step>();
    s->label = label;
    bool any = false;
    for (auto& [r, before] : c->rooms) {
        if (before == p.room[r]) continue;
        s->rooms.push_back({r, std::move(before), p.room[r]});
        any = true;
    }
    if (c->scope.roomNumbers) {
        for (int r = 0; r <= kMaxRoom; ++r) {
            const Room& now = p.room[r];
            // A room already kept as a whole record needs no word diff; the record alone restores
            // it.
            const bool whole = std::any_of(s->rooms.begin(), s->rooms.end(), [&](const auto& x) { return x.R == r; });
            if (whole) continue;
            const auto& t = c->texts[r];
            if (t[0] != now.Rbez || t[1] != now.BemR || t[2] != now.Dis) {
                // Texts are rare in a recalculation: the whole record then.
                Room before = now;
                int i = 0;
                EachRoomNumber(before, [&](auto& v) { FromWord(v, c->words[r][i++]); });
                before.Rbez = t[0], before.BemR = t[1], before.Dis = t[2];
                s->rooms.push_back({r, std::move(before), now});
                any = true;
                continue;
            }
            const RoomWords after = WordsOf(now);
            if (SameBytes(after, c->words[r])) continue;
            uint8_t changed[kRoomWords];
            uint8_t n = 0;
            // Example: if only words 4 and 30 differ, n is 2 and changed holds {4, 30}.
            for (int i = 0; i < kRoomWords; ++i)
                if (after[i] != c->words[r][i]) changed[n++] = static_cast<uint8_t>(i);
            Put(s->words, static_cast<int16_t>(r));
            Put(s->words, n);
            s->words.insert(s->words.end(), changed, changed + n);
            for (int k = 0; k < n; ++k) Put(s->words, c->words[r][changed[k]]);
            for (int k = 0; k < n; ++k) Put(s->words, after[changed[k]]);
            any = true;
        }
        // Heap() counts capacity, so trimming keeps bytes() close to the packed size.
        s->words.shrink_to_fit();
    }
    // Zones are compared over the captured length, which begin took from the whole p.zone range.
    if (c->basics && (!(*c->basics == p.basics) || !std::equal(c->zones.begin(), c->zones.end(), p.zone.begin()))) {
        s->basicsBefore = *c->basics;
        s->basicsAfter = p.basics;
        s->zonesBefore = std::move(c->zones);
        s->zonesAfter.assign(p.zone.begin(), p.zone.end());
        any = true;
    }
    if (c->catalogue && !(*c->catalogue == p.catalogA)) {
        s->catalogueBefore = std::make_unique<RadiatorCatalog>(std::move(*c->catalogue));
        s->catalogueAfter = std::make_unique<RadiatorCatalog>(p.catalogA);
        any = true;
    }
    if (c->valve && !(*c->valve == p.valve)) {
        s->valveBefore = std::move(c->valve);
        s->valveAfter = p.valve;
        any = true;
    }
    if (c->object && !(*c->object == p.object)) {
        s->objectBefore = std::move(c->object);
        s->objectAfter = p.object;
        any = true;
    }
    if (c->import && (!(*c->import == p.import) || c->name != p.name || c->filePath != p.filePath)) {
        s->importBefore = std::make_unique<HeatLoadImport>(std::move(*c->import));
        s->importAfter = std::make_unique<HeatLoadImport>(p.import);
        s->nameBefore = std::pair(c->name, c->filePath);
        s->nameAfter = std::pair(p.name, p.filePath);
        any = true;
    }
    if (const ResultsHead now = HeadOf(p.results); !(now == c->head)) {
        s->headBefore = c->head;
        s->headAfter = now;
        any = true;
    }
    if (c->results && !(c->results->tally == p.results.tally && c->results->distributor == p.results.distributor)) {
        s->resultsBefore = std::make_unique<BuildingResults>(std::move(*c->results));
        s->resultsAfter = std::make_unique<BuildingResults>(p.results);
        any = true;
    }
    if (!any) return false;
    // Drops any steps past position_, i.e. the redo branch, before the new step is appended.
    steps_.resize(position_);  // a new commit ends the steps that were undone
    // A saved point on the dropped branch can no longer be reached, so the project can only become
    // unchanged again by saving.
    if (saved_ && *saved_ > position_) saved_.reset();
    steps_.push_back(std::move(s));
    ++position_;
    // Only one step is added per commit, so dropping the oldest one keeps the count at kMaxSteps.
    // Example: with saved_ 3 and 257 steps, position_ goes 257→256 and saved_ 3→2. A saved point
    // at 0 falls off and becomes unreachable.
    if (steps_.size() > kMaxSteps) {
        steps_.erase(steps_.begin());
        --position_;
        if (saved_) saved_ = *saved_ == 0 ? std::nullopt : std::optional(*saved_ - 1);
    }
    return true;
}

// `edit` runs between a fresh begin and commit. Any capture pending before it is begun again
// afterwards from the edited state, so the open field does not absorb this step.
bool ProjectHistory::record(Project& p, const EditScope& scope, const StepLabel& label,
                            const std::function<void()>& edit) {
    // A field entered before (a button pressed while it holds the focus) begins again after this step.
    std::optional<EditScope> open;
    if (pending_) open = pending_->scope;
    begin(p, scope);
    edit();
    const bool kept = commit(p, label);
    if (open) begin(p, *open);
    return kept;
}

// Whole records go first, so the word blocks then patch records already in their final form. The
// head is set after the result tables, so it overrides the head stored inside those copies.
void ProjectHistory::apply(Project& p, const Step& s, bool after) const {
    for (const auto& rc : s.rooms) p.room[rc.R] = after ? rc.after : rc.before;
    const uint8_t* in = s.words.data();
    const uint8_t* end = in + s.words.size();
    while (in < end) {
        const int r = Get<int16_t>(in);
        const int n = Get<uint8_t>(in);
        const uint8_t* index = in;
        // The before words follow the n indices; the after words follow those 4·n bytes, and each
        // block then ends 9·n bytes after its count.
        const uint8_t* values = in + n + (after ? 4 * n : 0);
        // Starts from the room's current words, so words outside the block keep their values.
        RoomWords w = WordsOf(p.room[r]);
        for (int k = 0; k < n; ++k) std::memcpy(&w[index[k]], values + 4 * k, 4);
        int i = 0;
        EachRoomNumber(p.room[r], [&](auto& v) { FromWord(v, w[i++]); });
        in += n + 8 * n;
    }
    if (s.basicsBefore) {
        p.basics = after ? *s.basicsAfter : *s.basicsBefore;
        const auto& z = after ? s.zonesAfter : s.zonesBefore;
        std::copy(z.begin(), z.end(), p.zone.begin());
    }
    if (s.catalogueBefore) p.catalogA = after ? *s.catalogueAfter : *s.catalogueBefore;
    if (s.valveBefore) p.valve = after ? *s.valveAfter : *s.valveBefore;
    if (s.objectBefore) p.object = after ? *s.objectAfter : *s.objectBefore;
    if (s.importBefore) {
        p.import = after ? *s.importAfter : *s.importBefore;
        std::tie(p.name, p.filePath) = after ? *s.nameAfter : *s.nameBefore;
    }
    if (s.resultsBefore) p.results = after ? *s.resultsAfter : *s.resultsBefore;
    if (s.headBefore) SetHead(p.results, after ? *s.headAfter : *s.headBefore);
}

std::optional<StepLabel> ProjectHistory::undo(Project& p) { return step(p, false); }

std::optional<StepLabel> ProjectHistory::redo(Project& p) { return step(p, true); }

// The pending capture is dropped before apply, so the undo or redo itself is never committed as an
// edit. Undo applies the step just before position_ with its before side; redo applies the step at
// position_ with its after side.
std::optional<StepLabel> ProjectHistory::step(Project& p, bool forward) {
    if (forward ? !canRedo() : !canUndo()) return std::nullopt;
    // A field entered but not changed: its capture starts again from the new state.
    std::optional<EditScope> open;
    if (pending_) open = pending_->scope;
    pending_.reset();
    const Step& s = *steps_[forward ? position_ : position_ - 1];
    apply(p, s, forward);
    position_ = forward ? position_ + 1 : position_ - 1;
    // A nullopt saved_ never equals position_, so once the saved point is unreachable every undo
    // or redo marks the project changed.
    p.changed = saved_ == position_ ? kFalse : kTrue;
    if (open) begin(p, *open);
    return s.label;
}

// Returns the message line for the status area even when there was nothing to move.
std::string StepProjectHistory(Workspace& ws, bool redo) {
    const Language lang = LanguageFromSetting(ws.settings.language);
    const std::optional<StepLabel> done = redo ? ws.history->redo(ws.project) : ws.history->undo(ws.project);
    return done ? HistoryLine(*done, redo, lang) : NothingToLine(redo, lang);
}

// Position 0 is marked as saved, so undoing back to the start of a fresh history marks the project
// unchanged.
void ProjectHistory::clear() {
    steps_.clear();
    position_ = 0;
    saved_ = 0;
    pending_.reset();
}

void ProjectHistory::markSaved() { saved_ = position_; }

// Counts the pointer array by capacity plus each step's own estimate.
std::size_t ProjectHistory::bytes() const {
    std::size_t n = Heap(steps_);
    for (const auto& s : steps_) n += s->bytes();
    return n;
}

}  // namespace qem
