/*
 * Reads and writes radiator catalogue files and presetting-valve files, which are lines of
 * comma-separated fields handled by FieldReader and FieldWriter. A load first clears the target,
 * then reads the whole file and parses it. On success it marks the project's dependent rooms and
 * results for recalculation. A save builds Windows-1252 bytes and hands them to
 * WriteFileReplacing. The same byte builders, given a loss list instead, report which texts would
 * lose characters.
 */
#include "files/CatalogueFile.h"

#include "core/Arithmetic.h"
#include "core/Text.h"
#include "files/FieldLines.h"
#include "core/FileIO.h"

namespace qem {
namespace {

using files::CheckIndex;
using files::FieldReader;
using files::FieldWriter;
using files::ReadError;

// These are the catalogue's heading and unit lines, twelve columns each. The reader skips both,
// together with the blank line written before them.
const char* const kHeader[12] = {"Ra", "Typ", "Qs ", "n", "s", "Me  ", "Ve ", "Le ", "dL", "H ", "T ", "min"};
const char* const kUnits[12] = {"  ", "   ", "W/E", " ", "%", "kg/E", "L/E", "m/E", "E ", "cm", "cm", "%"};

std::string OpenError(const std::string& path, const std::string& description) {
    return "Fehler beim Öffnen von " + path + ": " + description;
}

std::string WriteError(const std::string& description) { return "Fehler beim Speichern : " + description; }

// Parsing runs only when the whole file was read. The text of whichever step failed is returned,
// and an empty string means success.
template <typename Parse>
std::string ReadAndParse(const std::string& path, Parse parse) {
    std::string bytes;
    std::string failure = files::ReadWholeFile(path, bytes);
    if (failure.empty()) failure = parse(std::string_view(bytes));
    return failure;
}

}  // namespace

void ClearCatalogueTypes(RadiatorCatalog& c) {
    for (int ra = 1; ra <= kMaxType; ++ra) {
        c.type[ra].Typ.clear();
        c.type[ra].Qs = 0;
        c.type[ra].Bem.clear();
    }
}

std::string ParseCatalogueBytes(RadiatorCatalog& c, std::string_view bytes, bool asCatalogueB) {
    FieldReader in(bytes);
    try {
        c.fabrikat = in.Line();
        // Skips the blank line, the heading line and the unit line that follow the maker's name.
        in.SkipLines(3);
        // Rows may come in any order; a row numbered 600 ends the catalogue.
        int row = 1;
        while (row <= kMaxType && !in.OnlyBlankRemains()) {
            // An index outside 0..kMaxType throws IndexRange, which comes back as the error text.
            // Rows read before it stay in the catalogue.
            const int ra = CheckIndex(in.Int(), 0, kMaxType);
            RadiatorType& t = c.type[ra];
            ReadTypeRecord(in, t);
            // With Typ "22" and a maker name "Abcdefg", the designation becomes "22 Abcde". That
            // text is then cut to 17 characters.
            if (asCatalogueB) t.Typ = TextLeft(t.Typ + " " + TextLeft(c.fabrikat, 5), 17);
            row = ra + 1;
        }
    } catch (const ReadError& e) {
        return e.what();
    }
    return {};
}

std::string ParseValveBytes(PresettingValve& v, std::string_view bytes) {
    FieldReader in(bytes);
    try {
        v.fabrikat = in.Line();
        // Skips the line that the writer fills with 1000 and 100000.
        in.SkipLines(1);
        v.kvs = in.Single();
        v.byMassFlow = in.Int();
        // Skips the column heading line.
        in.SkipLines(1);
        for (ValveStep& s : v.step) {
            // Once only blanks remain, each later step is reset to its default. A short file
            // therefore leaves no steps over from an earlier table.
            if (in.OnlyBlankRemains()) {
                s = ValveStep{};
                continue;
            }
            s.upTo = in.Single();
            s.setting = in.Text();
        }
    } catch (const ReadError& e) {
        return e.what();
    }
    return {};
}

FileOutcome LoadCatalogueA(Project& p, const std::string& path) {
    // Clearing comes first, so a failed or partial read leaves no designations, outputs or remarks
    // from the earlier catalogue. The other columns keep their values.
    ClearCatalogueTypes(p.catalogA);
    const std::string failure =
        ReadAndParse(path, [&](std::string_view b) { return ParseCatalogueBytes(p.catalogA, b, false); });
    if (!failure.empty()) return FileOutcome::Failed(OpenError(path, failure));
    // Only rooms where the first slot of one of the first three groups names a type need
    // recalculating. Room indices run from 1 to kMaxRoom.
    for (int r = 1; r <= kMaxRoom; ++r) {
        Room& rm = p.room[r];
        for (int g = 0; g < 3; ++g)
            if (rm.group[g].slot[0].Ra != 0) rm.calcOk = kFalse;
    }
    p.results.valid = kFalse;
    return FileOutcome::Done();
}

FileOutcome LoadCatalogueB(RadiatorCatalog& b, const std::string& path) {
    ClearCatalogueTypes(b);
    const std::string failure =
        ReadAndParse(path, [&](std::string_view bytes) { return ParseCatalogueBytes(b, bytes, true); });
    if (!failure.empty()) return FileOutcome::Failed(OpenError(path, failure));
    return FileOutcome::Done();
}

FileOutcome LoadValveTable(Project& p, const std::string& path) {
    const std::string failure =
        ReadAndParse(path, [&](std::string_view b) { return ParseValveBytes(p.valve, b); });
    if (!failure.empty()) return FileOutcome::Failed(OpenError(path, failure));
    // The valve table affects every room, so each room, the basics and the building results are
    // marked for recalculation.
    for (int r = 1; r <= kMaxRoom; ++r) p.room[r].calcOk = kFalse;
    p.basics.ok = kFalse;
    p.results.valid = kFalse;
    return FileOutcome::Done();
}

namespace {

std::string CatalogueBytes(const RadiatorCatalog& c, std::vector<files::TextPlace>* losses) {
    FieldWriter out;
    out.TrackLosses(losses);
    out.At(files::kCatalogueText).Line(c.fabrikat);
    out.Line("");
    for (const char* h : kHeader) out.Text(h);
    out.End();
    for (const char* u : kUnits) out.Text(u);
    out.End();
    for (int ra = 1; ra <= kMaxType; ++ra) {
        // Only types in use are written. Each carries its own index, so gaps in the numbering read
        // back to the same places.
        if (!c.typeInUse(ra)) continue;
        // At sets the place that is reported if this record's texts lose characters.
        WriteTypeRecord(out.At(files::PlaceOf(files::kCatalogueTypeText, 0, ra)), ra, c.type[ra]);
    }
    return out.take();
}

std::string ValveBytes(const PresettingValve& v, std::vector<files::TextPlace>* losses) {
    FieldWriter out;
    out.TrackLosses(losses);
    out.At(files::kValveText).Line(v.fabrikat);
    // A fixed line of 1000 and 100000, which the reader skips.
    out.Single(1000).Single(100000).End();
    out.Single(v.kvs).Int(v.byMassFlow).End();
    out.Text("bis kv[m3/h] bzw. m'[kg/h]").Text("Voreinstellung").End();
    for (const ValveStep& s : v.step) out.Single(s.upTo).Text(s.setting).End();
    return out.take();
}

}  // namespace

std::string CatalogueFileBytes(const RadiatorCatalog& c) { return CatalogueBytes(c, nullptr); }
std::string ValveFileBytes(const PresettingValve& v) { return ValveBytes(v, nullptr); }

std::vector<std::string> CatalogueTextsLosingCharacters(const RadiatorCatalog& c, Language lang) {
    std::vector<files::TextPlace> losses;
    // The bytes are built only to collect the places that lose characters; the bytes themselves
    // are discarded.
    CatalogueBytes(c, &losses);
    return files::LosingPlaceNames(losses, lang);
}

std::vector<std::string> ValveTextsLosingCharacters(const PresettingValve& v, Language lang) {
    std::vector<files::TextPlace> losses;
    ValveBytes(v, &losses);
    return files::LosingPlaceNames(losses, lang);
}

FileOutcome WriteCatalogueFile(const RadiatorCatalog& c, const std::string& path) {
    // WriteFileReplacing returns an empty string on success. Unlike the load errors, this message
    // carries no path.
    const std::string failure = files::WriteFileReplacing(path, CatalogueFileBytes(c));
    if (!failure.empty()) return FileOutcome::Failed(WriteError(failure));
    return FileOutcome::Done();
}

FileOutcome WriteValveFile(const PresettingValve& v, const std::string& path) {
    const std::string failure = files::WriteFileReplacing(path, ValveFileBytes(v));
    if (!failure.empty()) return FileOutcome::Failed(WriteError(failure));
    return FileOutcome::Done();
}

}  // namespace qem
