#pragma once
// Recovery of the autosave at start, as office programs offer it: an
// "autosave.dq" written after the last save (or after the last offer) holds
// work that was never saved. A stamp file beside it marks when the autosave
// was last dealt with: a normal save and each answer to the offer renew it.

#include <optional>
#include <string>

#include "core/Language.h"
#include "core/UserQuestions.h"

namespace qem {

inline constexpr const char* kAutosaveStampName = "autosave.stamp";

// The autosave's time as "dd.mm.yyyy hh:mm" when it is newer than the stamp
// (or there is no stamp); nothing when there is no autosave to offer.
std::optional<std::string> AutosaveToRecover(const std::string& autosavePath, const std::string& stampPath);

// Renews the stamp (after a save or an answer to the offer).
void MarkAutosaveDealtWith(const std::string& stampPath);

Question RecoveryQuestion(Language lang, const std::string& when);

}  // namespace qem
