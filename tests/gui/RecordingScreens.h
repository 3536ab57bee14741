#pragma once
// A stand-in for the application's screen registry: records which screen a
// screen under test asks for, and with which room, instead of opening it.

#include <utility>
#include <vector>

#include "core/Session.h"

namespace qem::test {

struct RecordingScreens : ScreenOpener {
    explicit RecordingScreens(Session& s) : session(s) { session.screens = this; }
    ~RecordingScreens() override { session.screens = nullptr; }

    void open(ScreenId id, int room) override { opened.emplace_back(id, room); }
    void follow(ScreenId id, int room) override { followed.emplace_back(id, room); }
    bool has(ScreenId) const override { return true; }

    // The rooms asked for of one screen, in order.
    static std::vector<int> RoomsOf(const std::vector<std::pair<ScreenId, int>>& calls, ScreenId id) {
        std::vector<int> rooms;
        for (const auto& [screen, room] : calls)
            if (screen == id) rooms.push_back(room);
        return rooms;
    }

    Session& session;
    std::vector<std::pair<ScreenId, int>> opened, followed;
};

}  // namespace qem::test
