#pragma once
// The design diagram of underfloor heating: heat flux density q over the mean
// temperature difference between water and room, one straight characteristic
// per pipe spacing for the room's covering, the surface-temperature limit the
// room calculation applies, and the operating points of the circuit groups.
// Every value is taken from the floor model itself (POFB, SurfaceTemperature,
// dTln, HotSurface), so the picture cannot drift from the calculation.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "engine/RoomCalculation.h"

namespace qem {

struct DiagramPoint {
    float dT = 0;  // K
    float q = 0;   // W/m²
};

struct SpacingCurve {
    int16_t W = 0;        // mm
    bool roomOwn = false;  // the room's Wiz or Wrz, not one of the usual spacings
    std::vector<DiagramPoint> points;
};

// Where a zone of a circuit group works: the group's dTln and the zone's q.
struct OperatingPoint {
    int R = 0;
    int J = 0;  // 1..4
    bool edge = false;
    int16_t W = 0;
    DiagramPoint at;
    int TF = 0;          // surface temperature at this point, °C (rounded)
    int TFiz = 0;        // the room calculation's inner-zone surface temperature (inner zone only)
    bool beyondLimit = false;
    int16_t DisNo = 0;   // distributor number of the room (building summary)
};

struct RoomDiagram {
    int R = 0;
    float Rcover = 0;  // RB + dRa, m²K/W
    int16_t Ti = 0;
    float dTmax = 0;   // right end of the characteristics, K
    std::vector<SpacingCurve> curves;
    // Per spacing the point where its surface temperature first reaches the
    // limit, by ascending dT; spacings that stay below it up to dTmax have none.
    std::vector<DiagramPoint> limit;
    std::vector<OperatingPoint> points;
};

// The usual spacings 50, 75, 100, 150, 200, 250, 300 mm and the room's own Wiz
// and Wrz where they differ, ascending.
std::vector<int16_t> DiagramSpacings(const Room& r);

// The operating points of room R's circuit groups (inner zone, then edge zone),
// from the results of its last calculation; groups without a valid dTln have none.
std::vector<OperatingPoint> RoomOperatingPoints(const Project& p, int R);

RoomDiagram BuildRoomDiagram(const Project& p, int R);

// A room the building diagram lists beside the picture.
struct FlaggedRoom {
    int R = 0;
    std::string text;  // room number, designation and the reason
};

struct BuildingDiagram {
    float dTmax = 0;
    // The inner-zone operating point of every circuit group of every
    // calculated room, with its distributor.
    std::vector<OperatingPoint> points;
    // Distributor numbers in use (Room.DisNo) with their names, ascending.
    std::vector<std::pair<int16_t, std::string>> distributors;
    std::vector<FlaggedRoom> flagged;
};

// `outcomes`, as the building summary gives them, tell of output shortfalls
// (a room whose output the calculation judged insufficient or could not form).
BuildingDiagram BuildBuildingDiagram(const Project& p, const RoomOutcomes& outcomes,
                                     Language lang);

}  // namespace qem
