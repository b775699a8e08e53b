/*
 * Checks how a display size becomes the view, its vertical margin, the port and the scales kept in
 * global. A fixture sets the size on a simulated device and starts a runtime with one room; the
 * tests then call the fitting and read the view and global back. The table covers the arithmetic
 * from 4:3 to a capped wide display and a portrait one, and the other tests cover repeated calls,
 * wide rooms, a display without size, the older fitting and the debug overlay.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/core/screen/debug_overlay.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

// A display that may report any size, 0 included (a minimised window).
class SizedDevice : public NullDevice {
public:
    int display_width() const override { return width; }
    int display_height() const override { return height; }
};

struct ScreenFixture {
    ScreenFixture(int w, int h, bool dev = false) : rt({.dev = dev}, {.device = &device}) {
        // global outlives a test, so it is reset before each runtime starts.
        global = GlobalState{};
        device.width = w;
        device.height = h;
        rt.add_room({.number = 0, .name = "rm_zero"});
        rt.start(0);
    }
    // Declared before rt, which is given its address: members are destroyed in reverse order, so
    // the device outlives the runtime.
    SizedDevice device;
    Runtime rt;
};

// The view is 1024 wide and its height follows from the ratio; the margin is half of 576 less that
// height. 1280x800 gives 1024 / 1.6 = 640 and (576 - 640) / 2 = -32. At 2400x1000 the port stops
// at 2048, the other 352 pixels go to disp_deltaW, and surface_ratio stays 2.4.
struct Fit {
    int w, h;
    double view_h, deltaH, disp_deltaW, surface_ratio;
    int port_w, port_h;
};

// googletest finds this by its name and shows a failing row as 2400x1000 instead of raw bytes.
void PrintTo(const Fit& f, std::ostream* os) { *os << f.w << "x" << f.h; }

class FitTable : public ::testing::TestWithParam<Fit> {};

TEST_P(FitTable, ViewMarginAndPort) {
    const Fit& e = GetParam();
    ScreenFixture f(e.w, e.h);
    fitToScreen();
    const View& v = f.rt.view();
    EXPECT_NEAR(v.h, e.view_h, 1e-9);
    EXPECT_NEAR(v.y, e.deltaH, 1e-9);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.w, 1024);
    EXPECT_EQ(v.port_w, e.port_w);
    EXPECT_EQ(v.port_h, e.port_h);
    EXPECT_NEAR(global.deltaH, e.deltaH, 1e-9);
    EXPECT_NEAR(global.disp_deltaW, e.disp_deltaW, 1e-9);
    EXPECT_NEAR(global.surface_ratio, e.surface_ratio, 1e-9);
    EXPECT_NEAR(global.displayScale, e.port_w / 1024.0, 1e-9);
    EXPECT_NEAR(global.ratioScale, e.view_h / 576, 1e-9);
    auto& app = f.rt.renderer();
    EXPECT_EQ(app.surface_get_width(app.application_surface()), e.port_w);
    EXPECT_EQ(app.surface_get_height(app.application_surface()), e.port_h);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FitTable,
    ::testing::Values(Fit{1024, 768, 768, -96, 0, 4.0 / 3, 1024, 768},   // 4:3
                      Fit{1280, 800, 640, -32, 0, 1.6, 1280, 800},       // 16:10
                      Fit{1920, 1080, 576, 0, 0, 16.0 / 9, 1920, 1080},  // 16:9
                      Fit{2000, 1000, 512, 32, 0, 2, 2000, 1000},        // 2:1
                      Fit{2048, 1000, 500, 38, 0, 2.048, 2048, 1000},    // not capped
                      Fit{2400, 1000, 500, 38, 352, 2.4, 2048, 1000},    // capped
                      Fit{768, 1024, 768, -96, 0, 4.0 / 3, 1024, 768}),  // portrait
    [](const auto& info) {
        return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
    });

TEST(FitToScreen, AgainWithTheSameDisplayChangesNothing) {
    ScreenFixture f(2400, 1080);
    fitToScreen();
    View first = f.rt.view();
    double margin = global.deltaH;
    // The second call meets a view that is already fitted; a result worked out from that view
    // instead of the display could drift.
    fitToScreen();
    EXPECT_EQ(f.rt.view().h, first.h);
    EXPECT_EQ(f.rt.view().port_w, first.port_w);
    EXPECT_EQ(global.deltaH, margin);
}

TEST(FitToScreen, AWideRoomIsFittedByItsViewNotItsWidth) {
    ScreenFixture f(1024, 768);
    // Fitting the room's 5760 instead of the view's 1024 would give a scale of 1024 / 5760, about
    // 0.18, in place of 1.
    f.rt.add_room({.number = 5, .name = "rm_race", .width = 5760});
    f.rt.room_goto(5);
    f.rt.step();
    f.rt.view().x = 2000;  // the camera has moved on
    fitToScreen();
    const View& v = f.rt.view();
    EXPECT_EQ(v.x, 2000);
    EXPECT_EQ(v.w, 1024);
    EXPECT_EQ(v.h, 768);
    EXPECT_EQ(v.y, -96);
    EXPECT_EQ(global.deltaH, -96);
    EXPECT_EQ(global.displayScale, 1);
}

TEST(FitToScreen, ADisplayWithoutSizeKeepsTheLastFitting) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{1024, 0}, std::pair{0, 768}}) {
        ScreenFixture f(1024, 768);
        fitToScreen();
        // One zero side is enough to leave the last fitting alone, since no usable ratio can be
        // formed with it.
        f.device.width = w;
        f.device.height = h;
        fitToScreen();
        EXPECT_EQ(f.rt.view().h, 768);
        EXPECT_EQ(global.deltaH, -96);
        EXPECT_NEAR(global.surface_ratio, 4.0 / 3, 1e-9);
    }
}

TEST(FitToScreen, TheOlderFittingNeitherTurnsAPortraitDisplayNorSetsTheRatios) {
    ScreenFixture f(768, 1024);
    // A fresh copy, to show that the ratios still hold their initial values afterwards.
    GlobalState defaults;
    fitToScreen_old();
    EXPECT_NEAR(f.rt.view().h, 1024.0 * 1024 / 768, 1e-9);
    EXPECT_EQ(f.rt.view().port_w, 768);
    EXPECT_EQ(f.rt.view().port_h, 1024);
    EXPECT_EQ(global.surface_ratio, defaults.surface_ratio);
    EXPECT_EQ(global.surface_ratio_max, defaults.surface_ratio_max);
    // The cap and the margin work as in the newer fitting.
    ScreenFixture wide(2400, 1000);
    fitToScreen_old();
    EXPECT_NEAR(global.disp_deltaW, 352, 1e-9);
    EXPECT_NEAR(global.deltaH, 38, 1e-9);
}

class obj_screen_thing : public Instance {
    WY_OBJECT(obj_screen_thing, Instance)
};

TEST(FitToScreen, TheDebugOverlayComesOnlyWithTheDeveloperSwitch) {
    for (bool dev : {false, true}) {
        ScreenFixture f(1024, 768, dev);
        auto* topmost = f.rt.instance_create<obj_screen_thing>(0, 0, -500);
        fitToScreen();
        // The second call must not add a second overlay.
        fitToScreen();
        EXPECT_EQ(f.rt.instance_number(object_of<obj_debug_overlay>()), dev ? 1 : 0);
        // Layers placed above the topmost visible instance still find the game's own.
        EXPECT_EQ(f.rt.min_visible_depth(), topmost->depth);
        f.rt.step();  // draws over the shown frame
    }
}

}  // namespace
}  // namespace wy::game
