#pragma once
// The edit line of the zone table while the basics screen is open: the current
// row and the three marks that decide whether leaving the Fal field moves the
// edit line on to the next zone. Typing a zone field by field and pressing Tab
// after Fal continues with the next zone; Shift+Tab, a click into another zone
// field or a move button keeps the row.

#include "basics/ZoneTable.h"
#include "core/Project.h"

namespace qem {

struct ZoneEditLine {
    int c = 1;                    // the zone in the edit line, 1..150
    bool pendingAdvance = false;  // entering the zone name moves on by one row
    bool mouseMark = false;       // a mouse press on a zone field or a move button
    bool keyMark = false;         // the last key in Zon or Fal had Shift/Ctrl/Alt, or was Up
};

// A mouse press on the zone name, R1, R2, Dis, Wal,tl, RBal or Ru,al field or
// on a move button.
void ZoneMousePressed(ZoneEditLine& e);
// A mouse press on field f of the edit line: every field but Fal sets the mouse
// mark, so a click into Fal and Tab still move on to the next zone.
void ZoneFieldPressed(ZoneEditLine& e, ZoneField f);

// A key pressed in the zone name or Fal field (other fields leave the mark alone).
void ZoneKeyPressed(ZoneEditLine& e, ZoneField f, bool modifierHeld, bool upArrow);

// Field f of the edit line was left (after its value was stored and committed).
// True when the cursor goes to the zone name field.
bool ZoneFieldLeft(ZoneEditLine& e, const Project& p, ZoneField f);

// Entering the zone name field: a pending advance moves the edit line one row on.
void ZoneNameEntered(ZoneEditLine& e);

}  // namespace qem
