// The assemble room played by the bot on the built asset tree: every part dragged onto its
// silhouette, the lift, the drive-off, the collection and the slide on to fueling.
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/packs.h"
#include "game/content/stages.h"
#include "game/core/house_lists.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g1_assemble/control.h"
#include "game/workshop/g1_assemble/parts.h"
#include "game/workshop/g1_assemble/puzzle.h"
#include "game/services/ads_object.h"
#include "tests/game/core/game_fixture.h"
#include "tests/game/services/scripted_ads.h"
#include "tests/support/play_bot.h"
#include "tests/support/stage_player.h"

namespace wy::game::test {
namespace {

class Assemble : public GameTest {
protected:
    void enter(int house, int stage) {
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        start_stage(house, stage);
        ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
        ASSERT_TRUE(bot->wait_until([&] { return !g1_parts().empty(); }, 30));
    }

    void assemble_all() { wy::test::StagePlayer(*bot).place_all_parts(); }

    std::unique_ptr<wy::test::PlayBot> bot;
};

TEST_F(Assemble, TheBotAssemblesTheFirstStageAndTheMachineDrivesOnToFueling) {
    enter(0, 0);
    std::string machine = get_stage_tran_name(0, 0).value();
    ASSERT_FALSE(g1_parts().empty());
    assemble_all();
    auto* puzzle = rt().first<obj_g1_puzl>();
    ASSERT_NE(puzzle, nullptr);
    ASSERT_TRUE(puzzle->liftDown);
    // The lift lowers the machine for 46 frames, then the animation takes the parts' place.
    bot->step(44);
    EXPECT_TRUE(puzzle->liftDown);
    ASSERT_TRUE(bot->wait_until([&] { return !puzzle->liftDown; }, 4));
    EXPECT_TRUE(rt().first<obj_g1_part>() == nullptr);
    ASSERT_TRUE(bot->wait_room(rm_g3_fueling, 30 * 30));

    nlohmann::json store = bot->collection_map();
    EXPECT_EQ(store["last_machine"], machine);
    EXPECT_EQ(store[machine], 1);
    EXPECT_EQ(store[machine + "_house"], 0);
    bool entered = false, matched = false;
    for (const auto& e : bot->analytics()) {
        std::string line = e.dump();
        entered = entered || (line.find("puzzle") != std::string::npos &&
                              line.find("enter") != std::string::npos);
        matched = matched || line.find("match_puzzle_") != std::string::npos;
    }
    EXPECT_TRUE(entered);
    EXPECT_TRUE(matched);
    EXPECT_TRUE(logged("room_goto_s room=rm_g3_fueling"));
}

TEST_F(Assemble, APlacedPartLeavesThePressToTheShelf) {
    enter(0, 0);
    obj_g1_part* first = g1_parts().front();
    obj_g1_partPlace* place = g1_silhouette_of(first->ind);
    bot->press(first->x, first->y);
    bot->drag({{place->x, place->y}});
    bot->release(place->x, place->y);
    ASSERT_TRUE(bot->wait_until([&] { return first->placed; }, 60));
    EXPECT_FALSE(first->mt_enable);
    bot->step(40);  // the restack ends
    // Every shelf row still answers through its band, whatever stands over it.
    for (obj_g1_part* p : g1_parts()) {
        if (p->placed || p->y > 560) continue;
        bot->press(10, p->y);
        EXPECT_TRUE(p->md) << "row of part " << p->ind;
        bot->release(10, p->y);
        bot->step(40);
    }
}

TEST_F(Assemble, TheFirstTutorialStartsWithFourPartsPlacedAndReportsNoProgress) {
    start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
    bot = std::make_unique<wy::test::PlayBot>(rt());
    ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
    global.first_tutor = 1;
    global.buildings_order_list.push_back(13);
    global.include_build.push_back(1);
    start_stage(13, 0);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    ASSERT_TRUE(bot->wait_until([&] { return !g1_parts().empty(); }, 30));
    int placed = 0;
    std::vector<int> shelf;
    for (obj_g1_part* p : g1_parts()) p->placed ? ++placed : (shelf.push_back(p->ind), 0);
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(shelf, (std::vector<int>{5, 3}));
    assemble_all();
    for (const auto& e : bot->analytics())
        EXPECT_EQ(e.dump().find("match_puzzle_"), std::string::npos) << e.dump();
}

// With a banner at the top left the shelf starts just below it and a part dragged up into it
// is pushed below it; where no banner can show the shelf starts 50 px down and a part goes up
// to the top edge.
TEST_F(Assemble, TheShelfAndTheDraggedPartsKeepOutOfTheBanner) {
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "banner room" : "no banner room");
        ScriptedAds ads;
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.services.ads = &ads;
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_mediation>() != nullptr; }, 600));
        global.is_ads_banner = 1;
        global.ads_banner_list = listed ? std::vector<int>{rm_g1_assemble} : std::vector<int>{};
        start_stage(0, 0);
        ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
        ASSERT_TRUE(bot->wait_until([&] { return !g1_parts().empty(); }, 30));
        const obj_mediation* m = rt().first<obj_mediation>();
        const double banner_bottom = listed ? m->delta_y : 0;
        ASSERT_GT(m->delta_x, obj_g1_bar::full_width);

        Renderer& r = rt().renderer();
        auto top = [&](const obj_g1_part& p) {
            return p.y - r.sprite_get_yoffset(p.sprite_index) * p.image_yscale;
        };
        obj_g1_part* first = g1_parts().front();
        EXPECT_EQ(first->y, std::round((listed ? 10 : 50) + first->bheight / 2) + banner_bottom);
        for (obj_g1_part* p : g1_parts()) EXPECT_GE(top(*p), banner_bottom) << "part " << p->ind;

        // Still held after the banner shows (40 frames in), and up into its corner.
        ASSERT_TRUE(bot->wait_until([&] { return ads.banner_visible(); }, 45) == listed);
        bot->press(first->x, first->y);
        bot->drag({{150, 150}, {150, 20}, {120, -30}});
        EXPECT_TRUE(first->md);
        if (listed) {
            EXPECT_NEAR(top(*first), banner_bottom, 1e-9);
        } else {
            EXPECT_EQ(first->y, 0);
        }
        bot->release(120, -30);
        // The restack after the miss keeps the shelf below the banner.
        ASSERT_TRUE(bot->wait_until([&] { return !first->busy; }, 120));
        EXPECT_EQ(first->y, first->home_y);
        EXPECT_GE(top(*first), banner_bottom);
        game.reset();
    }
}

// The developer's layout tools: End held while the puzzle is built opens the silhouettes for
// editing; a press drags one, arrows nudge it, a digit sets its depth; Enter logs the rows.
// Without the developer switch the same keys change nothing.
TEST_F(Assemble, TheDeveloperEditsSilhouettesOnlyWithTheDeveloperSwitch) {
    for (bool dev : {true, false}) {
        SCOPED_TRACE(dev ? "with --dev" : "without --dev");
        start_game([dev](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.runtime.dev = dev;
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        rt().input().push({InputEvent::Kind::key_down, vk_end});
        start_stage(0, 0);
        ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
        ASSERT_TRUE(bot->wait_until([&] { return !g1_parts().empty(); }, 30));
        rt().input().push({InputEvent::Kind::key_up, vk_end});

        obj_g1_partPlace* place = g1_silhouette_of(g1_parts().front()->ind);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->edit, dev);
        const double x0 = place->x, y0 = place->y, depth0 = place->depth;
        bot->press(place->x, place->y);
        bot->drag({{x0 + 20, y0 + 10}});
        bot->release(x0 + 20, y0 + 10);
        bot->step(2);
        for (int key : {vk_right, vk_right, vk_up, vk_0 + 3, vk_enter}) {
            rt().input().push({InputEvent::Kind::key_down, key});
            rt().input().push({InputEvent::Kind::key_up, key});
            bot->step(2);
        }
        const auto& lines = rt().log().lines();
        auto logged_prefix = [&](const std::string& start) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        };
        if (dev) {
            EXPECT_TRUE(place->active);
            EXPECT_DOUBLE_EQ(place->x, x0 + 22);
            EXPECT_DOUBLE_EQ(place->y, y0 + 9);
            EXPECT_DOUBLE_EQ(place->depth, place->std - 3);
            EXPECT_TRUE(logged_prefix("part " + std::to_string(place->ind) + " dx "));
        } else {
            EXPECT_DOUBLE_EQ(place->x, x0);
            EXPECT_DOUBLE_EQ(place->y, y0);
            EXPECT_DOUBLE_EQ(place->depth, depth0);
            EXPECT_FALSE(logged_prefix("part "));
        }
    }
}

// F1 shows the win screen over the assemble room and F2 takes it away and starts the room
// again, with the developer switch and the collection on; without the switch F1 does nothing.
TEST_F(Assemble, TheDevelopersF1AndF2ShowAndClearTheWinScreen) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "with --dev" : "without --dev");
        start_game([dev](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.runtime.dev = dev;
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        global.collection_on = 1;
        start_stage(0, 0);
        ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
        ASSERT_TRUE(bot->wait_until([&] { return !g1_parts().empty(); }, 30));
        auto key = [&](int code) {
            rt().input().push({InputEvent::Kind::key_down, code});
            rt().input().push({InputEvent::Kind::key_up, code});
            bot->step(2);
        };
        key(vk_f1);
        EXPECT_EQ(bot->first("obj_win") != nullptr, dev);
        if (!dev) continue;
        key(vk_f1 + 1);
        EXPECT_EQ(bot->first("obj_win"), nullptr);
        EXPECT_TRUE(logged("room_goto_f room=rm_g1_assemble"));
    }
}

}  // namespace
}  // namespace wy::game::test
