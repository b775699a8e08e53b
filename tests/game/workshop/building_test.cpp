// The building room played by the bot on the built asset tree: the build voice, taps in the
// resting loops, the scene's completion, the stored progress and the room that follows.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/build_scenes.h"
#include "game/content/stages.h"
#include "game/core/room_change.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g4_building/control.h"
#include "game/workshop/g4_building/entity.h"
#include "game/workshop/g4_building/view_shift.h"
#include "platform/packs/zip_unpack.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

class Building : public GameTest {
protected:
    void start() {
        bot.reset();
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
    }

    // Enters the building room for the stage as fueling does, and waits for the scene.
    void enter(int house, int stage) {
        global.cur_house = house;
        global.cur_stage = stage;
        room_goto_s(rm_g4_building);
        ASSERT_TRUE(bot->wait_room(rm_g4_building, 120)) << house << "/" << stage;
        ASSERT_TRUE(bot->wait_until([&] { return control_layer() != nullptr; }, 5));
    }

    static obj_g4_entity* control_layer() {
        for (obj_g4_entity* e : rt_all()) {
            if (e->control) return e;
        }
        return nullptr;
    }
    static std::vector<obj_g4_entity*> rt_all() { return Runtime::current().all<obj_g4_entity>(); }

    static bool resting(obj_g4_entity* layer) {
        return skeleton_animation_get(*layer).starts_with("idle_");
    }

    // Taps once in every resting loop until the scene completes; whether it did. The room
    // changes soon after, so the controller is looked up by its id.
    bool tap_to_completion(int frame_limit) {
        const InstanceId control = g4_control()->id;
        auto done = [&] {
            auto* c = static_cast<obj_g4_control*>(rt().find(control));
            return !c || c->completed;
        };
        for (int frames = 0; frames < frame_limit && !done(); ++frames) {
            obj_g4_entity* layer = control_layer();
            if (resting(layer) && !layer->do_click) {
                bot->tap(512, 288);
            } else {
                bot->step();
            }
        }
        auto* c = static_cast<obj_g4_control*>(rt().find(control));
        return c ? c->completed : rt().room() != rm_g4_building && !rt().ended();
    }

    int log_count(const std::string& line) const {
        const auto& lines = game->runtime().log().lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(Building, TheFirstStageIsBuiltByTapsAndStoredBeforeTheSlideToRepair) {
    start();
    enter(0, 0);
    obj_g4_entity* layer = control_layer();
    obj_g4_control* c = g4_control();
    // The scene waits on the first action while the build voice plays.
    EXPECT_EQ(layer->image_speed, 0);
    EXPECT_EQ(skeleton_animation_get(*layer), "action_1");
    ASSERT_TRUE(bot->wait_until([&] { return layer->image_speed != 0; }, 30 * 30));
    // The first action plays by itself; in the resting loop the hint comes after 10 frames.
    ASSERT_TRUE(bot->wait_until([&] { return resting(layer); }, 30 * 30));
    EXPECT_EQ(c->alarm[obj_g4_control::hint_alarm], obj_g4_control::quick_hint_delay);
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_g4_hand>() != nullptr; }, 12));
    // A press anywhere on the room reaches the scene; a second press in the loop adds nothing.
    bot->tap(5, 570);
    EXPECT_TRUE(layer->do_click);
    EXPECT_EQ(rt().first<obj_g4_hand>(), nullptr);
    EXPECT_EQ(c->alarm[obj_g4_control::hint_alarm], -1);
    const int stage_before = layer->stage;
    bot->tap(512, 288);
    ASSERT_TRUE(bot->wait_until([&] { return layer->stage != stage_before; }, 30 * 30));
    EXPECT_EQ(layer->stage, stage_before + 1);
    EXPECT_FALSE(resting(layer));

    const std::string sound = c->d_disp;
    ASSERT_TRUE(tap_to_completion(60 * 30));
    EXPECT_TRUE(logged("room_goto_s room=rm_g5_repair"));
    EXPECT_EQ(bot->player_map()["0"], 1);
    EXPECT_EQ(bot->player_map()["last_played_stage"], 1);
    EXPECT_EQ(bot->settings().read_real("game", "last_house", -1), 0);
    EXPECT_LT(bot->settings().read_real("game", "g4_help", 6), 6);
    EXPECT_EQ(global.racing_current_transport, Value(*get_stage_tran_name(0, 0)));
    EXPECT_TRUE(logged("GET SOUND: " + sound));
    EXPECT_FALSE(sound.empty());
    bool reported = false;
    for (const auto& e : bot->analytics())
        reported = reported || e.dump().find("building_tap_1") != std::string::npos;
    EXPECT_TRUE(reported);
    ASSERT_TRUE(bot->wait_room(rm_g5_repair, 60));
}

// A row that reports at every pass of a looping animation completes the scene only once.
TEST_F(Building, TheSceneCompletesOnce) {
    start();
    enter(0, 0);
    obj_g4_control* c = g4_control();
    c->trigger_done();
    EXPECT_EQ(get_progress(0), 1);
    set_progress(0, 0);
    c->trigger_done();
    EXPECT_EQ(get_progress(0), 0);
    EXPECT_EQ(log_count("room_goto_s room=rm_g5_repair"), 1);
}

// Odd stages of the first house wash their machine, even ones repair it.
TEST_F(Building, AReplayedStageMovesOnlyTheReplayMarkAndTheRouteChoosesTheNextRoom) {
    start();
    set_progress(0, 10);
    enter(0, 3);
    ASSERT_TRUE(tap_to_completion(90 * 30));
    EXPECT_EQ(get_progress(0), 10);
    EXPECT_EQ(get_progress_ext(0), 4);
    EXPECT_TRUE(logged("room_goto_s room=rm_g2_wash"));
    EXPECT_FALSE(logged("room_goto_s room=rm_g5_repair"));

    enter(0, 10);
    ASSERT_TRUE(tap_to_completion(90 * 30));
    EXPECT_EQ(get_progress(0), 11);
    EXPECT_EQ(bot->player_map()["last_played_stage"], 11);
    EXPECT_TRUE(logged("room_goto_s room=rm_g5_repair"));
}

TEST_F(Building, TheLastStageOfAHousePlaysItsEndVoiceAndFadesToTheParade) {
    start();
    enter(0, 17);
    ASSERT_TRUE(tap_to_completion(90 * 30));
    EXPECT_EQ(get_progress(0), 18);
    // The first house in map order not yet started is offered next.
    int expected = -1;
    for (int p = 0; p < global.buildings_cnt && expected < 0; ++p) {
        if (get_progress(global.buildings_order_list[p]) == 0)
            expected = global.buildings_order_list[p];
    }
    EXPECT_EQ(global.showNext, expected + 1);
    bool ending = false;
    for (obj_sound* s : rt().all<obj_sound>()) ending = ending || s->_name == "gc_end_red_house";
    EXPECT_TRUE(ending);
    EXPECT_FALSE(logged("room_goto_s room=rm_g5_repair"));
    EXPECT_FALSE(logged("room_goto_s room=rm_g2_wash"));
    ASSERT_TRUE(bot->wait_room(rm_parade, 60 * 30));
    EXPECT_TRUE(logged("room_goto_f room=rm_parade"));
}

// The first tutorial: the first hint hand taps the scene for the child, the tutorial house
// counts as complete, its finishing line plays and the machine still goes to the wash.
TEST_F(Building, TheFirstTutorialIsHelpedByTheHandAndEndsInTheWash) {
    start();
    global.first_tutor = 1;
    global.buildings_order_list.push_back(13);
    global.include_build.push_back(1);
    const int show_next = global.showNext;
    enter(13, 0);
    obj_g4_entity* layer = control_layer();
    EXPECT_TRUE(g4_control()->first_help);
    // Nobody taps: the hand comes 10 frames into the first rest and taps by itself.
    ASSERT_TRUE(bot->wait_until([&] { return layer->stage == 2; }, 60 * 30));
    EXPECT_TRUE(layer->help_click);
    EXPECT_FALSE(g4_control()->first_help);
    bool by_game = false;
    for (const auto& e : bot->analytics()) {
        const std::string line = e.dump();
        by_game = by_game || (line.find("first_step_1session") != std::string::npos &&
                              line.find("\"game\"") != std::string::npos);
    }
    EXPECT_TRUE(by_game);

    ASSERT_TRUE(tap_to_completion(90 * 30));
    EXPECT_EQ(get_progress(13), get_level_nums(13));
    EXPECT_EQ(global.showNext, show_next);
    bool ending = false;
    for (obj_sound* s : rt().all<obj_sound>()) ending = ending || s->_name == "gc_end_city_sign";
    EXPECT_TRUE(ending);
    ASSERT_TRUE(bot->wait_room(rm_g2_wash, 60 * 30));
    EXPECT_TRUE(logged("room_goto_s room=rm_g2_wash"));
}

TEST_F(Building, AControlLayerWithoutARestingLoopGoesOnAsIfTapped) {
    start();
    enter(0, 0);
    obj_g4_entity* layer = control_layer();
    ASSERT_GT(layer->steps.max_action, 1);
    layer->steps.idles[1] = false;
    ASSERT_TRUE(bot->wait_until([&] { return layer->stage == 2; }, 60 * 30));
    EXPECT_EQ(skeleton_animation_get(*layer), "action_2");
    EXPECT_EQ(layer->image_speed, 1);
}

TEST_F(Building, AStageWithoutBuildVoiceStillStartsTheScene) {
    start();
    global.sound = 0;
    enter(0, 0);
    obj_g4_entity* layer = control_layer();
    ASSERT_TRUE(bot->wait_until([&] { return layer->image_speed != 0; }, 30));
}

TEST_F(Building, TheViewFollowsTheStageOnAWideDisplayOnly) {
    struct Case {
        int width;
        int house, stage;
        double shift;
    };
    // 1152 x 576 is 2.0 wide: the table's shift times (2 - 1).
    for (const Case& k :
         {Case{1152, 0, 2, 75}, Case{864, 0, 2, 0}, Case{1152, 1, 9, -60}, Case{1152, 1, 0, 0}}) {
        device.width = k.width;
        device.height = 576;
        start();
        enter(k.house, k.stage);
        const double view_y = rt().view().y, home_y = bot->first("obj_btnHome")->y;
        // The next room starts from its own view again, its home button where it was placed.
        room_goto_s(rm_g2_wash);
        ASSERT_TRUE(bot->wait_room(rm_g2_wash, 60));
        const std::string what = std::to_string(k.width) + " wide, stage " +
                                 std::to_string(k.house) + "/" + std::to_string(k.stage);
        EXPECT_NEAR(view_y - rt().view().y, k.shift, 1e-6) << what;
        EXPECT_NEAR(home_y - bot->first("obj_btnHome")->y, k.shift, 1e-6) << what;
    }
}

// Every scene of every house, the pack houses' art unpacked into the save folder as a finished
// download leaves it; no scene may wait for an animation its art lacks.
TEST_F(Building, EverySceneIsTappedToCompletion) {
    start();
    for (const char* pack : {"house", "hospital"}) {
        ASSERT_EQ(
            packs::unpack_zip(std::string(WY_PACKS_DIR) + "/" + pack + ".zip", save_file(pack), {}),
            "");
        global.loaded_pack[pack] = 1;
    }
    for (int house : {12, 13, 14}) {
        global.buildings_order_list.push_back(house);
        global.include_build.push_back(1);
    }
    global.include_build.assign(global.include_build.size(), 1);
    global.sound = 0;
    int scenes = 0;
    for (int house : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14}) {
        const int stages = house == 13 ? 1 : get_level_nums(house);
        for (int stage = 0; stage < stages; ++stage) {
            if (get_build_movie(house, stage).empty()) continue;
            ++scenes;
            enter(house, stage);
            EXPECT_TRUE(tap_to_completion(120 * 30)) << "house " << house << " stage " << stage;
            EXPECT_FALSE(rt().ended()) << "house " << house << " stage " << stage;
            ASSERT_TRUE(bot->wait_until([&] { return rt().room() != rm_g4_building; }, 60 * 30));
        }
    }
    EXPECT_EQ(scenes, 108);
}

}  // namespace
}  // namespace wy::game::test
