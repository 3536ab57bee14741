/*
 * Writes a complete file through files::WriteFileReplacing and turns a failure into the save
 * message with the path.
 */
#include "files/SaveBytes.h"

#include "core/FileIO.h"

namespace qem {

FileOutcome SaveFileBytes(const std::string& path, std::string_view bytes) {
    const std::string failure = files::WriteFileReplacing(path, bytes);
    if (failure.empty()) return FileOutcome::Done();
    return FileOutcome::Failed("Fehler beim Speichern von " + path + ": " + failure);
}

}  // namespace qem
