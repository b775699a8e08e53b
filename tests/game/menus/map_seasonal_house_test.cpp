// The seasonal race house on the map, on the built asset tree: it stands first while a season
// is chosen, with the season's picture, and its tap starts the race without a season switch.
#include <gtest/gtest.h>

#include <set>

#include "game/core/sprites/sprite_loading.h"
#include "game/menus/map/obj_menu_map.h"
#include "game/menus/map/obj_menu_map_house.h"
#include "tests/game/menus/house_menu_fixture.h"

namespace wy::game::test {
namespace {

class SeasonalHouse : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // English kept: without a pack record the language falls back to none at start.
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
    }
    // Enters the map anew with racing on and the season as the start room chose it.
    obj_menu_map* map_with_season(const std::string& season) {
        enter(rm_menu, 0, 0, 0);  // the map is laid out when it is entered
        if (HasFatalFailure()) return nullptr;
        global.racing_on = 1;
        global.racing_sesonal = season;
        global.racing_halloween_on = global.racing_india_on = 1;  // left over from a race
        room_goto_f(rm_menu_map);
        if (!bot->wait_room(rm_menu_map, 90)) return nullptr;
        bot->step();
        return rt().first<obj_menu_map>();
    }
    obj_menu_map_house* house(int id) {
        for (auto* h : rt().all<obj_menu_map_house>())
            if (h->house == id) return h;
        return nullptr;
    }
};

TEST_F(SeasonalHouse, StandsFirstWhileASeasonIsChosen) {
    struct Case {
        const char* season;
        bool seasonal_house;
    };
    std::set<SpriteId> pictures;
    for (const Case& c : {Case{"halloween", true}, Case{"diwali", true}, Case{"", false}}) {
        SCOPED_TRACE(c.season);
        obj_menu_map* map = map_with_season(c.season);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(global.racing_halloween_on, 0);
        EXPECT_EQ(global.racing_india_on, 0);
        EXPECT_EQ(bot->find("obj_g6_enter").size(), 2u);
        obj_menu_map_house* seasonal = house(seasonal_race_house);
        if (!c.seasonal_house) {
            EXPECT_EQ(seasonal, nullptr);
            EXPECT_EQ(map->max_border, -304);
        } else {
            ASSERT_NE(seasonal, nullptr);
            EXPECT_EQ(seasonal->pos, 0);
            EXPECT_NE(seasonal->sprite_index, -1);
            EXPECT_FALSE(is_placeholder(seasonal->sprite_index));
            EXPECT_TRUE(pictures.insert(seasonal->sprite_index).second) << "each season its own";
            EXPECT_EQ(house(0)->pos, 1);
            EXPECT_EQ(map->max_border, -60);
        }
        game.reset();
    }
}

TEST_F(SeasonalHouse, ItsTapStartsTheRaceWithoutASeasonSwitch) {
    obj_menu_map* map = map_with_season("halloween");
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(bot->wait_until([&] { return map->move == 0; }, 400));
    bot->step(80);  // the wave along the houses ends
    obj_menu_map_house* seasonal = house(seasonal_race_house);
    ASSERT_NE(seasonal, nullptr);
    const int cur_house = global.cur_house;
    bot->tap(seasonal->x, seasonal->y);
    ASSERT_TRUE(bot->wait_room(rm_g6_racing, 60));
    EXPECT_EQ(global.racing_halloween_on, 0);
    EXPECT_EQ(global.racing_india_on, 0);
    EXPECT_EQ(global.cur_house, cur_house);
    EXPECT_NE(bot->first("obj_g6_control"), nullptr);
    bot->step(30);
    EXPECT_FALSE(rt().ended());
}

}  // namespace
}  // namespace wy::game::test
