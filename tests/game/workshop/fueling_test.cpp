// The fueling room played by the bot on the built asset tree: the nozzle into the tank, the
// pump's strokes, the full gauge, the drive-off and the slide on to the building room.
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/stages.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g2_wash/hand.h"
#include "game/workshop/g3_fueling/control.h"
#include "game/workshop/g3_fueling/gun.h"
#include "game/workshop/g3_fueling/machine.h"
#include "game/workshop/g3_fueling/pump.h"
#include "game/services/ads_object.h"
#include "tests/game/core/game_fixture.h"
#include "tests/game/services/scripted_ads.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

// Drives the fueling room by touch, from the nozzle's drag to the machine's departure. The helpers
// build on each other: start() brings the game to the language room, enter() opens fueling for the
// first stage and nozzle_in() carries the nozzle to the tank and waits for the pump. Taps on
// pump_circle() then raise the station's f_max by a quarter each, which strokes() turns back into
// a count. A failed assertion in a helper ends only that helper, and the gun pointer is valid only
// for the room visit that set it.
class Fueling : public GameTest {
protected:
    // Without an ads service the default stays in place. One passed in is held by pointer and has
    // to outlive the game.
    void start(AdsService* ads = nullptr) {
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            if (ads) o.platform.services.ads = ads;
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_langsel, 300));
    }

    // Enters room 12 for house 0 stage 0 as the assemble room leaves it.
    void enter() {
        // A game already in this room leaves it first; otherwise the waits below could be met by
        // the old visit, with its filled gauge and used nozzle.
        if (rt().room() == rm_g3_fueling) {
            room_goto_s(rm_g4_building);
            ASSERT_TRUE(bot->wait_room(rm_g4_building, 120));
        }
        global.cur_house = 0;
        global.cur_stage = 0;
        room_goto_s(rm_g3_fueling);
        ASSERT_TRUE(bot->wait_room(rm_g3_fueling, 120));
        ASSERT_TRUE(bot->wait_until([&] { return g3_machine() != nullptr; }, 30));
        gun = rt().first<obj_g3_gun>();
        ASSERT_NE(gun, nullptr);
    }

    // Drags the nozzle so that its tip lands `off` px right of the tank point.
    void drop_nozzle(double off = 0) {
        obj_g3_machine* m = g3_machine();
        // The gun's position is its origin, not its tip, so the tip's offset is taken off the tank
        // point. With off = 60 the tip ends 60 px right of the tank.
        double tx = m->tarX - obj_g3_gun::tip_x + off, ty = m->tarY - obj_g3_gun::tip_y;
        bot->press(gun->x, gun->y);
        bot->drag({{(gun->x + tx) / 2, (gun->y + ty) / 2}, {tx, ty}});
        bot->release(tx, ty);
    }

    void nozzle_in() {
        drop_nozzle();
        // The pump may not exist yet, hence the null check before its act flag is read.
        ASSERT_TRUE(bot->wait_until([&] { return g3_pump() && g3_pump()->act; }, 120));
    }

    // The centre of the circle the tracker presses.
    wy::Point pump_circle() const {
        obj_g3_pump* p = g3_pump();
        return {p->x, p->y + obj_g3_pump::circle_below};
    }

    // Rounding absorbs floating-point error: an f_max of 0.75 gives 3. The tutorial starts partly
    // filled, so there the result is not the number of presses.
    int strokes() const { return static_cast<int>(std::lround(g3_station()->f_max * 4)); }

    bool progress_reported(const std::string& step) const {
        for (const auto& e : bot->analytics()) {
            // The quotes make the whole name match, so "pump_tap_1" is not found inside a longer
            // step name.
            if (e.dump().find('"' + step + '"') != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<wy::test::PlayBot> bot;
    obj_g3_gun* gun = nullptr;
};

TEST_F(Fueling, TheBotFuelsTheFirstStageAndTheMachineDrivesOnToBuilding) {
    start();
    enter();
    EXPECT_EQ(g3_control()->name, get_stage_tran_name(0, 0).value());
    nozzle_in();
    EXPECT_EQ(gun->image_index, 1);
    EXPECT_TRUE(gun->busy);
    EXPECT_TRUE(rt().first<obj_g3_ppo>() != nullptr);
    for (int press = 1; press <= 4; ++press) {
        // A press while the pump is busy is ignored, so each tap waits for the pump to accept one
        // again.
        ASSERT_TRUE(bot->wait_until([&] { return !g3_pump()->busy; }, 60));
        bot->tap(pump_circle().x, pump_circle().y);
        EXPECT_EQ(strokes(), press);
    }
    obj_g3_station* station = g3_station();
    // The fourth press sets the target f_max to 1 at once, but the shown fill climbs to it over
    // the following frames.
    ASSERT_TRUE(bot->wait_until([&] { return station->fill == 1; }, 60));
    EXPECT_FALSE(station->act);
    EXPECT_TRUE(g3_pump() == nullptr || g3_pump()->fade);
    EXPECT_EQ(gun->sta, 1);
    EXPECT_EQ(gun->image_index, 0);
    // Home again, the nozzle sends the machine off; its "action" ends in the slide to 13.
    ASSERT_TRUE(bot->wait_until([&] { return gun->depth == obj_g3_gun::home_depth; }, 120));
    EXPECT_EQ(gun->x, gun->home_x);
    EXPECT_EQ(g3_pump(), nullptr);
    ASSERT_TRUE(bot->wait_room(rm_g4_building, 30 * 30));
    EXPECT_TRUE(logged("room_goto_s room=rm_g4_building"));
    for (const char* step : {"hose_insert", "pump_tap_1", "pump_tap_2", "pump_tap_3", "pump_tap_4"})
        EXPECT_TRUE(progress_reported(step)) << step;
}

TEST_F(Fueling, TheNozzleSnapsInOnlyWithinSixtyPixelsOfTheTank) {
    start();
    enter();
    bot->step(5);
    // The limit is exclusive: at exactly 60 px the nozzle flies home, at 59 it snaps in.
    drop_nozzle(60);
    EXPECT_FALSE(gun->busy);
    EXPECT_EQ(gun->alarm[obj_g3_gun::hint_alarm], obj_g3_gun::hint_delay - 1);
    // The second try presses the gun where it stands, so it must have finished its way home first.
    ASSERT_TRUE(bot->wait_until([&] { return gun->x == gun->home_x; }, 120));
    EXPECT_EQ(gun->image_index, 0);
    drop_nozzle(59);
    EXPECT_TRUE(gun->busy);
    ASSERT_TRUE(bot->wait_until([&] { return gun->image_index == 1; }, 60));
}

// With a banner shown at the top left the nozzle dragged up stops below it; where no banner
// can show it goes up to the view's top.
TEST_F(Fueling, TheNozzleIsNotDraggedIntoTheBanner) {
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "banner room" : "no banner room");
        ScriptedAds ads;
        start(&ads);
        ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_mediation>() != nullptr; }, 600));
        global.is_ads_banner = 1;
        global.ads_banner_list = listed ? std::vector<int>{rm_g3_fueling} : std::vector<int>{};
        enter();
        // In the unlisted case the wait has to run out: all 45 frames pass without a banner.
        ASSERT_TRUE(bot->wait_until([&] { return ads.banner_visible(); }, 45) == listed);
        const obj_mediation* m = rt().first<obj_mediation>();
        const double banner_bottom = listed ? m->delta_y : 0;
        // The drag climbs at x between 180 and 200. A narrower banner would not be in its way and
        // the check would prove nothing.
        ASSERT_GT(m->delta_x, 200);

        bot->press(gun->x, gun->y);
        bot->drag({{200, 150}, {200, 10}, {180, -40}});
        Renderer& r = rt().renderer();
        const double top = gun->y - r.sprite_get_yoffset(gun->sprite_index) * gun->image_yscale;
        EXPECT_TRUE(gun->md);
        EXPECT_NEAR(top, banner_bottom, 1e-9);
        bot->release(180, -40);
        // The game must go before the ads object, which is local to this pass of the loop.
        game.reset();
    }
}

// Each row: what the fingers do once the pump phase has begun, and the strokes it makes.
struct Gesture {
    const char* what;
    std::function<void(wy::test::PlayBot&, wy::Point pump, wy::Point away)> play;
    int strokes;
};

TEST_F(Fueling, OnePressOfAFingerMakesOneStroke) {
    using wy::Point;
    using wy::test::PlayBot;
    const std::vector<Gesture> rows = {
        {"tap on the pump", [](PlayBot& b, Point p, Point) { b.tap(p.x, p.y); }, 1},
        {"press held on the pump",
         [](PlayBot& b, Point p, Point) {
             b.press(p.x, p.y);
             b.step(60);
             b.release(p.x, p.y);
         },
         1},
        {"two taps a stroke apart",
         [](PlayBot& b, Point p, Point) {
             b.tap(p.x, p.y);
             b.step(30);
             b.tap(p.x, p.y);
         },
         2},
        {"finger slid onto the pump",
         [](PlayBot& b, Point p, Point a) {
             // The press itself lands beside the pump; sliding onto the circle is what counts as
             // the stroke.
             b.press(a.x, a.y);
             b.drag({{(a.x + p.x) / 2, (a.y + p.y) / 2}, {p.x, p.y}});
             b.step(30);
             b.release(p.x, p.y);
         },
         1},
        {"slid on, off and on again",
         [](PlayBot& b, Point p, Point a) {
             b.press(a.x, a.y);
             b.drag({{p.x, p.y}});
             b.step(30);
             // Leaving the circle arms it again, so coming back with the same finger makes the
             // second stroke.
             b.drag({{a.x, a.y}, {p.x, p.y}});
             b.step(30);
             b.release(p.x, p.y);
         },
         2},
        {"second finger lifted on the pump while the first is away",
         [](PlayBot& b, Point p, Point a) {
             // Finger 1 makes the one stroke when it presses. Lifting it on the pump while finger
             // 0 rests elsewhere must not count as another.
             b.press(p.x, p.y, 1);
             b.step(30);
             b.press(a.x, a.y, 0);
             b.step(30);
             b.release(p.x, p.y, 1);
             b.step(30);
             b.release(a.x, a.y, 0);
         },
         1},
    };
    start();
    for (const Gesture& row : rows) {
        // A fresh visit for each row puts the gauge back to empty, so the strokes of one gesture
        // do not add to the next.
        enter();
        nozzle_in();
        Point away{pump_circle().x - 300, pump_circle().y - 200};
        row.play(*bot, pump_circle(), away);
        bot->step(40);
        EXPECT_EQ(strokes(), row.strokes) << row.what;
    }
}

TEST_F(Fueling, APressWithinTheFirstPartOfTheStrokeIsIgnored) {
    start();
    enter();
    nozzle_in();
    wy::Point c = pump_circle();
    bot->tap(c.x, c.y);
    // Three frames into the stroke the pump is still busy, so the second tap adds nothing.
    bot->step(3);
    bot->tap(c.x, c.y);
    EXPECT_EQ(strokes(), 1);
    ASSERT_TRUE(bot->wait_until([&] { return !g3_pump()->busy; }, 60));
    EXPECT_TRUE(g3_pump()->image_speed > 0);  // taken again before the stroke ends
    bot->tap(c.x, c.y);
    EXPECT_EQ(strokes(), 2);
}

TEST_F(Fueling, TheFirstTutorialFillsFromThreeQuartersWithOnePressAndTheHandCarriesTheNozzle) {
    start();
    // Set before entering, because the station already has its tutorial fill when the room is up.
    global.first_tutor = 1;
    enter();
    EXPECT_EQ(g3_station()->fill, 0.75);
    // Intro done: the first hint is the tutorial's, which carries the nozzle in itself.
    ASSERT_TRUE(bot->wait_until([&] { return gun->busy; }, 30 * 30));
    // The bot has touched nothing so far, so it is the hand that moved the nozzle.
    EXPECT_NE(rt().first<obj_g2_hand>(), nullptr);
    ASSERT_TRUE(bot->wait_until([&] { return g3_pump()->act; }, 120));
    EXPECT_EQ(g3_pump()->alarm[obj_g3_pump::hint_alarm], obj_g3_control::pump_tutorial_hint_delay);
    bot->tap(pump_circle().x, pump_circle().y);
    // One quarter on top of the starting 0.75 fills the gauge, where a normal stage needs four
    // presses.
    EXPECT_EQ(g3_station()->f_max, 1);
    ASSERT_TRUE(bot->wait_until([&] { return g3_station()->fill == 1; }, 30));
    EXPECT_FALSE(progress_reported("hose_insert"));
}

TEST_F(Fueling, ASecondHintHandRemovesItself) {
    start();
    enter();
    auto* first = rt().instance_create<obj_g2_hand>(100, 100);
    // With the target on its own position the hand has no way to travel, which makes the frame
    // counts below exact.
    first->tx = first->ty = 100;
    first->play_hint();
    auto* second = rt().instance_create<obj_g2_hand>(200, 100);
    second->play_hint();
    EXPECT_FALSE(second->alive());
    EXPECT_TRUE(first->alive());
    // The id is kept because the pointer must not be used once the hand has removed itself; a
    // lookup by id then gives null.
    InstanceId first_id = first->id;
    // The hand presses in place after 20 frames, lifts 20 later and goes after 20 more.
    bot->step(20);
    EXPECT_EQ(first->image_index, 1);
    ASSERT_TRUE(bot->wait_until([&] { return rt().find(first_id) == nullptr; }, 41));
}

TEST_F(Fueling, AShortScreenLowersOnlyTheFuelingRoomsView) {
    device.width = 2000;
    device.height = 1000;
    start();
    double base = global.deltaH, base_y = rt().view().y;
    enter();
    const View& v = rt().view();
    double lowered = obj_g3_background::scene_height - v.h;
    // Makes sure this display really is too short for the scene; with nothing to lower, the
    // comparisons below would pass without testing anything.
    ASSERT_GT(lowered, 0);
    EXPECT_DOUBLE_EQ(v.y, base_y + lowered);
    EXPECT_DOUBLE_EQ(global.deltaH, base + lowered);
    // Repair keeps the fitted view as it comes (building shifts its own view by stage).
    room_goto_s(rm_g5_repair);
    ASSERT_TRUE(bot->wait_room(rm_g5_repair, 120));
    // The lowering belongs to one room visit: the next room gets back both the offset and the view
    // measured before fueling.
    EXPECT_DOUBLE_EQ(global.deltaH, base);
    EXPECT_DOUBLE_EQ(rt().view().y, base_y);
}

}  // namespace
}  // namespace wy::game::test
