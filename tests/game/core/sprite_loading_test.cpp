// Run-time sprites: paths and origins, the retries with their pauses and the end of the game
// with a placeholder, reuse and forced reloads, stale handles, packs and the free queue.
#include <gtest/gtest.h>

#include "game/core/sprites/builtin_sprites.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

// The game is started before each test. A test that needs another device setting or its own sleep
// handler starts it again.
class SpriteLoadingTest : public GameTest {
protected:
    void SetUp() override { start_game(); }
    // The setting is read at start, so the game has to be started again after it changes. Sprites
    // already added to the renderer survive this, which HdTwinsReplaceBuiltInSprites relies on.
    void hd_game() {
        device.config = "HD";
        start_game();
    }
    std::string asset(const std::string& path) const { return asset_dir() + "/" + path; }
};

// Gives sprite_error a current instance whose class name can be recognised in the reported event.
class obj_test_drawer : public Instance {
    WY_OBJECT(obj_test_drawer, Instance)
};

TEST_F(SpriteLoadingTest, Paths) {
    // The file's part of the path is lower-cased, while the tree folder in front of it keeps its
    // own case: "sd" here, but "HD" in capitals below.
    EXPECT_EQ(sprite_tree_path("menu/Game7_back_0.png"), "sd/menu/game7_back_0.png");
    EXPECT_EQ(pack_sprite_file("house/pack_forge", "menu/Game7_back_0.png").path,
              "house/pack_forge/sd/menu/game7_back_0.png");
    EXPECT_EQ(builtin_sprite_file("menu/A.png").disk, asset("sd/menu/a.png"));
    EXPECT_EQ(pack_sprite_file("", "menu/A.png").disk, "");  // a missing pack names no file
    hd_game();
    EXPECT_EQ(global.hd_mode, 1);
    EXPECT_EQ(sprite_tree_path("menu/Game7_back_0.png"), "HD/menu/game7_back_0.png");
}

TEST_F(SpriteLoadingTest, RoomListOriginsAndCase) {
    for (bool hd : {false, true}) {
        SCOPED_TRACE(hd ? "HD" : "sd");
        if (hd) hd_game();
        // The room's list depends on the current house: house 6 gives the game7 file checked
        // below. It is set after hd_game, because a new start sets the current house itself.
        global.cur_house = 6;
        int scale = hd ? 2 : 1;
        // Pictures are 100 by 60 in sd and 200 by 120 in HD, so a centred origin is 50, 30 or 100,
        // 60. The grass has an origin of 240, 140 in the list, which becomes 480, 280 in HD
        // whatever the picture's size.
        write_pngs(room_sprite_list(rm_menu), 100 * scale, 60 * scale);
        // Only the lower-cased file exists.
        std::string tree = hd ? "HD/" : "sd/";
        EXPECT_TRUE(std::filesystem::exists(asset(tree + "menu/game7_back_0.png")));
        load_res(rm_menu);
        EXPECT_FALSE(rt().ended());
        SpriteId back = global.spr("spr_menu_back");
        SpriteId front = global.spr("spr_menu_grass");
        EXPECT_EQ(renderer.sprite_get_xoffset(back), 50 * scale);  // centre
        EXPECT_EQ(renderer.sprite_get_yoffset(back), 30 * scale);
        EXPECT_EQ(renderer.sprite_get_xoffset(front), 240 * scale);  // given, doubled in HD
        EXPECT_EQ(renderer.sprite_get_yoffset(front), 140 * scale);
        EXPECT_EQ(global.loaded_resources.size(), room_sprite_list(rm_menu).size());
    }
}

TEST_F(SpriteLoadingTest, StripOriginIsTheCentreOfOneFrame) {
    // The strip is 200 wide and holds two frames of 100, so the centre is at 50; the centre of the
    // whole strip would be 100.
    write_pngs(room_sprite_list(rm_parental_d), 200, 50);
    load_res(rm_parental_d);
    SpriteId music = global.spr("spr_btnMusic");
    EXPECT_EQ(renderer.sprite_get_number(music), 2);
    EXPECT_EQ(renderer.sprite_get_xoffset(music), 50);
    EXPECT_EQ(renderer.sprite_get_yoffset(music), 25);
}

TEST_F(SpriteLoadingTest, ListEntryRetriesThenEndsTheGame) {
    int adds = renderer.sprite_adds;
    // No picture was written for this room, so the load is tried eight times with a pause between
    // tries: 8 adds and 7 waits. The first pause is fixed at 400 ms, the later ones vary within
    // 100 to 500.
    load_res(rm_langsel);
    EXPECT_EQ(renderer.sprite_adds - adds, 8);
    ASSERT_EQ(waits.size(), 7u);
    EXPECT_EQ(waits[0], 400);
    for (std::size_t i = 1; i < waits.size(); ++i) {
        EXPECT_GE(waits[i], 100);
        EXPECT_LE(waits[i], 500);
    }
    EXPECT_TRUE(logged("Sprite load error: sd/menu/spr_menu_background.png"));
    EXPECT_TRUE(logged("load_res SPRITE LOAD FATAL ERROR: sd/menu/spr_menu_background.png"));
    EXPECT_TRUE(rt().ended());
    SpriteId s = global.spr("spr_menu_back");
    EXPECT_TRUE(is_placeholder(s));
    EXPECT_TRUE(renderer.sprite_exists(s));
    EXPECT_TRUE(global.loaded_resources.empty());  // a placeholder is never freed
}

TEST_F(SpriteLoadingTest, SingleLoaderRetriesAndPlaceholders) {
    struct Case {
        const char* file;
        bool placeholder;
    };
    const Case cases[] = {
        {"menu/none.png", true},
        {"menu/none.json", true},
        {"menu/states/h3_s1.jpg", false},  // no placeholder of its kind
    };
    // Holds the placeholder of the first row, so that the second row can be compared with it. The
    // .png row therefore has to stay first.
    SpriteId image = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The row before ended its game, and an ended game does not retry, so each row needs a new
        // start. The waits are cleared after it to count this load alone.
        start_game();
        waits.clear();
        SpriteId s = load_sprite("spr_x", c.file);
        std::string path = sprite_tree_path(c.file);
        EXPECT_TRUE(logged("Sprite: " + path + " not exists."));
        EXPECT_TRUE(logged("load_sprite SPRITE LOAD FATAL ERROR: " + path));
        EXPECT_EQ(waits.size(), 6u);  // seven loads
        EXPECT_TRUE(rt().ended());
        EXPECT_EQ(is_placeholder(s), c.placeholder);
        if (!c.placeholder) {
            EXPECT_EQ(s, -1);
        } else if (image >= 0) {
            EXPECT_NE(s, image);  // one placeholder for each kind
        } else {
            image = s;
        }
    }
    // Once the game has ended, a failing file is not retried.
    waits.clear();
    load_sprite("spr_y", "menu/none2.png");
    EXPECT_TRUE(waits.empty());
}

TEST_F(SpriteLoadingTest, FileThatAppearsDuringTheRetriesLoads) {
    std::string file = asset("sd/menu/late.png");
    // The game is made but not started yet, so the new sleep handler is in place before start-up
    // runs.
    make_game();
    device.on_sleep = [&, file](int ms) {
        waits.push_back(ms);
        // The file appears during the third pause, so the fourth load finds it and no further
        // pause follows. The handler replaces the earlier one and has to record the pauses itself.
        if (waits.size() == 3) write_png(file, 10, 10);
    };
    game->start();
    SpriteId s = load_sprite("spr_late", "menu/late.png");
    EXPECT_EQ(waits.size(), 3u);
    EXPECT_FALSE(rt().ended());
    EXPECT_FALSE(is_placeholder(s));
    EXPECT_EQ(renderer.sprite_get_xoffset(s), 5);
}

TEST_F(SpriteLoadingTest, ReuseForceAndStaleHandles) {
    write_png(asset("sd/menu/a.png"), 20, 20);
    int adds = renderer.sprite_adds;
    SpriteId first = load_sprite("spr_a", "menu/a.png");
    // The second call finds a live sprite under the same global name and returns it, so only one
    // add is counted. The force flag below skips this reuse and gives a new handle.
    EXPECT_EQ(load_sprite("spr_a", "menu/a.png"), first);
    EXPECT_EQ(renderer.sprite_adds - adds, 1);

    SpriteId forced = load_sprite("spr_a", "menu/a.png", true);
    EXPECT_NE(forced, first);
    EXPECT_EQ(renderer.sprite_adds - adds, 2);

    free_loaded_resources();
    EXPECT_FALSE(renderer.sprite_exists(forced));
    EXPECT_EQ(global.spr("spr_a"), forced);  // the global keeps its stale handle
    // The stored handle still has a value, so the loader must ask the renderer whether the sprite
    // exists; trusting the number alone would return a freed sprite.
    SpriteId again = load_sprite("spr_a", "menu/a.png");
    EXPECT_TRUE(renderer.sprite_exists(again));
    EXPECT_NE(again, forced);
}

TEST_F(SpriteLoadingTest, CallerOwnedSprites) {
    std::size_t lines = rt().log().lines().size();
    // Unlike load_sprite, this loader treats a missing file as an ordinary result: -1 at once,
    // with no log line, retry or placeholder.
    EXPECT_EQ(load_sprite_u("spr_u", "menu/none.png"), -1);
    EXPECT_EQ(rt().log().lines().size(), lines);  // nothing logged
    EXPECT_TRUE(waits.empty());

    write_png(asset("sd/menu/u.png"), 8, 8);
    SpriteId s = load_sprite_u("spr_u", "menu/u.png");
    EXPECT_TRUE(renderer.sprite_exists(s));
    EXPECT_EQ(global.spr("spr_u"), s);
    // The sprite is left out of the list that free_loaded_resources works through, so whoever
    // loaded it has to free it.
    EXPECT_TRUE(global.loaded_resources.empty());
    EXPECT_EQ(load_sprite_u("spr_u", "menu/u.png"), s);
}

TEST_F(SpriteLoadingTest, PackSprites) {
    // The two files differ in size so that the width tells where a sprite came from: 10 for the
    // built-in tree, 30 for the pack.
    write_png(asset("sd/menu/p.png"), 10, 10);
    write_png(save_file("house/pack_forge/sd/menu/p.png"), 30, 30);

    // The pack's file is on disk, but the pack is not recorded in loaded_pack. Its folder is
    // therefore empty, which is why the logged path starts with a slash, and the built-in file is
    // used.
    SpriteId built_in = load_sprite_pack("spr_p", "menu/P.png", "pack_forge");
    EXPECT_TRUE(logged("Sprite: /sd/menu/p.png not exists."));
    EXPECT_TRUE(logged("Try look in other directories"));
    EXPECT_EQ(renderer.sprite_get_width(built_in), 10);

    global.loaded_pack["house/pack_forge"] = 1;
    // The live sprite under this name is not reused: the pack's picture is loaded beside it, and
    // both stay in the list to be freed.
    SpriteId from_pack = load_sprite_pack("spr_p", "menu/P.png", "pack_forge");
    EXPECT_EQ(renderer.sprite_get_width(from_pack), 30);
    EXPECT_EQ(renderer.sprite_get_xoffset(from_pack), 15);
    EXPECT_EQ(global.loaded_resources.size(), 2u);
    EXPECT_FALSE(rt().ended());
}

TEST_F(SpriteLoadingTest, MissingSpriteAtDrawingEndsTheGame) {
    auto* drawer = rt().instance_create<obj_test_drawer>(0, 0);
    // sprite_error takes the class name for its event from the current instance, so it has to run
    // inside with.
    rt().with(drawer->id, [](Instance&) { sprite_error(); });
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(global.spr_error_room, rm_start);
    auto events = analytics();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (nlohmann::json{{"event", "assets_fatal_error"},
                                             {"params", {{"SNE_onDraw_in", "obj_test_drawer"}}}}));
}

TEST_F(SpriteLoadingTest, HdTwinsReplaceBuiltInSprites) {
    // Both sprites are named before the HD start, because that start is what makes the plain name
    // lead to the HD_ twin.
    SpriteId sd = renderer.add_sprite({10, 10});
    SpriteId hd = renderer.add_sprite({20, 20});
    renderer.sprite_set_name(sd, "spr_logo");
    renderer.sprite_set_name(hd, "HD_spr_logo");
    hd_game();
    EXPECT_EQ(renderer.sprite_find("spr_logo"), hd);
}

// The game's own pictures come from both trees at start; on HD devices the HD ones answer to
// the plain names. A missing picture is skipped.
TEST_F(SpriteLoadingTest, BuiltInPicturesLoadAtStart) {
    for (const BuiltinSprite& b : builtin_sprites()) {
        // A strip is as wide as its frames together. One frame is 10 wide in sd and 20 in HD, so
        // the width and the centre checked below show which tree answered.
        write_png(asset(std::string("sd/") + b.file), 10 * b.frames, 10);
        write_png(asset(std::string("HD/") + b.file), 20 * b.frames, 20);
    }
    for (bool hd : {false, true}) {
        SCOPED_TRACE(hd ? "HD" : "sd");
        device.config = hd ? "HD" : "";
        start_game();
        for (const BuiltinSprite& b : builtin_sprites()) {
            SpriteId s = renderer.sprite_find(b.name);
            ASSERT_GE(s, 0) << b.name;
            EXPECT_EQ(renderer.sprite_get_number(s), b.frames) << b.name;
            EXPECT_EQ(renderer.sprite_get_width(s), hd ? 20 : 10) << b.name;
            EXPECT_EQ(renderer.sprite_get_xoffset(s), hd ? 10 : 5) << b.name;
        }
    }
    std::filesystem::remove(asset("HD/builtin/qib_numb.png"));
    // The result counts the pictures loaded from both trees, so removing one HD file lowers it by
    // one and nothing else fails.
    EXPECT_EQ(register_builtin_sprites(asset_dir()),
              2 * static_cast<int>(builtin_sprites().size()) - 1);
}

}  // namespace
}  // namespace wy::game::test
