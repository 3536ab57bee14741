/*
 * Writes the project and the other file kinds as JSON. Most of it streams through a JsonWriter,
 * one helper per section, and each helper opens an object or array, writes its members in a fixed
 * key order, then closes it before the next key. WriteProjectJson lets a command add members
 * through the ProjectJsonAdditions callbacks at the end of "basics", "results" and each room, and
 * appends the trailing values after "rooms". The show writers for import, catalogue and valve end
 * with an optional error member. Settings are built instead as an ordered Json value and printed
 * by WriteJson.
 */
#include "ProjectJson.h"

#include <algorithm>

#include "core/Arithmetic.h"
#include "engine/Presetting.h"

namespace qem::cli {
namespace {

// Writes the type's index first as "Ra", then its fields. It is called only for types that the
// catalogue marks as in use.
void TypeMembers(JsonWriter& w, int ra, const RadiatorType& t) {
    w.member("Ra", ra);
    w.member("Typ", t.Typ);
    w.member("Qs", t.Qs);
    w.member("n", t.n);
    w.member("s", t.s);
    w.member("Me", t.Me);
    w.member("Ve", t.Ve);
    w.member("Le", t.Le);
    w.member("dL", t.dL);
    w.member("H", t.H);
    w.member("T", t.T);
    w.member("min", t.min);
    w.member("Bem", t.Bem);
}

// "fabrikat" and "types" of a catalogue.
void CatalogueMembers(JsonWriter& w, const RadiatorCatalog& c) {
    w.member("fabrikat", c.fabrikat);
    w.key("types");
    w.beginArray();
    // Types are numbered 1 to kMaxType inclusive, so index 0 of the type array is never written.
    for (int ra = 1; ra <= kMaxType; ++ra) {
        if (!c.typeInUse(ra)) continue;
        w.beginObject();
        TypeMembers(w, ra, c.type[ra]);
        w.endObject();
    }
    w.endArray();
}

// "fabrikat", "kvs", "byMassFlow" and "steps" of a valve table.
void ValveMembers(JsonWriter& w, const PresettingValve& v) {
    w.member("fabrikat", v.fabrikat);
    w.member("kvs", v.kvs);
    w.member("byMassFlow", v.byMassFlow);
    w.key("steps");
    w.beginArray();
    // Every one of the kValveSteps steps is written, numbered from 0, with no check of whether it
    // is used.
    for (int i = 0; i < kValveSteps; ++i) {
        w.beginObject();
        w.member("step", i);
        w.member("upTo", v.step[i].upTo);
        w.member("setting", v.step[i].setting);
        w.endObject();
    }
    w.endArray();
}

void TextLines(JsonWriter& w, std::string_view name, const std::array<std::string, kObjectLines>& lines) {
    w.key(name);
    w.beginArray();
    // Blank lines are written too, so the array always holds kObjectLines entries.
    for (const std::string& l : lines) w.text(l);
    w.endArray();
}

void BasicsMembers(JsonWriter& w, const Basics& b) {
    w.member("h", b.h);
    w.member("Tvn", b.Tvn);
    w.member("Trn", b.Trn);
    w.member("Di", b.Di);
    w.member("De", b.De);
    w.member("LamR", b.LamR);
    w.member("k", b.k);
    w.member("Su", b.Su);
    w.member("LamU", b.LamU);
    w.member("rho", b.rho);
    w.member("c", b.c);
    w.member("eta", b.eta);
    w.member("kvs2", b.kvs2);
    w.member("kvs3", b.kvs3);
    w.member("dp", b.dp);
    w.member("dRa", b.dRa);
    w.member("Fa0", b.Fa0);
    w.member("Fa300", b.Fa300);
    w.member("Faq", b.Faq);
    w.member("zoneLast", b.zoneLast);
    // The comma operator writes the key and then the flag, so any nonzero ok becomes true.
    w.key("ok"), w.flag(b.ok != 0);
}

void Zones(JsonWriter& w, const Project& p) {
    w.beginArray();
    // Zone rows run from 0 up to LastZoneRow inclusive, so a last row of 0 still writes one zone.
    const int last = LastZoneRow(p.basics);
    for (int z = 0; z <= last; ++z) {
        const Zone& zn = p.zone[z];
        w.beginObject();
        w.member("z", z);
        w.member("Zon", zn.Zon);
        w.member("R1", zn.R1);
        w.member("R2", zn.R2);
        w.member("Dis", zn.Dis);
        w.member("Wal_tl", zn.Wal_tl);
        w.member("RBal", zn.RBal);
        w.member("Ru_al", zn.Ru_al);
        w.member("Fal", zn.Fal);
        w.member("qal", zn.qal);
        w.member("Qhl_z", zn.Qhl_z);
        w.endObject();
    }
    w.endArray();
}

void ResultsMembers(JsonWriter& w, const BuildingResults& br) {
    w.member("nRooms", br.nRooms);
    w.member("nCircuits", br.nCircuits);
    w.member("AFsum", br.AFsum);
    w.member("LtSum", br.LtSum);
    w.member("volume", br.volume);
    w.member("mdotSum", br.mdotSum);
    w.member("dpoMax", br.dpoMax);
    w.member("TvMean", br.TvMean);
    w.member("TrMean", br.TrMean);
    w.member("nRadiators", br.nRadiators);
    w.member("nDistributors", br.nDistributors);
    w.key("valid"), w.flag(br.valid != 0);
    w.key("tallies");
    w.beginArray();
    for (int ra = 1; ra <= kMaxType; ++ra) {
        const auto& slots = br.tally[ra];
        // A type is listed only when its slot 0 has a positive count. Within a listed type, each
        // slot without a count is left out, so the written "slot" numbers can have gaps.
        if (slots[0].count <= 0) continue;
        w.beginObject();
        w.member("Ra", ra);
        w.key("slots");
        w.beginArray();
        for (int i = 0; i < kTallySlots; ++i) {
            if (slots[i].count <= 0) continue;
            w.beginObject();
            w.member("slot", i);
            w.member("length", slots[i].length);
            w.member("count", slots[i].count);
            w.endObject();
        }
        w.endArray();
        w.endObject();
    }
    w.endArray();
    w.key("distributors");
    w.beginArray();
    // Distributors run from 0 to kMaxDistributor inclusive, and only those with at least one
    // circuit are written.
    for (int k = 0; k <= kMaxDistributor; ++k) {
        const Distributor& d = br.distributor[k];
        if (d.circuits <= 0) continue;
        w.beginObject();
        w.member("k", k);
        w.member("Dis", d.Dis);
        w.member("circuits", d.circuits);
        w.member("mdot", d.mdot);
        w.member("dpo", d.dpo);
        w.member("firstRoom", d.firstRoom);
        w.member("lastRoom", d.lastRoom);
        w.endObject();
    }
    w.endArray();
    w.key("sizes");
    w.beginArray();
    // Sizes are indexed from 1, and a size with a zero or negative count is left out.
    for (int k = 1; k <= kDistributorSizes; ++k) {
        if (br.sizes[k] <= 0) continue;
        w.beginObject();
        w.member("k", k);
        w.member("count", br.sizes[k]);
        w.endObject();
    }
    w.endArray();
    w.key("insulClasses");
    w.beginArray();
    for (int m = 0; m < kInsulClasses; ++m) {
        const InsulationClass& c = br.insulClass[m];
        // Writing the test as !(Ru > 0) also skips a NaN Ru, because every comparison with NaN is
        // false.
        if (!(c.Ru > 0)) continue;
        w.beginObject();
        w.member("m", m);
        w.member("Ru", c.Ru);
        w.member("AF", c.AF);
        w.member("firstRoom", c.firstRoom);
        w.member("lastRoom", c.lastRoom);
        w.endObject();
    }
    w.endArray();
}

// "dimsImp", "nElem" and "elements" of a room: its imported values.
void ImportedDims(JsonWriter& w, const Room& rm) {
    w.key("dimsImp");
    w.beginArray();
    // Each dimension goes through single(), the nine-digit float form that the header describes.
    for (float d : rm.dimsImp) w.single(d);
    w.endArray();
}

void ImportedElements(JsonWriter& w, const Room& rm) {
    w.member("nElem", rm.nElem);
    w.key("elements");
    w.beginArray();
    // The loop is inclusive and starts at element 0. For example, nElem 3 writes elements 0 to 3,
    // four entries, and nElem 0 still writes element 0. A negative nElem writes none.
    const int last = std::min<int>(rm.nElem, kMaxElement);
    for (int e = 0; e <= last; ++e) {
        const ImportedElement& el = rm.elements[e];
        w.beginObject();
        w.member("e", e);
        w.member("kind", el.kind);
        w.member("constr", el.constr);
        w.member("len", el.len);
        w.member("wid", el.wid);
        w.member("count", el.count);
        w.member("deduct", el.deduct);
        w.member("Tadj", el.Tadj);
        w.endObject();
    }
    w.endArray();
}

// A room counts as carrying import data when any imported scalar is nonzero or nonempty, when any
// imported dimension is nonzero, or when element 0 has any nonzero field. Elements after the first
// are not looked at here.
bool CarriesImportData(const Room& rm) {
    if (!rm.RbezImp.empty() || rm.TiImp != 0 || rm.QhlImp != 0 || rm.QarImp != 0 || rm.Ar != 0 ||
        rm.calcOkImp != 0 || rm.nElem != 0)
        return true;
    for (float d : rm.dimsImp)
        if (d != 0) return true;
    const ImportedElement& e = rm.elements[0];
    return e.kind != 0 || e.constr != 0 || e.len != 0 || e.wid != 0 || e.count != 0 || e.deduct != 0 || e.Tadj != 0;
}

// Returns VOREIN's text, or an empty text when its arithmetic throws ArithmeticError, so one
// failing group does not break the whole project JSON. Any other exception still propagates.
std::string Presetting(const Project& p, int R, int g) {
    try {
        return VOREIN(p, R, g);
    } catch (const ArithmeticError&) {
        return {};
    }
}

void RoomMembers(JsonWriter& w, const Project& p, int R) {
    const Room& rm = p.room[R];
    w.member("R", R);
    w.member("Rbez", rm.Rbez);
    w.member("BemR", rm.BemR);
    w.member("Dis", rm.Dis);
    w.member("Ti", rm.Ti);
    w.member("Qhl", rm.Qhl);
    w.member("Qar", rm.Qar);
    w.member("Qd", rm.Qd);
    w.member("RB", rm.RB);
    w.member("Wiz", rm.Wiz);
    w.member("Wrz", rm.Wrz);
    w.member("Ltl", rm.Ltl);
    w.member("Ru", rm.Ru);
    w.member("Tu", rm.Tu);
    w.member("kvs3", rm.kvs3);
    w.member("Jmax", rm.Jmax);
    w.member("ZoneIdx", rm.ZoneIdx);
    w.member("Qnet", rm.Qnet);
    w.member("Qsup", rm.Qsup);
    w.member("Qu", rm.Qu);
    w.member("Qtl", rm.Qtl);
    w.member("AFtot", rm.AFtot);
    w.member("QraShare", rm.QraShare);
    w.key("calcOk"), w.flag(rm.calcOk != 0);
    w.member("DisNo", rm.DisNo);
    w.member("RbezImp", rm.RbezImp);
    w.member("TiImp", rm.TiImp);
    w.member("QhlImp", rm.QhlImp);
    w.member("QarImp", rm.QarImp);
    w.member("Ar", rm.Ar);
    w.key("calcOkImp"), w.flag(rm.calcOkImp != 0);
    ImportedDims(w, rm);
    ImportedElements(w, rm);
    w.key("groups");
    w.beginArray();
    for (int g = 0; g < kGroups; ++g) {
        const CircuitGroup& cg = rm.group[g];
        w.beginObject();
        // Groups are written as "J" from 1 upward, while the array index g starts at 0.
        w.member("J", g + 1);
        w.member("Ci", cg.Ci);
        w.member("Tv", cg.Tv);
        w.member("Tr", cg.Tr);
        w.member("a", cg.a);
        w.member("b", cg.b);
        w.member("arz", cg.arz);
        w.member("brz", cg.brz);
        w.member("Lal", cg.Lal);
        w.member("Lt", cg.Lt);
        w.member("Liz", cg.Liz);
        w.member("Lrz", cg.Lrz);
        w.member("TFiz", cg.TFiz);
        w.member("mdot", cg.mdot);
        w.member("dpo", cg.dpo);
        w.member("kv1", cg.kv1);
        // The presetting is computed from the project at write time, not read from a stored field.
        w.member("presetting", Presetting(p, R, g));
        w.key("slots");
        w.beginArray();
        for (int s = 0; s < kSlots; ++s) {
            const RadiatorSlot& sl = cg.slot[s];
            w.beginObject();
            w.member("slot", s);
            w.member("Ra", sl.Ra);
            w.member("x", sl.x);
            w.member("fv", sl.fv);
            w.member("L", sl.L);
            w.member("Leff", sl.Leff);
            w.endObject();
        }
        w.endArray();
        w.endObject();
    }
    w.endArray();
}

void ErrorMember(JsonWriter& w, const std::optional<std::string>& error) {
    // Each caller writes this last, so when the error is present it ends the object.
    if (error) w.member("error", *error);
}

}  // namespace

void WriteJson(std::ostream& out, const Json& value) {
    // Uses an indent of 2 with ensure_ascii off, so UTF-8 text is written as it is. The replace
    // handler substitutes U+FFFD for invalid UTF-8 instead of letting dump throw.
    out << value.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

void WriteProjectJson(std::ostream& out, const Project& p, int16_t language, int version,
                      const ProjectJsonAdditions& additions) {
    JsonWriter w(out);
    w.beginObject();
    w.member("kind", "project");
    w.member("versionLine", versionLine);
    w.member("version", version);
    w.member("language", language);
    w.member("name", p.name);
    w.key("catalogue");
    w.beginObject();
    CatalogueMembers(w, p.catalogA);
    w.endObject();
    w.key("valve");
    w.beginObject();
    ValveMembers(w, p.valve);
    w.endObject();
    TextLines(w, "objectLines", p.object.line);
    w.key("basics");
    w.beginObject();
    BasicsMembers(w, p.basics);
    // The callback runs before the object is closed, so the command's keys land at the end of
    // "basics". The same holds for results at 549 and each room at 558.
    if (additions.basics) additions.basics(w);
    w.endObject();
    w.key("zones");
    Zones(w, p);
    w.key("results");
    w.beginObject();
    ResultsMembers(w, p.results);
    if (additions.results) additions.results(w);
    w.endObject();

    w.key("rooms");
    w.beginArray();
    // Rooms run from 1, so room 0 never appears in the project JSON, although WriteImportJson does
    // accept room 0.
    for (int r = 1; r <= kMaxRoom; ++r) {
        // A room is written if it is stored, present, or carries import data; only a room with
        // none of the three is skipped.
        if (!p.roomStored(r) && !p.roomPresent(r) && !CarriesImportData(p.room[r])) continue;
        w.beginObject();
        RoomMembers(w, p, r);
        if (additions.room) additions.room(w, r);
        w.endObject();
    }
    w.endArray();

    // Trailing members are written in vector order after "rooms". show uses this to put "error" at
    // the end.
    for (const auto& [name, value] : additions.trailing) {
        w.key(name);
        w.json(value);
    }
    w.endObject();
    w.finish();
}

void WriteImportJson(std::ostream& out, const Project& p, int version, const std::vector<int>& roomsRead,
                     const std::optional<std::string>& error) {
    const HeatLoadImport& im = p.import;
    JsonWriter w(out);
    w.beginObject();
    w.member("kind", "import");
    w.member("version", version);
    w.member("h", im.h);
    w.member("Te", im.Te);
    w.member("Tg", im.Tg);
    w.member("zoneCount", im.zoneCount);
    TextLines(w, "objectLines", im.objectLines);
    w.key("zones");
    w.beginArray();
    // The count is clamped only for the loop, while the raw zoneCount is still written above. For
    // example, a count of -3 writes no zones, and a count above kMaxImportedZone writes
    // kMaxImportedZone zones.
    const int zoneCount = std::clamp<int>(im.zoneCount, 0, kMaxImportedZone);
    for (int z = 1; z <= zoneCount; ++z) {
        w.beginObject();
        w.member("z", z);
        w.member("Zon", im.zone[z].Zon);
        w.member("R1", im.zone[z].R1);
        w.member("R2", im.zone[z].R2);
        w.endObject();
    }
    w.endArray();
    w.key("constructions");
    w.beginArray();
    for (int c = 1; c <= kMaxConstruction; ++c) {
        const ImportedConstruction& k = im.construction[c];
        // A construction whose six fields are all zero is treated as empty and left out.
        if (k.kind == 0 && k.nLayers == 0 && k.fb == 0 && k.U == 0 && k.bFactor == 0 && k.Rs == 0) continue;
        w.beginObject();
        w.member("c", c);
        w.member("kind", k.kind);
        w.member("nLayers", k.nLayers);
        w.member("fb", k.fb);
        w.member("U", k.U);
        w.member("bFactor", k.bFactor);
        w.member("Rs", k.Rs);
        w.endObject();
    }
    w.endArray();
    w.key("rooms");
    w.beginArray();
    // Rooms follow the order of roomsRead, and any number outside 0..kMaxRoom is skipped.
    for (int r : roomsRead) {
        if (r < 0 || r > kMaxRoom) continue;
        const Room& rm = p.room[r];
        w.beginObject();
        w.member("R", r);
        w.member("RbezImp", rm.RbezImp);
        w.key("calcOkImp"), w.flag(rm.calcOkImp != 0);
        w.member("TiImp", rm.TiImp);
        ImportedDims(w, rm);
        w.member("Ar", rm.Ar);
        w.member("QhlImp", rm.QhlImp);
        w.member("QarImp", rm.QarImp);
        ImportedElements(w, rm);
        w.endObject();
    }
    w.endArray();
    ErrorMember(w, error);
    w.endObject();
    w.finish();
}

void WriteCatalogueFileJson(std::ostream& out, const RadiatorCatalog& c, const std::optional<std::string>& error) {
    JsonWriter w(out);
    w.beginObject();
    w.member("kind", "catalogue");
    CatalogueMembers(w, c);
    ErrorMember(w, error);
    w.endObject();
    w.finish();
}

void WriteValveFileJson(std::ostream& out, const PresettingValve& v, const std::optional<std::string>& error) {
    JsonWriter w(out);
    w.beginObject();
    w.member("kind", "valve");
    ValveMembers(w, v);
    ErrorMember(w, error);
    w.endObject();
    w.finish();
}

Json SettingsToJson(const UserSettings& s) {
    // The lambda is generic, so it turns any range of strings into a JSON array of texts.
    auto texts = [](const auto& a) {
        Json j = Json::array();
        for (const std::string& t : a) j.push_back(t);
        return j;
    };
    // An ordered_json initializer keeps the keys in the written order with "kind" first.
    // SingleJson turns a non-finite float into null.
    return Json{{"kind", "settings"},
                {"language", s.language},
                {"fontName", texts(s.fontName)},
                {"fontBold", Json::array({s.fontBold[0] != 0, s.fontBold[1] != 0})},
                {"fontSize", Json::array({SingleJson(s.fontSize[0]), SingleJson(s.fontSize[1])})},
                {"marginTop", s.marginTop},
                {"marginLeft", s.marginLeft},
                {"pageHeight", SingleJson(s.pageHeight)},
                {"pathProject", s.pathProject},
                {"pathImport", s.pathImport},
                {"reserved", texts(s.reserved)},
                {"authorText", texts(s.authorText)}};
}

}  // namespace qem::cli
