#pragma once
// The one save flow of the radiator catalogue and valve table editors: the
// question when texts would lose characters, the save dialog starting in the
// program folder, the write, and a failure reported in a message box after
// which the editor is active again.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Shell.h"
#include "files/FileOutcome.h"
#include "platform/Platform.h"

class QWidget;

namespace qem {

// The path written; nothing when the user kept the texts, the dialog was
// cancelled or the write failed. `losing` names the texts a save would damage.
std::optional<std::string> SaveTableThroughDialog(QWidget* editor, Platform& platform, const DialogTexts& texts,
                                                  const std::vector<std::string>& losing, Language lang,
                                                  const std::function<FileOutcome(const std::string& path)>& write);

}  // namespace qem
