// The win screen at the end of a repair stage: the frame-27 point of its end animation, the
// interstitial wait on Android, the collection flight and its facing.
#include <gtest/gtest.h>

#include <set>

#include "engine/skeleton/instance_api.h"
#include "game/content/stages.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/services/ads_object.h"
#include "game/workshop/g5_repair/control.h"
#include "game/workshop/win/win.h"
#include "game/workshop/win/win_end.h"
#include "game/workshop/win/win_trans.h"
#include "tests/game/services/scripted_ads.h"
#include "tests/game/workshop/repair_fixture.h"

namespace wy::game::test {
namespace {

class Win : public RepairRoom {
protected:
    // Frames from the end animation's creation until the controller's finish timer is set.
    int frames_to_finish(int limit) {
        // The alarm is read before each step, so 0 means the timer was already set on entry. If
        // the limit runs out the result is -1, which fails the callers' lower bound of 1.
        obj_g5_control* c = g5_control();
        for (int frame = 0; frame < limit; ++frame) {
            if (c->alarm[obj_g5_control::finish_alarm] > 0) return frame;
            bot->step();
        }
        return -1;
    }

    // The stage went on to the next one, once.
    void expect_next_stage() {
        // The test starts at stage 0, so a stage finished twice would show up here as a cur_stage
        // other than 1.
        ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 60));
        EXPECT_EQ(global.cur_stage, 1);
    }
};

// One variation of the end animation: adjust changes the new instance before its first step, and
// at_most is the latest frame at which the finish timer may be set.
struct PointCase {
    const char* what;
    void (*adjust)(obj_win_end&);
    int at_most;
};

class WinPoint : public Win, public ::testing::WithParamInterface<PointCase> {};

TEST_P(WinPoint, TheEndAnimationFinishesTheStageByFrameTwentySeven) {
    enter_repair(0, 0);
    auto* end = rt().instance_create<obj_win_end>(512, 288);
    GetParam().adjust(*end);
    int frame = frames_to_finish(60);
    // At least one frame has to pass, so the timer must not be set by the creation itself.
    EXPECT_GE(frame, 1) << GetParam().what;
    EXPECT_LE(frame, GetParam().at_most) << GetParam().what;
    expect_next_stage();
}

INSTANTIATE_TEST_SUITE_P(
    Animations, WinPoint,
    ::testing::Values(PointCase{"its own animation", [](obj_win_end&) {}, obj_win_end::point_frame},
                      PointCase{"no animation", [](obj_win_end& e) { e.sprite_index = -1; },
                                obj_win_end::point_frame},
                      PointCase{"a twelve-frame animation",
                                [](obj_win_end& e) {
                                    // This animation is shorter than point_frame, so the finish
                                    // may not wait for that frame: the bound is 14, two frames
                                    // more than its twelve.
                                    e.sprite_index = global.spr("spr_g5_s_grinder");
                                    skeleton_animation_set(e, "action_3");
                                },
                                14}));

// One state of the ads at the moment the end animation reaches its point. A finish_after of 0 also
// means that no interstitial is shown, and a positive one that exactly one is.
struct AdsCase {
    const char* what;
    int ad;     // the ads switch
    bool host;  // an ads object exists
    bool allowed, loaded;
    int close_after;   // frames after the show; -1 never
    int finish_after;  // frames from the point to the finish timer
    int load_in;       // the reload asked for, -1 none
};

class WinAds : public Win, public ::testing::WithParamInterface<AdsCase> {};

TEST_P(WinAds, OnAndroidTheStageWaitsOnlyForAReadyInterstitial) {
    const AdsCase& c = GetParam();
    ScriptedAds ads;
    enter_repair(0, 0, [&](GameOptions& o) { o.platform.services.ads = &ads; });
    obj_mediation* m = rt().first<obj_mediation>();
    ASSERT_NE(m, nullptr);
    // Every case starts from a loaded interstitial. The lines below then take away what the case
    // lacks, so a missing show has only that one cause.
    ASSERT_TRUE(bot->wait_until([&] { return m->int_load == 1; }, 1000));
    device.platform_name = "android";
    global.ad = c.ad;
    if (c.host) {
        m->time_inter = c.allowed ? 1 : 0;
        if (!c.loaded) m->int_load = 0;
    } else {
        // The pointer is cleared along with the instance. The row without a host has load_in -1,
        // so m is not read again below.
        rt().instance_destroy(m);
        m = nullptr;
    }
    // Shows are counted from here, so one made while the room was loading does not count.
    const int shows = ads.shows;
    auto* end = rt().instance_create<obj_win_end>(512, 288);
    ASSERT_TRUE(bot->wait_until([&] { return end->ps; }, 40)) << c.what;
    // The end animation stands still while the interstitial is up and keeps running when there is
    // nothing to wait for.
    EXPECT_EQ(end->image_speed, c.finish_after == 0 ? 1 : 0) << c.what;
    if (c.load_in > 0) {
        EXPECT_NEAR(m->alarm[obj_mediation::load_interstitial_alarm], c.load_in, 1) << c.what;
    }
    int waited = 0;
    obj_g5_control* control = g5_control();
    // The room is tested first, so the controller's alarm is not read once the repair room has
    // been left.
    auto finishing = [&] {
        return rt().room() != rm_g5_repair || control->alarm[obj_g5_control::finish_alarm] > 0;
    };
    // The close comes before the step of the same pass. With close_after 50 the ad closes when
    // waited is 50, and that step brings waited to 51, the expected finish. An ad that is never
    // closed has to give way at about 300, well inside the limit of 400.
    while (!finishing() && waited < 400) {
        if (waited == c.close_after) ads.close_interstitial();
        bot->step();
        ++waited;
    }
    EXPECT_NEAR(waited, c.finish_after, 1) << c.what;
    EXPECT_EQ(ads.shows - shows, c.finish_after > 0 ? 1 : 0) << c.what;
    ads.close_interstitial();  // a late close changes nothing
    expect_next_stage();
    // The extra frames give a second finish, from the late close or a leftover timer, time to move
    // the stage on again. The stage must still be 1 afterwards.
    bot->step(40);
    EXPECT_EQ(rt().room(), rm_g1_assemble);
    EXPECT_EQ(global.cur_stage, 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, WinAds,
    ::testing::Values(AdsCase{"ads off", 0, true, true, true, -1, 0, -1},
                      AdsCase{"no ads object", 1, false, true, true, -1, 0, -1},
                      AdsCase{"none loaded", 1, true, true, false, -1, 0, 60},
                      AdsCase{"shown too lately", 1, true, false, true, -1, 0, -1},
                      AdsCase{"closed after 50 frames", 1, true, true, true, 50, 51, -1},
                      AdsCase{"never closed", 1, true, true, true, -1, 300, -1}));

TEST_F(Win, WithTheCollectionOnTheMachineFliesIntoTheButtonAndOneEndAnimationFollows) {
    enter_repair(0, 0, [](GameOptions&) {});
    global.collection_on = 1;
    // The opened machine is set to the one of house 0 stage 0, the stage being played, which
    // together with collection_on makes create_win_screen start the flight.
    global.collection_opened_machine = get_stage_tran_name(0, 0).value_or("");
    create_win_screen();
    auto* flight = rt().first<obj_win_trans>();
    Instance* button = bot->first("obj_btnCollection_fake");
    ASSERT_TRUE(flight && button);
    EXPECT_EQ(button->x, rt().room_width() / 2.0);
    EXPECT_EQ(button->y, 90);
    // Both taps land while the win sequence is still under way. They must not start a second end
    // animation, and they have to leave the disabled_button event checked at the end.
    bot->tap(*button);
    bot->tap(*button);
    // Ids are gathered on every frame, so an end animation that has already gone still counts and
    // a second one cannot slip by between checks.
    std::set<int> ends;
    bool arrived = false;
    ASSERT_TRUE(bot->wait_until(
        [&] {
            for (obj_win_end* e : rt().all<obj_win_end>()) ends.insert(e->id);
            // The flight has arrived when it has no path any more and its position reached the
            // path's end. Once arrived is set, the short circuit keeps flight from being read
            // again, so the instance may go away before the room changes.
            if (!arrived && flight->path_index < 0 && flight->path_position >= 1) {
                arrived = true;
                EXPECT_NEAR(flight->x, button->x, 1);
                EXPECT_NEAR(flight->y, button->y, 1);
            }
            return rt().room() == rm_g1_assemble;
        },
        30 * 30));
    EXPECT_TRUE(arrived);
    EXPECT_EQ(ends.size(), 1u);
    // The flag proves that the event was sent at all. Without it the check inside the loop would
    // pass on a log that has no such event.
    bool disabled = false;
    for (const auto& e : bot->analytics()) {
        std::string line = e.dump();
        if (line.find("disabled_button") != std::string::npos) {
            disabled = true;
            EXPECT_NE(line.find("\"2\""), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(disabled);
}

TEST(WinFlight, TheMachineFacesTheButtonAndOneStraightUnderItIsNotMirrored) {
    struct Case {
        double delta, scale;
    };
    // The sign of delta decides: zero and below give scale 1, anything above gives -1. Even 0.5
    // mirrors the machine, so the boundary lies exactly at zero.
    for (Case c : {Case{-180, 1}, Case{0, 1}, Case{0.5, -1}, Case{238, -1}})
        EXPECT_EQ(flight_facing(c.delta), c.scale) << c.delta;
    ASSERT_NE(win_flight_start(0, 3), nullptr);
    EXPECT_EQ(win_flight_start(0, 12)->y, 370);
    EXPECT_EQ(win_flight_start(12, 40)->x, 315);
    // A house without a flight entry gives a null pointer, so callers have to test the result
    // before reading x or y.
    EXPECT_EQ(win_flight_start(9, 0), nullptr);
}

}  // namespace
}  // namespace wy::game::test
