#pragma once
// The whole working state: one Project, plus catalogue B and the user settings
// beside it (held together in Workspace). Every table has a fixed capacity and
// is addressed by number; an entry not in use reads as zero or empty.
//
// Field names follow the engineering names used by heating engineers and in the
// files (Room.Qhl, CircuitGroup.Ci ...), so that a field, a file column and a
// printed column carry the same name.
//
// Texts are UTF-8 std::string (see core/Text.h); numbers are float (single) and
// int16_t exactly as they are stored, so that every computation rounds as the
// stored values do. Flags are int16_t holding -1 (true) or 0 (false).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/LargeBlocks.h"
#include "core/Session.h"

namespace qem {

using Flag = int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;
inline constexpr bool IsSet(Flag f) { return f != 0; }
inline constexpr Flag ToFlag(bool b) { return b ? kTrue : kFalse; }

// Heads every project file and every window title; its last three characters
// give the file format version.
inline constexpr const char* versionLine = "QEM-54";
inline constexpr int kFormatVersion = 54;

inline constexpr int kMaxRoom = 5000;            // rooms 1..5000, record 0 the template
inline constexpr int kGroups = 4;                // circuit groups 0..3 (J = 1..4)
inline constexpr int kSlots = 2;                 // radiator slots 0..1
inline constexpr int kMaxZone = 150;             // zone rows 0..150
inline constexpr int kMaxType = 600;             // catalogue types 1..600
inline constexpr int kValveSteps = 20;           // presetting steps 0..19
inline constexpr int kObjectLines = 36;          // object text lines 0..35
inline constexpr int kTallySlots = 16;           // length slots 0..15, 15 = overflow
inline constexpr int kMaxDistributor = 5000;     // distributors 0..5000
inline constexpr int kDistributorSizes = 25;     // sizes 1..25
inline constexpr int kInsulClasses = 10;         // insulation classes 0..9
inline constexpr int kMaxConstruction = 150;     // imported constructions 1..150
inline constexpr int kMaxImportedZone = 150;     // imported zones 1..150
inline constexpr int kMaxElement = 50;           // imported elements 0..50 of a room
inline constexpr int kAuthorLines = 12;          // author text lines 0..11

struct Basics {
    int16_t h = 0;
    float Tvn = 0, Trn = 0;
    float Di = 0, De = 0;
    float LamR = 0;
    float k = 0;
    float Su = 0;
    float LamU = 0;
    float rho = 0, c = 0, eta = 0;
    float kvs2 = 0, kvs3 = 0;
    float dp = 0;
    float dRa = 0;
    float Fa0 = 0, Fa300 = 0;
    float Faq = 0;
    int16_t zoneLast = 0;
    Flag ok = 0;
    int16_t optAuto = 0;  // held only while the program runs

    bool operator==(const Basics&) const = default;
};

struct Zone {
    std::string Zon;
    int16_t R1 = 0, R2 = 0;
    std::string Dis;
    int16_t Wal_tl = 0;
    float RBal = 0;
    float Ru_al = 0;
    float Fal = 0;
    float qal = 0;
    float Qhl_z = 0;

    bool operator==(const Zone&) const = default;
};

struct RadiatorSlot {
    int16_t Ra = 0;
    int16_t x = 0;
    int16_t fv = 0;
    float L = 0;
    float Leff = 0;

    bool operator==(const RadiatorSlot&) const = default;
};

struct CircuitGroup {
    int16_t Ci = 0;
    float Tv = 0, Tr = 0;
    float a = 0, b = 0;
    float arz = 0, brz = 0;
    int16_t Lal = 0;
    int16_t Lt = 0;
    int16_t Liz = 0, Lrz = 0;
    int16_t TFiz = 0;
    float mdot = 0;
    float dpo = 0;
    float kv1 = 0;
    std::array<RadiatorSlot, kSlots> slot{};

    bool operator==(const CircuitGroup&) const = default;
};

struct ImportedElement {
    int16_t kind = 0;  // 10 = floor element
    int16_t constr = 0;
    float len = 0, wid = 0;
    int16_t count = 0;
    float deduct = 0;
    int16_t Tadj = 0;

    bool operator==(const ImportedElement&) const = default;
};

struct Room {
    std::string Rbez;
    std::string BemR;
    std::string Dis;
    int16_t Ti = 0;
    float Qhl = 0;
    float Qar = 0;
    float Qd = 0;
    float RB = 0;
    int16_t Wiz = 0, Wrz = 0;
    float Ltl = 0;
    float Ru = 0;
    int16_t Tu = 0;
    float kvs3 = 0;
    int16_t Jmax = 0;
    int16_t ZoneIdx = 0;
    float Qnet = 0;
    float Qsup = 0;
    float Qu = 0;
    float Qtl = 0;
    float AFtot = 0;
    int16_t QraShare = 0;
    Flag calcOk = 0;
    int16_t DisNo = 0;

    std::array<CircuitGroup, kGroups> group{};

    // Filled only by the heat-load import; record 0 holds the building's.
    std::string RbezImp;
    int16_t TiImp = 0;
    float QhlImp = 0;
    float QarImp = 0;
    float Ar = 0;
    Flag calcOkImp = 0;
    std::array<float, 9> dimsImp{};
    int16_t nElem = 0;
    std::array<ImportedElement, kMaxElement + 1> elements{};

    bool operator==(const Room&) const = default;
};

// The room table fills a large block once (see LargeBlocks.h).
using RoomTable = std::vector<Room, LargeBlockAllocator<Room>>;

struct RadiatorType {
    std::string Typ;
    float Qs = 0;
    float n = 0;
    int16_t s = 0;
    float Me = 0;
    float Ve = 0;
    float Le = 0;
    float dL = 0;
    int16_t H = 0, T = 0;
    int16_t min = 0;
    std::string Bem;

    bool operator==(const RadiatorType&) const = default;
};

struct RadiatorCatalog {
    std::string fabrikat;
    std::array<RadiatorType, kMaxType + 1> type{};  // index 0 unused

    // In use: Qs > 0 or a remark longer than 3 characters.
    bool typeInUse(int ra) const;

    bool operator==(const RadiatorCatalog&) const = default;
};

struct ValveStep {
    float upTo = 0;
    std::string setting;

    bool operator==(const ValveStep&) const = default;
};

struct PresettingValve {
    std::string fabrikat;
    float kvs = 0;
    int16_t byMassFlow = 0;
    std::array<ValveStep, kValveSteps> step{};

    bool operator==(const PresettingValve&) const = default;
};

struct ObjectInfo {
    std::array<std::string, kObjectLines> line{};

    bool operator==(const ObjectInfo&) const = default;
};

struct TallyEntry {
    float length = 0;
    int16_t count = 0;

    bool operator==(const TallyEntry&) const = default;
};

struct Distributor {
    int16_t circuits = 0;
    float mdot = 0;
    float dpo = 0;
    int16_t firstRoom = 0, lastRoom = 0;
    std::string Dis;

    bool operator==(const Distributor&) const = default;
};

struct InsulationClass {
    float Ru = 0;
    float AF = 0;
    float firstRoom = 0, lastRoom = 0;  // held as floats

    bool operator==(const InsulationClass&) const = default;
};

struct BuildingResults {
    int16_t nRooms = 0;
    int16_t nCircuits = 0;
    float AFsum = 0;
    float LtSum = 0;
    float volume = 0;
    float mdotSum = 0;
    float dpoMax = 0;
    float TvMean = 0, TrMean = 0;
    int16_t nRadiators = 0;
    int16_t nDistributors = 0;
    Flag valid = 0;
    // tally[Ra][slot], Ra 1..600 (row 0 unused), slot 0..15
    std::vector<std::array<TallyEntry, kTallySlots>> tally =
        std::vector<std::array<TallyEntry, kTallySlots>>(kMaxType + 1);
    std::vector<Distributor> distributor = std::vector<Distributor>(kMaxDistributor + 1);
    std::array<int16_t, kDistributorSizes + 1> sizes{};  // index 1..25
    std::array<InsulationClass, kInsulClasses> insulClass{};

    bool operator==(const BuildingResults&) const = default;
};

struct ImportedZone {
    std::string Zon;
    int16_t R1 = 0, R2 = 0;

    bool operator==(const ImportedZone&) const = default;
};

struct ImportedConstruction {
    int16_t kind = 0;
    int16_t nLayers = 0;
    float fb = 0;
    float U = 0;
    float bFactor = 0;
    float Rs = 0;

    bool operator==(const ImportedConstruction&) const = default;
};

struct HeatLoadImport {
    float h = 0;
    float Te = 0;
    int16_t Tg = 0;
    std::array<std::string, kObjectLines> objectLines{};
    int16_t zoneCount = 0;
    std::array<ImportedZone, kMaxImportedZone + 1> zone{};                  // 1..150
    std::array<ImportedConstruction, kMaxConstruction + 1> construction{};  // 1..150

    bool operator==(const HeatLoadImport&) const = default;
};

struct UserSettings {
    int16_t language = 0;  // 0 German, any other value French
    std::array<std::string, 2> fontName{};
    std::array<Flag, 2> fontBold{};
    std::array<float, 2> fontSize{};
    int16_t marginTop = 0;
    int16_t marginLeft = 0;
    float pageHeight = 0;  // below 1 means 10.9 inches
    std::string pathProject;
    std::string pathImport;
    std::array<std::string, 2> reserved{};  // two text lines kept as read
    std::array<std::string, kAuthorLines> authorText{};
};

struct Project {
    Flag changed = 0;
    std::string name;
    std::string filePath;

    Basics basics;
    std::array<Zone, kMaxZone + 1> zone{};
    RoomTable room = RoomTable(kMaxRoom + 1);  // 0..5000
    RadiatorCatalog catalogA;
    PresettingValve valve;
    ObjectInfo object;
    BuildingResults results;
    HeatLoadImport import;

    // Present: listed, recalculated and counted in the building totals.
    bool roomPresent(int r) const;
    // Stored: written to the project file.
    bool roomStored(int r) const;

    bool operator==(const Project&) const = default;
};

// The circuit groups a room uses: Jmax held to 0..4, as a damaged file may leave it.
inline int GroupsInUse(const Room& r) { return r.Jmax < 0 ? 0 : (r.Jmax > kGroups ? kGroups : r.Jmax); }

// The last zone row in use, held below the table's end; rows run 0..LastZoneRow
// (none when a damaged file left a negative count).
inline int LastZoneRow(const Basics& b) { return b.zoneLast > kMaxZone ? kMaxZone : b.zoneLast; }

// The object line that holds the date of the last save ("dd.mm.yyyy").
inline constexpr int kSaveDateLine = 35;

// A valve table whose name contains "kvs2" brings its own shut-off valve, so
// the basics' kvs2 is fixed at 99 and not entered.
inline bool ValveHasOwnShutOff(const PresettingValve& v) { return v.fabrikat.find("kvs2") != std::string::npos; }

// Pressure loss of a circuit: above the first a circuit fails, above the
// second the calculation notes it and the optimisation stops lowering Tr.
inline constexpr float kDpoLimitPa = 40000;
inline constexpr float kDpoHighPa = 18000;

// Circuits of one group: 1 up to this.
inline constexpr int kMaxCircuits = 99;
// The kvs of a valve that is not there: its loss vanishes beside the others'.
// A shut-off valve kvs2 of this or more is the mark a valve table with its
// own shut-off valve left.
inline constexpr float kKvsNone = 99;
// Flow and return temperatures of a group above this (or not above 0) are
// replaced by the nominal ones of the basics.
inline constexpr float kMaxWaterTemperature = 130;
class ProjectHistory;
// The undo history of the project; every workspace starts with an empty one.
std::shared_ptr<ProjectHistory> NewProjectHistory();

// Everything the program holds for one run.
struct Workspace {
    Project project;
    std::shared_ptr<ProjectHistory> history = NewProjectHistory();
    RadiatorCatalog catalogB;  // copy source only, never saved with the project
    UserSettings settings;
    Session session;  // this run's screen state and application hooks
};

// Copies room `source` onto room `target` (source 0 empties the target); keeps
// the target's imported values. Sets BuildingResults.valid to 0.
void CopVar(Project& p, int target, int source);

// "Neu" and opening a project start from this. Import data stay.
void ClearProject(Project& p);

// "Neu" and the heat-load import start from this.
void ClearImportData(Project& p);

// The text between the last "\", "/" or ":" and the last "." of the path;
// empty when there is nothing between them.
std::string ProjectNameFromPath(const std::string& path);

}  // namespace qem
