// Looking for a sprite file across the packs without loading it.
#include "game/core/sprites/sprite_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/state/global_state.h"
#include "game/core/state/save_path.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

using ::testing::ElementsAre;

class SpriteSearchTest : public GameTest {
protected:
    void SetUp() override { start_game(); }
    // The places looked in, in order, from the log.
    std::vector<std::string> looked() const {
        std::vector<std::string> out;
        for (const std::string& line : game->runtime().log().lines()) {
            // rfind with position 0 matches only at the start of a line. The prefix is 24
            // characters long, so a change to the log text needs a new length here as well.
            if (line.rfind("load_sprite_new look in ", 0) == 0) out.push_back(line.substr(24));
        }
        return out;
    }
};

TEST_F(SpriteSearchTest, LooksInThePackThenTheOtherHousePacksThenTheBuiltInTreeAndLoadsNothing) {
    global.hd_mode = 1;  // the search is for the normal-display file all the same
    // Only recorded packs have a path tried; the others are logged as not present. The pack that
    // was asked for comes first, then the house packs in their fixed order, then the built-in
    // tree.
    global.loaded_pack["house/pack_forge"] = 1;
    global.loaded_pack["hospital"] = 1;
    const std::string file = "transport/Logger_0.png";
    int adds = renderer.sprite_adds;

    load_sprite_new("spr_x", file, false, "hospital");
    EXPECT_THAT(looked(), ElementsAre("hospital/sd/transport/logger_0.png: not found",
                                      "pack_fountain: not present",
                                      "house/pack_forge/sd/transport/logger_0.png: not found",
                                      "pack_water_mill: not present", "pack_hospital: not present",
                                      "sd/transport/logger_0.png: not found"));

    write_png(save_file("house/pack_forge/sd/transport/logger_0.png"), 10, 10);
    write_png(asset_dir() + "/sd/transport/logger_0.png", 10, 10);
    // Without this the lines of the first search would be counted again.
    rt().log().clear();
    // The search stops at the first hit, so the built-in file, although it exists now, does not
    // show up in the log.
    load_sprite_new("spr_x", file, true, "hospital");
    EXPECT_THAT(looked(), ElementsAre("hospital/sd/transport/logger_0.png: not found",
                                      "pack_fountain: not present",
                                      "house/pack_forge/sd/transport/logger_0.png: found"));
    // Even a hit adds no sprite and leaves the global at -1.
    EXPECT_EQ(renderer.sprite_adds, adds);
    EXPECT_EQ(global.spr("spr_x"), -1);
}

}  // namespace
}  // namespace wy::game::test
