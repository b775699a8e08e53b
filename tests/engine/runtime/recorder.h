/*
 * Recorder objects turn the events they receive into "tag:event" strings in one journal, which
 * tests compare with an expected list. RuntimeFixture empties that journal and starts a runtime,
 * so it has to be made before the instances.
 */
#pragma once
// Test objects that write every event they receive into one shared journal.
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace wy::test {

// A static inside an inline function is one object for the whole program, so all test sources
// including this header share it.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class obj_recorder : public Instance {
    WY_OBJECT(obj_recorder, Instance)
public:
    // Creation is noted before a test can change the tag, so it appears as "r:create".
    std::string tag = "r";
    void note(const std::string& what) { journal().push_back(tag + ":" + what); }
    void create() override { note("create"); }
    void destroy() override { note("destroy"); }
    void clean_up() override { note("clean_up"); }
    void begin_step() override { note("begin_step"); }
    void alarm_event(int n) override { note("alarm" + std::to_string(n)); }
    void step() override { note("step"); }
    void end_step() override { note("end_step"); }
    void draw() override { note("draw"); }
    void draw_end() override { note("draw_end"); }
    void post_draw() override { note("post_draw"); }
    void room_start() override { note(rt().room_resumed() ? "room_start_resumed" : "room_start"); }
    void room_end() override { note("room_end"); }
    void animation_end() override { note("animation_end"); }
    void path_end() override { note("path_end"); }
    void async_event(const AsyncEvent&) override { note("async"); }
    void key_press(int key) override { note("key" + std::to_string(key)); }
    void user_event(int n) override {
        // With no other instance the "<id" suffix is left out.
        Instance* o = rt().other();
        note("user" + std::to_string(n) + (o ? "<" + std::to_string(o->id) : ""));
    }
};

// Adds no behaviour; it exists so that tests can target a parent object and its child separately.
class obj_recorder_child : public obj_recorder {
    WY_OBJECT(obj_recorder_child, obj_recorder)
};

class obj_other : public Instance {
    WY_OBJECT(obj_other, Instance)
};

// A runtime with two plain rooms, 0 and 1, entered at room 0.
struct RuntimeFixture {
    RuntimeFixture() {
        // The journal outlives a single test, so entries from an earlier one are dropped here.
        journal().clear();
        rt.add_room({.number = 0, .name = "rm_zero"});
        rt.add_room({.number = 1, .name = "rm_one"});
        rt.start(0);
    }
    Runtime rt;
};

}  // namespace wy::test
