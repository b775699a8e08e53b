// The menus on the built pictures: what is drawn over a house leaves the house readable.
#include <gtest/gtest.h>

#include "engine/draw/sprite.h"
#include "game/menus/map/obj_menu_map_house.h"
#include "tests/game/menus/house_menu_fixture.h"

namespace wy::game::test {
namespace {

using MenuPictures = MenuScreenTest;

// The download badge stands on the foot of a house whose pack is missing, at twice its size:
// it marks the house without hiding its door and walls.
TEST_F(MenuPictures, TheDownloadBadgeOnTheMapIsASmallMarkOnTheHouse) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu_map, 0, 0, 0));
    ASSERT_TRUE(bot->wait_until([&] { return !rt().all<obj_menu_map_house>().empty(); }, 60));
    const SpriteId badge = global.spr("spr_download");
    ASSERT_TRUE(sprite_exists(badge));
    int marked = 0;
    for (auto* h : rt().all<obj_menu_map_house>()) {
        if (h->loaded || !sprite_exists(h->sprite_index)) continue;
        ++marked;
        const double house_w = sprite_get_width(h->sprite_index) * h->image_xscale;
        const double house_h = sprite_get_height(h->sprite_index) * h->image_yscale;
        const double badge_w = 2 * sprite_get_width(badge) * h->image_xscale;
        const double badge_h = 2 * sprite_get_height(badge) * h->image_yscale;
        EXPECT_LE(badge_w, house_w / 3) << "house " << h->house;
        EXPECT_LE(badge_h, house_h / 3) << "house " << h->house;
    }
    EXPECT_GT(marked, 0) << "no house of a first run waits for its pack";
}

}  // namespace
}  // namespace wy::game::test
