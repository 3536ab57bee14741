#pragma once
// The calculation trace as the "Rechenweg" window and the clipboard show it: a
// fixed-pitch table of group, step, name, value and unit, step names and words
// in the user's language, symbols as the formulas write them.

#include <memory>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "engine/CalculationTrace.h"

namespace qem {

struct TraceRow {
    int level = 0;      // 0 a record (group and pass), 1 a step, 2 a value or check
    std::string group;  // on level 0 rows
    std::string step;   // on level 1 rows
    std::string name;   // symbol, or the condition of a check (a long one over several rows)
    std::string value;  // number text, or yes/no of a check (on its last row)
    std::string unit;   // unit symbol, or the message a check gave
    bool stop = false;  // the row telling where an arithmetic failure ended the calculation
};

// Caption of a step key and of a record, in the language.
std::string TraceStepCaption(const std::string& key, Language lang);
std::string TraceRecordCaption(const TraceRecord& r, Language lang);
// A check's condition or a value's name with its words in the language.
std::string TraceConditionText(const std::string& condition, Language lang);

// Rows in calculation order: the optimisation's steps first, when it ran.
std::vector<TraceRow> TraceRows(const CalculationTrace& t, Language lang);

// Header and rows as fixed-pitch text lines (the window's list and "copy as text").
std::string TraceHeaderLine(Language lang);
std::string TraceRowLine(const TraceRow& row);
std::string TraceAsText(const CalculationTrace& t, Language lang);

// The window's caption: "Rechenweg" / "Calcul détaillé" and the room.
std::string TraceWindowCaption(const Project& p, int R, Language lang);
std::string TraceCopyButtonText(Language lang);

}  // namespace qem
