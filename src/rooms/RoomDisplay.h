#pragma once
// Showing a room in the editor: the steps that write the shown defaults into
// the records, and every text, tooltip, colour and visibility the screen puts
// on its fields. The screen copies the result onto its widgets.

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/Language.h"
#include "core/Project.h"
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

// Shows room R: runs the display steps in their order, writing the defaults
// they give into the records, and returns what the screen shows. `groups` are
// the intermediate results of the room's last calculation (tooltips of m' and
// dpo). An arithmetic failure of the import suggestions counts as no suggestion.
RoomView ShowRoom(Project& p, int R, const std::array<GroupResult, kGroups>& groups, Language lang);

// The visibility rules of one band, as when the band is made visible or hidden.
void ApplyBandRules(const Project& p, const Room& r, int g, bool bandVisible, GroupView& view);

// The room's reserve, (Qsup - Qnet) / Qnet in %; 0 without net demand.
double ReservePercent(const Room& r);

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
