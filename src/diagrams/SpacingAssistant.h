#pragma once
// The spacing assistant: every spacing of the design diagram tried on room R,
// for the inner zone and, when the room has one, the edge zone. Each try is
// what entering the spacing into Wiz (or Wrz) and leaving the field does in
// the room editor (its field rule and its recalculation), made in the room's
// place and undone afterwards: the project is left as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "rooms/RoomFields.h"

namespace qem {

struct SpacingTrial {
    bool edge = false;    // Wrz tried, else Wiz
    int16_t W = 0;        // mm
    bool current = false; // the room's own spacing of that zone
    float Qsup = 0;       // W
    double resPercent = 0; // the room's reserve, %
    // Of the most demanding circuit: the longest pipe, the largest mass flow and
    // pressure loss, the hottest inner zone; the presetting of the circuit with
    // the largest pressure loss.
    int16_t Lt = 0;
    float mdot = 0;
    float dpo = 0;
    int16_t TFiz = 0;
    std::string presetting;
    std::string errorLine, notesLine;  // the room editor's two message lines, trimmed
};

// The field a trial's spacing is entered into.
inline FieldId SpacingField(bool edge) { return FieldId{edge ? RoomField::Wrz : RoomField::Wiz}; }

// Inner zone first, each zone by ascending spacing.
std::vector<SpacingTrial> TrySpacings(Project& p, int R, Language lang);

}  // namespace qem
