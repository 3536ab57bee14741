#include "ProjectJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Arithmetic.h"
#include "engine/Presetting.h"

namespace qem::cli {

Json SingleJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // "%.9g" without the locale: nine significant digits, read back as a double
    // so that the JSON number carries exactly those digits.
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::general, 9);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return d;
}

namespace {

Json TypeToJson(int ra, const RadiatorType& t) {
    return Json{{"Ra", ra},           {"Typ", t.Typ},          {"Qs", SingleJson(t.Qs)}, {"n", SingleJson(t.n)},
                {"s", t.s},           {"Me", SingleJson(t.Me)}, {"Ve", SingleJson(t.Ve)}, {"Le", SingleJson(t.Le)},
                {"dL", SingleJson(t.dL)}, {"H", t.H},           {"T", t.T},               {"min", t.min},
                {"Bem", t.Bem}};
}

Json ObjectLinesJson(const std::array<std::string, kObjectLines>& lines) {
    Json a = Json::array();
    for (const std::string& l : lines) a.push_back(l);
    return a;
}

Json BasicsToJson(const Basics& b) {
    return Json{{"h", b.h},
                {"Tvn", SingleJson(b.Tvn)},
                {"Trn", SingleJson(b.Trn)},
                {"Di", SingleJson(b.Di)},
                {"De", SingleJson(b.De)},
                {"LamR", SingleJson(b.LamR)},
                {"k", SingleJson(b.k)},
                {"Su", SingleJson(b.Su)},
                {"LamU", SingleJson(b.LamU)},
                {"rho", SingleJson(b.rho)},
                {"c", SingleJson(b.c)},
                {"eta", SingleJson(b.eta)},
                {"kvs2", SingleJson(b.kvs2)},
                {"kvs3", SingleJson(b.kvs3)},
                {"dp", SingleJson(b.dp)},
                {"dRa", SingleJson(b.dRa)},
                {"Fa0", SingleJson(b.Fa0)},
                {"Fa300", SingleJson(b.Fa300)},
                {"Faq", SingleJson(b.Faq)},
                {"zoneLast", b.zoneLast},
                {"ok", FlagJson(b.ok)}};
}

Json ZonesToJson(const Project& p) {
    Json a = Json::array();
    const int last = LastZoneRow(p.basics);
    for (int z = 0; z <= last; ++z) {
        const Zone& zn = p.zone[z];
        a.push_back(Json{{"z", z},
                         {"Zon", zn.Zon},
                         {"R1", zn.R1},
                         {"R2", zn.R2},
                         {"Dis", zn.Dis},
                         {"Wal_tl", zn.Wal_tl},
                         {"RBal", SingleJson(zn.RBal)},
                         {"Ru_al", SingleJson(zn.Ru_al)},
                         {"Fal", SingleJson(zn.Fal)},
                         {"qal", SingleJson(zn.qal)},
                         {"Qhl_z", SingleJson(zn.Qhl_z)}});
    }
    return a;
}

Json ResultsToJson(const BuildingResults& br) {
    Json r{{"nRooms", br.nRooms},
           {"nCircuits", br.nCircuits},
           {"AFsum", SingleJson(br.AFsum)},
           {"LtSum", SingleJson(br.LtSum)},
           {"volume", SingleJson(br.volume)},
           {"mdotSum", SingleJson(br.mdotSum)},
           {"dpoMax", SingleJson(br.dpoMax)},
           {"TvMean", SingleJson(br.TvMean)},
           {"TrMean", SingleJson(br.TrMean)},
           {"nRadiators", br.nRadiators},
           {"nDistributors", br.nDistributors},
           {"valid", FlagJson(br.valid)}};
    Json tallies = Json::array();
    for (int ra = 1; ra <= kMaxType; ++ra) {
        const auto& slots = br.tally[ra];
        if (slots[0].count <= 0) continue;
        Json s = Json::array();
        for (int i = 0; i < kTallySlots; ++i)
            if (slots[i].count > 0)
                s.push_back(Json{{"slot", i}, {"length", SingleJson(slots[i].length)}, {"count", slots[i].count}});
        tallies.push_back(Json{{"Ra", ra}, {"slots", std::move(s)}});
    }
    r["tallies"] = std::move(tallies);
    Json dist = Json::array();
    for (int k = 0; k <= kMaxDistributor; ++k) {
        const Distributor& d = br.distributor[k];
        if (d.circuits <= 0) continue;
        dist.push_back(Json{{"k", k},
                            {"Dis", d.Dis},
                            {"circuits", d.circuits},
                            {"mdot", SingleJson(d.mdot)},
                            {"dpo", SingleJson(d.dpo)},
                            {"firstRoom", d.firstRoom},
                            {"lastRoom", d.lastRoom}});
    }
    r["distributors"] = std::move(dist);
    Json sizes = Json::array();
    for (int k = 1; k <= kDistributorSizes; ++k)
        if (br.sizes[k] > 0) sizes.push_back(Json{{"k", k}, {"count", br.sizes[k]}});
    r["sizes"] = std::move(sizes);
    Json classes = Json::array();
    for (int m = 0; m < kInsulClasses; ++m) {
        const InsulationClass& c = br.insulClass[m];
        if (c.Ru > 0)
            classes.push_back(Json{{"m", m},
                                   {"Ru", SingleJson(c.Ru)},
                                   {"AF", SingleJson(c.AF)},
                                   {"firstRoom", SingleJson(c.firstRoom)},
                                   {"lastRoom", SingleJson(c.lastRoom)}});
    }
    r["insulClasses"] = std::move(classes);
    return r;
}

Json ElementsToJson(const Room& rm) {
    Json a = Json::array();
    const int last = std::min<int>(rm.nElem, kMaxElement);
    for (int e = 0; e <= last; ++e) {
        const ImportedElement& el = rm.elements[e];
        a.push_back(Json{{"e", e},
                         {"kind", el.kind},
                         {"constr", el.constr},
                         {"len", SingleJson(el.len)},
                         {"wid", SingleJson(el.wid)},
                         {"count", el.count},
                         {"deduct", SingleJson(el.deduct)},
                         {"Tadj", el.Tadj}});
    }
    return a;
}

Json DimsToJson(const Room& rm) {
    Json a = Json::array();
    for (float d : rm.dimsImp) a.push_back(SingleJson(d));
    return a;
}

bool CarriesImportData(const Room& rm) {
    if (!rm.RbezImp.empty() || rm.TiImp != 0 || rm.QhlImp != 0 || rm.QarImp != 0 || rm.Ar != 0 ||
        rm.calcOkImp != 0 || rm.nElem != 0)
        return true;
    for (float d : rm.dimsImp)
        if (d != 0) return true;
    const ImportedElement& e = rm.elements[0];
    return e.kind != 0 || e.constr != 0 || e.len != 0 || e.wid != 0 || e.count != 0 || e.deduct != 0 || e.Tadj != 0;
}

std::string Presetting(const Project& p, int R, int g) {
    try {
        return VOREIN(p, R, g);
    } catch (const ArithmeticError&) {
        return {};
    }
}

}  // namespace

Json CatalogueToJson(const RadiatorCatalog& c) {
    Json types = Json::array();
    for (int ra = 1; ra <= kMaxType; ++ra)
        if (c.typeInUse(ra)) types.push_back(TypeToJson(ra, c.type[ra]));
    return Json{{"fabrikat", c.fabrikat}, {"types", std::move(types)}};
}

Json ValveToJson(const PresettingValve& v) {
    Json steps = Json::array();
    for (int i = 0; i < kValveSteps; ++i)
        steps.push_back(Json{{"step", i}, {"upTo", SingleJson(v.step[i].upTo)}, {"setting", v.step[i].setting}});
    return Json{{"fabrikat", v.fabrikat},
                {"kvs", SingleJson(v.kvs)},
                {"byMassFlow", v.byMassFlow},
                {"steps", std::move(steps)}};
}

Json RoomToJson(const Project& p, int R) {
    const Room& rm = p.room[R];
    Json j{{"R", R},
           {"Rbez", rm.Rbez},
           {"BemR", rm.BemR},
           {"Dis", rm.Dis},
           {"Ti", rm.Ti},
           {"Qhl", SingleJson(rm.Qhl)},
           {"Qar", SingleJson(rm.Qar)},
           {"Qd", SingleJson(rm.Qd)},
           {"RB", SingleJson(rm.RB)},
           {"Wiz", rm.Wiz},
           {"Wrz", rm.Wrz},
           {"Ltl", SingleJson(rm.Ltl)},
           {"Ru", SingleJson(rm.Ru)},
           {"Tu", rm.Tu},
           {"kvs3", SingleJson(rm.kvs3)},
           {"Jmax", rm.Jmax},
           {"ZoneIdx", rm.ZoneIdx},
           {"Qnet", SingleJson(rm.Qnet)},
           {"Qsup", SingleJson(rm.Qsup)},
           {"Qu", SingleJson(rm.Qu)},
           {"Qtl", SingleJson(rm.Qtl)},
           {"AFtot", SingleJson(rm.AFtot)},
           {"QraShare", rm.QraShare},
           {"calcOk", FlagJson(rm.calcOk)},
           {"DisNo", rm.DisNo},
           {"RbezImp", rm.RbezImp},
           {"TiImp", rm.TiImp},
           {"QhlImp", SingleJson(rm.QhlImp)},
           {"QarImp", SingleJson(rm.QarImp)},
           {"Ar", SingleJson(rm.Ar)},
           {"calcOkImp", FlagJson(rm.calcOkImp)},
           {"dimsImp", DimsToJson(rm)},
           {"nElem", rm.nElem},
           {"elements", ElementsToJson(rm)}};
    Json groups = Json::array();
    for (int g = 0; g < kGroups; ++g) {
        const CircuitGroup& cg = rm.group[g];
        Json slots = Json::array();
        for (int s = 0; s < kSlots; ++s) {
            const RadiatorSlot& sl = cg.slot[s];
            slots.push_back(Json{{"slot", s},
                                 {"Ra", sl.Ra},
                                 {"x", sl.x},
                                 {"fv", sl.fv},
                                 {"L", SingleJson(sl.L)},
                                 {"Leff", SingleJson(sl.Leff)}});
        }
        groups.push_back(Json{{"J", g + 1},
                              {"Ci", cg.Ci},
                              {"Tv", SingleJson(cg.Tv)},
                              {"Tr", SingleJson(cg.Tr)},
                              {"a", SingleJson(cg.a)},
                              {"b", SingleJson(cg.b)},
                              {"arz", SingleJson(cg.arz)},
                              {"brz", SingleJson(cg.brz)},
                              {"Lal", cg.Lal},
                              {"Lt", cg.Lt},
                              {"Liz", cg.Liz},
                              {"Lrz", cg.Lrz},
                              {"TFiz", cg.TFiz},
                              {"mdot", SingleJson(cg.mdot)},
                              {"dpo", SingleJson(cg.dpo)},
                              {"kv1", SingleJson(cg.kv1)},
                              {"presetting", Presetting(p, R, g)},
                              {"slots", std::move(slots)}});
    }
    j["groups"] = std::move(groups);
    return j;
}

namespace {

std::string Dump(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

// `value` as it appears nested `depth` levels deep in a document dumped with
// an indent of 2: every line after the first carries the outer indent. Texts
// hold no raw line ends (they are escaped), so each one is a line of the layout.
void WriteNested(std::ostream& out, const Json& value, int depth) {
    const std::string text = Dump(value);
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    std::size_t from = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', from)) {
        out.write(text.data() + from, static_cast<std::streamsize>(nl + 1 - from));
        out << pad;
        from = nl + 1;
    }
    out.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}

// The top-level object, written member by member.
class TopObject {
public:
    explicit TopObject(std::ostream& out) : out_(out) { out_ << '{'; }
    void key(const std::string& name) {
        out_ << (first_ ? "\n  " : ",\n  ") << Json(name).dump() << ": ";
        first_ = false;
    }
    void member(const std::string& name, const Json& value) {
        key(name);
        WriteNested(out_, value, 1);
    }
    void close() { out_ << (first_ ? "}" : "\n}") << '\n'; }

private:
    std::ostream& out_;
    bool first_ = true;
};

}  // namespace

void WriteJson(std::ostream& out, const Json& value) { out << Dump(value) << '\n'; }

void WriteProjectJson(std::ostream& out, const Project& p, int16_t language, int version,
                      const ProjectJsonAdditions& additions) {
    TopObject top(out);
    top.member("kind", "project");
    top.member("versionLine", versionLine);
    top.member("version", version);
    top.member("language", language);
    top.member("name", p.name);
    top.member("catalogue", CatalogueToJson(p.catalogA));
    top.member("valve", ValveToJson(p.valve));
    top.member("objectLines", ObjectLinesJson(p.object.line));
    Json basics = BasicsToJson(p.basics);
    if (additions.basics) additions.basics(basics);
    top.member("basics", basics);
    top.member("zones", ZonesToJson(p));
    Json results = ResultsToJson(p.results);
    if (additions.results) additions.results(results);
    top.member("results", results);

    top.key("rooms");
    bool firstRoom = true;
    for (int r = 1; r <= kMaxRoom; ++r) {
        if (!p.roomStored(r) && !p.roomPresent(r) && !CarriesImportData(p.room[r])) continue;
        Json room = RoomToJson(p, r);
        if (additions.room) additions.room(room, r);
        out << (firstRoom ? "[\n    " : ",\n    ");
        WriteNested(out, room, 2);
        firstRoom = false;
    }
    out << (firstRoom ? "[]" : "\n  ]");

    for (const auto& [name, value] : additions.trailing) top.member(name, value);
    top.close();
}

Json ImportToJson(const Project& p, int version, const std::vector<int>& roomsRead) {
    const HeatLoadImport& im = p.import;
    Json j{{"kind", "import"},
           {"version", version},
           {"h", SingleJson(im.h)},
           {"Te", SingleJson(im.Te)},
           {"Tg", im.Tg},
           {"zoneCount", im.zoneCount}};
    j["objectLines"] = ObjectLinesJson(im.objectLines);
    Json zones = Json::array();
    const int zoneCount = std::clamp<int>(im.zoneCount, 0, kMaxImportedZone);
    for (int z = 1; z <= zoneCount; ++z)
        zones.push_back(Json{{"z", z}, {"Zon", im.zone[z].Zon}, {"R1", im.zone[z].R1}, {"R2", im.zone[z].R2}});
    j["zones"] = std::move(zones);
    Json constructions = Json::array();
    for (int c = 1; c <= kMaxConstruction; ++c) {
        const ImportedConstruction& k = im.construction[c];
        if (k.kind == 0 && k.nLayers == 0 && k.fb == 0 && k.U == 0 && k.bFactor == 0 && k.Rs == 0) continue;
        constructions.push_back(Json{{"c", c},
                                     {"kind", k.kind},
                                     {"nLayers", k.nLayers},
                                     {"fb", SingleJson(k.fb)},
                                     {"U", SingleJson(k.U)},
                                     {"bFactor", SingleJson(k.bFactor)},
                                     {"Rs", SingleJson(k.Rs)}});
    }
    j["constructions"] = std::move(constructions);
    Json rooms = Json::array();
    for (int r : roomsRead) {
        if (r < 0 || r > kMaxRoom) continue;
        const Room& rm = p.room[r];
        rooms.push_back(Json{{"R", r},
                             {"RbezImp", rm.RbezImp},
                             {"calcOkImp", FlagJson(rm.calcOkImp)},
                             {"TiImp", rm.TiImp},
                             {"dimsImp", DimsToJson(rm)},
                             {"Ar", SingleJson(rm.Ar)},
                             {"QhlImp", SingleJson(rm.QhlImp)},
                             {"QarImp", SingleJson(rm.QarImp)},
                             {"nElem", rm.nElem},
                             {"elements", ElementsToJson(rm)}});
    }
    j["rooms"] = std::move(rooms);
    return j;
}

Json CatalogueFileToJson(const RadiatorCatalog& c) {
    Json j{{"kind", "catalogue"}};
    Json body = CatalogueToJson(c);
    j["fabrikat"] = body["fabrikat"];
    j["types"] = std::move(body["types"]);
    return j;
}

Json ValveFileToJson(const PresettingValve& v) {
    Json j{{"kind", "valve"}};
    const Json body = ValveToJson(v);
    for (const auto& [key, value] : body.items()) j[key] = value;
    return j;
}

Json SettingsToJson(const UserSettings& s) {
    auto texts = [](const auto& a) {
        Json j = Json::array();
        for (const std::string& t : a) j.push_back(t);
        return j;
    };
    return Json{{"kind", "settings"},
                {"language", s.language},
                {"fontName", texts(s.fontName)},
                {"fontBold", Json::array({FlagJson(s.fontBold[0]), FlagJson(s.fontBold[1])})},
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
