/*
 * Checks path geometry on its own, then an instance moved along a path by the runtime. Positions
 * on a path are fractions of its length from 0 to 1, while path_speed is a distance per step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/paths/path.h"
#include "engine/runtime/driver.h"

namespace wy {
namespace {

class obj_walker : public Instance {
    WY_OBJECT(obj_walker, Instance)
public:
    long long ended_at = -1;
    void path_end() override { ended_at = rt().frame(); }
};

TEST(Paths, StraightLengthAndPositions) {
    Path p;
    p.add_point(0, 0);
    p.add_point(300, 0);
    p.add_point(300, 100, 50);
    EXPECT_DOUBLE_EQ(p.length(), 400);
    EXPECT_DOUBLE_EQ(p.at(0.5).x, 200);
    EXPECT_DOUBLE_EQ(p.at(1).y, 100);
    // 0.875 of 400 is 350, which is 50 into the last side of 100, so the speed lies midway between
    // the default 100 and 50.
    EXPECT_DOUBLE_EQ(p.at(0.875).speed, 75);  // halfway down the last side
    p.set_closed(true);
    EXPECT_NEAR(p.length(), 400 + std::hypot(300, 100), 1e-9);
}

TEST(Paths, SmoothCornerIsShorterAndKeepsEnds) {
    Path p;
    p.add_point(0, 0);
    p.add_point(100, 0);
    p.add_point(100, 100);
    p.set_smooth(true);
    EXPECT_LT(p.length(), 200);
    EXPECT_GT(p.length(), std::hypot(100, 100));
    EXPECT_DOUBLE_EQ(p.at(0).x, 0);
    EXPECT_DOUBLE_EQ(p.at(1).y, 100);
    // The corner point itself is cut.
    for (double t = 0; t <= 1; t += 0.01) EXPECT_GT(std::hypot(p.at(t).x - 100, p.at(t).y), 20);
}

TEST(Paths, InstanceFollowsEndsOnTimeAndSpeedChanges) {
    Runtime rt;
    rt.add_room({.number = 0, .name = "rm"});
    rt.start(0);
    Path p;
    p.add_point(0, 0);
    p.add_point(100, 0);
    int id = rt.path_add(p);
    auto* w = rt.instance_create<obj_walker>(50, 50);
    rt.path_start(w, id, 10, 0, false);  // relative: starts where the walker stands
    Driver d(rt);
    d.step(5);
    EXPECT_DOUBLE_EQ(w->x, 100);
    EXPECT_DOUBLE_EQ(w->y, 50);
    EXPECT_NEAR(w->path_position, 0.5, 1e-12);
    // Half the path is left, so two steps of 25 finish it. Frames 0 to 4 are already done, which
    // makes frame 6 the last; the walker then stays at 50 + 100.
    w->path_speed = 25;
    d.step(2);
    EXPECT_DOUBLE_EQ(w->x, 150);
    EXPECT_EQ(w->ended_at, 6);
    EXPECT_EQ(w->path_index, -1);
    d.step(3);
    EXPECT_DOUBLE_EQ(w->x, 150);
}

}  // namespace
}  // namespace wy
