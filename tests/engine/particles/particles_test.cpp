/*
 * Exercises the particle functions through a Runtime and a renderer that records draws. A test
 * sets up a type, creates particles directly or through an emitter, advances them with rt.step()
 * or part_system_update, and then reads positions, frames and alpha from the recorded draws.
 * Random choices come from the runtime's seed, so results repeat. Systems belong to the current
 * room, whereas types last for the whole run.
 */
#include <gtest/gtest.h>

#include "engine/particles/part_api.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/particles/recording_renderer.h"

namespace wy::test {
namespace {

// Four frames are what the animation test relies on when it expects frames 0 to 3.
SpriteId add_flake_sprite(NullRenderer& renderer) {
    NullRenderer::SpriteInfo info;
    info.width = info.height = 8;
    info.frames = 4;
    return renderer.add_sprite(info);
}

RuntimeOptions seeded(std::uint64_t seed) {
    RuntimeOptions options;
    options.seed = seed;
    return options;
}

// The renderer is declared before rt, which keeps a pointer to it, so it is built first and
// destroyed last. The sprite is added in the constructor body, when all members exist.
struct Particles : ::testing::Test {
    Particles() { spr_flake = add_flake_sprite(renderer); }

    // One frame's draws of the system, taken outside the runtime's own drawing.
    std::vector<RecordingRenderer::Draw> drawn(int ps) {
        // Earlier draws are cleared first, so the result holds this one drawing. It is returned as
        // a copy, which a later call does not change.
        renderer.draws.clear();
        part_system_drawit(ps);
        return renderer.draws;
    }
    // Makes a type that stays where it is created and lives exactly the given number of updates,
    // since the shortest and longest life are equal. Tests add motion or other effects to it.
    int still_type(int life) {
        int t = part_type_create();
        part_type_sprite(t, spr_flake, false, false, false);
        part_type_life(t, life, life);
        return t;
    }

    RecordingRenderer renderer;
    Runtime rt{seeded(7), {.renderer = &renderer}};
    SpriteId spr_flake = -1;
};

TEST_F(Particles, BurstRunsOutWithinItsLifeRange) {
    int ps = part_system_create();
    int spray = part_type_create();
    part_type_sprite(spray, spr_flake, false, false, true);
    part_type_speed(spray, 15, 25, -1, 1);
    part_type_direction(spray, 150, 270, 2, 0);
    part_type_life(spray, 5, 15);
    int em = part_emitter_create(ps);
    // The x bounds run backwards on purpose of the shape: the line goes from (394, 223) to (363,
    // 254), so a particle at x = 380 must lie at y = 237.
    part_emitter_region(ps, em, 394, 363, 223, 254, ps_shape_line);
    part_emitter_burst(ps, em, spray, 40);
    part_emitter_burst(ps, em, spray, 40);
    ASSERT_EQ(part_particles_count(ps), 80);
    for (const auto& d : drawn(ps)) {  // every particle starts on the line
        EXPECT_NEAR(d.y - 223, (d.x - 394) * (254 - 223) / (363.0 - 394), 1e-9);
    }
    rt.step();
    rt.step();
    rt.step();
    rt.step();
    EXPECT_EQ(part_particles_count(ps), 80);  // nobody is older than the shortest life
    // Ten more steps make 14, one short of the longest life of 15. That somebody is still alive
    // then depends on the random lives, which the fixed seed keeps the same.
    for (int i = 4; i < 14; ++i) rt.step();
    EXPECT_GT(part_particles_count(ps), 0);
    // The fifteenth step reaches the longest possible life, so nobody may be left.
    rt.step();
    EXPECT_EQ(part_particles_count(ps), 0);
}

TEST_F(Particles, DeathStartsItsParticlesWhereTheOldOnesDied) {
    int ps = part_system_create();
    int ember = still_type(10);
    int spark = still_type(3);
    part_type_speed(spark, 2, 2, 0, 0);  // to the right
    // Each spark leaves two embers, so the five sparks become ten particles on the third step,
    // when their life of 3 ends.
    part_type_death(spark, 2, ember);
    part_particles_create(ps, 100, 50, spark, 5);
    rt.step();
    rt.step();
    EXPECT_EQ(part_particles_count(ps), 5);
    rt.step();
    ASSERT_EQ(part_particles_count(ps), 10);
    for (const auto& d : drawn(ps)) {
        EXPECT_DOUBLE_EQ(d.x, 104);  // moved twice, then died
        EXPECT_DOUBLE_EQ(d.y, 50);
    }
}

TEST_F(Particles, TypeReplacingItselfOnDeathNeverRunsOut) {
    int ps = part_system_create();
    int flake = still_type(90);
    part_type_death(flake, 1, flake);
    part_particles_create(ps, 0, 0, flake, 50);
    // 200 steps cover more than two lives of 90, so the flakes have been replaced twice and the
    // count still holds at 50.
    for (int i = 0; i < 200; ++i) rt.step();
    EXPECT_EQ(part_particles_count(ps), 50);
    part_type_destroy(flake);
    // Without the type no successors can start, so the flakes still there are gone within one
    // life.
    for (int i = 0; i < 90; ++i) rt.step();
    EXPECT_EQ(part_particles_count(ps), 0);
}

TEST_F(Particles, MotionFollowsSpeedDirectionAndGravity) {
    struct Case {
        const char* what;
        double speed, speed_inc, direction, dir_inc, gravity;
        double x, y;  // after three updates from (0, 0)
    };
    // Changes apply before the move: a speed of 10 with -1 per update covers 9, 8 and 7. Gravity
    // of 0.5 adds up to steps of 0.5, 1 and 1.5 downwards, where y grows. A speed that would drop
    // to -1 stops at 0.
    const Case cases[] = {
        {"slowing", 10, -1, 0, 0, 0, 9 + 8 + 7, 0},
        {"turning", 1, 0, 0, 90, 0, -1, -1 + 1},  // up, left, down
        {"falling", 0, 0, 0, 0, 0.5, 0, 0.5 + 1 + 1.5},
        {"never backwards", 1, -2, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int ps = part_system_create();
        int t = still_type(100);
        part_type_speed(t, c.speed, c.speed, c.speed_inc, 0);
        part_type_direction(t, c.direction, c.direction, c.dir_inc, 0);
        part_type_gravity(t, c.gravity, 270);
        part_particles_create(ps, 0, 0, t, 1);
        for (int i = 0; i < 3; ++i) part_system_update(ps);
        auto d = drawn(ps);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_NEAR(d[0].x, c.x, 1e-9);
        EXPECT_NEAR(d[0].y, c.y, 1e-9);
        part_system_destroy(ps);
    }
}

TEST_F(Particles, FramesAlphaAndBlendFollowTheType) {
    int ps = part_system_create();
    // Ages must advance only through the explicit updates below, not with the runtime's frames.
    part_system_automatic_update(ps, false);
    int snow = still_type(90);
    part_type_sprite(snow, spr_flake, true, true, false);  // four frames once over the life
    part_type_blend(snow, true);
    part_type_orientation(snow, 30, 30, 1, 0, true);
    part_type_direction(snow, 270, 270, 0, 0);
    int fading = still_type(100);
    // Alpha holds at 1 for the first half of the life and falls to 0.1 over the second. At age 89
    // of 100 that is 1 - 0.9 * 0.39 / 0.5 = 0.298.
    part_type_alpha3(fading, 1, 1, 0.1);
    part_particles_create(ps, 0, 0, fading, 1);
    part_particles_create(ps, 0, 0, snow, 1);

    struct Expect {
        int age;
        int snow_frame;
        double fading_alpha;
    };
    int age = 0;
    // The snow frame is age * 4 / 90 rounded down, so 23 gives 1, 50 gives 2 and 89 gives 3. The
    // ages must rise, because the particles carry on from one entry to the next.
    for (Expect e : {Expect{0, 0, 1}, Expect{23, 1, 1}, Expect{50, 2, 1}, Expect{89, 3, 0.298}}) {
        for (; age < e.age; ++age) part_system_update(ps);
        // Draws come in order of creation: index 0 is the fading particle and index 1 the snow.
        auto d = drawn(ps);
        ASSERT_EQ(d.size(), 2u);
        EXPECT_NEAR(d[0].alpha, e.fading_alpha, 1e-9);
        EXPECT_EQ(d[0].blend, BlendMode::normal);
        EXPECT_EQ(d[1].frame, e.snow_frame);
        EXPECT_EQ(d[1].blend, BlendMode::add);
        // The angle starts at 30, grows by 1 per update and has the direction of 270 added,
        // because the last orientation argument is true. At age 23 it is 323.
        EXPECT_DOUBLE_EQ(d[1].angle, 30 + age + 270);
        EXPECT_EQ(renderer.blend, BlendMode::normal);  // put back after the last particle
    }
}

TEST_F(Particles, WiggleSwingsAroundTheValue) {
    int ps = part_system_create();
    int foam = still_type(100);
    part_type_size(foam, 0.5, 0.5, 0, 0.2);
    part_particles_create(ps, 0, 0, foam, 20);
    // Both start outside the possible range of 0.3 to 0.7, so the first draw replaces them.
    double low = 1, high = 0;
    for (int i = 0; i < 30; ++i) {
        for (const auto& d : drawn(ps)) {
            low = std::min(low, d.xscale);
            high = std::max(high, d.xscale);
        }
        part_system_update(ps);
    }
    EXPECT_GE(low, 0.3 - 1e-9);
    EXPECT_LE(high, 0.7 + 1e-9);
    // The bounds above would also hold without any swing. These two require the sizes to come
    // close to both ends.
    EXPECT_LT(low, 0.35);
    EXPECT_GT(high, 0.65);
}

TEST_F(Particles, StreamEmitsEveryUpdateOverItsRectangle) {
    int ps = part_system_create();
    // A life of 1000 keeps anyone from dying during the test, so ten steps of three give exactly
    // 30.
    int t = still_type(1000);
    int em = part_emitter_create(ps);
    part_emitter_region(ps, em, -50, 1074, -50, 626, ps_shape_rectangle);
    part_emitter_stream(ps, em, t, 3);
    for (int i = 0; i < 10; ++i) rt.step();
    EXPECT_EQ(part_particles_count(ps), 30);
    for (const auto& d : drawn(ps)) {
        EXPECT_TRUE(d.x >= -50 && d.x <= 1074 && d.y >= -50 && d.y <= 626);
    }
    part_emitter_destroy(ps, em);
    rt.step();
    // Destroying the emitter ends the stream but leaves its particles alone.
    EXPECT_EQ(part_particles_count(ps), 30);
}

// A system is drawn among the instances at its depth while it draws itself.
class obj_marker : public Instance {
    WY_OBJECT(obj_marker, Instance)
public:
    void draw() override { rt().renderer().draw_sprite_ext(-7, 0, 0, 0, 1, 1, 0, c_white, 1); }
};

TEST_F(Particles, SystemDrawsAtItsDepthAndStaysOutOfSightWhenItDoesNot) {
    rt.instance_create<obj_marker>(0, 0, 10);
    rt.instance_create<obj_marker>(0, 0, -10);
    int ps = part_system_create();
    part_system_depth(ps, 0);
    part_particles_create(ps, 0, 0, still_type(100), 1);
    renderer.draws.clear();
    rt.step();
    // Larger depths are drawn first: the marker at 10, the particle at 0, then the marker at -10.
    // The particle must therefore be at index 1.
    ASSERT_EQ(renderer.draws.size(), 3u);
    EXPECT_EQ(renderer.draws[1].sprite, spr_flake);

    part_system_automatic_draw(ps, false);
    part_system_depth(ps, -100);
    // A system that does not draw itself must not count, or the answer would be -100.
    EXPECT_EQ(rt.min_visible_depth(), -10);
    renderer.draws.clear();
    rt.step();
    // Only the two markers are left.
    EXPECT_EQ(renderer.draws.size(), 2u);
}

TEST_F(Particles, SystemGoesWithItsRoom) {
    for (int n : {0, 1}) {
        RoomDef room;
        room.number = n;
        rt.add_room(room);
    }
    // The room has to be running before the system is created, so that the system belongs to room
    // 0 and goes with it.
    rt.start(0);
    int ps = part_system_create();
    int t = still_type(100);
    rt.room_goto(1);
    // The room change asked for by room_goto is carried out by this step.
    rt.step();
    EXPECT_FALSE(part_system_exists(ps));
    EXPECT_TRUE(part_type_exists(t));  // types belong to the run
    // Creating particles in the vanished system is ignored, and its count reads as 0.
    part_particles_create(ps, 0, 0, t, 5);
    EXPECT_EQ(part_particles_count(ps), 0);
}

// Ids that were never given out, or whose object is gone, are ignored by the calls here. Creating
// an emitter in an unknown system gives -1, and destroying a system twice is allowed.
TEST_F(Particles, UnknownIdsDoNothing) {
    int ps = part_system_create();
    part_particles_create(ps, 0, 0, -1, 5);
    part_particles_create(-1, 0, 0, still_type(10), 5);
    part_emitter_burst(ps, 99, still_type(10), 5);
    part_type_speed(-1, 1, 1, 0, 0);
    EXPECT_EQ(part_emitter_create(-1), -1);
    EXPECT_EQ(part_particles_count(ps), 0);
    part_system_destroy(ps);
    part_system_destroy(ps);
    EXPECT_FALSE(part_system_exists(ps));
}

TEST(ParticleRuns, SameSeedGivesTheSameParticles) {
    // Renderer, runtime, type and system are made anew in each call, so the second run inherits no
    // random state from the first.
    auto run = [] {
        RecordingRenderer renderer;
        SpriteId spr = add_flake_sprite(renderer);
        Runtime rt(seeded(42), {.renderer = &renderer});
        int ps = part_system_create();
        int t = part_type_create();
        part_type_sprite(t, spr, false, false, true);
        part_type_speed(t, 1, 5, 0, 1);
        part_type_direction(t, 0, 359, 0, 10);
        part_type_life(t, 20, 40);
        int em = part_emitter_create(ps);
        part_emitter_region(ps, em, 0, 100, 0, 100, ps_shape_rectangle);
        part_emitter_burst(ps, em, t, 50);
        for (int i = 0; i < 10; ++i) rt.step();
        renderer.draws.clear();
        part_system_drawit(ps);
        std::vector<double> out;
        // Multiplying by 1.0 makes the frame a double, as the braces accept no int variable among
        // doubles. The frame is compared too because the type starts at a random one.
        for (const auto& d : renderer.draws) out.insert(out.end(), {d.x, d.y, 1.0 * d.frame});
        return out;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace wy::test
