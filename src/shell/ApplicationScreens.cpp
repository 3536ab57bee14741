#include "shell/ApplicationScreens.h"

#include <QApplication>

#include "basics/BasicsScreen.h"
#include "building/BuildingWindow.h"
#include "building/ComparisonWindow.h"
#include "building/RoomOverviewWindow.h"
#include "catalogues/CatalogueEditorScreen.h"
#include "catalogues/ValveEditorScreen.h"
#include "shell/MainWindow.h"
#include "files/SettingsScreen.h"
#include "reports/PrintWindow.h"
#include "rooms/CalculationTraceWindow.h"
#include "rooms/RoomEditorScreen.h"
#include "texts/ObjectTextsScreen.h"

namespace qem {

void RegisterScreens(ScreenRegistry& screens, Workspace& ws, Platform& platform, MainWindow& window) {
    // The summary of the main window shows the names of the catalogue and the
    // valve that these editors change.
    auto refreshSummary = [&window] { window.refreshSummary(); };
    // The room editor moves to the room asked for; 0 keeps the room it names.
    auto toRoom = [](QWidget* w, int room) { static_cast<RoomEditorScreen*>(w)->openOnRoom(room); };
    auto traceRoom = [](QWidget* w, int room) { static_cast<CalculationTraceWindow*>(w)->showRoom(room); };

    const std::pair<ScreenId, ScreenEntry> table[] = {
        {ScreenId::ObjectTexts, {.create = [&] { return new ObjectTextsScreen(ws); }}},
        {ScreenId::Settings, {.create = [&] { return new SettingsScreen(ws, platform); }}},
        {ScreenId::Basics, {.create = [&] { return new BasicsScreen(ws, platform); }}},
        {ScreenId::CatalogueEditor, {.create = [&, refreshSummary] {
             auto* screen = new CatalogueEditorScreen(ws, platform);
             screen->setChangedHook(refreshSummary);
             return screen;
         }}},
        {ScreenId::ValveEditor, {.create = [&, refreshSummary] {
             auto* screen = new ValveEditorScreen(ws, platform);
             screen->setChangedHook(refreshSummary);
             return screen;
         }}},
        {ScreenId::RoomEditor,
         {.create = [&] {
              return new RoomEditorScreen(ws, platform, [&window](const std::string& path) { window.importFrom(path); });
          },
          .onOpen = toRoom}},
        // Beside the room editor, without taking its focus; it follows the
        // editor's recalculations while it is open.
        {ScreenId::CalculationTrace,
         {.create = [&] {
              auto* trace = new CalculationTraceWindow(ws);
              trace->placeBeside(QApplication::activeWindow());
              return trace;
          },
          .onOpen = traceRoom,
          .follow = traceRoom,
          .activate = false}},
        {ScreenId::RoomOverview, {.create = [&] { return new RoomOverviewWindow(ws, platform, &window); }}},
        {ScreenId::Comparison, {.create = [&] { return new ComparisonWindow(ws, &window); }}},
        {ScreenId::Building, {.create = [&] { return new BuildingWindow(ws, platform, &window); }}},
        // The printer is chosen by the main window before; an open print window takes the new choice.
        {ScreenId::Reports,
         {.create = [&] { return new PrintWindow(ws, platform, window.chosenPrinter(), &window); },
          .onOpen = [&window](QWidget* w, int) { static_cast<PrintWindow*>(w)->setPrinter(window.chosenPrinter()); }}},
    };
    for (const auto& [id, entry] : table) screens.add(id, entry);
    window.updateEntryStates();
}

}  // namespace qem
