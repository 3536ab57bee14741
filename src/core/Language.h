#pragma once
// Every caption, message and report line exists in German and in French; the
// choice follows UserSettings.language (0 German, any other value French).
// Texts are kept beside each other where they are used, German first, and the
// language picks one: Tr(lang, "Fehler", "Erreur").

#include <cstdint>
#include <string_view>

namespace qem {

enum class Language : int16_t { German = 0, French = 1 };

inline constexpr Language LanguageFromSetting(int16_t setting) {
    return setting == 0 ? Language::German : Language::French;
}

// The value written back to a settings or project file for a language.
inline constexpr int16_t SettingFromLanguage(Language l) { return l == Language::German ? 0 : 1; }

struct TextPair {
    std::string_view de;
    std::string_view fr;
    constexpr std::string_view in(Language l) const { return l == Language::German ? de : fr; }
};

inline constexpr std::string_view Tr(Language l, std::string_view de, std::string_view fr) {
    return l == Language::German ? de : fr;
}

}  // namespace qem
