// The pause screen on the built asset tree: each mini-game paused mid-action and resumed goes
// on exactly as an unpaused run; the three results; a tap outside the frame and the back key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/core/room_change.h"
#include "game/core/setup/game_setup.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/menus/home/obj_btn_home.h"
#include "game/workshop/pause/pause.h"
#include "game/workshop/pause/pause_buttons.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

constexpr int paused_frames = 30;

class Pause : public GameTest {
protected:
    void TearDown() override {
        bot.reset();
        game.reset();
    }

    // A fresh game in `room` at the house and stage, as its route would enter it.
    void enter(int room, int house = 0, int stage = 0, bool tutorial = false) {
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            if (more_options) more_options(o);
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        global.cur_house = house;
        global.cur_stage = stage;
        global.first_tutor = tutorial ? 1 : 0;
        if (tutorial) {  // the tutorial house is on the map only while it is played
            global.buildings_order_list.push_back(13);
            global.include_build.push_back(1);
            global.first_run_for_tutorial = 0;  // the home button shows
        }
        room_goto_f(room);
        ASSERT_TRUE(bot->wait_room(room, 120));
    }

    // The home button's press in the game room: the pause opens at the end of the next frame.
    void press_pause() {
        obj_btnHome* home = rt().first<obj_btnHome>();
        ASSERT_NE(home, nullptr);
        rt().with(home->id, [&](Instance&) { home->click(); });
        bot->step();
        ASSERT_EQ(rt().room(), rm_pause);
    }

    void back_key() {
        rt().input().push({InputEvent::Kind::key_down, 8});
        bot->step();
        rt().input().push({InputEvent::Kind::key_up, 8});
    }

    // One line per instance of the game room: what moves it, what it waits for, what it plays.
    std::string state_line() {
        std::ostringstream out;
        for (Instance* i : rt().all_instances()) {
            auto* voice = dynamic_cast<obj_sound*>(i);
            if (i->persistent && !voice) continue;
            out << i->object_name() << ' ' << i->x << ',' << i->y << ' ' << i->image_index << ' '
                << i->path_position << " a";
            for (int a : i->alarm) out << ' ' << a;
            if (voice) out << " cb " << voice->cbNum << ' ' << voice->curCnt << ' ' << voice->pause;
            out << '\n';
        }
        return out.str();
    }

    std::vector<std::string> record(int frames) {
        std::vector<std::string> table;
        for (int f = 0; f < frames; ++f) {
            table.push_back(state_line());
            bot->step();
        }
        return table;
    }

    // The events since the mark but the pause screen's own reports.
    std::vector<std::string> events_but_pause(std::size_t mark) {
        std::vector<std::string> out;
        std::vector<nlohmann::json> all = analytics();
        for (std::size_t k = mark; k < all.size(); ++k) {
            const auto& e = all[k];
            std::string text = e.dump();
            if (text.find("\"pause\"") == std::string::npos) out.push_back(text);
        }
        return out;
    }

    std::unique_ptr<wy::test::PlayBot> bot;
    std::function<void(GameOptions&)> more_options;  // set before enter
};

TEST_F(Pause, EachMiniGameResumesExactlyWhereItStopped) {
    constexpr int before = 45, after = 90;
    for (int room : {rm_g1_assemble, rm_g3_fueling, rm_g4_building, rm_g5_repair, rm_g2_wash}) {
        SCOPED_TRACE(room_name(room));
        enter(room);
        bot->step(before);
        std::size_t mark = analytics().size();
        bot->step();
        std::vector<std::string> plain = record(after);
        std::vector<std::string> plain_events = events_but_pause(mark);

        enter(room);
        bot->step(before);
        mark = analytics().size();
        press_pause();
        EXPECT_TRUE(rt().room_persistent(room));
        bot->step(paused_frames);
        back_key();
        ASSERT_EQ(rt().room(), room);
        EXPECT_FALSE(rt().room_persistent(room));
        EXPECT_EQ(rt().first<obj_pause>(), nullptr);
        std::vector<std::string> resumed = record(after);
        for (int f = 0; f < after; ++f) {
            ASSERT_EQ(resumed[static_cast<std::size_t>(f)], plain[static_cast<std::size_t>(f)])
                << "frame " << f << " after the resume";
        }
        EXPECT_EQ(events_but_pause(mark), plain_events) << "no room end or start for the pause";
        int pause_reports = 0;
        std::vector<nlohmann::json> all = analytics();
        for (std::size_t k = mark; k < all.size(); ++k) {
            std::string text = all[k].dump();
            if (text.find("\"pause\"") == std::string::npos) continue;
            ++pause_reports;
            EXPECT_TRUE(text.find("\"enter\"") != std::string::npos ||
                        text.find("\"button_back\"") != std::string::npos)
                << text;
        }
        EXPECT_EQ(pause_reports, 2) << "the home button's and the back button's";
    }
}

TEST_F(Pause, ThePauseRoomIsFittedUnshiftedAndTheGameRoomGetsItsViewBack) {
    enter(rm_g3_fueling);
    bot->step(10);
    View game_view = rt().view();
    double game_margin = global.deltaH;
    press_pause();
    const RoomDef* def = rt().room_def(rm_pause);
    EXPECT_DOUBLE_EQ(rt().view().x, def->view.x);
    EXPECT_DOUBLE_EQ(rt().view().y + rt().view().h / 2, def->view.y + def->view.h / 2);
    EXPECT_DOUBLE_EQ(global.deltaH, (def->view.h - rt().view().h) / 2);
    back_key();
    ASSERT_EQ(rt().room(), rm_g3_fueling);
    EXPECT_EQ(rt().view().x, game_view.x);
    EXPECT_EQ(rt().view().y, game_view.y);
    EXPECT_EQ(rt().view().h, game_view.h);
    EXPECT_EQ(global.deltaH, game_margin);
}

TEST_F(Pause, RestartEntersTheRoomAfreshWithTheSameStageAndNoPictures) {
    enter(rm_g1_assemble, 0, 1);
    bot->step(40);
    press_pause();

    int adds = renderer.sprite_adds;
    obj_btnRestart* restart = rt().first<obj_btnRestart>();
    ASSERT_NE(restart, nullptr);
    bot->tap(*restart);
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_pause>() == nullptr; }, 30));
    bot->step(2);
    EXPECT_EQ(rt().room(), rm_g1_assemble);
    EXPECT_EQ(global.cur_house, 0);
    EXPECT_EQ(global.cur_stage, 1);
    EXPECT_FALSE(rt().room_persistent(rm_g1_assemble));
    EXPECT_EQ(renderer.sprite_adds, adds) << "the room's pictures stay loaded";
    EXPECT_TRUE(rt().first<obj_btnHome>() != nullptr);
    bool reported = false;
    for (const auto& e : analytics())
        reported = reported || e.dump().find("\"button_restart\"") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(Pause, HomeFromTheWashFinishesTheStageAndOpensTheHouseMenu) {
    enter(rm_g2_wash, 0, 0);
    bot->step(20);
    press_pause();
    bot->tap(*rt().first<obj_btnPHome>());
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_pause>() == nullptr; }, 30));
    EXPECT_EQ(global.room_next_, rm_menu);
    EXPECT_EQ(global.cur_stage, 1) << "the wash counts as finished";
    EXPECT_TRUE(bot->wait_room(rm_menu, 120));
}

// Where home leads from each mini-game: the house menu, or room 1 while the menu A/B test is on;
// the wash and the repair count their stage as finished and ask for an interstitial when
// interstitials follow a building; the other rooms do neither.
TEST_F(Pause, HomeLeadsToTheHouseMenuOrTheTestMenuAndFinishesOnlyWashAndRepair) {
    struct Case {
        int room, stage;
        int ab_test_menu, inter_after_building;
        int next_room, stage_after;
        bool interstitial;
    };
    static int asked = 0;
    // The interstitial hook as the ads object would answer it, counted.
    more_options = [](GameOptions& o) {
        o.subsystems.push_back({"interstitial_probe", [](GameSetup& setup) {
                                    setup.hooks().show_interstitial = [](int, int) {
                                        ++asked;
                                        return true;
                                    };
                                }});
    };
    for (const Case& c : {Case{rm_g5_repair, 3, 0, 1, rm_menu, 4, true},
                          Case{rm_g5_repair, 3, 1, 0, rm_menu_map_blur, 4, false},
                          Case{rm_g2_wash, 1, 0, 0, rm_menu, 2, false},
                          Case{rm_g4_building, 1, 0, 1, rm_menu, 1, false},
                          Case{rm_g3_fueling, 1, 1, 1, rm_menu_map_blur, 1, false}}) {
        SCOPED_TRACE(std::string(room_name(c.room)) + " ab " + std::to_string(c.ab_test_menu));
        enter(c.room, 0, c.stage);
        global.ab_test_menu = c.ab_test_menu;
        global.is_inter_after_building = c.inter_after_building;
        asked = 0;
        bot->step(10);
        press_pause();
        bot->tap(*rt().first<obj_btnPHome>());
        ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_pause>() == nullptr; }, 30));
        EXPECT_EQ(global.room_next_, c.next_room);
        EXPECT_EQ(global.cur_stage, c.stage_after);
        EXPECT_EQ(asked, c.interstitial ? 1 : 0);
        bot.reset();
        game.reset();
    }
}

TEST_F(Pause, HomeFromTheTutorialHouseOpensTheMapAndEndsTheTutorial) {
    enter(rm_g4_building, 13, 0, true);
    press_pause();
    bot->tap(*rt().first<obj_btnPHome>());
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_pause>() == nullptr; }, 30));
    EXPECT_EQ(global.first_tutor, 0);
    EXPECT_EQ(global.cur_house, 0);
    EXPECT_EQ(global.room_next_, rm_menu_map);
}

// A tap on the frame does nothing; one outside it resumes, as does the back key; neither
// resumes while another pause button is bouncing.
TEST_F(Pause, ATapOutsideTheFrameOrTheBackKeyResumes) {
    enter(rm_g1_assemble);
    bot->step(10);
    press_pause();
    bot->tap(512, 150);  // on the frame, away from the buttons
    bot->step(2);
    EXPECT_EQ(rt().room(), rm_pause);
    bot->tap(40, 40);
    bot->step(1);
    EXPECT_EQ(rt().room(), rm_g1_assemble);

    press_pause();
    back_key();
    EXPECT_EQ(rt().room(), rm_g1_assemble);

    press_pause();
    obj_btnPHome* home = rt().first<obj_btnPHome>();
    bot->press(*home);
    ASSERT_TRUE(home->down);
    back_key();
    EXPECT_EQ(rt().room(), rm_pause) << "the back key waits for the bouncing button";
    bot->release(home->x, home->y);
    ASSERT_TRUE(bot->wait_until([&] { return rt().room() != rm_pause; }, 30));
    int closes = 0;  // each report goes to the session's and the all-sessions' log
    for (const auto& e : analytics()) {
        if (e["event"] == "red_house_1session")
            closes += e.dump().find("\"button_home\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace wy::game::test
