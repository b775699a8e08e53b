#include <gtest/gtest.h>

#include "engine/runtime/driver.h"

namespace wy::test {
namespace {

// A camera that scrolls view 0 right by 40 a step, as a race does.
class obj_camera : public Instance {
    WY_OBJECT(obj_camera, Instance)
public:
    void step() override { rt().view().x += 40; }
};

constexpr int rm_game = 13, rm_pause = 20, rm_race = 5, rm_plain = 7;

struct ViewRooms {
    ViewRooms() {
        // The game room shifts its view down at its start, as the building room does.
        rt.add_room({.number = rm_game, .name = "rm_game", .creation_code = [] {
                         wy::rt().view().y += 75;
                     }});
        rt.add_room({.number = rm_pause, .name = "rm_pause"});
        rt.add_room({.number = rm_race,
                     .name = "rm_race",
                     .width = 5760,
                     .instances = {{.object = object_of<obj_camera>()}}});
        rt.add_room({.number = rm_plain, .name = "rm_plain", .width = 1280});
    }
    void go(int room) {
        rt.room_goto(room);
        drive.step();
    }
    Runtime rt;
    Driver drive{rt};
};

TEST(RoomViews, APausedRoomGetsItsShiftedViewBackOnResume) {
    ViewRooms f;
    f.rt.start(rm_game);
    EXPECT_EQ(f.rt.view().y, 75);
    f.rt.view().x = 12;  // and anything it did to its view meanwhile

    f.rt.room_set_persistent(rm_game, true);
    f.go(rm_pause);
    EXPECT_EQ(f.rt.view().x, 0);
    EXPECT_EQ(f.rt.view().y, 0);  // the pause shows with its own view
    f.rt.view().y = -30;

    f.go(rm_game);
    EXPECT_EQ(f.rt.view().x, 12);
    EXPECT_EQ(f.rt.view().y, 75);  // not shifted a second time: the creation code did not rerun

    // Once no longer persistent, the room starts afresh from its own view.
    f.rt.room_set_persistent(rm_game, false);
    f.go(rm_pause);
    f.go(rm_game);
    EXPECT_EQ(f.rt.view().x, 0);
    EXPECT_EQ(f.rt.view().y, 75);
}

TEST(RoomViews, AScrolledCameraDoesNotLeakIntoTheNextRoom) {
    ViewRooms f;
    f.rt.start(rm_race);
    f.drive.step(30);
    EXPECT_EQ(f.rt.view().x, 1200);
    EXPECT_EQ(f.rt.view().w, 1024);
    EXPECT_EQ(f.rt.room_width(), 5760);

    f.go(rm_plain);
    EXPECT_EQ(f.rt.view().x, 0);
    EXPECT_EQ(f.rt.view().w, 1024);
}

TEST(RoomViews, ANewRoomKeepsThePortAndShapeOfTheDisplayFitting) {
    ViewRooms f;
    f.rt.start(rm_pause);
    // A 4:3 display fitted: 1024 x 768 shown on a 1600 x 1200 port.
    f.rt.view() = View{0, -96, 1024, 768, 0, 0, 1600, 1200};

    f.go(rm_game);
    const View& v = f.rt.view();
    EXPECT_EQ(v.port_w, 1600);
    EXPECT_EQ(v.port_h, 1200);
    EXPECT_EQ(v.h, 768);
    EXPECT_EQ(v.y, -96 + 75);  // centred on the room's view, then its own shift
}

TEST(RoomViews, ARoomStartsOnItsOwnViewSettings) {
    ViewRooms f;
    f.rt.add_room({.number = 1, .name = "rm_low", .height = 1200, .view = {.x = 100, .y = 600}});
    f.rt.start(rm_pause);
    f.go(1);
    const View& v = f.rt.view();
    EXPECT_EQ(v.x, 100);
    EXPECT_EQ(v.y, 600);
    EXPECT_EQ(v.w, 1024);
    EXPECT_EQ(v.h, 576);
}

}  // namespace
}  // namespace wy::test
