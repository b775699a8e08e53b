// The play bot on a whole headless game: it waits for the first screen, opens the parental
// gate there and answers it like a parent would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "tests/game/core/game_fixture.h"
#include "tests/game/core/touch/touch_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

// Opens the gate and remembers whether it was passed.
class obj_gate_opener : public Instance {
    WY_OBJECT(obj_gate_opener, Instance)
public:
    bool passed = false;
    void user_event(int n) override { passed = passed || n == gate_passed_event; }
};

class PlayBotTest : public GameTest {
protected:
    void SetUp() override {
        for (const char* file : {"menu/spr_big_frame.png", "menu/spr_btn_small.png"}) {
            write_png(asset_dir() + "/" + sprite_tree_path(file), 200, 120);
        }
        write_pngs(room_sprite_list(rm_langsel), 64, 64);
        // The core's rooms alone: the language screen's flags would want their own pictures.
        start_game([](GameOptions& o) { o.subsystems = all_subsystems_but("languages"); });
    }
};

TEST_F(PlayBotTest, AnswersTheParentalGateOnTheFirstScreen) {
    wy::test::PlayBot bot(rt());
    ASSERT_TRUE(bot.wait_room(rm_langsel, 300));
    auto* opener = rt().instance_create<obj_gate_opener>(0, 0);
    captcha(opener->id, gate_passed_event);

    auto* gate = static_cast<obj_captcha*>(bot.first("obj_captcha"));
    ASSERT_NE(gate, nullptr);
    for (Instance* b : bot.find("obj_capt_btn")) {
        if (static_cast<obj_capt_btn*>(b)->ind == gate->ar3) bot.tap(*b);
    }
    EXPECT_TRUE(bot.wait_until([&] { return opener->passed; }, obj_btn::bounce_frames));
    EXPECT_EQ(bot.first("obj_captcha"), nullptr);
}

TEST_F(PlayBotTest, ReadsWhatTheGameSavedAndWaitsForItsEvents) {
    wy::test::PlayBot bot(rt());
    EXPECT_TRUE(bot.find("no_such_object").empty());
    EXPECT_EQ(bot.settings().read_real("rate", "runCnt", 0), 1);
    EXPECT_TRUE(bot.player_map().is_object());
    EXPECT_TRUE(bot.collection_map().is_object());
    // The heartbeat starts with the routing and reports ten seconds later.
    EXPECT_TRUE(bot.wait_event("10_sec_cutoff", 30 * 30));
    EXPECT_FALSE(bot.wait_event("10_sec_cutoff", 2));
    EXPECT_EQ(bot.analytics().back()["event"], "10_sec_cutoff");
}

TEST(PlayBot, DragsAlongAPathOneFrameAPoint) {
    TouchFixture f;
    obj_test_pad* pad = f.pad("pad", 100, 100);
    wy::test::PlayBot bot(f.rt);
    ASSERT_EQ(bot.first("obj_test_pad"), pad);

    bot.press(*pad);
    // Each point reaches the pad on a frame of its own: the previous one is a frame behind.
    std::vector<std::pair<double, double>> seen;
    for (Point p : {Point{150, 100}, Point{200, 120}, Point{260, 140}}) {
        bot.drag({p});
        seen.push_back({pad->mt_mouse_x, pad->mt_mouse_xprev});
    }
    bot.release(260, 140);
    EXPECT_EQ(seen, (std::vector<std::pair<double, double>>{{150, 100}, {200, 150}, {260, 200}}));
    EXPECT_THAT(journal(), ::testing::ElementsAre("pad:press0", "pad:release_global"));
}

}  // namespace
}  // namespace wy::game::test
