// The collection album played by the bot on the built asset tree: the bar, placing a machine
// on its silhouette, the swipe, and the ways out.
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/stages.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/obj_btn.h"
#include "game/menus/album/album_controller.h"
#include "game/menus/album/album_machine.h"
#include "game/menus/album/album_page.h"
#include "game/menus/collection/collection_store.h"
#include "game/menus/home/obj_btn_home.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

class Album : public GameTest {
protected:
    // Starts the game past the language screen with the collection on and the tutorial done,
    // records the machines of the first `stages` stages of house 0 and enters the album.
    void enter(int stages, bool damage_store = false) {
        start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
        global.collection_on = 1;
        global.collection_tutorial_on = 0;
        global.collection_tutorial_progress = 4;
        for (int s = 0; s < stages; ++s)
            collection_set_prog(get_stage_tran_name(0, s).value(), 0, s);
        if (damage_store) write_text(save_file(collection_file), "not a map");
        global.collection_previous_room = rm_menu_map;
        global.collection_self_enter = 1;
        room_goto_f(rm_collection);
        ASSERT_TRUE(bot->wait_room(rm_collection, 120));
        album = rt().first<obj_collection_controller>();
        ASSERT_NE(album, nullptr);
        bot->step(30);  // the room transition ends
    }

    obj_collection_machine* bar_machine(std::size_t index) {
        const auto& list = album->opened_machine_in_bar_list;
        return index < list.size() ? dynamic_cast<obj_collection_machine*>(rt().find(list[index]))
                                   : nullptr;
    }

    // The event's debug log line: "$$ name->p1->p2: p3".
    bool sent(const std::vector<std::string>& event) const {
        std::string line = "$$ " + event[0];
        for (std::size_t i = 1; i + 1 < event.size(); ++i) line += "->" + event[i];
        line += event.size() == 4 ? ":  " : ": ";
        return logged(line + event.back());
    }

    std::unique_ptr<wy::test::PlayBot> bot;
    obj_collection_controller* album = nullptr;
};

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
