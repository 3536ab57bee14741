/*
 * Reads a heat-load file into a project's import data. A fixed sequence of skips and reads walks
 * the sections in order: the version line, section A up to its end code, the object lines, the
 * constructions, section C up to its "===" marker, the values Te and Tg, the zones and the rooms.
 * Every read goes through one FieldReader, so each step starts where the previous one stopped, and
 * the order of calls in ReadImport must match the file's layout. A ReadError anywhere ends the
 * walk; what was read until then stays in the project, and the error's German description becomes
 * the message.
 */
#include "files/ImportFile.h"

#include <algorithm>

#include "core/Paths.h"
#include "files/FieldLines.h"
#include "core/FileIO.h"
#include "files/ProjectFile.h"

namespace qem {
namespace {

using files::CheckIndex;
using files::FieldReader;
using files::ReadError;

// Upper bounds on the lines scanned for the end of sections A and C; when no end mark is met, the
// read goes on after that many lines.
constexpr int kSectionALines = 10000;
constexpr int kSectionCLines = 801;

// The code at the head of a section-A line. Only the code is read; what follows
// it, after a comma or a blank, is the skipped rest of the line.
int16_t LineCode(std::string_view line) {
    // Leading blanks are skipped, and the code ends at a blank or a comma, so " 9999 ,x" gives
    // 9999. A blank head reads as 0, and a head that is no number throws TypeMismatch.
    std::string_view head = line.substr(0, line.find(','));
    const std::size_t start = head.find_first_not_of(" \t");
    if (start == std::string_view::npos) return files::FieldInt(files::FieldNumber({}));
    head.remove_prefix(start);
    head = head.substr(0, head.find_first_of(" \t"));
    return files::FieldInt(files::FieldNumber(head));
}

bool IsSectionCEnd(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line == "===";
}

// Section B: the constructions, up to a negative index.
void ReadConstructions(FieldReader& in, HeatLoadImport& im) {
    for (;;) {
        // Each record starts with its index. CheckIndex throws IndexRange for an index above
        // kMaxConstruction, and a repeated index overwrites the earlier record.
        const int c = in.Int();
        if (c < 0) break;
        ImportedConstruction& k = im.construction[CheckIndex(c, 0, kMaxConstruction)];
        in.SkipLines(2);
        k.kind = in.Int();
        in.Skip(3);
        k.Rs = in.Single();
        in.Skip(3);
        k.nLayers = in.Int();
        in.Skip(7);
        k.fb = in.Single();
        in.SkipLines(3);
        k.U = in.Single();
        in.Skip(4);
        k.bFactor = in.Single();
        in.Skip(2);
        in.SkipLines(1);
        // One line per layer; a negative count skips none.
        in.SkipLines(std::max<int>(k.nLayers, 0));
    }
}

// Counts below the first index mean none; beyond the table the next one has no record to go to.
void ReadZones(FieldReader& in, HeatLoadImport& im) {
    im.zoneCount = in.Int();
    const int zones = std::min<int>(im.zoneCount, kMaxImportedZone);
    for (int z = 1; z <= zones; ++z) {
        ImportedZone& zn = im.zone[z];
        zn.Zon = in.Line();
        zn.R1 = in.Int();
        zn.R2 = in.Int();
        in.Skip(6);
        in.SkipLines(2);
    }
    // Thrown only after the zones that fit have been stored, and those stay in the import data.
    if (im.zoneCount > kMaxImportedZone) throw ReadError(files::ReadFault::IndexRange);
}

void ReadElement(FieldReader& in, ImportedElement& el) {
    el.kind = in.Int();
    el.constr = in.Int();
    el.len = in.Single();
    el.wid = in.Single();
    el.count = in.Int();
    el.deduct = in.Single();
    in.Skip(2);
    in.Skip(1);
    el.Tadj = in.Int();
    in.Skip(1);
    // Read and dropped rather than skipped, so a field there that is no number fails the read.
    in.Single();
    in.Skip(4);
}

// The rooms up to a negative index or the end of the file.
void ReadRooms(FieldReader& in, Project& p, ImportReadInfo& info) {
    // The file may end after the last room without a negative index; trailing blanks and
    // end-of-file marks also end the loop.
    while (!in.OnlyBlankRemains()) {
        const int k = in.Int();
        if (k < 0) break;
        Room& rm = p.room[CheckIndex(k, 0, kMaxRoom)];
        // Each room index is listed once, in the order first met; a room given again overwrites
        // its fields.
        if (std::find(info.rooms.begin(), info.rooms.end(), k) == info.rooms.end()) info.rooms.push_back(k);
        rm.RbezImp = in.Line();
        rm.calcOkImp = in.Bool();
        in.Skip(1);
        rm.TiImp = in.Int();
        in.Skip(6);
        for (float& d : rm.dimsImp) d = in.Single();
        rm.Ar = in.Single();
        in.Skip(6);
        in.SkipLines(5);
        in.Skip(3);
        rm.QhlImp = in.Single();
        rm.QarImp = in.Single();
        in.Skip(3);
        in.SkipLines(1);
        rm.nElem = in.Int();
        // Element records run from 0 to nElem inclusive, so nElem = 3 reads four. A negative count
        // reads none, and a count above kMaxElement reads the records that fit and then throws.
        const int lastElement = std::min<int>(rm.nElem, kMaxElement);
        for (int e = 0; e <= lastElement; ++e) ReadElement(in, rm.elements[e]);
        if (rm.nElem > kMaxElement) throw ReadError(files::ReadFault::IndexRange);
    }
}

void ReadImport(FieldReader& in, Project& p, ImportReadInfo& info) {
    HeatLoadImport& im = p.import;
    // The first line gives the format version, which decides the end code of section A: 999 before
    // version 52 and 9999 from it on, so version 51 ends at 999.
    const int v = FormatVersionOf(in.RawLine());
    info.version = v;
    in.SkipLines(4);

    const int endCode = v < 52 ? 999 : 9999;
    for (int i = 0; i < kSectionALines; ++i)
        if (LineCode(in.RawLine()) == endCode) break;
    in.SkipLines(2);

    for (std::string& l : im.objectLines) l = in.Line();
    im.h = in.Single();
    in.Skip(7);
    in.SkipLines(3);

    ReadConstructions(in, im);
    in.SkipLines(2);

    for (int i = 0; i < kSectionCLines; ++i)
        if (IsSectionCEnd(in.RawLine())) break;
    in.SkipLines(5);
    in.Skip(2);
    im.Te = in.Single();
    in.Skip(5);
    in.SkipLines(4);
    in.Skip(1);
    im.Tg = in.Int();
    in.Skip(6);
    in.SkipLines(2);

    ReadZones(in, im);
    in.SkipLines(2);
    ReadRooms(in, p, info);
}

}  // namespace

std::string ParseImportBytes(Project& p, std::string_view bytes, ImportReadInfo* info) {
    ImportReadInfo local;
    // The caller may pass null when it needs no info; the result is reset either way.
    ImportReadInfo& out = info ? *info : local;
    out = ImportReadInfo{};
    FieldReader in(bytes);
    try {
        ReadImport(in, p, out);
    } catch (const ReadError& e) {
        return e.what();
    }
    return {};
}

FileOutcome ReadImportFile(Project& p, const std::string& path, ImportReadInfo& info) {
    // Cleared before reading, so a failed read leaves only this file's data and not a mix with an
    // earlier import.
    ClearImportData(p);
    info = ImportReadInfo{};
    std::string bytes;
    std::string failure = files::ReadWholeFile(path, bytes);
    if (failure.empty()) failure = ParseImportBytes(p, bytes, &info);
    if (!failure.empty()) return FileOutcome::Failed("Fehler beim Öffnen von " + path + ": " + failure);
    return FileOutcome::Done();
}

FileOutcome ReadImportFile(Project& p, const std::string& path) {
    ImportReadInfo info;
    return ReadImportFile(p, path, info);
}

FileOutcome ImportHeatLoadFile(Project& p, const std::string& path) {
    // Names a project that has no name yet after the file, but only for a path ending in ".DK" as
    // EndsWithNoCase tests it.
    if (p.name.empty() && EndsWithNoCase(path, ".DK")) p.name = ProjectNameFromPath(path);
    return ReadImportFile(p, path);
}

}  // namespace qem
