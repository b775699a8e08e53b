/*
 * Checks how buttons bounce, click, scale and move by stepping a runtime frame by frame and
 * reading the fields of the button. A press starts a bounce of eight frames and click() comes in
 * the last of them, so a test steps on after a tap before it looks for clicks. The placement tests
 * set global.deltaH after building the fixture, whose constructor resets the global state, and
 * then enter a new room, because buttons are moved at a room start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/touch/obj_btn.h"
#include "game/core/touch/small_buttons.h"
#include "touch_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// A button that counts its clicks by the frame they came in.
class obj_test_btn : public obj_btn {
    WY_OBJECT(obj_test_btn, obj_btn)
public:
    std::vector<long long> clicks;
    // The frame number lets a test check when the click came, and the length of the list how
    // often.
    void click() override { clicks.push_back(rt().frame()); }
};

struct ButtonFixture : TouchFixture {
    using TouchFixture::TouchFixture;
    // The sprite has its origin at the centre, so a default button at 300 takes presses from about
    // 250 to 350.
    obj_test_btn* button(double x, double y, int w = 100, int h = 100) {
        auto* b = rt.instance_create<obj_test_btn>(x, y);
        b->sprite_index = sprite(w, h);
        return b;
    }
    // Presses at (x, y) and records the horizontal scale at the end of each of `frames` frames.
    std::vector<double> press_and_watch(obj_btn* b, int frames) {
        std::vector<double> scales;
        drive.finger_down(0, b->x, b->y);
        for (int i = 0; i < frames; ++i) {
            // The finger is down for the first frame only and lifts in the second; the other
            // frames show that the bounce runs on without it.
            if (i == 1) drive.finger_up(0, b->x, b->y);
            drive.step();
            scales.push_back(b->image_xscale);
        }
        return scales;
    }
};

struct Bounce {
    const char* name;
    double scale;  // the button's horizontal scale before the press
    std::vector<double> expected;
};

void PrintTo(const Bounce& b, std::ostream* os) { *os << b.name; }

class BounceTable : public ::testing::TestWithParam<Bounce> {};

TEST_P(BounceTable, ShrinksForFourFramesGrowsForFourAndClicksOnTheEighth) {
    const Bounce& c = GetParam();
    ButtonFixture f;
    auto* b = f.button(300, 300);
    b->image_xscale = c.scale;
    // Taken before the first step, which runs as this frame; the eighth step is therefore first +
    // 7.
    long long first = f.rt.frame();
    // Each frame changes the scale by about 0.0267: 1 falls to 0.893 in four frames and is back at
    // 1 after four more. The expected values are rounded to three places, hence the tolerance.
    EXPECT_THAT(f.press_and_watch(b, 8), Pointwise(DoubleNear(1e-3), c.expected));
    // The mirrored button is flipped sideways only, so its vertical scale comes back to 1 and not
    // to -1.
    EXPECT_EQ(b->image_yscale, std::abs(c.scale));
    ASSERT_THAT(b->clicks, ElementsAre(first + 7));
    EXPECT_FALSE(b->down);
    f.drive.step(10);
    EXPECT_EQ(b->clicks.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, BounceTable,
    ::testing::Values(
        Bounce{"Plain", 1, {0.973, 0.947, 0.920, 0.893, 0.920, 0.947, 0.973, 1.0}},
        // A mirrored button keeps its sign and bounces as long as any other.
        Bounce{"Mirrored", -1, {-0.973, -0.947, -0.920, -0.893, -0.920, -0.947, -0.973, -1.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Button, APressWhileAnyButtonBouncesIsLost) {
    ButtonFixture f;
    auto* a = f.button(200, 300);
    auto* b = f.button(500, 300);
    f.drive.tap(a->x, a->y);
    f.drive.tap(b->x, b->y);  // within a's bounce
    f.drive.tap(a->x, a->y);  // a second press on a
    // Ten frames outlast any bounce, so a press that was merely put off would show up here as a
    // click.
    f.drive.step(10);
    EXPECT_EQ(a->clicks.size(), 1u);
    EXPECT_TRUE(b->clicks.empty());
    f.drive.tap(b->x, b->y);  // once a is idle, b takes presses again
    f.drive.step(8);
    EXPECT_EQ(b->clicks.size(), 1u);
}

TEST(Button, AnInvisibleButtonIgnoresThePress) {
    ButtonFixture f;
    auto* b = f.button(200, 300);
    b->visible = false;
    f.drive.tap(b->x, b->y);
    f.drive.step(10);
    EXPECT_TRUE(b->clicks.empty());
    EXPECT_FALSE(b->down);
}

// A display of 2000 x 1000 gives 0.95 and the wider 2400 x 1000 gives 0.84, while an upright
// display stays at 1. A side of zero must give 1 too, with no division by it. The scale is read
// without a step, so it has to be right as soon as the button is created.
TEST(Button, ScaleFollowsTheDisplayShape) {
    struct Case {
        int w, h;
        double scale;
    };
    for (Case c : {Case{1024, 576, 1}, Case{2000, 1000, 0.95}, Case{2400, 1000, 0.84},
                   Case{576, 1024, 1}, Case{0, 0, 1}, Case{1024, 0, 1}}) {
        ButtonFixture f({0}, c.w, c.h);
        auto* b = f.button(100, 100);
        EXPECT_NEAR(b->image_xscale, c.scale, 1e-9) << c.w << "x" << c.h;
        EXPECT_EQ(b->image_yscale, b->image_xscale);
    }
}

struct Placement {
    double deltaH;
    bool adaptive, relative;
    double y, expected;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << (p.adaptive   ? "adaptive"
            : p.relative ? "relative"
                         : "fixed")
        << " y " << p.y << " margin " << p.deltaH;
}

class PlacementTable : public ::testing::TestWithParam<Placement> {};

TEST_P(PlacementTable, RoomStartMovesButtonsIntoTheVisibleView) {
    const Placement& c = GetParam();
    ButtonFixture f;
    global.deltaH = c.deltaH;
    obj_test_btn* b = nullptr;
    // The room's creation code makes the button, so it is present, with both flags set, when the
    // room start moves buttons. One created after the start would stay where it is.
    f.rt.add_room({.number = 2, .name = "rm_two", .creation_code = [&] {
                       b = f.button(100, c.y);
                       b->adaptive = c.adaptive;
                       b->relative = c.relative;
                   }});
    f.rt.room_goto(2);
    f.drive.step();
    // Stops here if the creation code did not run, since the next lines use the pointer.
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->y, c.expected, 1e-9);
    // The start position has to move along with the button.
    EXPECT_EQ(b->ystart, b->y);
}

// The centre is 288, half of the height of 576. With a margin of 32 the upper half is squeezed
// into 32 to 288, a span of 256, so y 100 goes to about 120.9. With -96 the lower half stretches
// over 288 to 672, a span of 384, so y 500, which is 212 below the centre, goes to about 570.7. A
// relative button shifts by the whole margin instead: 500 becomes 468, and one on the centre
// stays.
INSTANTIATE_TEST_SUITE_P(
    Margins, PlacementTable,
    ::testing::Values(
        // Adaptive: the top edge maps to the margin, the bottom to the height less it.
        Placement{32, true, false, 0, 32}, Placement{32, true, false, 100, 32 + 256 * 100 / 288.0},
        Placement{32, true, false, 288, 288}, Placement{32, true, false, 576, 544},
        Placement{-96, true, false, 0, -96},
        Placement{-96, true, false, 500, 288 + 384 * 212 / 288.0},
        Placement{-96, true, false, 576, 672},
        // Relative: moved by the margin toward the centre.
        Placement{32, false, true, 100, 132}, Placement{32, false, true, 500, 468},
        Placement{-96, false, true, 100, 4}, Placement{-96, false, true, 500, 596},
        Placement{32, false, true, 288, 288},
        // Neither: stays.
        Placement{32, false, false, 100, 100}, Placement{0, true, false, 100, 100}));

TEST(Button, OnlyButtonsPresentAtAFreshRoomStartMove) {
    ButtonFixture f;
    global.deltaH = 32;
    auto* late = f.button(100, 100);
    f.drive.step();
    EXPECT_EQ(late->y, 100);  // created after the room started

    obj_test_btn* placed = nullptr;
    f.rt.add_room(
        {.number = 2, .name = "rm_two", .creation_code = [&] { placed = f.button(100, 0); }});
    f.rt.room_goto(2);
    f.drive.step();
    EXPECT_EQ(placed->y, 32);
    // Back from another room while this one was kept alive: no second move.
    f.rt.room_set_persistent(2, true);
    f.rt.room_goto(1);
    f.drive.step();
    f.rt.room_goto(2);
    f.drive.step();
    // A second move would have shown: from 32 the adaptive rule leads to about 60.4 and the
    // relative one to 64.
    EXPECT_EQ(placed->y, 32);
}

TEST(Button, TitledButtonPerformsItsTargetsClick) {
    ButtonFixture f;
    // The test gives the titled button no sprite of its own, so this named one has to exist for
    // the tap to hit.
    f.named_sprite("spr_btnEmpty", 200, 80);
    auto* target = f.button(600, 300);
    // Set before the button is created, because the scale is checked straight after creation: 1.8
    // / 1.9 is about 0.947.
    global.surface_ratio = 1.9;
    auto* titled = f.rt.instance_create<obj_btnComn>(200, 300);
    titled->target = target->id;
    EXPECT_NEAR(titled->image_xscale, 1.8 / 1.9, 1e-9);
    f.drive.tap(titled->x, titled->y);
    f.drive.step(8);
    EXPECT_EQ(target->clicks.size(), 1u);
    EXPECT_FALSE(target->down);  // performed directly, without a bounce
    // This kind does not outlive its own creation here: the id it was given no longer names an
    // instance.
    EXPECT_FALSE(f.rt.instance_exists(f.rt.instance_create<obj_btnOther>(0, 0)->id));
}

}  // namespace
}  // namespace wy::game::test
