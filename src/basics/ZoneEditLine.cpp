/*
 * Tracks the edit line's marks as zone fields are pressed, typed in, left and entered, and from
 * them decides whether leaving Fal sends the cursor to the zone name and whether entering the zone
 * name then moves on one row.
 */
#include "basics/ZoneEditLine.h"

namespace qem {

void ZoneMousePressed(ZoneEditLine& e) { e.mouseMark = true; }

void ZoneFieldPressed(ZoneEditLine& e, ZoneField f) {
    if (f != ZoneField::Fal) ZoneMousePressed(e);
}

void ZoneKeyPressed(ZoneEditLine& e, ZoneField f, bool modifierHeld, bool upArrow) {
    if (f != ZoneField::Zon && f != ZoneField::Fal) return;
    e.keyMark = modifierHeld || upArrow;
}

bool ZoneFieldLeft(ZoneEditLine& e, const Project& p, ZoneField f) {
    switch (f) {
        case ZoneField::Zon:
            e.keyMark = false;
            e.mouseMark = false;
            return false;
        case ZoneField::Fal:
            if (e.keyMark) {
                e.keyMark = false;
                return false;
            }
            // On row 150, or after a click, nothing happens; otherwise the cursor goes to the zone
            // name, but the row only moves on there when this zone's R2 is above 0.
            if (e.c >= kMaxZone || e.mouseMark) return false;
            if (p.zone[LimitZoneRow(e.c)].R2 > 0) e.pendingAdvance = true;
            return true;
        default:
            e.mouseMark = false;
            return false;
    }
}

void ZoneNameEntered(ZoneEditLine& e) {
    if (e.pendingAdvance) {
        e.c = LimitZoneRow(e.c + 1);
        e.pendingAdvance = false;
    }
}

}  // namespace qem
