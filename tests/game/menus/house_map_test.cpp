// The house map on a fresh save: the fly-over, the wave, dragging, and entering a house.
#include <gtest/gtest.h>

#include "tests/game/menus/map_fixture.h"

namespace wy::game::test {
namespace {

TEST_F(MapTest, FlyOverThenWaveThenADragOpensNothingAndATapEntersTheHouse) {
    obj_menu_map* map = open_map();
    ASSERT_NE(map, nullptr);
    wy::test::PlayBot& bot = *bot_;
    ASSERT_EQ(rt().all<obj_menu_map_house>().size(), 9u);
    EXPECT_EQ(global.buildings_cnt, 8);  // the layout lowers the count by one
    // The fly-over: from the right end to the left, houses untouchable.
    EXPECT_EQ(map->move, 1);
    EXPECT_LE(map->x, map->border + 5);  // one step of the flight at most
    for (auto* h : rt().all<obj_menu_map_house>()) EXPECT_FALSE(h->mt_enable);
    EXPECT_EQ(house(8)->soon, 1);
    ASSERT_TRUE(bot.wait_until([&] { return map->move == 0; }, 400));
    EXPECT_DOUBLE_EQ(map->x, map->max_border);
    EXPECT_TRUE(house(0)->mt_enable);
    EXPECT_NE(house(0)->bl_pos, 0);
    EXPECT_EQ(house(1)->bl_pos, 0);
    bot.step(7);  // house 0's bounce ends and the wave passes on along the order
    EXPECT_EQ(house(0)->bl_pos, 0);
    EXPECT_NE(house(1)->bl_pos, 0);
    ASSERT_TRUE(bot.wait_until(
        [&] {
            for (auto* h : rt().all<obj_menu_map_house>())
                if (h->bl_pos != 0) return false;
            return true;
        },
        100));

    // A drag from house 1 to house 3 scrolls the map and opens neither.
    const double before = map->x;
    obj_menu_map_house* from = house(1);
    obj_menu_map_house* to = house(3);
    const double fx = from->x, fy = from->y;
    bot.press(fx, fy);
    bot.drag({{fx - 40, fy + 20}, {fx - 120, fy + 100}, {fx - 200, to->y}});
    bot.release(fx - 200, to->y);
    EXPECT_LT(map->x, before);
    bot.step(20);
    EXPECT_EQ(rt().room(), rm_menu_map);
    for (auto* h : rt().all<obj_menu_map_house>()) EXPECT_EQ(h->p, 0);

    // A tap on house 2: 9 steps of press animation, then the fade to its menu.
    obj_menu_map_house* green = house(2);
    bot.tap(green->x, green->y);
    EXPECT_GT(green->p, 0);
    bot.step(7);
    EXPECT_GT(green->p, 0);
    EXPECT_EQ(global.cur_house, 0);
    ASSERT_TRUE(bot.wait_room(rm_menu, 60));
    EXPECT_EQ(global.cur_house, 2);
    EXPECT_EQ(global.cur_stage, 0);
    EXPECT_EQ(events_named("first_menu_tap"), 1);
    EXPECT_EQ(events_named("customs_metrics"), 1);
    bool exit_seen = false;
    for (const auto& e : analytics()) {
        if (e["event"] == "first_step_1session" &&
            e["params"].dump().find("green_house_tap") != std::string::npos)
            exit_seen = true;
    }
    EXPECT_TRUE(exit_seen);
    EXPECT_EQ(bot.player_map()["first_menu_click"], "0");
}

TEST_F(MapTest, AHouseWithoutItsPackDownloadsOnceThenOpensAndOfflineShowsTheDialog) {
    obj_menu_map* map = open_map();
    ASSERT_NE(map, nullptr);
    wy::test::PlayBot& bot = *bot_;
    ASSERT_TRUE(bot.wait_until([&] { return map->move == 0; }, 400));
    bot.step(80);
    obj_menu_map_house* mill = house(3);
    ASSERT_NE(mill, nullptr);
    ASSERT_EQ(mill->loaded, 0);
    map->x = -700;
    map->move_followers();
    bot.tap(mill->x, mill->y);
    bot.step(10);
    ASSERT_EQ(packs.started().size(), 1u);
    EXPECT_EQ(packs.started()[0], "house,hospital");
    packs.send_complete();
    ASSERT_TRUE(bot.wait_room(rm_menu, 60));
    EXPECT_EQ(global.cur_house, 3);
}

TEST_F(MapTest, OfflineAHouseWithoutItsPackShowsTheConnectionDialog) {
    packs.set_reachable(false);
    obj_menu_map* map = open_map();
    ASSERT_NE(map, nullptr);
    wy::test::PlayBot& bot = *bot_;
    ASSERT_TRUE(bot.wait_until([&] { return map->move == 0; }, 400));
    bot.step(80);
    obj_menu_map_house* mill = house(3);
    EXPECT_EQ(mill->online, 0);
    map->x = -700;
    map->move_followers();
    bot.tap(mill->x, mill->y);
    bot.step(12);
    EXPECT_TRUE(packs.started().empty());
    EXPECT_NE(bot.first("obj_load_dlg"), nullptr);
    EXPECT_EQ(rt().room(), rm_menu_map);
}

}  // namespace
}  // namespace wy::game::test
