// The collection album played by the bot on the built asset tree: the bar, placing a machine
// on its silhouette, the swipe, and the ways out.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/touch/obj_btn.h"
#include "game/menus/album/album_page.h"
#include "game/menus/home/obj_btn_home.h"
#include "tests/game/menus/album_fixture.h"

namespace wy::game::test {
namespace {

using Album = AlbumTest;

TEST_F(Album, TheBarListsOpenedMachinesNewestFirst) {
    enter(5);
    std::vector<std::string> names;
    for (std::size_t i = 0; bar_machine(i); ++i) names.push_back(bar_machine(i)->name_);
    std::vector<std::string> expected;
    nlohmann::json store = bot->collection_map();
    for (int n = store["serial"].get<int>(); n >= 1; --n)
        expected.push_back(store[std::to_string(n)].get<std::string>());
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(names.empty());
    EXPECT_EQ(album->enter_source, "self");
}

// A drop 99 px from the silhouette places the machine; 100 px away it flies back.
TEST_F(Album, ADropNearTheSilhouettePlacesAndAFartherOneFliesBack) {
    enter(5);
    for (double offset : {100.0, 99.0}) {
        SCOPED_TRACE(offset);
        obj_collection_machine* m = bar_machine(0);
        ASSERT_NE(m, nullptr);
        std::string name = m->name_;
        double home_y = m->ystart;
        bot->press(m->x, m->y);
        bot->step(40);  // the page with its silhouette slides in if it was not shown
        obj_collection_machine* silhouette = m->twin();
        ASSERT_NE(silhouette, nullptr) << name;
        double tx = silhouette->x + offset, ty = silhouette->y;
        bot->drag({{(m->x + tx) / 2, (m->y + ty) / 2}, {tx, ty}});
        bot->release(tx, ty);
        if (offset >= 100) {
            ASSERT_TRUE(bot->wait_until([&] { return !m->glide.on; }, 60));
            EXPECT_DOUBLE_EQ(m->y, home_y);
            EXPECT_EQ(bot->collection_map()[name], 1);
            EXPECT_TRUE(sent({"collection", "match_" + name, "0"}));
            bot->step(10);
            continue;
        }
        EXPECT_EQ(silhouette->type, 2);
        EXPECT_EQ(bot->collection_map()[name], 2);
        EXPECT_EQ(rt().instance_number(object_of<obj_collection_match_firework>()), 4);
        EXPECT_TRUE(sent({"collection", "match_" + name, "1"}));
        // One hand on the silhouette per press: the miss and this drop.
        EXPECT_TRUE(sent({"collection", "match_" + name + "_bar_hint", "2"}));
        EXPECT_TRUE(sent({"collection", "match_" + name + "_simple_hint", "0"}));
        const InstanceId placed = m->id;
        ASSERT_TRUE(bot->wait_until([&] { return rt().find(placed) == nullptr; }, 120));
    }
}

TEST_F(Album, A31PixelSwipeTurnsOnePageIn21Frames) {
    enter(2);
    double px = 600, py = 300;  // inside the page, between silhouettes
    bot->press(px, py);
    bot->drag({{px - 30, py}});
    bot->step(3);
    EXPECT_EQ(rt().instance_number(object_of<obj_collection_page>()), 1);
    bot->drag({{px - 31, py}});
    EXPECT_EQ(album->cur_page, 1);
    EXPECT_TRUE(album->is_page_changing);
    bot->drag({{px - 200, py}});
    bot->step(19);
    EXPECT_EQ(rt().instance_number(object_of<obj_collection_page>()), 1);
    EXPECT_FALSE(album->is_page_changing);
    EXPECT_EQ(album->cur_page, 1);
    bot->release(px - 200, py);
    EXPECT_TRUE(sent({"collection", "tap_right", "0"}));
}

TEST_F(Album, HomeReturnsToTheRoomTheAlbumWasEnteredFrom) {
    enter(2);
    auto* home = rt().first<obj_btnHome>();
    ASSERT_NE(home, nullptr);
    bot->tap(*home);
    EXPECT_TRUE(bot->wait_room(rm_menu_map, 120));
}

// The back key while another button bounces does nothing, and leaves the machines touchable.
TEST_F(Album, BackWhileAButtonBouncesLeavesTheMachinesTouchable) {
    enter(2);
    auto* arrow = rt().first<obj_collection_page_arrow>();
    ASSERT_NE(arrow, nullptr);
    bot->tap(*arrow);
    ASSERT_TRUE(obj_btn::any_down());
    rt().first<obj_btnHome>()->on_back_key();
    for (auto* m : rt().all<obj_collection_machine>()) EXPECT_TRUE(m->mt_enable) << m->name_;
    EXPECT_EQ(rt().room(), rm_collection);
}

// A collection.map that does not read shows an empty album, and nothing is saved over it.
TEST_F(Album, AnUnreadableStoreShowsAnEmptyAlbumAndIsNotWrittenOver) {
    enter(2, true);
    EXPECT_FALSE(album->trans_readable);
    EXPECT_TRUE(album->opened_machine_in_bar_list.empty());
    album->save_store();
    bot->step(5);
    EXPECT_FALSE(bot->collection_map().contains("serial"));
}

}  // namespace
}  // namespace wy::game::test
