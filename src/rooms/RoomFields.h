#pragma once
// The room editor's input fields and every rule that is not drawing: what a
// keystroke stores, what entering a field offers, what leaving it stores, the
// recalculation with change detection, the spacing and circuit buttons, the
// help line and the movement of the cursor between rows. The screen forwards
// its events here and shows the result.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "engine/RoomCalculation.h"

namespace qem {

enum class RoomField {
    // room rows
    Rbez, Ti, Qhl, RB, Wiz, Wrz, Qar, Qd, Ltl, Ru, Tu, Dis, kvs3, Jmax,
    // per group
    Ci, Tv, Tr, Lal,
    // per radiator slot of a group
    Ra, x, fv, L,
    // per group: inner and edge zone
    a, b, arz, brz,
    BemR
};

// One input field: group 0..3 for the group and slot fields, slot 0..1 for the slot fields.
struct FieldId {
    RoomField field = RoomField::Rbez;
    int group = 0;
    int slot = 0;

    friend bool operator==(const FieldId&, const FieldId&) = default;
    friend auto operator<=>(const FieldId&, const FieldId&) = default;
};

bool IsGroupField(RoomField f);
bool IsSlotField(RoomField f);

// Every input field in tab order: the room rows, then per group the circuit
// row, the two radiator rows, the inner and the edge zone, then the remark.
const std::vector<FieldId>& RoomInputFields();

// The label beside a field (the same in both languages except designation and remark).
std::string FieldLabel(RoomField f, Language lang);

// The longest text a text field keeps (0 for number fields).
int FieldMaxLength(RoomField f);

// Fields that store their text at every keystroke.
bool StoresAtKeystroke(RoomField f);

// A keystroke in a field that stores at every keystroke. `decimalSeparator` is
// the user's regional one, accepted beside "." by the whole-number fields.
void StoreKeystroke(Project& p, int R, FieldId id, std::string_view text, char decimalSeparator = '.');

// Entering a field: the value it offers when it holds none, written into the
// record where the field stores at every keystroke (and for x and group 1's
// a and b, which the rules set directly). The text the field then shows, or
// nothing when it stays as it is.
std::optional<std::string> EnterField(Project& p, int R, FieldId id, char decimalSeparator = '.');

struct LeaveResult {
    bool recalculate = false;      // the room is calculated and shown again
    bool plainCalculation = false; // "Tr": the plain calculation, also in automatic mode
    bool reapplyBand = false;      // "Ra": the band's visibility rules run again first
    std::string text;              // what the field shows until the room is shown again
};

// Leaving a field: parses the text as the field requires and applies its rule.
LeaveResult LeaveField(Project& p, int R, FieldId id, std::string_view text, char decimalSeparator = '.');

// Plain sum of the inputs that matter to the calculation (designation and
// remark are not part of it).
double InputChecksum(const Room& r);

// After a recalculation from the editor: a checksum differing by more than
// 0.001 from the one taken marks the project changed and the building summary
// out of date. True when it did.
bool DetectChange(Project& p, int R, double checksumTaken);

// Calculates room R after an input change: the optimisation in automatic mode,
// the plain calculation otherwise or when `plain` is asked for. `trace`, when
// given, records it.
RoomCalcOutcome RecalculateRoom(Project& p, int R, Language lang, bool plain, CalculationTrace* trace = nullptr);

// Spacing buttons beside Wiz (steps 100, 150 .. 300, 400 .. 900, 1000). The
// result says whether the pressed button stays enabled.
bool SpacingPlus(Room& r);
bool SpacingMinus(Room& r);

// Circuit buttons of group g (0..3): Ci up to 99 or down to 1, the pipe field
// of one circuit resized so that the group's area stays. True when Ci changed.
bool CircuitPlus(Room& r, int g);
bool CircuitMinus(Room& r, int g);

// Picker results: "HKA" puts the type number into the slot, "QDE" the ceiling
// gain into Qd. The text the field shows. An empty line changes nothing.
std::optional<std::string> TakePickedType(Project& p, int R, FieldId raField, const std::string& line);
std::optional<std::string> TakePickedCeilingGain(Project& p, int R, const std::string& line);

// Fields that open the picker with F2.
bool OpensPicker(RoomField f);

// The help line when a field receives the cursor.
std::string FieldHelpLine(RoomField f, Language lang);
// The field an error line refers to, when it names one the editor shows.
std::optional<FieldId> FieldOfError(const RoomCalcOutcome& o);

// The help line of a field in the editor: while the basics hold no pipe inner
// diameter Di, every floor field stays hidden, and the line says so and where to set it.
std::string RoomHelpLine(const Project& p, RoomField f, Language lang);
std::string HandOverHelpLine(Language lang);

// The window caption.
std::string RoomEditorCaption(const Project& p, Language lang);

// The rooms the navigation buttons reach.
int PreviousRoom(int R);
int NextRoom(int R);

// The fields of the room that are shown, as the display decides; used by the
// movement between rows.
struct RowVisibility {
    bool floorPart = true;   // RB, Wiz, Wrz, Qd, Ltl, Dis, kvs3 (Basics.Di != 0)
    bool floorRows = true;   // Qar, Ru, Tu (Wiz > 0)
    std::array<bool, kGroups> secondRadiator{};
    std::array<bool, kGroups> innerZone{};
    std::array<bool, kGroups> edgeZone{};
    int groups = 1;          // groups in use (Jmax)
};

// Up and Down: the field the cursor moves to, nothing when the key is not
// handled in that field.
std::optional<FieldId> FieldBelow(FieldId from, const RowVisibility& v);
std::optional<FieldId> FieldAbove(FieldId from, const RowVisibility& v);

}  // namespace qem
