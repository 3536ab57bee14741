#pragma once
// The presetting-valve editor without its widgets: the rows on the screen,
// the ">" and "x" buttons that move them, OK with its checks in order, and the
// texts of the screen and its save. The stored table changes only through OK.

#include <array>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/Project.h"
#include "core/Shell.h"

namespace qem {

inline constexpr int kSettingLength = 8;

// One row of the screen: what its limit field holds and the number read from it.
struct ValveRow {
    std::string limitText;
    float limit = 0;
    std::string setting;
};

// Everything the screen shows, not yet taken over.
struct ValveEdit {
    std::string name;
    std::string kvsText;
    int kind = 0;  // index of the limit list: 0 kv, 1 mass flow
    std::array<ValveRow, kValveSteps> rows{};
};

// The stored table as the screen shows it on becoming active (limits of 0 empty).
ValveEdit ValveEditOf(const PresettingValve& v);

// A keystroke in row i's limit field: the whole text in the regional format, 0
// when it is not a number.
void ReadValveLimit(ValveEdit& e, int row, std::string_view text, char decimalSeparator = '.');

// ">" at row k (1..19 on screen, index k - 1): rows k..19 move down, row 20's
// content is lost, row k becomes empty. "x" at row k: rows k + 1..20 move up,
// row 20 becomes empty.
void InsertValveRow(ValveEdit& e, int k);
void DeleteValveRow(ValveEdit& e, int k);

// The first failing check's message, empty when all pass.
std::string ValveCheck(const ValveEdit& e, Language l, char decimalSeparator = '.');

// OK: the checks, then the table takes the screen's values and every room's
// presetting must be recalculated. The message of the failed check, else empty.
std::string ValveOk(Project& p, const ValveEdit& e, Language l, char decimalSeparator = '.');

struct ValveEditorTexts {
    std::string caption, name, limitHeading, settingHeading, save, ok, help;
    std::array<std::string, 2> kinds;
};
ValveEditorTexts ValveEditorCaptions(Language l);

DialogTexts ValveSaveDialogTexts(Language l);

}  // namespace qem
