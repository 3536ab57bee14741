#pragma once
// The screens of the application by name.
//
// Design: the application owns one ScreenRegistry and fills it once with an
// entry per screen (shell/ApplicationScreens.cpp): how the screen is made and what it
// does when asked again. Every other way to a screen goes through it: the menu
// entries name the screen they open in the action table (core/Shell.h), and a
// screen opens another with Session::open(ScreenId, room) on the workspace, so
// no subsystem folder includes another's widgets and nothing is wired by hand.
// The registry keeps the one-of-a-kind rule: while a screen of an id is open,
// asking again brings it to the front instead of making a second one.
//
// Adding a screen: one ScreenId, one registry entry, and (if a menu or key opens
// it) one entry of the action table.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "core/Session.h"

namespace qem {

struct ScreenEntry {
    // Makes a new screen; nullptr when there is nothing to show.
    std::function<QWidget*()> create{};
    // Runs on the shown screen each time it is asked for, new or open, with the room asked for.
    std::function<void(QWidget*, int room)> onOpen{};
    // Runs on the open screen when another screen reports that a room changed.
    std::function<void(QWidget*, int room)> follow{};
    // False for a companion window that must not take the focus from the screen
    // that asked for it.
    bool activate = true;
};

class ScreenRegistry : public ScreenOpener {
public:
    // Becomes the workspace session's way to open screens while it lives.
    explicit ScreenRegistry(Session& session);
    ~ScreenRegistry() override;
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    void add(ScreenId id, ScreenEntry entry);

    void open(ScreenId id, int room) override;
    void follow(ScreenId id, int room) override;
    bool has(ScreenId id) const override;

    // The screen of `id` while it exists, else nullptr.
    QWidget* screen(ScreenId id) const;

private:
    Session& session_;
    std::map<ScreenId, ScreenEntry> entries_;
    std::map<ScreenId, QPointer<QWidget>> open_;
};

}  // namespace qem
