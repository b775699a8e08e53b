/*
 * Loads a fixed table of pictures and gives each sprite the name that other code looks it up by.
 * Every entry is tried twice, once from each picture tree, and the two sprites differ in name only
 * by the "HD_" prefix. Failures are left out of the count and do not stop the rest.
 */
#include "game/core/sprites/builtin_sprites.h"

#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"

namespace wy::game {
namespace {

// The frame count is passed to the loader with the file, so it must match the picture; a changed
// strip needs its number changed here too.
constexpr BuiltinSprite table[] = {
    {"spr_btnClose", "builtin/spr_btnclose.png", 1},
    {"spr_btnEmpty", "builtin/spr_btnempty.png", 1},
    {"qib_numb", "builtin/qib_numb.png", 10},
    {"spr_g4_hand", "builtin/spr_g4_hand.png", 2},
    {"spr_g1_hand", "builtin/spr_g1_hand.png", 2},
    {"spr_g2_hand", "builtin/spr_g2_hand.png", 2},
    {"spr_btnPause", "builtin/spr_btnpause.png", 1},
    {"spr_btnHome", "builtin/spr_btnhome.png", 1},
    {"spr_btnParental", "builtin/spr_btnparental.png", 1},
    {"spr_btnRestart", "builtin/spr_btnrestart.png", 1},
    {"spr_btnResume", "builtin/spr_btnresume.png", 1},
    {"spr_snowflake_1", "builtin/spr_snowflake_1.png", 4},
    {"spr_snowflake_2", "builtin/spr_snowflake_2.png", 4},
    {"spr_snowflake_3", "builtin/spr_snowflake_3.png", 4},
    {"spr_snowflake_4", "builtin/spr_snowflake_4.png", 4},
    {"spr_loading_bar", "builtin/spr_loading_bar.png", 2},
    {"spr_curArrow", "builtin/spr_curarrow.png", 1},
};

int register_one(const std::string& disk, const std::string& name, int frames) {
    SpriteId s = sprite_file_add(disk, frames);
    // A negative id means the picture did not load; returning here keeps the origin and name from
    // being set on a sprite that does not exist.
    if (s < 0) return 0;
    set_centre_origin(s);
    rt().renderer().sprite_set_name(s, name);
    return 1;
}

}  // namespace

std::span<const BuiltinSprite> builtin_sprites() { return table; }

int register_builtin_sprites(const std::string& asset_dir) {
    int count = 0;
    for (const BuiltinSprite& b : table) {
        // The entry "spr_btnClose" gives the sprites "spr_btnClose" and "HD_spr_btnClose". They
        // load independently, so either may be absent; with all 17 entries present in both trees
        // the result is 34.
        count += register_one(asset_dir + "/" + sprite_tree_path(b.file, false), b.name, b.frames);
        count += register_one(asset_dir + "/" + sprite_tree_path(b.file, true),
                              std::string("HD_") + b.name, b.frames);
    }
    return count;
}

}  // namespace wy::game
