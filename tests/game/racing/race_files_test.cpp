// Every picture the race and the pit stop can ask for is in the built asset tree and loads.
#include <gtest/gtest.h>

#include "game/core/sprites/sprite_loading.h"
#include "game/racing/race_files.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

class RaceFiles : public GameTest {};

TEST_F(RaceFiles, EveryListedFileLoadsFromTheBuiltTree) {
    start_game([](GameOptions& o) { o.runtime.asset_dir = WY_ASSETS_DIR; });
    int n = 0;
    for (const std::string& file : race_files()) {
        SpriteId s = load_sprite("spr_walk_" + std::to_string(n++), file);
        EXPECT_TRUE(rt().renderer().sprite_exists(s) && !is_placeholder(s)) << file;
        if (file.find("/bg_") != std::string::npos) {
            EXPECT_EQ(rt().renderer().sprite_get_width(s), 1440) << file;
        }
    }
    EXPECT_FALSE(rt().ended());
}

}  // namespace
}  // namespace wy::game::test
