/*
 * Keeps one entry per ScreenId (how a screen is made, and what runs when it is asked for or told a
 * room changed) together with a QPointer to its open window. open() reuses a visible window or
 * creates a new one. The constructor makes this registry the session's opener, and the destructor
 * clears that link only if it still points here.
 */
#include "platform/ScreenRegistry.h"

namespace qem {

ScreenRegistry::ScreenRegistry(Session& session) : session_(session) { session_.screens = this; }

ScreenRegistry::~ScreenRegistry() {
    if (session_.screens == this) session_.screens = nullptr;
}

// A second add() with the same id replaces the earlier entry.
void ScreenRegistry::add(ScreenId id, ScreenEntry entry) { entries_[id] = std::move(entry); }

bool ScreenRegistry::has(ScreenId id) const { return entries_.count(id) > 0; }

QWidget* ScreenRegistry::screen(ScreenId id) const {
    auto it = open_.find(id);
    return it == open_.end() ? nullptr : it->second.data();
}

void ScreenRegistry::open(ScreenId id, int room) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    const ScreenEntry& e = it->second;
    // operator[] creates an empty slot for an id seen for the first time. A deleted window leaves
    // the QPointer null.
    QPointer<QWidget>& slot = open_[id];
    // A screen that was closed but not yet deleted does not count as open.
    if (!slot || !slot->isVisible()) {
        QWidget* made = e.create ? e.create() : nullptr;
        // When create is missing or returns nullptr, nothing is shown and onOpen does not run.
        if (!made) return;
        slot = made;
    }
    slot->show();
    slot->raise();
    if (e.activate) slot->activateWindow();
    if (e.onOpen) e.onOpen(slot, room);
}

void ScreenRegistry::follow(ScreenId id, int room) {
    auto it = entries_.find(id);
    QWidget* w = screen(id);
    // Runs only for a registered id whose window still exists and that has a follow handler. A
    // hidden but undeleted window still counts as existing here.
    if (it == entries_.end() || !w || !it->second.follow) return;
    it->second.follow(w, room);
}

}  // namespace qem
