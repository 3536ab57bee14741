/*
 * Reads and writes the ".dq" project as lines of fields: the version line, the language, then the
 * catalogue, valve, object, basics with zone table, results and rooms sections. Each section has a
 * reader and a writer that must keep the same field order. A bad field or index ends the read with
 * a ReadError or ArithmeticError, which ParseProjectBytes turns into a description. Only a
 * complete read goes on to ConvertOlderVersion, which adapts older format versions and marks
 * results as not calculated. Writing builds the whole file in a FieldWriter, and SaveFileBytes
 * then replaces the target.
 */
#include "files/ProjectFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Arithmetic.h"
#include "core/Format.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "engine/Presetting.h"
#include "files/FieldLines.h"
#include "core/FileIO.h"
#include "files/SaveBytes.h"

namespace qem {
namespace {

using files::CheckIndex;
using files::FieldReader;
using files::FieldWriter;
using files::ReadError;
using files::ReadFault;
using files::kCatalogueText;
using files::kCatalogueTypeText;
using files::kValveText;
using files::PlaceOf;
using files::TextPlace;

// Closes the catalogue, tally, distributor, size and insulation lists; each reader stops at the
// first index above the range it accepts.
constexpr int kEndMark = 9999;

// Column headings and unit row of the catalogue section, written as twelve text fields each and
// skipped again on reading.
const char* const kCatalogueHeader[12] = {"HK", "Typ", "Qs ", "n", "s", "Me  ", "Ve ", "Le ", "dL", "H ", "T ", "min"};
const char* const kCatalogueUnits[12] = {"  ", "   ", "W/E", " ", "%", "kg/E", "L/E", "m/E", "E ", "cm", "cm", "%"};

// Message prefix for every failed open, whether the file could not be read or its content could
// not be parsed.
std::string OpenError(const std::string& path, const std::string& description) {
    return "Fehler beim Öffnen von " + path + ": " + description;
}

// ---------------------------------------------------------------- reading

void ReadTallies(FieldReader& in, BuildingResults& br) {
    // The first raw line holds a radiator type number, or the end mark once no type follows.
    std::string_view line = in.RawLine();
    for (;;) {
        const double head = LeadingNumber(line);
        // The end mark, or any number above the type range, ends the tally list.
        if (head > kMaxType) return;
        const int ra = CheckIndex(files::FieldInt(head), 0, kMaxType);
        bool nextTypeRead = false;
        for (int i = 0; i < kTallySlots; ++i) {
            line = in.RawLine();
            const std::size_t comma = line.find(',');
            // A line without a comma is not a length/count entry but the next type header or the
            // end mark; it is kept in `line` for the next loop turn instead of being read again.
            if (comma == std::string_view::npos) {
                nextTypeRead = true;
                break;
            }
            br.tally[ra][i].length = files::FieldSingle(LeadingNumber(line.substr(0, comma)), line.substr(0, comma));
            br.tally[ra][i].count = files::FieldInt(LeadingNumber(line.substr(comma + 1)));
        }
        // All kTallySlots entries were read, so the following line (next type or end mark) still
        // has to be fetched.
        if (!nextTypeRead) line = in.RawLine();
    }
}

// G1..G7 of one circuit group (G2 and G3 only from version 53).
void ReadGroup(FieldReader& in, CircuitGroup& g, int v) {
    // Field order must match WriteGroup line by line; files of version 52 and below lack the
    // second and third lines.
    g.Ci = in.Int();
    g.Tv = in.Single();
    g.Tr = in.Single();
    g.Lal = in.Int();
    g.Lt = in.Int();
    g.mdot = in.Single();
    g.dpo = in.Single();
    g.TFiz = in.Int();
    if (v > 52) {
        g.Liz = in.Int();
        g.Lrz = in.Int();
        // The six zeros that follow Liz/Lrz on their line, then the line of eight zeros, both
        // written as filler.
        in.Skip(6);
        in.Skip(8);
    }
    for (RadiatorSlot& s : g.slot) {
        s.Ra = static_cast<int16_t>(CheckIndex(in.Int(), 0, kMaxType));
        s.x = in.Int();
        s.fv = in.Int();
        s.L = in.Single();
    }
    g.a = in.Single();
    g.b = in.Single();
    g.arz = in.Single();
    g.brz = in.Single();
    g.slot[0].Leff = in.Single();
    g.slot[1].Leff = in.Single();
    g.kv1 = in.Single();
    // The presetting text is recomputed on each save by PresettingText, so the stored one is
    // dropped.
    in.Skip(1);  // presetting text, written for information only
}

void ReadRoom(FieldReader& in, Project& p, int v) {
    // Room numbers start at 1; an index outside 1..kMaxRoom ends the read with IndexRange.
    const int R = CheckIndex(in.Int(), 1, kMaxRoom);
    Room& rm = p.room[R];
    rm.Rbez = in.Line();
    rm.calcOk = in.Bool();

    rm.Ti = in.Int();
    rm.Qhl = in.Single();
    rm.RB = in.Single();
    rm.Wiz = in.Int();
    rm.Wrz = in.Int();
    // A zone index outside 0..kMaxZone throws, so the room cannot point past the zone table.
    rm.ZoneIdx = static_cast<int16_t>(CheckIndex(in.Int(), 0, kMaxZone));
    in.Skip(2);

    rm.Qar = in.Single();
    rm.Qd = in.Single();
    rm.Ltl = in.Single();
    rm.Ru = in.Single();
    rm.Tu = in.Int();
    // The lower bound is the smallest int16 value, so any number that fits the field is accepted,
    // up to kMaxDistributor.
    rm.DisNo = static_cast<int16_t>(CheckIndex(in.Int(), -32768, kMaxDistributor));
    rm.kvs3 = in.Single();
    rm.Jmax = in.Int();

    rm.QraShare = in.Int();
    rm.AFtot = in.Single();
    rm.Qu = in.Single();
    rm.Qnet = in.Single();
    rm.Qsup = in.Single();
    rm.Qtl = in.Single();
    in.Skip(2);

    // A count below 1 means no group lines; a fifth group has no record to go to.
    const int groups = std::min<int>(rm.Jmax, kGroups);
    for (int j = 0; j < groups; ++j) ReadGroup(in, rm.group[j], v);
    // Thrown only after the first kGroups groups were read, so those groups stay in the room as
    // read.
    if (rm.Jmax > kGroups) throw ReadError(ReadFault::IndexRange);
    rm.BemR = in.Line();
    // From version 48 a distributor name line and an empty line follow the remark, matching the
    // Dis line and first empty line that WriteRoom writes.
    if (v > 47) {
        rm.Dis = in.Line();
        in.SkipLines(1);
    }
    // The room's closing empty line.
    in.SkipLines(1);
}

// Each section of the file has a reader here and its writer below, in file order.

void ReadCatalogueSection(FieldReader& in, RadiatorCatalog& cat) {
    // The two skipped lines are the empty line and the "HK-KATALOG" title; the three after the
    // maker line are the empty line, headings and units.
    in.SkipLines(2);
    cat.fabrikat = in.Line();
    in.SkipLines(3);
    for (;;) {
        const int ra = in.Int();
        // The end mark stops the list; otherwise the type number picks the record that
        // ReadTypeRecord fills.
        if (ra > kMaxType) break;
        ReadTypeRecord(in, cat.type[CheckIndex(ra, 0, kMaxType)]);
    }
}

// Versions before 44 have 16 valve steps; later ones have kValveSteps.
void ReadValveSection(FieldReader& in, PresettingValve& valve, int v) {
    in.SkipLines(2);
    valve.fabrikat = in.Line();
    in.SkipLines(1);
    valve.kvs = in.Single();
    valve.byMassFlow = in.Int();
    in.SkipLines(1);
    // Each step is one "up to" limit and the setting text written next to it.
    const int steps = v < 44 ? 16 : kValveSteps;
    for (int i = 0; i < steps; ++i) {
        valve.step[i].upTo = in.Single();
        valve.step[i].setting = in.Text();
    }
}

void ReadObjectSection(FieldReader& in, ObjectInfo& object, int v) {
    in.SkipLines(2);
    // The number of object lines depends on the version: 13 for version 40, 18 for versions 41 and
    // 42, kObjectLines otherwise. Lines beyond that keep what ClearProject left.
    const int objectLines = v == 40 ? 13 : (v == 41 || v == 42) ? 18 : kObjectLines;
    for (int i = 0; i < objectLines; ++i) object.line[i] = in.Line();
}

// Reads the four lines that WriteZone writes. The skipped fields are the zeros between the written
// values.
void ReadZone(FieldReader& in, Zone& zn) {
    zn.Zon = in.Line();
    zn.R1 = in.Int();
    zn.R2 = in.Int();
    in.Skip(2);
    zn.Dis = in.Text();
    in.Skip(3);
    zn.Wal_tl = in.Int();
    zn.RBal = in.Single();
    zn.Ru_al = in.Single();
    zn.Fal = in.Single();
    zn.qal = in.Single();
    in.Skip(2);
    zn.Qhl_z = in.Single();
    in.Skip(8);
}

// B1..B7 and the zone table (B4 on only from version 46).
void ReadBasicsSection(FieldReader& in, Project& p, int v) {
    Basics& b = p.basics;
    b.h = in.Int();
    in.Skip(2);
    b.kvs3 = in.Single();
    in.Skip(3);
    p.results.nRooms = in.Int();

    b.Tvn = in.Single();
    b.Trn = in.Single();
    b.Di = in.Single();
    b.De = in.Single();
    b.LamR = in.Single();
    b.k = in.Single();
    b.Su = in.Single();
    b.LamU = in.Single();

    b.rho = in.Single();
    b.c = in.Single();
    b.eta = in.Single();
    in.Skip(2);
    p.valve.kvs = in.Single();
    b.kvs2 = in.Single();
    b.dp = in.Single();

    // Files up to version 45 end the basics here, without B4 and the zone table;
    // ConvertOlderVersion then creates one zone.
    if (v <= 45) return;
    b.dRa = in.Single();
    b.Fa0 = in.Single();
    b.Fa300 = in.Single();
    b.Faq = in.Single();
    in.Skip(4);
    // A zero Fa0 sets both Fa0 and Fa300 to 1.
    if (b.Fa0 == 0) {
        b.Fa0 = 1;
        b.Fa300 = 1;
    }
    // Three filler lines of eight zeros each.
    in.Skip(3 * 8);
    b.zoneLast = in.Int();
    // zoneLast is the last row index, so rows 0..zoneLast are read: a zoneLast of 3 reads four
    // zones. A value above kMaxZone reads every row that exists and then throws.
    const int zoneRows = std::min<int>(b.zoneLast, kMaxZone);
    for (int z = 0; z <= zoneRows; ++z) ReadZone(in, p.zone[z]);
    if (b.zoneLast > kMaxZone) throw ReadError(ReadFault::IndexRange);
}

void ReadResultsSection(FieldReader& in, Project& p, int v) {
    in.SkipLines(2);
    BuildingResults& br = p.results;
    p.basics.ok = in.Bool();
    br.valid = in.Bool();
    br.AFsum = in.Single();
    br.LtSum = in.Single();
    br.volume = in.Single();
    br.mdotSum = in.Single();
    br.dpoMax = in.Single();
    br.nRadiators = in.Int();
    br.nDistributors = in.Int();
    br.nCircuits = in.Int();

    ReadTallies(in, br);

    for (;;) {
        const int k = in.Int();
        if (k > kMaxDistributor) break;
        // The distributor number indexes the table directly; an out-of-range number throws.
        Distributor& d = br.distributor[CheckIndex(k, 0, kMaxDistributor)];
        d.circuits = in.Int();
        d.mdot = in.Single();
        // Versions 51 and below have no dpo and no two trailing zeros, and versions 47 and below
        // have no name line with its empty line.
        if (v > 51) d.dpo = in.Single();
        d.firstRoom = in.Int();
        d.lastRoom = in.Int();
        if (v > 51) in.Skip(2);
        if (v > 47) {
            d.Dis = in.Line();
            in.SkipLines(1);
        }
    }
    for (;;) {
        const int k = in.Int();
        // Sizes are numbered up to kDistributorSizes, so only a number above that ends the list.
        if (k > kDistributorSizes) break;
        br.sizes[CheckIndex(k, 0, kDistributorSizes)] = in.Int();
    }
    for (;;) {
        const int m = in.Int();
        if (m > kInsulClasses - 1) break;
        // Classes are indexed from 0 to kInsulClasses - 1.
        InsulationClass& c = br.insulClass[CheckIndex(m, 0, kInsulClasses - 1)];
        c.Ru = in.Single();
        c.AF = in.Single();
        c.firstRoom = in.Single();
        c.lastRoom = in.Single();
        in.Skip(3);
    }
}

// Rooms, up to the end of the file (blank lines after the last room are no room).
void ReadRoomsSection(FieldReader& in, Project& p, int v) {
    in.SkipLines(2);
    while (!in.OnlyBlankRemains()) ReadRoom(in, p, v);
}

void ReadProject(FieldReader& in, Project& p, UserSettings& settings, int& v) {
    // The version comes from the first raw line and decides which fields each later section reads.
    v = FormatVersionOf(in.RawLine());
    settings.language = in.Int();
    ReadCatalogueSection(in, p.catalogA);
    ReadValveSection(in, p.valve, v);
    ReadObjectSection(in, p.object, v);
    ReadBasicsSection(in, p, v);
    ReadResultsSection(in, p, v);
    ReadRoomsSection(in, p, v);
}

// Runs only after a complete read and adapts data of older format versions to the current layout.
void ConvertOlderVersion(Project& p, int v) {
    if (v < 43) {
        static constexpr int kMoves[][2] = {{13, 29}, {12, 28}, {11, 27}, {10, 26}, {9, 25}, {8, 24},
                                            {7, 20},  {6, 18},  {5, 14},  {4, 12},  {3, 8},  {2, 6}};
        for (const auto& m : kMoves) {
            p.object.line[m[1]] = p.object.line[m[0]];
            p.object.line[m[0]].clear();
        }
        for (Room& rm : p.room) {
            const int groups = GroupsInUse(rm);
            for (int j = 0; j < groups; ++j) {
                CircuitGroup& g = rm.group[j];
                // Older files kept the heating area as two products; both are summed into `a`,
                // rounded to two decimals, with `b` = 1. For example, a = 1.234 and b = 2 with no
                // second part gives 2.468 → Floor(246.8 + 0.5) / 100 = 2.47.
                const double area = static_cast<double>(g.a) * g.b + static_cast<double>(g.arz) * g.brz;
                g.a = static_cast<float>(Floor(area * 100 + 0.5) / 100);
                g.b = 1;
            }
        }
    }
    if (v < 46) {
        // Files before version 46 have no zone table. They get one zone covering rooms 1 to 999,
        // and the basics are marked as not confirmed.
        p.basics.zoneLast = 1;
        p.zone[1].Zon = "...";
        p.zone[1].R1 = 1;
        p.zone[1].R2 = 999;
        p.basics.ok = kFalse;
    }
    if (v < 48) {
        // Before version 48 rooms had no distributor name. Each room in the room range of a used
        // distributor gets its number as text, or an empty name when DisNo is below 1.
        for (const Distributor& d : p.results.distributor) {
            if (d.circuits <= 0) continue;
            const int first = std::max<int>(d.firstRoom, 1);
            const int last = std::min<int>(d.lastRoom, kMaxRoom);
            for (int r = first; r <= last; ++r) {
                Room& rm = p.room[r];
                rm.Dis = rm.DisNo < 1 ? std::string() : NumberText(static_cast<float>(rm.DisNo));
            }
        }
    }
    // Results from any other format version are marked invalid, and every room must be calculated
    // again.
    if (v != kFormatVersion) {
        p.results.valid = kFalse;
        for (int r = 1; r <= kMaxRoom; ++r) p.room[r].calcOk = kFalse;
    }
}

// ---------------------------------------------------------------- writing

std::string PresettingText(const Project& p, int R, int g) {
    try {
        return VOREIN(p, R, g);
    } catch (const ArithmeticError&) {
        return {};
    }
}

// Places of the texts a user types, named when a text loses characters.
constexpr TextPlace kRoomName{"Bezeichnung", "Désignation"};
constexpr TextPlace kRoomRemark{"Bemerkung", "Remarque"};
constexpr TextPlace kDistributorName{"Verteiler", "Distributeur"};
constexpr TextPlace kPresetting{"Voreinstellung", "Préréglage"};
constexpr TextPlace kObjectLine{"Objekt, Zeile", "Objet, ligne"};
constexpr TextPlace kZone{"Zonentabelle, Zeile", "Tableau des zones, ligne"};

// Mirrors ReadGroup. Liz/Lrz and both filler lines are always written, because saving uses the
// current format.
void WriteGroup(FieldWriter& out, const CircuitGroup& g, const std::string& presetting) {
    out.Int(g.Ci).Single(g.Tv).Single(g.Tr).Int(g.Lal).Int(g.Lt).Single(g.mdot).Single(g.dpo).Int(g.TFiz);
    out.End();
    out.Int(g.Liz).Int(g.Lrz).Zeros(6).End();
    out.Zeros(8).End();
    for (const RadiatorSlot& s : g.slot) out.Int(s.Ra).Int(s.x).Int(s.fv).Single(s.L).End();
    out.Single(g.a).Single(g.b).Single(g.arz).Single(g.brz).End();
    out.Single(g.slot[0].Leff).Single(g.slot[1].Leff).Single(g.kv1).Text(presetting).End();
}

void WriteRoom(FieldWriter& out, const Project& p, int R) {
    const Room& rm = p.room[R];
    // Sections are written in the same order ReadRoom reads them. Each At sets the place that loss
    // tracking names for the texts that follow.
    out.Int(R).End();
    out.At(PlaceOf(kRoomName, R)).Line(rm.Rbez);
    out.Bool(rm.calcOk).End();
    out.Int(rm.Ti).Single(rm.Qhl).Single(rm.RB).Int(rm.Wiz).Int(rm.Wrz).Int(rm.ZoneIdx).Zeros(2).End();
    out.Single(rm.Qar).Single(rm.Qd).Single(rm.Ltl).Single(rm.Ru).Int(rm.Tu).Int(rm.DisNo).Single(rm.kvs3);
    out.Int(rm.Jmax).End();
    out.Int(rm.QraShare).Single(rm.AFtot).Single(rm.Qu).Single(rm.Qnet).Single(rm.Qsup).Single(rm.Qtl);
    out.Zeros(2).End();
    // GroupsInUse decides how many groups are written; ReadRoom reads as many as Jmax gives.
    const int groups = GroupsInUse(rm);
    out.At(PlaceOf(kPresetting, R));
    for (int j = 0; j < groups; ++j) WriteGroup(out, rm.group[j], PresettingText(p, R, j));
    out.At(PlaceOf(kRoomRemark, R)).Line(rm.BemR);
    out.At(PlaceOf(kDistributorName, R)).Line(rm.Dis);
    // These two empty lines are the one ReadRoom skips after Dis and the room's closing line.
    out.Line("");
    out.Line("");
}

void WriteCatalogueSection(FieldWriter& out, const RadiatorCatalog& cat) {
    out.Line("");
    out.Line("HK-KATALOG");
    out.At(kCatalogueText).Line(cat.fabrikat);
    out.Line("");
    for (const char* h : kCatalogueHeader) out.Text(h);
    out.End();
    for (const char* u : kCatalogueUnits) out.Text(u);
    out.End();
    // Only types in use are stored, each headed by its number, with its own place for lost
    // characters.
    for (int ra = 1; ra <= kMaxType; ++ra)
        if (cat.typeInUse(ra)) WriteTypeRecord(out.At(PlaceOf(kCatalogueTypeText, 0, ra)), ra, cat.type[ra]);
    out.Int(kEndMark).End();
}

void WriteValveSection(FieldWriter& out, const PresettingValve& valve) {
    out.Line("");
    out.Line("VE-VENTIL");
    out.At(kValveText).Line(valve.fabrikat);
    out.Line("");
    out.Single(valve.kvs).Int(valve.byMassFlow).End();
    out.Text("bis kv[m3/h] bzw. m'[kg/h]").Text("Voreinstellung").End();
    // Every valve step is written, and ReadValveSection reads the same number back for current
    // versions.
    for (const ValveStep& s : valve.step) out.Single(s.upTo).Text(s.setting).End();
}

void WriteObjectSection(FieldWriter& out, const ObjectInfo& object) {
    out.Line("");
    out.Line("OBJEKT/GRUNDLAGEN");
    // Object lines are numbered from 1 in loss messages, although the array starts at 0.
    for (std::size_t i = 0; i < object.line.size(); ++i)
        out.At(PlaceOf(kObjectLine, 0, static_cast<int>(i) + 1)).Line(object.line[i]);
}

void WriteZone(FieldWriter& out, const Zone& zn, int z) {
    out.At(PlaceOf(kZone, 0, z)).Line(zn.Zon);
    out.Int(zn.R1).Int(zn.R2).Zeros(2).Text(zn.Dis).Zeros(3).End();
    out.Int(zn.Wal_tl).Single(zn.RBal).Single(zn.Ru_al).Single(zn.Fal).Single(zn.qal).Zeros(2);
    out.Single(zn.Qhl_z).End();
    out.Zeros(8).End();
}

void WriteBasicsSection(FieldWriter& out, const Project& p) {
    const Basics& b = p.basics;
    out.Int(b.h).Zeros(2).Single(b.kvs3).Zeros(3).Int(p.results.nRooms).End();
    out.Single(b.Tvn).Single(b.Trn).Single(b.Di).Single(b.De).Single(b.LamR).Single(b.k).Single(b.Su);
    out.Single(b.LamU).End();
    out.Single(b.rho).Single(b.c).Single(b.eta).Zeros(2).Single(p.valve.kvs).Single(b.kvs2).Single(b.dp).End();
    out.Single(b.dRa).Single(b.Fa0).Single(b.Fa300).Single(b.Faq).Zeros(4).End();
    // The three filler lines of eight zeros that ReadBasicsSection skips.
    for (int i = 0; i < 3; ++i) out.Zeros(8).End();
    // LastZoneRow decides how many zone rows are stored, and that number is written so the reader
    // knows how many to read.
    const int zoneLast = LastZoneRow(b);
    out.Int(zoneLast).End();
    for (int z = 0; z <= zoneLast; ++z) WriteZone(out, p.zone[z], z);
}

void WriteResultsSection(FieldWriter& out, const Project& p) {
    const BuildingResults& br = p.results;
    out.Line("");
    out.Line("RESULTATE");
    out.Bool(p.basics.ok).Bool(br.valid).End();
    out.Single(br.AFsum).Single(br.LtSum).Single(br.volume).Single(br.mdotSum).Single(br.dpoMax);
    out.Int(br.nRadiators).Int(br.nDistributors).Int(br.nCircuits).End();
    for (int ra = 1; ra <= kMaxType; ++ra) {
        const auto& slots = br.tally[ra];
        // A type whose first slot has no count is left out entirely. Within a type, only slots
        // with a count are written.
        if (slots[0].count <= 0) continue;
        out.Int(ra).End();
        for (const TallyEntry& e : slots)
            if (e.count > 0) out.Single(e.length).Int(e.count).End();
    }
    out.Int(kEndMark).End();
    for (int k = 0; k <= kMaxDistributor; ++k) {
        const Distributor& d = br.distributor[k];
        // Only distributors with circuits are stored; their number lets the reader put them back
        // in place.
        if (d.circuits <= 0) continue;
        out.Int(k).Int(d.circuits).Single(d.mdot).Single(d.dpo).Int(d.firstRoom).Int(d.lastRoom).Zeros(2).End();
        out.At(PlaceOf(kDistributorName, 0, k)).Line(d.Dis);
        out.Line("");
    }
    out.Int(kEndMark).End();
    for (int k = 1; k <= kDistributorSizes; ++k)
        if (br.sizes[k] > 0) out.Int(k).Int(br.sizes[k]).End();
    out.Int(kEndMark).End();
    for (int m = 0; m < kInsulClasses; ++m) {
        const InsulationClass& c = br.insulClass[m];
        // An insulation class with Ru at or below 0 counts as unused and is not written.
        if (c.Ru > 0) out.Int(m).Single(c.Ru).Single(c.AF).Single(c.firstRoom).Single(c.lastRoom).Zeros(3).End();
    }
    out.Int(kEndMark).End();
}

void WriteRoomsSection(FieldWriter& out, const Project& p) {
    out.Line("");
    out.Line("RÄUME");
    // Only rooms that roomStored accepts are written, each headed by its own number.
    for (int r = 1; r <= kMaxRoom; ++r)
        if (p.roomStored(r)) WriteRoom(out, p, r);
}

// The whole file is built in memory first, so a failing write leaves the target as SaveFileBytes
// keeps it.
FileOutcome WriteProject(Project& p, const UserSettings& settings, const std::string& target) {
    return SaveFileBytes(target, ProjectFileBytes(p, settings.language));
}

}  // namespace

int FormatVersionOf(std::string_view firstLine) {
    // The line is converted to UTF-8 before its last three characters are taken. A line ending in
    // "-53" gives 53; a value of 1000 or more becomes 999.
    const std::string tail = TextRight(Cp1252ToUtf8(firstLine), 3);
    const double v = std::fabs(LeadingNumber(tail));
    return v < 1000 ? static_cast<int>(v) : 999;
}

std::string ParseProjectBytes(Project& p, UserSettings& settings, std::string_view bytes, int* versionRead) {
    // v stays 0 until the first line was read, so a failure on the version line reports version 0.
    FieldReader in(bytes);
    int v = 0;
    try {
        ReadProject(in, p, settings, v);
    } catch (const ReadError& e) {
        if (versionRead) *versionRead = v;
        return e.what();
    } catch (const ArithmeticError& e) {
        if (versionRead) *versionRead = v;
        // Arithmetic errors during reading are described in German, whatever the user's language.
        return e.description(Language::German);
    }
    ConvertOlderVersion(p, v);
    if (versionRead) *versionRead = v;
    return {};
}

FileOutcome OpenProjectFile(Project& p, UserSettings& settings, const std::string& path, int* versionRead) {
    // Clearing comes first, so fields the file does not hold (for example in older versions) start
    // from their cleared values.
    ClearProject(p);
    if (versionRead) *versionRead = 0;
    LargeBytes bytes;
    std::string failure = files::ReadWholeFile(path, bytes);
    if (failure.empty()) failure = ParseProjectBytes(p, settings, bytes, versionRead);
    if (!failure.empty()) return FileOutcome::Failed(OpenError(path, failure));
    // Path, name and the unchanged flag are set only after a complete read. After a failure the
    // partly read project keeps its former path.
    p.filePath = path;
    p.name = ProjectNameFromPath(path);
    p.changed = kFalse;
    return FileOutcome::Done();
}

FileOutcome SaveProjectFile(Project& p, const UserSettings& settings, const std::string& today) {
    // The save date is set before the file name is checked, so a refused save still changes this
    // line.
    p.object.line[kSaveDateLine] = today;
    p.name = ProjectNameFromPath(p.filePath);
    // Refused when the path does not end in ".dq" (any case), gives no name, or is named
    // "autosave", so a save never overwrites the autosave file.
    if (!EndsWithNoCase(p.filePath, ".DQ") || p.name.empty() || EqualsNoCase(p.name, "AUTOSAVE")) {
        const Language lang = LanguageFromSetting(settings.language);
        return FileOutcome::Failed(std::string(
            Tr(lang, "NICHT gespeichert: Dateiname inkorrekt", "NON enregistré: Nom de fichier incorrect")));
    }
    FileOutcome outcome = WriteProject(p, settings, p.filePath);
    // The project counts as unchanged only when the write succeeded.
    if (outcome.ok) p.changed = kFalse;
    return outcome;
}

FileOutcome AutosaveProjectFile(Project& p, const UserSettings& settings, const std::string& autosavePath,
                                const std::string& today) {
    // Writes to the autosave path without touching filePath or changed, so the next normal save
    // still goes to the project's own file.
    p.object.line[kSaveDateLine] = today;
    return WriteProject(p, settings, autosavePath);
}

namespace {

// `losses`, when given, collects the place of every text that Windows-1252 could not hold fully;
// the bytes are built the same way either way.
std::string ProjectFileBytes(const Project& p, int16_t language, std::vector<TextPlace>* losses) {
    FieldWriter out;
    out.TrackLosses(losses);
    // The line that FormatVersionOf reads the version from on the next open.
    out.Line(versionLine);
    out.Int(language).End();
    WriteCatalogueSection(out, p.catalogA);
    WriteValveSection(out, p.valve);
    WriteObjectSection(out, p.object);
    WriteBasicsSection(out, p);
    WriteResultsSection(out, p);
    WriteRoomsSection(out, p);
    return out.take();
}

}  // namespace

std::string ProjectFileBytes(const Project& p, int16_t language) { return ProjectFileBytes(p, language, nullptr); }

std::vector<std::string> TextsLosingCharacters(const Project& p, Language lang) {
    std::vector<TextPlace> losses;
    // The language field does not affect which texts lose characters, so 0 serves here and the
    // bytes are discarded.
    ProjectFileBytes(p, 0, &losses);
    return LosingPlaceNames(losses, lang);
}

// With five names and maxNamed 3, three names are listed, followed by "und 2 weitere" ("et 2
// autres"). The default npos lists all names.
std::string LosingCharactersText(const std::vector<std::string>& names, Language lang, std::size_t maxNamed) {
    std::string text(Tr(lang,
                        "Diese Texte enthalten Zeichen, die eine Datei des Programms (Windows-1252) nicht "
                        "aufnehmen kann; gespeichert würden sie zu \"?\":",
                        "Ces textes contiennent des caractères qu'un fichier du programme (Windows-1252) ne peut pas "
                        "contenir ; enregistrés, ils deviendraient \"?\" :"));
    for (std::size_t i = 0; i < names.size() && i < maxNamed; ++i) text += "\n  " + names[i];
    if (names.size() > maxNamed)
        text += "\n  " + std::string(Tr(lang, "und ", "et ")) + std::to_string(names.size() - maxNamed) +
                std::string(Tr(lang, " weitere", " autres"));
    return text;
}

}  // namespace qem
