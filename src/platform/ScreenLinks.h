#pragma once
// Screens open one another through these links, which the program sets once
// (app/main.cpp), so that no subsystem folder includes another's widgets. A
// link that was not set does nothing.

#include <functional>

namespace qem {

class ScreenLinks {
public:
    using RoomAction = std::function<void(int room)>;

    using Action = std::function<void()>;

    // The room editor on room R (opened, or brought to the front and moved to
    // R); R of 0 opens it as the main menu does, on the room it names.
    static RoomAction& roomEditor() { static RoomAction a; return a; }
    // The room overview (opened, or brought to the front).
    static Action& roomOverview() { static Action a; return a; }
    // The calculation trace of room R beside the room editor (F3 there).
    static RoomAction& calculationTrace() { static RoomAction a; return a; }
    // Run by the room editor after each recalculation of room R, so that an
    // open trace follows.
    static RoomAction& roomRecalculated() { static RoomAction a; return a; }

    // The design views: the characteristic diagram and the spacing assistant of
    // room R beside the room editor (F4, F5 there), the building diagram and the
    // hydraulic view (from the building window).
    static RoomAction& roomDiagram() { static RoomAction a; return a; }
    static RoomAction& spacingAssistant() { static RoomAction a; return a; }
    static Action& buildingDiagram() { static Action a; return a; }
    static Action& hydraulicView() { static Action a; return a; }

    static void openRoomEditor(int room) { if (roomEditor()) roomEditor()(room); }
    static void openRoomOverview() { if (roomOverview()) roomOverview()(); }
    static void openCalculationTrace(int room) { if (calculationTrace()) calculationTrace()(room); }
    static void openRoomDiagram(int room) { if (roomDiagram()) roomDiagram()(room); }
    static void openSpacingAssistant(int room) { if (spacingAssistant()) spacingAssistant()(room); }
    static void openBuildingDiagram() { if (buildingDiagram()) buildingDiagram()(); }
    static void openHydraulicView() { if (hydraulicView()) hydraulicView()(); }
    static void notifyRoomRecalculated(int room) { if (roomRecalculated()) roomRecalculated()(room); }
};

}  // namespace qem
