/*
 * Checks how a draggable instance follows a finger and how a base object turns engine events into
 * script calls. Finger input and posted async events take effect when the drive steps the runtime,
 * so each test sets up its input, steps, and then looks at the fields or at the list of scripts
 * that ran. Scripts are held by index in a table shared by the tests, which is why stale and
 * unknown indices are tried as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/touch/base_object.h"
#include "game/core/touch/obj_drag.h"
#include "game/core/util/scripts.h"
#include "touch_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;

TEST(Drag, FollowsItsFingerAtTheGrabOffsetUntilTheFingerLifts) {
    TouchFixture f;
    auto* d = f.rt.instance_create<obj_drag>(300, 300);
    d->sprite_index = f.sprite(100, 100);
    f.drive.finger_down(0, 320, 310);
    f.drive.step();
    EXPECT_TRUE(d->md);
    // The offset is the instance's position minus the finger's: 300 - 320 = -20 and 300 - 310 =
    // -10. Adding it to the later finger position 520, 110 gives 500, 100.
    EXPECT_EQ(d->mdx, -20);
    EXPECT_EQ(d->mdy, -10);

    f.drive.finger_move(0, 520, 110);
    f.drive.step();
    EXPECT_EQ(d->x, 500);
    EXPECT_EQ(d->y, 100);

    // The lift ends the drag before the step: the instance stays where the finger last was.
    f.drive.finger_up(0, 700, 400);
    f.drive.step();
    EXPECT_FALSE(d->md);
    // A new finger far from the sprite must not pick the drag up again.
    f.drive.finger_down(1, 10, 10);
    f.drive.step(2);
    EXPECT_EQ(d->x, 500);
    EXPECT_EQ(d->y, 100);
}

TEST(BaseObject, EachEventRunsTheScriptItsFieldNamesAsTheInstance) {
    TouchFixture f;
    std::vector<std::string> ran;
    auto note = [&](const std::string& what) {
        // The label is captured by value because the script runs after note has returned; the list
        // is captured by reference so that all scripts append to the same one.
        return script_add(
            [&ran, what](Instance& self) { ran.push_back(what + ":" + self.object_name()); });
    };
    auto* b = f.rt.instance_create<base_object>(0, 0);
    b->onStep = note("step");
    b->onDraw = note("draw");
    b->onRoomEnd = note("room_end");
    b->onRoomStart = note("room_start");
    b->onHTTP = note("http");
    b->onSocial = note("social");
    b->onAlarm[3] = note("alarm3");
    b->onAlarm[4] = note("alarm4");  // only the timers 0 to 3 run scripts
    b->onDestroy = note("destroy");
    // Without this the instance would not outlive the room change below, and its room start script
    // could not run.
    b->persistent = true;
    b->alarm[3] = 1;
    b->alarm[4] = 1;
    f.rt.post_async({AsyncKind::http, {}});
    f.rt.post_async({AsyncKind::pack, {}});
    f.rt.post_async({AsyncKind::social, {}});
    f.drive.step();
    f.rt.room_goto(1);
    f.drive.step();
    f.rt.instance_destroy(b);
    // The pack event leaves no entry. The room change asked for between the steps comes only after
    // the second frame's step and draw.
    EXPECT_THAT(ran, ElementsAre("http:base_object", "social:base_object", "alarm3:base_object",
                                 "step:base_object", "draw:base_object", "step:base_object",
                                 "draw:base_object", "room_end:base_object",
                                 "room_start:base_object", "destroy:base_object"));
}

TEST(BaseObject, FieldsThatNameNoScriptDoNothing) {
    TouchFixture f;
    auto* b = f.rt.instance_create<base_object>(0, 0);
    b->sprite_index = f.sprite(10, 10);
    int gone = script_add([](Instance&) { FAIL() << "a forgotten script ran"; });
    scripts_clear();
    EXPECT_FALSE(script_exists(gone));
    b->onStep = gone;
    b->onDraw = gone + 1000;  // never added
    f.drive.step(3);
    EXPECT_TRUE(b->alive());
    // Indices are not reused after the table is cleared.
    EXPECT_GT(script_add([](Instance&) {}), gone);
}

}  // namespace
}  // namespace wy::game::test
