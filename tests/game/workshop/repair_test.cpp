// The repair room played by the bot on the built asset tree: three spots ground, then
// painted, the lift, the drive-off, the win screen and the next stage.
#include <gtest/gtest.h>

#include <set>

#include "engine/skeleton/instance_api.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g5_repair/control.h"
#include "game/workshop/g5_repair/machine.h"
#include "game/workshop/g5_repair/spot.h"
#include "game/workshop/g5_repair/tools.h"
#include "game/workshop/stage_route.h"
#include "game/workshop/win/win_end.h"
#include "tests/game/workshop/repair_fixture.h"

namespace wy::game::test {
namespace {

using Repair = RepairRoom;

// Goes through the stage in the order the room demands: each phase waits for an object or state
// left by the one before, so a stalled phase fails at its own wait and not at a later check.
TEST_F(Repair, TheBotGrindsAndPaintsThreeSpotsAndTheStageGoesOn) {
    ASSERT_EQ(stage_route(0, 0), StageRoute::fuel_repair);
    enter_repair(0, 0);
    // A set drops repeats, so three spots and three distinct indexes together prove that no two
    // spots share an `ind`.
    std::set<int> indexes;
    for (obj_g5_damage* d : rt().all<obj_g5_damage>()) indexes.insert(d->ind);
    EXPECT_EQ(rt().all<obj_g5_damage>().size(), 3u);
    EXPECT_EQ(indexes.size(), 3u);

    work_every_spot<obj_g5_grinder>(obj_g5_damage::bare);
    // Each spot was already awaited singly; this second look catches a spot whose state changed
    // again while a later one was being ground.
    for (obj_g5_damage* d : rt().all<obj_g5_damage>()) EXPECT_EQ(d->state, obj_g5_damage::bare);
    // No wait is needed between the tools, since the helper itself gives the brush up to 120
    // frames to appear, finish moving in and become enabled.
    work_every_spot<obj_g5_brush>(obj_g5_damage::painted);

    // The lift takes the machine 46 pixels down, one a frame, then it drives off.
    auto* lift = rt().first<obj_g5_lift>();
    auto* machine = rt().first<obj_g5_machine>();
    ASSERT_TRUE(lift && machine);
    // `tarPos` has to be read once the descent has begun. The 46 one-pixel frames then fit in the
    // 50 allowed below, with four to spare.
    ASSERT_TRUE(bot->wait_until([&] { return lift->move == -1; }, 120));
    double top = lift->tarPos;
    ASSERT_TRUE(bot->wait_until([&] { return lift->pos == 0; }, 50));
    EXPECT_EQ(machine->y, top + obj_g1_lift::maxPos);

    ASSERT_TRUE(bot->wait_until([&] { return bot->first("obj_win") != nullptr; }, 30 * 30));
    int ends_seen = 0;
    std::set<int> ends;
    ASSERT_TRUE(bot->wait_until(
        [&] {
            // Gathers ids on every poll until the next room opens: one win end living for many
            // frames counts once, while a second instance would raise the count to 2.
            for (obj_win_end* e : rt().all<obj_win_end>()) ends.insert(e->id);
            return rt().room() == rm_g1_assemble;
        },
        30 * 30));
    ends_seen = static_cast<int>(ends.size());
    EXPECT_EQ(ends_seen, 1);
    EXPECT_EQ(global.cur_stage, 1);

    std::vector<std::string> steps;
    int successes = 0;
    for (const auto& e : bot->analytics()) {
        // A first run sends each event twice: as named and as its all-sessions twin.
        if (e["event"].get<std::string>().find("all_sessions") != std::string::npos) continue;
        std::string line = e.dump();
        for (std::string step :
             {"clean_rust_1", "clean_rust_2", "clean_rust_3", "dye_stain_1", "dye_stain_2",
              "dye_stain_3", "start_fireworks", "finish_fireworks"}) {
            // The quotes around the step make it match a whole JSON string, so "clean_rust_1"
            // would not be found inside "clean_rust_10".
            if (line.find("\"" + step + "\"") != std::string::npos) steps.push_back(step);
        }
        if (line.find("spent_time_success") != std::string::npos &&
            line.find("repairs") != std::string::npos)
            ++successes;
    }
    // A vector keeps order and repeats, so a step reported twice or out of turn fails here.
    EXPECT_EQ(steps, (std::vector<std::string>{"clean_rust_1", "clean_rust_2", "clean_rust_3",
                                               "dye_stain_1", "dye_stain_2", "dye_stain_3",
                                               "start_fireworks", "finish_fireworks"}));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(logged("END_LEVEL"));
}

TEST_F(Repair, ThePressesOnABusyToolAreIgnoredAndABareSpotDoesNotStopTheGrinder) {
    enter_repair(0, 2);  // a later stage of the house: the first hint waits 9 seconds
    auto* grinder = rt().first<obj_g5_grinder>();
    ASSERT_NE(grinder, nullptr);
    // On its way in the grinder takes no press.
    bot->press(grinder->x, grinder->y);
    EXPECT_FALSE(grinder->md);
    bot->release(grinder->x, grinder->y);
    ASSERT_TRUE(bot->wait_until([&] { return grinder->mt_enable; }, 90));

    obj_g5_damage* spot = rt().all<obj_g5_damage>().front();
    // The state is set by hand, leaving the spot with nothing to grind. The drag below ends at the
    // same finger point that makes the grinder take over in `work_every_spot`, so only the state
    // can explain the difference.
    spot->state = obj_g5_damage::bare;
    Point at = tool_press_point(*grinder);
    bot->press(at.x, at.y);
    ASSERT_TRUE(grinder->md);
    bot->drag({finger_for(*grinder, *spot)});
    bot->step(20);
    EXPECT_FALSE(grinder->moveAction);
    EXPECT_EQ(spot->state, obj_g5_damage::bare);
    Point rest = finger_for(*grinder, *spot);
    bot->release(rest.x, rest.y);
    ASSERT_TRUE(bot->wait_until([&] { return grinder->mt_enable; }, 120));
    // No hint comes before nine seconds on a later stage.
    bot->step(30);
    EXPECT_EQ(bot->first("obj_g5_hand1"), nullptr);
    // With the 30 frames already stepped, this allows 300 in all, one second beyond the nine at 30
    // frames a second.
    ASSERT_TRUE(bot->wait_until([&] { return bot->first("obj_g5_hand1") != nullptr; }, 9 * 30));
}

TEST_F(Repair, OnAHousesFirstStageTheHintComesOneSecondAfterTheToolArrives) {
    enter_repair(0, 0);
    auto* grinder = rt().first<obj_g5_grinder>();
    ASSERT_TRUE(bot->wait_until([&] { return grinder->mt_enable; }, 90));
    // Brackets the one-second delay: no hand after 28 frames, but one within the next 4, around
    // frame 30.
    bot->step(28);
    EXPECT_EQ(bot->first("obj_g5_hand1"), nullptr);
    ASSERT_TRUE(bot->wait_until([&] { return bot->first("obj_g5_hand1") != nullptr; }, 4));
    // A press on the tool sends the hand away.
    Point at = tool_press_point(*grinder);
    bot->press(at.x, at.y);
    EXPECT_EQ(bot->first("obj_g5_hand1"), nullptr);
}

TEST_F(Repair, OnAHousesLastStageTheStageEndsWithoutAWinScreen) {
    // Stages count from zero, so the last is one less than the number of levels.
    int last = get_level_nums(0) - 1;
    enter_repair(0, last);
    obj_g5_control* control = g5_control();
    // Called directly to skip the grinding, painting and lift; the alarm is checked before any
    // frame runs, while it still holds the value set here.
    control->drove_off();
    EXPECT_EQ(control->alarm[obj_g5_control::finish_alarm], 1);
    EXPECT_EQ(bot->first("obj_win"), nullptr);
    ASSERT_TRUE(bot->wait_room(rm_parade, 60));
}

TEST_F(Repair, FreshPaintStaysThirtyThreeFramesAndIsGoneOnTheSixtySeventh) {
    enter_repair(0, 0);
    obj_g5_damage* spot = rt().all<obj_g5_damage>().front();
    spot->state = obj_g5_damage::painted;
    int visible = 0, fading = 0;
    for (int frame = 1; frame <= 70; ++frame) {
        bot->step();
        // Clamping lets a `dry` above 1 count as fully visible and one below 0 as gone.
        double alpha = std::clamp(spot->dry, 0.0, 1.0);
        if (alpha >= 1) ++visible;
        if (frame == 66) {
            EXPECT_GT(alpha, 0);
        }
        if (frame == 67) {
            EXPECT_LE(alpha, 0);
        }
        if (alpha > 0 && alpha < 1) ++fading;
    }
    // Frames 1 to 33 are opaque and 34 to 66 fade, 66 in all; the loop runs on to 70 so that paint
    // coming back after frame 67 would upset a count.
    EXPECT_EQ(visible, 33);
    EXPECT_EQ(fading, 33);
}

}  // namespace
}  // namespace wy::game::test
