#pragma once
// The rules of the basics screen's value fields that touch the project: what a
// keystroke stores, which default showing a field stores, the proposed return
// temperature, the kvs fields that follow the loaded valve table, and the texts
// the screen puts beside them. The screen only shows the results and forwards
// its events here, so every rule can be exercised without a window.

#include <optional>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/Project.h"

namespace qem {

// The value fields of the upper half of the basics screen, in tab order.
enum class BasicsField {
    Tvn, Trn, h, Su, LamU, dRa, Fa0, Fa300, Faq, Di, De, LamR, k, rho, c, eta, kvs1, kvs2, kvs3, dp
};

// The stored value of a field (kvs1 is PresettingValve.kvs).
float BasicsFieldValue(const Project& p, BasicsField f);

// Reads a whole text as a number in the user's regional format: the regional
// decimal separator (and always ".") is the decimal point. False when the text
// is not entirely a number.
bool ReadRegionalNumber(std::string_view text, char decimalSeparator, double& value);

// A keystroke in field f stores the field's text at once: Su, rho and c take the
// leading number ("45 mm" gives 45); h takes it rounded, unless its magnitude is
// 32000 or more (then h keeps its value); all others read the whole text, and a
// text that is not a number stores 0. dp is stored only when the field is left
// (StoreBasicsFieldOnLeave); a keystroke there stores nothing.
void StoreBasicsKeystroke(Project& p, BasicsField f, std::string_view text, char decimalSeparator = '.');

// Leaving field f: dp takes the leading number of its text; the others were
// stored by their keystrokes.
void StoreBasicsFieldOnLeave(Project& p, BasicsField f, std::string_view text);

// The proposed nominal return temperature for a flow temperature, rounded half up:
// Tvn = 35 gives 29.
float ProposedTrn(float Tvn);

// Entering the Tr field: while Trn is 0 and Tvn > 22 the proposal is written into
// the field and thereby stored. True when it was.
bool ProposeTrnOnEnter(Basics& b);

// kvs1 is the valve table's kvs while a valve table is loaded.
bool Kvs1Editable(const Project& p);
// A valve table whose name line holds "kvs2" has its own shut-off valve: kvs2 is 99.
bool Kvs2Editable(const Project& p);

// The whole display stores every default of a field that is 0 (and the altitude
// of the import), as if it had been typed, and the defaults of zone row 1.
// Tvn, Trn, Di, De, dRa, Faq and dp have no default and stay as they are.
void ApplyBasicsDisplayDefaults(Project& p);

// The text a field shows: the number text of its value, blank for dp = 0.
std::string BasicsFieldText(const Project& p, BasicsField f);

// "dpo max [Pa]": Floor(dpoMax + 1), blank when dpoMax is 0.
std::string DpoMaxText(const BuildingResults& r);

// The button "<---" is enabled only while BuildingResults.dpoMax is not 0.
bool DpoMaxButtonEnabled(const BuildingResults& r);

// "<---": dp becomes Floor(dpoMax + 1); the screen then commits as if the user
// had left the dp field.
void TakeDpoMaxAsDp(Project& p);

// The help line on entering field f; nullopt where the field leaves the line as it was.
std::optional<std::string> BasicsHelpLine(BasicsField f, Language lang);

// The field the up-arrow key moves to from f.
BasicsField BasicsFieldAbove(const Project& p, BasicsField f);

// The screen's caption: version line, the screen's name and the project name.
std::string BasicsCaption(const Project& p, Language lang);

}  // namespace qem
