#pragma once
// The object texts of a project as the object texts screen edits them: which
// lines have a field, their labels and lengths, the defaults filled in on
// opening and the change detection on leaving a field.

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"

namespace qem {

enum class FieldPlace { FullWidth, LeftHalf, RightHalf };

struct ObjectTextField {
    int line;                // ObjectInfo.line index
    std::string_view de, fr; // label; empty continues the block above
    int maxLength;
    FieldPlace place;
};

// The 23 fields, top to bottom.
const std::vector<ObjectTextField>& ObjectTextFields();
std::string ObjectTextLabel(const ObjectTextField& f, Language lang);
const ObjectTextField* ObjectTextFieldOfLine(int line);

// Opening the screen: empty architect and author lines (12..23) take the user's
// defaults, empty shown lines the imported object texts. Returns the snapshot
// against which later edits are judged, so what opening filled in is no change.
std::string OpenObjectTexts(Project& p, const UserSettings& settings);

// Lines 0..29 joined.
std::string ObjectTextsSnapshot(const Project& p);

// Leaving a field: the project counts as changed when lines 0..29 differ from
// the snapshot taken on opening.
void ObjectTextFieldLeft(Project& p, const std::string& snapshot);

std::string ObjectTextsCaption(Language lang, const std::string& projectName);

}  // namespace qem
