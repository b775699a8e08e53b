// The cheat menu in a whole game on the built asset tree with --dev: the house grid, the stage
// grid of the chosen house, and what a stage button does to the progress and collection.map.
#include <gtest/gtest.h>

#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/services/cheat/cheat_menu.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

using nlohmann::json;

class CheatMenu : public GameTest {
protected:
    // Without a language the game starts on the language screen, else on the map.
    void start_dev_game(const json& collection, bool language) {
        write_map("collection.map", collection);
        if (language) {
            write_settings("[main]\nlang=en\n");
            write_map("loaded_pack.map", {{"voice_en", 1}});
        }
        start_game([](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.runtime.dev = true;
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(language ? rm_menu_map : rm_langsel, 600)) << rt().room();
        bot->step(2);
        EXPECT_EQ(global.cheat_button_on, 1);
    }
    // Enters the house grid directly from the language screen.
    void start(const json& collection) {
        start_dev_game(collection, false);
        room_goto_f(rm_cheat_menu_houses);
        ASSERT_TRUE(bot->wait_room(rm_cheat_menu_houses, 120));
        bot->step(2);
    }
    obj_cheat_button* button(const std::string& name, int back = 0) {
        for (obj_cheat_button* b : rt().all<obj_cheat_button>()) {
            if (b->button_name == name && b->back == back) return b;
        }
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    void tap_into(obj_cheat_button* b, int room) {
        ASSERT_NE(b, nullptr);
        bot->tap(*b);
        ASSERT_TRUE(bot->wait_room(room, 120)) << "in room " << rt().room() << ": " << log_tail();
        bot->step(2);
    }
    std::string log_tail() const {
        const auto& lines = game->runtime().log().lines();
        std::string out;
        for (std::size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i)
            out += lines[i] + "\n";
        return out;
    }
    int buttons() { return rt().instance_number(object_of<obj_cheat_button>()); }

    std::unique_ptr<wy::test::PlayBot> bot;
};

// A collection holding the excavator and the logger, nothing collected.
json fresh_collection() { return {{"excavator", 0}, {"logger", 0}, {"serial", 0}}; }

TEST_F(CheatMenu, TheStageGridEnteredTwiceHasOneGrid) {
    start(fresh_collection());
    const int houses = std::min<int>(16, static_cast<int>(global.buildings_order_list.size()));
    EXPECT_EQ(rt().instance_number(object_of<obj_cheat_controller>()), 1);
    EXPECT_EQ(buttons(), houses + 1);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        tap_into(button("red_house"), rm_cheat_menu_stages);
        EXPECT_EQ(global.cur_house, 0);
        EXPECT_EQ(buttons(), get_level_nums(0) + 1 + 1);
        tap_into(button("", 1), rm_cheat_menu_houses);
        EXPECT_EQ(buttons(), houses + 1);
    }
    // Entered from the language screen: the back button leads to the premenu room.
    tap_into(button("", 1), global.rm_premenu);
}

TEST_F(CheatMenu, StagesForwardCollectUnderTheCollectionsNamesAndBackGiveThemBack) {
    start(fresh_collection());
    // small_bridge's first stage is built with the g138 excavator, which the album files as
    // "excavator".
    tap_into(button("small_bridge"), rm_cheat_menu_stages);
    tap_into(button("1"), rm_cheat_menu_houses);
    EXPECT_EQ(get_progress(4), 1);
    json c = read_map("collection.map");
    EXPECT_EQ(c["excavator"], 1);
    EXPECT_EQ(c["excavator_house"], 4);
    EXPECT_EQ(c["excavator_lvl"], 0);
    EXPECT_EQ(c["serial"], 1);
    EXPECT_EQ(c["1"], "excavator");
    EXPECT_FALSE(c.contains("g138_excavator"));
    EXPECT_EQ(global.new_collect, 1);

    // pool_arbor's first stage uses the excavator too: taking small_bridge back keeps it,
    // filed under pool_arbor.
    tap_into(button("pool_arbor"), rm_cheat_menu_stages);
    tap_into(button("1"), rm_cheat_menu_houses);
    tap_into(button("small_bridge"), rm_cheat_menu_stages);
    tap_into(button("0"), rm_cheat_menu_houses);
    c = read_map("collection.map");
    EXPECT_EQ(c["excavator"], 1);
    EXPECT_EQ(c["excavator_house"], 1);
    EXPECT_EQ(c["excavator_lvl"], 0);

    // With pool_arbor back at 0 too, nobody has it: given back, its number entry gone.
    tap_into(button("pool_arbor"), rm_cheat_menu_stages);
    tap_into(button("0"), rm_cheat_menu_houses);
    c = read_map("collection.map");
    EXPECT_EQ(c["excavator"], 0);
    EXPECT_FALSE(c.contains("excavator_house"));
    EXPECT_FALSE(c.contains("excavator_lvl"));
    EXPECT_FALSE(c.contains("1"));
    EXPECT_EQ(c["serial"], 1);
    EXPECT_EQ(get_progress(1), 0);
    EXPECT_EQ(get_progress(4), 0);
}

// A damaged serial far beyond the entries is taken as the count of entries: no endless search.
TEST_F(CheatMenu, AHugeStoredSerialCountsAsTheEntriesThereAre) {
    start({{"excavator", 0}, {"logger", 0}, {"serial", 2e9}});
    const std::string next = std::to_string(read_map("collection.map").size() + 1);
    tap_into(button("small_bridge"), rm_cheat_menu_stages);
    tap_into(button("1"), rm_cheat_menu_houses);
    json c = read_map("collection.map");
    EXPECT_EQ(c["serial"], std::stoi(next));
    EXPECT_EQ(c[next], "excavator");
    tap_into(button("small_bridge"), rm_cheat_menu_stages);
    tap_into(button("0"), rm_cheat_menu_houses);
    EXPECT_FALSE(read_map("collection.map").contains(next));
}

TEST_F(CheatMenu, TheMapsEntryButtonLeadsInAndTheHouseGridsBackLeadsToTheMap) {
    start_dev_game(fresh_collection(), true);
    ASSERT_EQ(buttons(), 1);
    tap_into(rt().first<obj_cheat_button>(), rm_cheat_menu_houses);
    EXPECT_EQ(global.ab_test_pre_menu, rm_menu_map);
    tap_into(button("", 1), rm_menu_map);
}

}  // namespace
}  // namespace wy::game::test
