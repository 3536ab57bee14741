#pragma once
// Saving a whole file's bytes as every save of the system does: through the
// safe replacement of FileIO, with the save message on failure.

#include <string>
#include <string_view>

#include "files/FileOutcome.h"

namespace qem {

// On failure "Fehler beim Speichern von " & path & ": " & the system's
// description (the same German text in both languages); the target stays as it was.
FileOutcome SaveFileBytes(const std::string& path, std::string_view bytes);

}  // namespace qem
