/*
 * Checks the water simulation at two levels. The first tests drive a WaterWorld directly: they
 * create particles, step it a frame at a time with the room size and compare positions, velocities
 * and counts with values worked out by hand. The last two go through the physics_particle
 * functions inside a Runtime, where a recording renderer shows what was drawn and a room change
 * shows which water is current.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/water/water_api.h"
#include "engine/water/water_world.h"
#include "tests/engine/particles/recording_renderer.h"

namespace wy::test {
namespace {

constexpr double room_w = 1024, room_h = 576;

TEST(WaterWorld, DeletesExactlyTheParticlesInsideTheBox) {
    WaterWorld water;
    // Columns are made left to right, so creation order is also rising x, which the order check
    // below relies on. The box spans x 508 to 612 and y -262 to 838, so it takes whole columns of
    // six.
    for (int x = 0; x <= 1000; x += 10) {
        for (int y = 0; y <= 500; y += 100) water.create(0, x, y, 0, 0, c_white, 1, x % 3);
    }
    int before = water.count();
    // The wash state's strip: centre x + 60, 52 to each side, 550 up and down.
    EXPECT_EQ(water.delete_box(560, 288, 52, 550), 11 * 6);  // x 510 to 610, edges included
    EXPECT_EQ(water.count(), before - 66);
    double last_x = -1;
    for (const WaterParticle& p : water.particles()) {
        EXPECT_TRUE(p.x < 508 || p.x > 612);
        EXPECT_GE(p.x, last_x);  // the others keep their order
        last_x = p.x;
    }
    // A second pass over the same box finds nothing left and reports 0.
    EXPECT_EQ(water.delete_box(560, 288, 52, 550), 0);
}

TEST(WaterWorld, GravityAndDampingMoveAsExpected) {
    struct Case {
        const char* what;
        int updates_per_second;
        double gravity, damping, vx0;
        int frames;
        double x, y, vx, vy;  // from (500, 100)
    };
    // Damping 3 at 30 updates a second divides the speed by 1 + 3/30 = 1.1 on each update. The
    // position moves with the already damped speed, so the first update adds 300 / 1.1 / 30, about
    // 9.09, and the sum starts at k = 1.
    const double slowed = 300 / std::pow(1.1, 10);
    double slowed_x = 0;
    for (int k = 1; k <= 10; ++k) slowed_x += 300 / std::pow(1.1, k) / 30;
    const Case cases[] = {
        // 20, 40, 60 units a second after each update: 2/3 + 4/3 + 6/3 units down.
        {"falling", 30, 600, 0, 0, 3, 500, 104, 0, 60},
        {"two updates a frame", 60, 600, 0, 0, 1, 500, 100.5, 0, 20},
        {"damped", 30, 0, 3, 300, 10, 500 + slowed_x, 100, slowed, 0},
        {"still", 30, 0, 0, 0, 50, 500, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaterWorld water;
        water.set_update_speed(c.updates_per_second);
        water.set_gravity(0, c.gravity);
        water.set_damping(c.damping);
        water.create(0, 500, 100, c.vx0, 0, c_white, 1, 0);
        // A step is one frame of 1/30 second, whatever the update speed. At 60 updates a second it
        // makes two: speeds 10 and 20, so 10/60 + 20/60 = 0.5 units down.
        for (int i = 0; i < c.frames; ++i) water.step(room_w, room_h);
        const WaterParticle& p = water.particles()[0];
        EXPECT_NEAR(p.x, c.x, 1e-9);
        EXPECT_NEAR(p.y, c.y, 1e-9);
        EXPECT_NEAR(p.vx, c.vx, 1e-9);
        EXPECT_NEAR(p.vy, c.vy, 1e-9);
    }
}

TEST(WaterWorld, HeapSpreadsIntoAPoolAndSettles) {
    WaterWorld water;
    water.set_radius(2);
    water.set_gravity(0, 900);
    water.set_damping(2);
    water.set_iterations(4);
    for (int i = 0; i < 100; ++i) {  // a tight heap, every particle overlapping its neighbours
        // Centres are 1 apart while radius 2 needs 4, and the heap is only 9 units wide.
        water.create(0, 507 + i % 10, 520 + i / 10, 0, 0, c_white, 1, 0);
    }
    double fastest = 0;
    for (int i = 0; i < 300; ++i) {
        water.step(room_w, room_h);
        for (const WaterParticle& p : water.particles()) {
            fastest = std::max(fastest, std::hypot(p.vx, p.vy));
        }
    }
    // A free fall from y 520 to the floor at 574 reaches about 312 under gravity 900, so 400
    // leaves room for the fall but not for a burst.
    EXPECT_LT(fastest, 400);  // pushing apart adds no speed: nothing is flung away
    double left = room_w, right = 0;
    for (const WaterParticle& p : water.particles()) {
        // The centre stops one radius above the room's bottom edge.
        EXPECT_LE(p.y, room_h - 2);
        EXPECT_GT(p.y, room_h - 30);                    // a low pool
        EXPECT_LT(std::hypot(p.vx, p.vy), 900.0 / 30);  // less than one update's fall: resting
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    EXPECT_GT(right - left, 60);  // much wider than the heap was
    EXPECT_LT(right - left, 500);
}

TEST(WaterWorld, SameStartSameWater) {
    auto run = [] {
        WaterWorld water;
        water.set_gravity(0, 500);
        for (int i = 0; i < 200; ++i) water.create(0, 400 + i % 20, 100 + i / 20, 0, 0, 0, 1, 0);
        for (int i = 0; i < 60; ++i) water.step(room_w, room_h);
        std::vector<double> out;
        for (const WaterParticle& p : water.particles()) out.insert(out.end(), {p.x, p.y});
        return out;
    };
    // The vectors are compared with exact equality, in storage order, so even a rounding
    // difference or a changed particle order fails.
    EXPECT_EQ(run(), run());
}

TEST(WaterWorld, RefusesParticlesPastItsLimit) {
    WaterWorld water;
    water.set_max_count(3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(water.create(0, 0, 0, 0, 0, c_white, 1, 0));
    // The refused call returns false and leaves the count at the limit.
    EXPECT_FALSE(water.create(0, 0, 0, 0, 0, c_white, 1, 0));
    EXPECT_EQ(water.count(), 3);
}

TEST(WaterApi, DrawsByCategory) {
    // Declared before the runtime, which holds a pointer to it, so that it is destroyed after it.
    RecordingRenderer renderer;
    Runtime rt({}, {.renderer = &renderer});
    for (int category : {1, 2, 2, 7}) {
        physics_particle_create(phy_particle_flag_water, 100, 100, 0, 0, c_white, 0.5, category);
    }
    // The scale and alpha given here apply to both category 2 particles, in place of their own
    // alpha of 0.5. The plain draw call further down takes no alpha and shows the particle's own.
    physics_particle_draw_ext(phy_particle_flag_water, 2, 19, 0, 0.25, 0.25, 0, c_white, 0.9);
    ASSERT_EQ(renderer.draws.size(), 2u);
    EXPECT_EQ(renderer.draws[0].xscale, 0.25);
    EXPECT_EQ(renderer.draws[0].alpha, 0.9);
    renderer.draws.clear();
    physics_particle_draw(phy_particle_flag_water, 7, 20, 0);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_EQ(renderer.draws[0].sprite, 20);
    EXPECT_EQ(renderer.draws[0].alpha, 0.5);
}

TEST(WaterApi, WaterBelongsToItsRoom) {
    RecordingRenderer renderer;
    Runtime rt({}, {.renderer = &renderer});
    for (int n : {0, 1}) {
        RoomDef room;
        room.number = n;
        room.persistent = n == 0;  // kept, as behind the pause screen
        rt.add_room(room);
    }
    rt.start(0);
    physics_world_gravity(0, 300);
    physics_particle_create(phy_particle_flag_water, 100, 100, 0, 0, c_white, 1, 1);
    rt.room_goto(1);
    rt.step();  // one update, then the room freezes
    // The count is that of the current room, so the particle left in room 0 is not in it.
    EXPECT_EQ(physics_particle_count(), 0);
    physics_particle_create(phy_particle_flag_water, 5, 5, 0, 0, c_white, 1, 1);
    for (int i = 0; i < 10; ++i) rt.step();

    // The step that returns here updates room 1 and then switches, so room 0 gets no second
    // update. Its particle has moved once, at 300 / 30 = 10 units a second for 1/30 second.
    rt.room_goto(0);
    rt.step();
    ASSERT_EQ(physics_particle_count(), 1);
    renderer.draws.clear();
    physics_particle_draw(phy_particle_flag_water, 1, 0, 0);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_NEAR(renderer.draws[0].y, 100 + 10.0 / 30, 1e-9);  // frozen meanwhile

    rt.room_goto(1);  // an ordinary room's water went with it
    rt.step();
    EXPECT_EQ(physics_particle_count(), 0);
}

}  // namespace
}  // namespace wy::test
