// The developer aids: the coordinate box, the texture counter and the map log.
#include "game/services/dev_aids/dev_aids.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"

namespace wy::game::test {
namespace {

TEST(DevAids, CoordinateBoxOpensAwayFromTheEdges) {
    struct Case {
        double mx, my, xp, yp;
    };
    // The expected corners come from a box 180 wide and 100 high in a 1024 by 576 view. At 844 the
    // box ends exactly on 1024 and stays, at 845 it would pass the edge by one and moves to 845 -
    // 180 = 665. The axes are decided separately, so the last case moves on both.
    const Case cases[] = {
        {100, 100, 100, 100},  // beside the mouse
        {844, 476, 844, 476},  // just fits
        {845, 100, 665, 100},  // right edge: to the left
        {100, 477, 100, 377},  // bottom edge: above
        {1000, 560, 820, 460},
    };
    for (const Case& c : cases) {
        auto [xp, yp] = obj_rulers::box_corner(c.mx, c.my, 1024, 576);
        EXPECT_EQ(xp, c.xp) << c.mx;
        EXPECT_EQ(yp, c.yp) << c.my;
    }
}

TEST(DevAids, TextureCounterStaysWithinItsRange) {
    Runtime rt;
    // The state is shared by the whole test program, so it is reset before its starting value is
    // checked.
    global = GlobalState{};
    EXPECT_EQ(global.texture_cnt, 9);
    auto* next = rt.instance_create<btn_next>(0, 0);
    auto* prev = rt.instance_create<btn_prev>(0, 0);
    EXPECT_EQ(next->image_xscale, -1);
    next->click();
    EXPECT_EQ(global.texture_cnt, 10);
    // Setting the counter straight to a limit saves the clicks. A click at 100 or at 1 must leave
    // it there.
    global.texture_cnt = 100;
    next->click();
    EXPECT_EQ(global.texture_cnt, 100);
    global.texture_cnt = 1;
    prev->click();
    EXPECT_EQ(global.texture_cnt, 1);
    EXPECT_EQ(rt.instance_number(object_of<obj_statistics>()), 0);
    // Creating this object leaves no instance, even directly after the call.
    rt.instance_create<obj_statistics>(0, 0);
    EXPECT_EQ(rt.instance_number(object_of<obj_statistics>()), 0);
}

TEST(DevAids, LogMap) {
    Runtime rt;
    log_map(nlohmann::json{{"a", 1}, {"b", "text"}, {"c", nullptr}}, "7");
    log_map(nlohmann::json(3), "3");
    EXPECT_EQ(rt.log().lines(),
              (std::vector<std::string>{"LOG MAP 7 :", "a: 1", "b: text", "c: undefined",
                                        "LOG MAP 3 :", "cant log. ITs not a map."}));
}

}  // namespace
}  // namespace wy::game::test
