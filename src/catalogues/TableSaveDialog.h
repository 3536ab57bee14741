#pragma once
// The one save flow of the radiator catalogue and valve table editors: the
// save dialog starting in the program folder, the write, and a failure
// reported in a message box after which the editor is active again.

#include <functional>
#include <optional>
#include <string>

#include "core/Shell.h"
#include "files/FileOutcome.h"
#include "platform/Platform.h"

class QWidget;

namespace qem {

// The path written; nothing when the dialog was cancelled or the write failed.
std::optional<std::string> SaveTableThroughDialog(QWidget* editor, Platform& platform, const DialogTexts& texts,
                                                  const std::function<FileOutcome(const std::string& path)>& write);

}  // namespace qem
