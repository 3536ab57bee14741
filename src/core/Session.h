#pragma once
// What one run of the program keeps that is no part of the project: the room
// the room editor shows, the places of closed windows, the print range, the
// help viewer's zoom, and the hooks through which any screen reaches
// the application (open another screen, help, the autosave check, undo and
// redo). It lives in the Workspace, so no screen needs a static to remember
// something between two openings, and a test gets a fresh run with a fresh
// workspace.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace qem {

// Every screen the application can open by name; the registry of the
// application (platform/ScreenRegistry.h) says how each one is made.
enum class ScreenId {
    None,
    ObjectTexts,
    Basics,
    RoomEditor,
    RoomOverview,
    CalculationTrace,
    Comparison,
    Building,
    Reports,
    Settings,
    CatalogueEditor,
    ValveEditor,
};

// The help text a screen shows on F1.
enum class HelpTopic {
    Info,            // main window, object texts
    Administration,  // settings, catalogue and valve editors, print screen
    Basics,          // design basics
    Rooms,           // room editor, overview, comparison, building summary
};

enum class HistoryMove { Undo, Redo };

// A window's place on the desktop in pixels; empty when none was kept.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool isKept() const { return width > 0 && height > 0; }
};

// How screens open screens without knowing how they are made.
class ScreenOpener {
public:
    virtual ~ScreenOpener() = default;
    // Opens the screen (or brings the open one to the front); `room` is the
    // room asked for where the screen shows one (0: its own choice).
    virtual void open(ScreenId id, int room) = 0;
    // Tells an open screen that room R changed; nothing when it is not open.
    virtual void follow(ScreenId id, int room) = 0;
    virtual bool has(ScreenId id) const = 0;
};

struct Session {
    // The room the room editor shows; it stays across openings of the editor.
    int currentRoom = 0;
    // Places of closed windows by their frame key, for the rest of the run.
    std::map<std::string, WindowPlace> places;
    // The room range of the print window.
    int16_t printFrom = 0, printTo = 0;
    // The help viewer's text size.
    int helpFontSize = 9;

    // Set by the application; a hook not set does nothing.
    ScreenOpener* screens = nullptr;
    std::function<void(HelpTopic)> help;
    std::function<void()> autosaveCheck;
    // Undo and redo keys of every screen end here, until a history takes them.
    std::function<void(HistoryMove)> history;

    void open(ScreenId id, int room = 0) const {
        if (screens) screens->open(id, room);
    }
    void follow(ScreenId id, int room) const {
        if (screens) screens->follow(id, room);
    }
    bool canOpen(ScreenId id) const { return screens && screens->has(id); }
    void showHelp(HelpTopic topic) const {
        if (help) help(topic);
    }
    void checkAutosave() const {
        if (autosaveCheck) autosaveCheck();
    }
    void moveInHistory(HistoryMove move) const {
        if (history) history(move);
    }
};

}  // namespace qem
