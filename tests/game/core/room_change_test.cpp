// Room changes: the fade and the slide frame by frame, the diversion of a mini-game room, the
// rate-us prompt, refused rooms, and the swap of the room's sprites at the switch.
#include <gtest/gtest.h>

#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/modal_block.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/touch/obj_spinner.h"
#include "game/core/transitions.h"
#include "game/services/analytics_object.h"
#include "game/services/package_controller.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {
namespace {

// Draws a run-time sprite every frame and ends the game, as the mini-games do, when it is gone.
class obj_test_sprite_user : public Instance {
    WY_OBJECT(obj_test_sprite_user, Instance)
public:
    // The check sits in draw because a room still draws in its last frame: a sprite freed too
    // early would be noticed there and end the game, which the test reads from ended().
    void draw() override {
        if (!rt().renderer().sprite_exists(global.spr("spr_download"))) sprite_error();
    }
};

class obj_test_touchable : public mtObj {
    WY_OBJECT(obj_test_touchable, mtObj)
public:
    int releases = 0;
    void on_release_global() override { ++releases; }
};

class RoomChangeTest : public GameTest {
protected:
    void SetUp() override {
        write_settings("[main]\nlang=en\n");
        // The core's rooms alone: the language screen's flags would want their own pictures.
        start_game([](GameOptions& o) { o.subsystems = all_subsystems_but("languages"); });
    }
    // Runs a frame before it answers, since a requested change happens inside a step; asking twice
    // would advance the game twice.
    bool room_changed_to(int room) {
        step();
        return rt().room() == room;
    }
};

// The snapshot's alpha falls by 0.15 a frame from 1: 0.85 after the first, 0.10 after the sixth.
// The seventh would give -0.05 and is drawn as 0, after which the object and its snapshot are
// gone.
TEST_F(RoomChangeTest, FadeLastsSevenDrawnFrames) {
    room_goto_f(rm_loading);
    auto* fade = rt().first<obj_scTrans_f>();
    ASSERT_NE(fade, nullptr);
    // The id is copied now because the object no longer exists when the snapshot's release is
    // checked.
    SpriteId shot = fade->sprite_index;
    EXPECT_TRUE(renderer.sprite_exists(shot));
    EXPECT_EQ(renderer.sprite_get_xoffset(shot), 512);  // centred snapshot
    ASSERT_TRUE(room_changed_to(rm_loading));
    EXPECT_TRUE(renderer.stretched.empty());  // invisible in the old room's last frame

    step(7);
    std::vector<double> alphas;
    for (const auto& d : renderer.stretched) {
        EXPECT_EQ(d.sprite, shot);
        alphas.push_back(d.alpha);
    }
    const std::vector<double> expected = {0.85, 0.70, 0.55, 0.40, 0.25, 0.10, 0};
    ASSERT_EQ(alphas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-9);
    EXPECT_EQ(rt().first<obj_scTrans_f>(), nullptr);
    EXPECT_FALSE(renderer.sprite_exists(shot));
}

// Both pictures move by a twentieth of the port width per frame and stay one width apart. For a
// width of 1024, frame 5 has the old room at -256 and the new one at 768; frame 20 has them at
// -1024 and 0.
TEST_F(RoomChangeTest, SlideMovesTwentyFrames) {
    room_goto_s(rm_loading);
    auto* slide = rt().first<obj_scTrans_s>();
    ASSERT_NE(slide, nullptr);
    SpriteId shot = slide->sprite_index;
    EXPECT_EQ(renderer.sprite_get_xoffset(shot), 0);  // top-left snapshot
    ASSERT_TRUE(room_changed_to(rm_loading));
    // Drops the drawing recorded up to the switch, so the counts below cover the 20 slide frames
    // alone.
    renderer.clear();

    step(20);
    const double w = rt().view().port_w;
    std::vector<double> old_x, new_x;
    // The old room is a sprite, picked out by its id because the list may hold other sprites too;
    // the new room comes as a surface.
    for (const auto& d : renderer.sprites) {
        if (d.sprite == shot) old_x.push_back(d.x);
    }
    for (const auto& d : renderer.surfaces) new_x.push_back(d.x);
    ASSERT_EQ(old_x.size(), 20u);
    ASSERT_EQ(new_x.size(), 20u);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_NEAR(old_x[k - 1], -w * k / 20, 1e-6) << k;
        EXPECT_NEAR(new_x[k - 1], w - w * k / 20, 1e-6) << k;
    }
    EXPECT_EQ(rt().first<obj_scTrans_s>(), nullptr);
    EXPECT_FALSE(renderer.sprite_exists(shot));
}

// The fade's seven frames aren't over when the slide is asked for. The request still changes the
// room; only the slide object is left out.
TEST_F(RoomChangeTest, NoSlideWhileAFadeRuns) {
    room_goto_f(rm_loading);
    ASSERT_TRUE(room_changed_to(rm_loading));
    write_pngs(room_sprite_list(rm_parental_d), 64, 64);
    // The parent corner's page, built at each entry, loads its own pictures.
    write_pngs({{"", "qib_android/ANDROID/all/btn_long.png"},
                {"", "qib_android/ANDROID/dlg_3_2_Paid/pic-smile_rm7_3_2_parent_corner_paid.png"},
                {"", "qib_android/ANDROID/dlg_3_2_Paid/pic3_rm7_3_2_parent_corner_paid.png"}},
               64, 64);
    room_goto_s(rm_parental_d);
    EXPECT_EQ(rt().first<obj_scTrans_s>(), nullptr);
    ASSERT_TRUE(room_changed_to(rm_parental_d));
    EXPECT_TRUE(renderer.sprite_exists(global.spr("spr_parentalBack")));
    EXPECT_FALSE(rt().ended());
}

TEST_F(RoomChangeTest, ModalLayerDuringATransitionLiesAboveTheRoomNotTheTransition) {
    for (bool slide : {false, true}) {
        SCOPED_TRACE(slide ? "slide" : "fade");
        start_game();
        slide ? room_goto_s(rm_loading) : room_goto_f(rm_loading);
        ASSERT_TRUE(room_changed_to(rm_loading));
        Instance* transition = slide ? static_cast<Instance*>(rt().first<obj_scTrans_s>())
                                     : rt().first<obj_scTrans_f>();
        ASSERT_NE(transition, nullptr);
        // An invisible transition might be passed over for that reason alone, so the test insists
        // that it is visible.
        ASSERT_TRUE(transition->visible);
        // Each new layer goes 4 in front of the topmost instance that counts: -20000 gives -20004
        // for the block, and the spinner over the block gets -20008.
        rt().instance_create<obj_test_touchable>(0, 0, -20000);  // the room's topmost
        EXPECT_EQ(modal_block(c_black, 0.6)->depth, -20004);
        EXPECT_EQ(rt().instance_create<obj_spinner>(0, 0)->depth, -20008);
    }
}

// An unplayable house sends both kinds of request to the map, and by a fade even when a slide was
// asked for. House 13 is turned away for not being on the map although its pack is default.
TEST_F(RoomChangeTest, GameRoomOfAnUnplayableHouseGoesToTheMap) {
    struct Case {
        const char* name;
        int house;
        bool slide;
        const char* line;
    };
    const Case cases[] = {
        {"pack missing", 5, false, "enterin in house = 5 thats not downloaded3, pack = pack_forge"},
        {"not on the map", 13, false,
         "enterin in house = 13 thats not downloaded3, pack = default"},
        {"slide, not on the map", 13, true, "enterin in house = 13 thats not downloaded2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_game();
        global.cur_house = c.house;
        if (c.slide) {
            room_goto_s(rm_g1_assemble);
        } else {
            room_goto_f(rm_g3_fueling);
        }
        EXPECT_TRUE(logged("room equals to game room, check if downloaded"));
        EXPECT_TRUE(logged(c.line));
        EXPECT_EQ(global.room_next_true, rm_menu_map);
        EXPECT_EQ(rt().all<obj_scTrans_f>().size(), 1u);  // the map's fade, none for the game room
        EXPECT_EQ(rt().first<obj_scTrans_s>(), nullptr);
        EXPECT_TRUE(room_changed_to(rm_menu_map));
    }
}

TEST_F(RoomChangeTest, PlayableGameRoomIsEntered) {
    global.cur_house = 0;
    room_goto_f(rm_g1_assemble);
    EXPECT_FALSE(logged("enterin in house = 0 thats not downloaded3, pack = default"));
    // Both fields name the game room when nothing is diverted; the diverted rows above end with
    // rm_menu_map in room_next_true.
    EXPECT_EQ(global.room_next_, rm_g1_assemble);
    EXPECT_EQ(global.room_next_true, rm_g1_assemble);
    EXPECT_TRUE(room_changed_to(rm_g1_assemble));
}

TEST_F(RoomChangeTest, FadeCancelsTheRatePromptAndSlideKeepsIt) {
    auto* qib = rt().first<obj_QIB_andr>();
    auto* analytics = rt().first<obj_analytics>();
    ASSERT_NE(qib, nullptr);
    // Armed by hand, with no frame run in between, so a change in the value comes from the room
    // requests: the slide leaves 100, the fade switches the alarm off with -1.
    qib->alarm[obj_QIB_andr::rate_us_prompt] = 100;
    room_goto_s(rm_loading);
    EXPECT_EQ(qib->alarm[obj_QIB_andr::rate_us_prompt], 100);
    EXPECT_EQ(analytics->alarm[obj_analytics::tick_room], 10 * Runtime::fps);
    room_goto_f(rm_loading);
    EXPECT_EQ(qib->alarm[obj_QIB_andr::rate_us_prompt], -1);
}

// Neither 42 nor -1 names a room. Both are refused without a transition being made, and the next
// frame leaves the game where it was.
TEST_F(RoomChangeTest, UnknownRoomIsRefused) {
    room_goto_f(42);
    room_goto_s(-1);
    EXPECT_TRUE(logged("room_goto_f non_existing room"));
    EXPECT_TRUE(logged("room_goto_s non_existing room"));
    EXPECT_EQ(rt().first<obj_scTrans_f>(), nullptr);
    EXPECT_EQ(rt().first<obj_scTrans_s>(), nullptr);
    EXPECT_TRUE(room_changed_to(rm_start));
}

TEST_F(RoomChangeTest, OldRoomNeverDrawsAFreedSprite) {
    write_png(asset_dir() + "/sd/menu/lang/spr_dl_0.png", 32, 32);
    SpriteId s = load_sprite("spr_download", "menu/lang/spr_dl_0.png");
    // This instance still draws in the frame of the switch. Freeing the sprite at the request
    // instead of after that drawing would make it end the game.
    rt().instance_create<obj_test_sprite_user>(0, 0);
    room_goto_f(rm_loading);
    ASSERT_TRUE(room_changed_to(rm_loading));
    EXPECT_FALSE(rt().ended());
    EXPECT_FALSE(renderer.sprite_exists(s));  // freed once the old room was over
    EXPECT_TRUE(global.loaded_resources.empty());
}

// Sprites survive both the way into rm_pause and the way out to rm_loading; the next change, to
// rm_comics, has no pause on either side and frees them.
TEST_F(RoomChangeTest, PauseRoomKeepsTheSprites) {
    write_png(asset_dir() + "/sd/menu/lang/spr_dl_0.png", 32, 32);
    SpriteId s = load_sprite("spr_download", "menu/lang/spr_dl_0.png");
    room_goto_f(rm_pause);
    ASSERT_TRUE(room_changed_to(rm_pause));
    room_goto_f(rm_loading);
    ASSERT_TRUE(room_changed_to(rm_loading));
    EXPECT_TRUE(renderer.sprite_exists(s));
    room_goto_f(rm_comics);
    ASSERT_TRUE(room_changed_to(rm_comics));
    EXPECT_FALSE(renderer.sprite_exists(s));
}

TEST_F(RoomChangeTest, ControllerAndAnalyticsFollowTheRooms) {
    write_pngs(room_sprite_list(rm_langsel), 64, 64);
    room_goto_f(rm_langsel);
    ASSERT_TRUE(room_changed_to(rm_langsel));
    EXPECT_EQ(global.room_pre, rm_start);
    auto* heartbeat = rt().first<obj_analytics>();
    ASSERT_NE(heartbeat, nullptr);
    EXPECT_EQ(heartbeat->h_name, "red_house_1session");
    // The language screen's heartbeat is re-armed but sends nothing.
    step(obj_analytics::tick_steps);
    for (const nlohmann::json& e : analytics()) EXPECT_NE(e["event"], "10_sec_cutoff");
    EXPECT_GT(heartbeat->alarm[obj_analytics::tick_room], 0);

    global.cur_house = 2;
    // Stages count from 0 but are reported from 1: house 2, stage 2 in a puzzle room gives
    // level_green_house_puzzle_3.
    global.cur_stage = 2;
    room_goto_f(rm_g1_assemble);
    ASSERT_TRUE(room_changed_to(rm_g1_assemble));
    EXPECT_EQ(global.room_pre, rm_langsel);
    EXPECT_EQ(heartbeat->game_type, "puzzle");
    heartbeat->alarm_event(obj_analytics::tick_room);
    EXPECT_EQ(analytics().back(),
              (nlohmann::json{{"event", "10_sec_cutoff"},
                              {"params", {{"level_green_house_puzzle_3", ""}}}}));
}

TEST_F(RoomChangeTest, PauseReleasesEveryTouch) {
    auto* touchable = rt().instance_create<obj_test_touchable>(0, 0);
    // Makes pointer 2 hold the instance; pausing must report the release once and leave -1, no
    // pointer.
    touchable->mt_devId_p = 2;
    game_pause();
    EXPECT_EQ(touchable->releases, 1);
    EXPECT_EQ(touchable->mt_devId_p, -1);
}

}  // namespace
}  // namespace wy::game::test
