// The ads object in a whole game on the built asset tree, with an ads service whose answers the
// test sets: interstitial loading and its retries, showing with the callers' contract, every
// kind of close, the 30 s re-allow, and the banner's reserved area.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_api.h"
#include "engine/audio/simulated_audio.h"
#include "game/core/game.h"
#include "game/core/room_change.h"
#include "game/core/start_stage.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/services/ads/ad_layer.h"
#include "game/services/ads_object.h"
#include "tests/game/core/game_fixture.h"
#include "tests/game/services/scripted_ads.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {
namespace {

// Waits with a resume event that counts.
class obj_ad_waiter : public Instance {
    WY_OBJECT(obj_ad_waiter, Instance)
public:
    int resumed = 0;
    void user_event(int n) override {
        if (n == 1) ++resumed;
    }
};

class AdsTest : public GameTest {
protected:
    void start() {
        register_objects<obj_ad_waiter>();
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.audio = &audio;
            o.platform.services.ads = &ads;
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_until([&] { return rt().first<obj_mediation>() != nullptr; }, 600));
        m = rt().first<obj_mediation>();
    }
    // Steps until the ads object has a loaded interstitial.
    void until_loaded() {
        ASSERT_TRUE(bot->wait_until([&] { return m->int_load == 1; }, 1000));
    }
    // A looping sound, to see the pause and the resume.
    int playing_sound() {
        for (int n = 0; n < 300; ++n) {
            if (audio_exists(n) && audio_play_sound(n, 0, true) >= 0) return n;
        }
        ADD_FAILURE() << "no sound to play";
        return -1;
    }
    int count_logged(const std::string& line) const {
        const auto& lines = game->runtime().log().lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    SimulatedAudio audio;
    ScriptedAds ads;
    std::unique_ptr<wy::test::PlayBot> bot;
    obj_mediation* m = nullptr;
};

TEST_F(AdsTest, TheFirstLoadComes900FramesAfterTheObjectAndIsReported) {
    start();
    EXPECT_EQ(global.mediation, 1);
    EXPECT_EQ(rt().instance_number(object_of<obj_ad_layer>()), 1);
    bot->step(899);
    EXPECT_EQ(ads.inter_loads, 0);
    bot->step(1);
    EXPECT_EQ(ads.inter_loads, 1);
    EXPECT_TRUE(logged("obj_mediation inter: load"));
    bot->step(1);
    EXPECT_TRUE(logged("obj_mediation inter: load fill"));
    EXPECT_EQ(m->int_load, 1);
}

TEST_F(AdsTest, NoFillRetriesEvery450FramesWithoutGrowing) {
    ads.fill = false;
    start();
    bot->step(900);
    ASSERT_EQ(ads.inter_loads, 1);
    const std::size_t instances = rt().all_instances().size();
    for (int retry = 2; retry <= 6; ++retry) {
        bot->step(449);
        EXPECT_EQ(ads.inter_loads, retry - 1);
        bot->step(1);
        EXPECT_EQ(ads.inter_loads, retry);
    }
    EXPECT_EQ(count_logged("obj_mediation inter: load no fill"), 5);
    EXPECT_EQ(m->int_load, 0);
    EXPECT_EQ(rt().all_instances().size(), instances);
}

TEST_F(AdsTest, AnEarlyRequestShowsNothingAndAsksForALoadTwoSecondsLater) {
    start();
    bot->step(150);
    EXPECT_FALSE(request_interstitial(noone, -1));
    bot->step(59);
    EXPECT_EQ(ads.inter_loads, 0);
    bot->step(1);
    EXPECT_EQ(ads.inter_loads, 1);
    EXPECT_EQ(ads.shows, 0);
}

// Every way an ad ends gives the sound back, clears the waiting caller's timer, runs its resume
// once and leaves no interstitial loaded.
TEST_F(AdsTest, EveryEndOfAnAdResumesTheSoundAndTheCaller) {
    struct Case {
        const char* name;
        bool close_reports;
        int close_status;
        bool show_works;
    };
    for (const Case& c : {Case{"close 1", true, 1, true}, Case{"close 0", true, 0, true},
                          Case{"close 7", true, 7, true}, Case{"no close", false, 1, true},
                          Case{"failed show", true, 1, false}}) {
        SCOPED_TRACE(c.name);
        ads = ScriptedAds{};
        ads.close_reports = c.close_reports;
        ads.close_status = c.close_status;
        ads.show_works = c.show_works;
        start();
        until_loaded();
        const int sound = playing_sound();
        auto* waiter = rt().instance_create<obj_ad_waiter>(0, 0);
        const bool waits = request_interstitial(waiter->id, 1);
        if (!c.show_works) {
            EXPECT_FALSE(waits);
            EXPECT_FALSE(audio_is_paused(sound));
            EXPECT_EQ(m->int_load, 0);
            continue;
        }
        ASSERT_TRUE(waits);
        EXPECT_EQ(waiter->alarm[0], 300);
        EXPECT_TRUE(audio_is_paused(sound));
        EXPECT_EQ(m->cb_obj, waiter->id);
        waiter->alarm[0] = -1;  // the caller's own safety timer is not what is tested here
        bot->step(5);
        rt().services().ads().close_interstitial();
        if (c.close_reports) {
            bot->step(2);
        } else {
            bot->step(obj_mediation::close_watchdog_steps);
            EXPECT_TRUE(logged("obj_mediation inter: no close came; taken as closed"));
        }
        EXPECT_FALSE(audio_is_paused(sound));
        EXPECT_EQ(waiter->resumed, 1);
        EXPECT_EQ(m->cb_obj, noone);
        EXPECT_EQ(m->int_load, 0);
        EXPECT_FALSE(m->inter_showing);
        // A late close report finds nothing left to close.
        bot->step(60);
        EXPECT_EQ(waiter->resumed, 1);
    }
}

// Reports of another kind, not the service's, or with members of the wrong type change nothing.
TEST_F(AdsTest, ForeignAndMalformedReportsAreIgnored) {
    start();
    for (const char* text :
         {R"([1, 2])", R"({"id": 5, "type": "inter", "action": "load", "sta": 1})",
          R"({"id": "other", "type": "inter", "action": "load", "sta": 1})",
          R"({"id": "mediation", "type": ["inter"], "action": "load", "sta": 1})",
          R"({"id": "mediation", "type": "inter", "action": "load", "sta": "1"})",
          R"({"id": "mediation", "type": "inter", "action": "open", "sta": 1})"}) {
        SCOPED_TRACE(text);
        rt().post_async({AsyncKind::ads, nlohmann::json::parse(text)});
        bot->step(1);
        EXPECT_EQ(m->int_load, 0);
    }
    rt().post_async({AsyncKind::system, ads_event(ads_inter, "load", true).data});
    bot->step(1);
    EXPECT_EQ(m->int_load, 0);
}

TEST_F(AdsTest, ASecondRequestWithin30SecondsShowsNothing) {
    start();
    until_loaded();
    ASSERT_TRUE(request_interstitial(noone, -1) || ads.interstitial_showing());
    ASSERT_EQ(ads.shows, 1);
    rt().services().ads().close_interstitial();
    bot->step(2);
    EXPECT_EQ(m->time_inter, 0);
    // Loaded again 2 s after the close, yet still inside the 30 s.
    bot->step(70);
    ASSERT_EQ(m->int_load, 1);
    auto* waiter = rt().instance_create<obj_ad_waiter>(0, 0);
    EXPECT_FALSE(request_interstitial(waiter->id, 1));
    EXPECT_EQ(ads.shows, 1);
    EXPECT_EQ(waiter->alarm[0], -1);
    bot->step(30 * 30);
    EXPECT_EQ(m->time_inter, 1);
    EXPECT_TRUE(request_interstitial(waiter->id, 1));
    EXPECT_EQ(ads.shows, 2);
}

TEST_F(AdsTest, WithAdsOffNothingReachesTheServiceAndTheCallerGoesOn) {
    start();
    global.ad = 0;
    bot->step(1000);
    auto* waiter = rt().instance_create<obj_ad_waiter>(0, 0);
    EXPECT_FALSE(request_interstitial(waiter->id, 1));
    rt().event_user(m, obj_mediation::show_interstitial_event);
    bot->step(100);
    EXPECT_EQ(ads.inter_loads, 0);
    EXPECT_EQ(ads.shows, 0);
}

TEST_F(AdsTest, TheCardTakesEveryTouchAndOnlyItsCornerClosesIt) {
    start();
    until_loaded();
    request_interstitial(noone, -1);
    ASSERT_TRUE(ads.interstitial_showing());
    bot->tap(512, 400);  // the card's face: a click, no close
    EXPECT_TRUE(ads.interstitial_showing());
    bot->tap(1000, 20);
    bot->step(2);
    EXPECT_FALSE(ads.interstitial_showing());
    EXPECT_FALSE(m->inter_showing);
    EXPECT_EQ(rt().room(), rm_langsel);  // the card was no room
}

// Banners on but ads off (an A/B group that asks for banners): no space is kept.
TEST_F(AdsTest, BannerAreaIsKeptOnlyWhileABannerCanShow) {
    struct Case {
        const char* name;
        int ad;
        int house;
        bool kept;
    };
    for (const Case& c : {Case{"ads on", 1, 0, true}, Case{"ads off", 0, 0, false},
                          Case{"tutorial house", 1, 13, false}}) {
        SCOPED_TRACE(c.name);
        ads = ScriptedAds{};
        start();
        global.is_ads_banner = 1;
        global.ads_banner_list = {rm_g1_assemble, rm_g3_fueling};
        global.ad = c.ad;
        start_stage(0, 0);
        ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
        global.cur_house = c.house;  // the tutorial house's own stages need its pack
        bot->step(45);
        EXPECT_EQ(ads.banner_visible(), c.kept);
        EXPECT_EQ(m->delta_x > 0, c.kept);
        EXPECT_EQ(m->delta_y > 0, c.kept);
    }
}

TEST_F(AdsTest, TheBannerStaysBetweenListedRoomsAndGoes15SecondsAfterLeavingThem) {
    start();
    global.is_ads_banner = 1;
    global.ads_banner_list = {rm_g1_assemble, rm_g3_fueling};
    start_stage(0, 0);
    ASSERT_TRUE(bot->wait_room(rm_g1_assemble, 120));
    ASSERT_TRUE(bot->wait_until([&] { return ads.banner_visible(); }, 45));
    room_goto_s(rm_g3_fueling);
    ASSERT_TRUE(bot->wait_room(rm_g3_fueling, 120));
    EXPECT_TRUE(ads.banner_visible());
    EXPECT_EQ(ads.banner_adds, 1);

    room_goto_f(rm_langsel);
    ASSERT_TRUE(bot->wait_room(rm_langsel, 120));
    EXPECT_FALSE(ads.banner_visible());
    EXPECT_TRUE(ads.banner_exists());
    EXPECT_EQ(m->delta_x, 0);
    bot->step(15 * 30);
    EXPECT_FALSE(ads.banner_exists());
}

}  // namespace
}  // namespace wy::game::test
