// The ways into the album: start-up opens the machines of the stages already built and the
// map's button pulses and enters; the end of a parade goes on into the album by itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/menus/collection/obj_btn_collection.h"
#include "game/menus/next_house/obj_btn_next_prev.h"
#include "tests/game/menus/album_fixture.h"
#include "tests/game/menus/house_menu_fixture.h"

namespace wy::game::test {
namespace {

using AlbumEntry = AlbumTest;

// Settings and saved maps are written before start_game because start-up reads them: with a
// language and packs present the game goes to the map, and five built stages of house 0 become
// five opened machines. The second half turns the collection on and follows the button into the
// album.
TEST_F(AlbumEntry, StartUpOpensTheBuiltMachinesAndTheMapsPulsingButtonEntersTheAlbum) {
    write_settings("[main]\nlang=en\n");
    write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
    // House 0 has five stages built, that is stages 0 to 4, the range the loop below checks.
    write_map("player.map", {{"0", 5}});
    start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
    bot = std::make_unique<wy::test::PlayBot>(rt());
    ASSERT_TRUE(bot->wait_room(rm_menu_map, 300));
    nlohmann::json store = bot->collection_map();
    EXPECT_EQ(store["serial"], 5);
    for (int s = 0; s < 5; ++s) {
        const std::string name = get_stage_tran_name(0, s).value();
        // State 1 is opened but not yet placed; the _lvl key holds the stage the machine came
        // from.
        EXPECT_EQ(store[name], 1) << name;
        EXPECT_EQ(store[name + "_lvl"], s) << name;
    }
    EXPECT_EQ(global.new_collect, 1);

    global.collection_on = 1;  // as the remote configuration turns it on
    // The room is entered again so that it is set up with the collection switched on.
    room_goto_f(rm_menu_map);
    ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_btnCollection>() != nullptr; }, 60));
    auto* button = rt().first<obj_btnCollection>();
    EXPECT_TRUE(button->active);
    // Both start at the resting scale 1 and only move outwards, so 45 frames must contain a full
    // swing to 0.9 and to 1.1.
    double low = 1, high = 1;
    for (int frame = 0; frame < 45; ++frame) {
        bot->step();
        low = std::min(low, button->img_x);
        high = std::max(high, button->img_x);
    }
    EXPECT_NEAR(high, 1.1, 1e-6);
    EXPECT_NEAR(low, 0.9, 1e-6);

    bot->step(30);  // the map's fly-over ends
    bot->tap(*button);
    ASSERT_TRUE(bot->wait_room(rm_collection, 60));
    // event_line puts the last part after a colon, so the first of these is looked for as "$$
    // collection->enter: main_menu".
    for (const std::vector<std::string>& e :
         std::vector<std::vector<std::string>>{{"collection", "enter", "main_menu"},
                                               {"collection", "enter_first", "main_menu"},
                                               {"collection", "curr_num_enter", "1"}})
        EXPECT_TRUE(sent(e)) << event_line(e);
    EXPECT_TRUE(logged("$$ collection: enter_self"));
    album = rt().first<obj_collection_controller>();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->enter_source, "self");
    EXPECT_EQ(album->opened_machine_in_bar_list.size(), 5u);
    // Start-up had set this to 1 for the new machines; entering the album clears it.
    EXPECT_EQ(global.new_collect, 0);
}

// Runs the chain parade, menu, album without a tap and counts log lines, since a second visit has
// to be told from the first.
class AlbumAfterParade : public MenuScreenTest {
protected:
    // Plays the parade of the finished house 0 to its end and on into the album.
    void parade_into_album() {
        // Set anew on every run, because the album clears it on entry.
        global.collection_after_parade_run = 1;
        room_goto_f(rm_parade);
        ASSERT_TRUE(bot->wait_room(rm_parade, 60));
        // Up to 2700 frames, as the parade has to play to its end.
        ASSERT_TRUE(bot->wait_room(rm_menu, 90 * 30));
        // Checked while still in the menu, before the move to the album can change the previous
        // room.
        EXPECT_EQ(global.room_pre, rm_parade);
        ASSERT_TRUE(bot->wait_room(rm_collection, 60));
        // The offer of another house must not have opened on the way, as it would compete with the
        // album for the screen.
        EXPECT_EQ(rt().first<obj_btn_next_prev>(), nullptr);
        EXPECT_EQ(global.flag_for_prev_next_house, 0);
    }
    int logged_count(const std::string& line) const {
        const auto& lines = game->runtime().log().lines();
        // Compares whole lines, so "enter: parade" does not also count "enter_first: parade".
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(AlbumAfterParade, LeavingTheParadeGoesOnIntoTheAlbumAndOnlyTheFirstTimeCountsAsFirst) {
    ASSERT_NO_FATAL_FAILURE(enter(rm_menu, 0, 18, 0));
    global.collection_on = 1;
    global.collection_tutorial_progress = 0;
    ASSERT_NO_FATAL_FAILURE(parade_into_album());
    EXPECT_EQ(logged_count("$$ collection->enter: parade"), 1);
    EXPECT_EQ(logged_count("$$ collection->enter_first: parade"), 1);
    EXPECT_EQ(global.collection_first_enter, "1");
    // The mark is in the saved player map as well as in the global.
    EXPECT_EQ(bot->player_map()["collection_first_enter"], "1");
    EXPECT_EQ(global.collection_after_parade_run, 0);  // the album took it

    ASSERT_NO_FATAL_FAILURE(parade_into_album());
    // Two visits give two enter lines but still one enter_first, held back by the mark from the
    // first visit.
    EXPECT_EQ(logged_count("$$ collection->enter: parade"), 2);
    EXPECT_EQ(logged_count("$$ collection->enter_first: parade"), 1);
}

}  // namespace
}  // namespace wy::game::test
