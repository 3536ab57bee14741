#pragma once
// The picker list: caption, heading and lines of its three modes, and how the
// callers read a number out of the chosen line. The modal window shows these
// and returns the chosen line's text (empty when closed without a choice).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"

namespace qem {

enum class PickerMode { HKA, HKB, QDE };

// "HKA", "HKB" or "QDE"; nothing for any other text.
std::optional<PickerMode> PickerModeFromText(std::string_view mode);

struct PickerContents {
    std::string caption;
    std::string heading;
    std::string chooseButton;  // the default button
    std::vector<std::string> lines;
};

// HKA lists catalogue A of the project, HKB `catalogB`, QDE the project's rooms.
PickerContents BuildPickerList(PickerMode mode, const Project& p, const RadiatorCatalog& catalogB, Language lang);

// HKA and HKB: the type number in the line's first three characters (0 when there is none).
int PickedTypeNumber(const std::string& line);

// QDE: the ceiling gain in the line's last six characters (0 for the optimisation hint).
float PickedCeilingGain(const std::string& line);

}  // namespace qem
