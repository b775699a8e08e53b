/*
 * Drives a Runtime through room changes and checks what survives them, by the order of entries in
 * the shared journal and by looking instances up. A change asked for with room_goto or
 * room_restart waits until the end of a frame, so the tests ask first, then step, then look.
 * Recorder objects write tagged event names to the journal, which has to be cleared just before
 * the part being measured.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/driver.h"
#include "recorder.h"

namespace wy::test {
namespace {

using ::testing::ElementsAre;

class obj_goer : public obj_recorder {
    WY_OBJECT(obj_goer, obj_recorder)
public:
    int target = 1;
    // Asks for the change in the middle of the frame, so that the temp instance's later post_draw
    // entry proves the frame was finished in the old room.
    void step() override {
        note("step");
        rt().room_goto(target);
    }
};

class obj_counter : public Instance {
    WY_OBJECT(obj_counter, Instance)
public:
    int steps = 0;
    bool resumed = false;
    void step() override { ++steps; }
    void room_start() override { resumed = rt().room_resumed(); }
};

TEST(Rooms, ChangeHappensAfterTheFrameWithAllEndsBeforeStarts) {
    Runtime rt;
    journal().clear();
    rt.add_room({.number = 0, .name = "rm_a"});
    rt.add_room({.number = 1,
                 .name = "rm_b",
                 .instances = {{.object = object_of<obj_recorder>(), .x = 5, .y = 6}},
                 .creation_code = [] { journal().push_back("room creation code"); }});
    rt.start(0);
    auto* goer = rt.instance_create<obj_goer>(0, 0);
    goer->tag = "goer";
    auto* keeper = rt.instance_create<obj_recorder>(0, 0);
    keeper->tag = "keeper";
    keeper->persistent = true;
    auto* temp = rt.instance_create<obj_recorder>(0, 0);
    temp->tag = "temp";
    // Drops what starting the room and creating the instances wrote, so that the searches below
    // find only this frame and the change.
    journal().clear();
    rt.step();

    // Index of the first entry equal to e. A missing entry gives the journal's size and so counts
    // as later than everything written.
    auto at = [&](const std::string& e) {
        return std::find(journal().begin(), journal().end(), e) - journal().begin();
    };
    // The whole frame ran in the old room.
    EXPECT_LT(at("temp:post_draw"), at("goer:room_end"));
    EXPECT_LT(at("keeper:room_end"), at("temp:clean_up"));
    EXPECT_LT(at("temp:room_end"), at("r:create"));
    EXPECT_LT(at("r:create"), at("room creation code"));
    EXPECT_LT(at("room creation code"), at("keeper:room_start"));
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "temp:destroy"), 0);  // only clean-up
    EXPECT_EQ(rt.room(), 1);
    EXPECT_TRUE(keeper->alive());
    EXPECT_EQ(rt.instance_number(object_of<obj_goer>()), 0);
    // Index 1 is taken for the placed instance, so this relies on all() listing the older keeper
    // first.
    auto placed = rt.all<obj_recorder>();
    ASSERT_EQ(placed.size(), 2u);  // keeper and the placed one
    EXPECT_EQ(placed[1]->x, 5);
    EXPECT_EQ(placed[1]->xstart, 5);
}

TEST(Rooms, UnknownRoomIsRefusedAndLogged) {
    RuntimeFixture f;
    EXPECT_FALSE(f.rt.room_goto(42));
    // Gives a wrongly accepted request the chance to take effect before the room is checked.
    f.rt.step();
    EXPECT_EQ(f.rt.room(), 0);
    EXPECT_TRUE(f.rt.log().contains("no room 42"));
}

TEST(Rooms, PersistentRoomIsFrozenAndResumed) {
    RuntimeFixture f;
    auto* c = f.rt.instance_create<obj_counter>(0, 0);
    c->alarm[0] = 10;
    c->x = 77;
    Driver d(f.rt);
    d.step(3);
    f.rt.room_set_persistent(0, true);
    f.rt.room_goto(1);
    d.step(1);
    ASSERT_EQ(f.rt.room(), 1);
    EXPECT_EQ(f.rt.find(c->id), nullptr);  // frozen: not in the running room
    // A frozen instance still exists: its id no longer resolves, but the pointer can be read.
    int steps_when_left = c->steps;
    int alarm_when_left = c->alarm[0];
    d.step(20);
    f.rt.room_goto(0);
    // This frame still runs in room 1 and the change follows it, so c gets its room start but no
    // step event.
    d.step(1);
    ASSERT_EQ(f.rt.room(), 0);
    EXPECT_EQ(f.rt.find(c->id), c);
    EXPECT_TRUE(c->resumed);
    EXPECT_EQ(c->x, 77);
    EXPECT_EQ(c->steps, steps_when_left);  // nothing ran while frozen
    EXPECT_EQ(c->alarm[0], alarm_when_left);
    // Not persistent any more: the next visit starts afresh.
    f.rt.room_set_persistent(0, false);
    f.rt.room_goto(1);
    d.step(1);
    f.rt.room_goto(0);
    d.step(1);
    // The counter was created by hand and not placed in the room, so a fresh room 0 has none.
    EXPECT_EQ(f.rt.instance_number(object_of<obj_counter>()), 0);
}

TEST(Rooms, RestartRecreatesPlacedInstancesAndGameEndStops) {
    Runtime rt;
    rt.add_room({.number = 3, .name = "rm_c", .instances = {{.object = object_of<obj_counter>()}}});
    rt.start(3);
    // The id is copied because the restart removes the instance it came from.
    InstanceId first = rt.first<obj_counter>()->id;
    rt.room_restart();
    rt.step();
    ASSERT_NE(rt.first<obj_counter>(), nullptr);
    EXPECT_NE(rt.first<obj_counter>()->id, first);
    EXPECT_EQ(rt.find(first), nullptr);
    EXPECT_EQ(rt.room_get_name(3), "rm_c");
    rt.game_end();
    long long f = rt.frame();
    rt.step();
    EXPECT_EQ(rt.frame(), f);
}

}  // namespace
}  // namespace wy::test
