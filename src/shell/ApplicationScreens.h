#pragma once
// The application's table of screens: one registry entry per ScreenId, the
// only place that knows every screen's class (see platform/ScreenRegistry.h).

#include "core/Project.h"
#include "platform/Platform.h"
#include "platform/ScreenRegistry.h"

namespace qem {

class MainWindow;

void RegisterScreens(ScreenRegistry& screens, Workspace& ws, Platform& platform, MainWindow& window);

}  // namespace qem
