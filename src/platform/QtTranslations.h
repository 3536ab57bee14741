#pragma once
// Qt's own texts (the buttons of message boxes, the file, font and print
// dialogs, "Ctrl" shown as "Strg" in menus) in the program's language. The
// translations come with Qt (Debian: qt6-translations-l10n); without them Qt
// stays English and nothing else changes.

#include <cstdint>

namespace qem {

class QtTranslations {
public:
    // Installs Qt's translation for UserSettings.language (0 German, else
    // French) when it differs from the one installed; cheap otherwise.
    static void follow(int16_t language);
    // True when the translation of the last follow() was found.
    static bool loaded();
};

}  // namespace qem
