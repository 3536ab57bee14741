#pragma once
// Small rules every screen's input fields share.

class QLineEdit;

namespace qem {

// The decimal separator of the user's regional format, as the field rules take
// it; '.' when the format's separator is not one ASCII character.
char RegionalDecimalSeparator();

// Selects the whole text of a field that just got the focus, once the click
// that gave it has been handled (the click would otherwise undo the selection).
void SelectAllSoon(QLineEdit* field);

}  // namespace qem
