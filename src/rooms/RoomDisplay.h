#pragma once
// Showing a room in the editor, in two parts: the storing steps that write the
// shown defaults into the records, and a read-only view of the records with
// every text, tooltip, colour and visibility the screen puts on its fields.
// The screen copies the view onto its widgets.

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/Language.h"
#include "core/Project.h"
#include "engine/ImportFloorValues.h"
#include "engine/RoomCalculation.h"
#include "rooms/RoomFields.h"

namespace qem {

struct OutputText {
    std::string text;
    std::string tooltip;
};

struct SlotView {
    std::string type;       // RadiatorType.Typ
    OutputText length;      // "L[m]"
    bool rowVisible = false;      // Ra, type and x
    bool detailsVisible = false;  // fv, L and L[m]
};

struct GroupView {
    OutputText Lt, mdot, dpo, AF, Arz;
    std::array<SlotView, kSlots> slot{};
    bool circuitMinus = false, circuitPlus = false;
    bool innerVisible = false, edgeVisible = false;
    bool hydraulicsVisible = false;  // Lal, Lt and dpo
};

struct DifferenceLine {
    std::string text;  // empty: the line shows nothing on the editor's background
    bool bold = false;
};

struct RoomView {
    std::map<FieldId, std::string> fields;  // what every input field shows
    std::string R;
    // Import values and suggestions (orange), results (grey).
    OutputText QhlImp, QarImp, RuW, TuW, Qnet, Qu, Ar, AFtot, Res;
    bool floorRows = false;   // Øar, Ru, Tu with their suggestions, Øu, Ar, AFtot (Wiz > 0)
    bool floorPart = false;   // RB, Wiz, Wrz, Qd, Ltl, Ønet, Dis, kvs3, spacing buttons (Di != 0)
    // Spacing buttons; nothing where they keep what the last press left.
    std::optional<bool> spacingMinus, spacingPlus;
    // Bands 1..4; nothing when Jmax lies outside 1..4 and the bands stay as they are.
    std::optional<std::array<bool, kGroups>> bands;
    std::array<GroupView, kGroups> group{};
    DifferenceLine difference;
    RowVisibility rows;
};

// The import's suggestions for room R (Ru and Tu); an arithmetic failure
// counts as no suggestion.
ImportFloorValues ShownSuggestions(const Project& p, int R);

// The defaults a shown room gets, in the display order: designation, Ti, Qhl,
// the floor values behind Wiz (Qar, Ru, Tu from the suggestions `w`, or 0
// without an inner zone), Dis from the zone, kvs3, Jmax, and per group Ci, the
// temperatures of an empty group and x and fv of each slot.
void ApplyRoomDefaults(Project& p, int R, const ImportFloorValues& w);

// Without a floor (Basics.Di = 0) the room's floor inputs are erased. The last
// storing step of showing: the view is built before it, from the inputs as
// they were entered.
void ClearFloorInputsWithoutFloor(Project& p, int R);

// What the editor shows of room R, read from the records. `groups` are the
// intermediate results of the room's last calculation (tooltips of m' and dpo).
RoomView ViewRoom(const Project& p, int R, const ImportFloorValues& w, const std::array<GroupResult, kGroups>& groups,
                  Language lang);

// Shows room R, as after every recalculation and on opening a room: applies
// the defaults, builds the view, then clears an unused floor part.
RoomView ShowRoom(Project& p, int R, const std::array<GroupResult, kGroups>& groups, Language lang);

// The visibility rules of one band, as when the band is made visible or hidden.
void ApplyBandRules(const Project& p, const Room& r, int g, bool bandVisible, GroupView& view);

// The heat-load difference line beside the heat load.
DifferenceLine HeatLoadDifference(const Room& r, Language lang);

// Colours the screen uses that are fixed: orange for imported values,
// suggestions and notes, red for errors, light green for "&opti".
struct Rgb {
    int r, g, b;
};
inline constexpr Rgb kOrange{255, 192, 128};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kLightGreen{192, 255, 192};

}  // namespace qem
