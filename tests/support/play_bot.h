#pragma once
// A bot that plays a running game as a child would, for tests: it finds instances by object
// name, presses, drags and releases in room coordinates with real frames between, waits for a
// room or an analytics event, and reads the files the game saves. With WY_TEST_SHOTS=DIR set
// it saves the application surface at each room start, so a person can look at what it
// played (only a renderer that keeps pixels, the GL one, gives pictures).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files/ini_file.h"
#include "engine/render/placement.h"
#include "engine/runtime/driver.h"

namespace wy::test {

class PlayBot {
public:
    // Frames a move takes between two points of a drag.
    static constexpr int frames_per_point = 1;

    explicit PlayBot(Runtime& rt);

    // Instances of the named object and its descendants, in creation order; none for a name
    // no object has.
    std::vector<Instance*> find(std::string_view object) const;
    Instance* first(std::string_view object) const;  // null when there is none

    void step(int frames = 1);
    // Runs after every frame the bot steps, to see what lasts only a moment.
    void watch(std::function<void()> each_frame) { watch_ = std::move(each_frame); }
    // Each gesture pushes the finger's event and steps one frame, so it reaches the game.
    void press(double x, double y, int finger = 0);
    void press(const Instance& at, int finger = 0) { press(at.x, at.y, finger); }
    // Moves the held finger through every point, one frame each.
    void drag(const std::vector<Point>& path, int finger = 0);
    void release(double x, double y, int finger = 0);
    void tap(double x, double y, int finger = 0);
    void tap(const Instance& at, int finger = 0) { tap(at.x, at.y, finger); }

    // Step until the condition holds, at most `limit` frames; whether it held.
    bool wait_until(const std::function<bool()>& cond, int limit);
    bool wait_room(int room, int limit);
    // Until analytics.jsonl holds an event of that name written after this call.
    bool wait_event(const std::string& name, int limit);

    // The save folder's files as the game wrote them; an empty map or list when missing.
    nlohmann::json player_map() const { return read_map("player.map"); }
    nlohmann::json collection_map() const { return read_map("collection.map"); }
    files::IniFile settings() const;
    std::vector<nlohmann::json> analytics() const;  // one object per line

    // With WY_TEST_SHOTS set, a picture of the frame as it stands, named for a person to find.
    void shot(const std::string& name);

    Driver& driver() { return drive_; }

private:
    nlohmann::json read_map(const std::string& name) const;
    std::string save_file(const std::string& name) const;
    void shoot();

    Runtime& rt_;
    Driver drive_;
    std::string shots_dir_;  // empty: no screenshots
    int shot_room_ = -1;     // the room whose start was shot; -1 after a room change
    std::function<void()> watch_;
};

}  // namespace wy::test
