/*
 * Drives a Runtime frame by frame for tests. Gestures queue a finger event through the driver and
 * then call step, and the waits call step between checks, so the watch callback and the room
 * pictures work the same however the frames came about. Game results are read back from the save
 * folder on each request, with nothing cached, so a reader sees what the game has written up to
 * that moment.
 */
#include "tests/support/play_bot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/files/fs.h"
#include "engine/files/protected_map.h"
#include "platform/gl/screenshot.h"

namespace wy::test {
namespace {

// "<suite>.<test>" of the running test, safe as a file name; "run" outside a test.
std::string test_label() {
    // Parameterized tests have slashes in their names; "Fast/Race.Wins/0" becomes
    // "Fast_Race.Wins_0", one folder rather than nested ones.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "run";
    std::string label = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : label) {
        // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can
        // be.
        bool plain =
            std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        if (!plain) c = '_';
    }
    return label;
}

}  // namespace

PlayBot::PlayBot(Runtime& rt) : rt_(rt), drive_(rt) {
    // A variable that is set but empty counts as unset, so shots_dir_ stays empty and shot() does
    // nothing.
    if (const char* dir = std::getenv("WY_TEST_SHOTS"); dir && *dir) {
        shots_dir_ = std::string(dir) + "/" + test_label();
    }
}

std::vector<Instance*> PlayBot::find(std::string_view object) const {
    ObjectIndex obj = ObjectRegistry::find(object);
    return obj < 0 ? std::vector<Instance*>{} : rt_.instances_of(obj);
}

Instance* PlayBot::first(std::string_view object) const {
    ObjectIndex obj = ObjectRegistry::find(object);
    return obj < 0 ? nullptr : rt_.instance_first(obj);
}

void PlayBot::step(int frames) {
    // A game that has ended is not stepped again, so fewer frames than asked may run.
    for (int i = 0; i < frames && !rt_.ended(); ++i) {
        // Example: in room 3 the first step shoots and stores 3, and later steps there do not. The
        // step that moves to room 5 resets the mark to -1, and the one after it shoots room 5.
        int drawn = rt_.room();
        rt_.step();
        if (watch_) watch_();
        // The step that changes the room draws the old one: the new room is shot on the next.
        if (rt_.room() != drawn) {
            shot_room_ = -1;
        } else if (drawn != shot_room_) {
            shoot();
        }
    }
}

void PlayBot::shoot() {
    // Marked even when pictures are off, so step() calls this once per room start rather than on
    // each frame.
    shot_room_ = rt_.room();
    std::ostringstream name;
    // The frame number keeps a second visit to a room from overwriting the picture of the first.
    name << "frame_" << rt_.frame() << "_" << rt_.room_get_name(rt_.room());
    shot(name.str());
}

void PlayBot::shot(const std::string& name) {
    if (shots_dir_.empty()) return;
    // Made only when a picture is due, so a test that takes none leaves no empty folder.
    files::make_directory(shots_dir_);
    const Renderer& r = rt_.renderer();
    gl::save_surface_png(r, r.application_surface(), shots_dir_ + "/" + name + ".png");
}

void PlayBot::press(double x, double y, int finger) {
    drive_.finger_down(finger, x, y);
    step();
}

void PlayBot::drag(const std::vector<Point>& path, int finger) {
    // Expects the finger to be down already, from press(), and leaves it down for release().
    for (const Point& p : path) {
        drive_.finger_move(finger, p.x, p.y);
        step(frames_per_point);
    }
}

void PlayBot::release(double x, double y, int finger) {
    drive_.finger_up(finger, x, y);
    step();
}

void PlayBot::tap(double x, double y, int finger) {
    press(x, y, finger);
    release(x, y, finger);
}

bool PlayBot::wait_until(const std::function<bool()>& cond, int limit) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step. An ended game stops the wait early, but only after its final state
    // was tested.
    for (int i = 0; i < limit; ++i) {
        if (cond()) return true;
        if (rt_.ended()) return false;
        step();
    }
    return cond();
}

bool PlayBot::wait_room(int room, int limit) {
    return wait_until([&] { return rt_.room() == room; }, limit);
}

bool PlayBot::wait_event(const std::string& name, int limit) {
    // With 4 events logged so far, only those from index 4 on count. Call this before the action's
    // event can be written, or it is missed.
    std::size_t seen = analytics().size();
    return wait_until(
        [&] {
            std::vector<nlohmann::json> events = analytics();
            for (std::size_t i = seen; i < events.size(); ++i) {
                if (events[i].value("event", "") == name) return true;
            }
            return false;
        },
        limit);
}

std::string PlayBot::save_file(const std::string& name) const {
    return rt_.options().save_dir + "/" + name;
}

nlohmann::json PlayBot::read_map(const std::string& name) const {
    // A file that is missing or cannot be loaded gives an empty object, so callers can look up
    // keys without a check.
    return files::load_protected_map(save_file(name)).value_or(nlohmann::json::object());
}

files::IniFile PlayBot::settings() const {
    files::IniFile ini(save_file("settings.ini"));
    ini.load();
    return ini;
}

std::vector<nlohmann::json> PlayBot::analytics() const {
    std::vector<nlohmann::json> events;
    std::istringstream lines(files::read_file(save_file("analytics.jsonl")).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Parsing without exceptions: a line that is not valid JSON, such as one half written, is
        // skipped and not counted.
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded()) events.push_back(std::move(event));
    }
    return events;
}

}  // namespace wy::test
