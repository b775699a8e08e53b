// The download overlay: idle, offline (as the pack service sees it), a map house's download,
// Back before and after 80 %, a stall, a service that never answers, a failure, and the house
// menu's next-house button.
#include "game/core/packs/download/obj_pack_man.h"

#include <gtest/gtest.h>

#include "engine/runtime/input.h"
#include "game/languages/load_dlg/obj_load_dlg.h"
#include "tests/game/core/packs/download/download_fixture.h"

namespace wy::game::test {
namespace {

class obj_btn_next_house : public Instance, public NextHouseButton {
    WY_OBJECT(obj_btn_next_house, Instance)
public:
    int looks = 0;
    // The comparison adds 1 for load_look_event and 0 for other events, so looks counts only those
    // requests.
    void user_event(int n) override { looks += n == load_look_event; }
};

class obj_menu_map_blur_next_prev : public Instance, public NextHouseCard {
    WY_OBJECT(obj_menu_map_blur_next_prev, Instance)
};

class obj_collection_dlg : public Instance {
    WY_OBJECT(obj_collection_dlg, Instance)
};

// The map starts with the Back key so that tests can see it pass to the overlay and return. A test
// calls begin before the helpers, which use the house and overlay it makes.
class PackManTest : public DownloadTest {
protected:
    // Enters the room with the map screen, one house and the overlay.
    void begin(int room = rm_menu_map) {
        enter(room);
        map = rt().instance_create<obj_menu_map>(0, 0);
        map->track_back_key = true;
        house = rt().instance_create<obj_menu_map_house>(300, 300);
        overlay = rt().instance_create<obj_pack_man>(0, 0);
    }
    // A tap on the map house whose pack is missing.
    void download_from_house() {
        // In the map, target is an instance id, used to call the house back; in the house menu it
        // is a house number instead.
        overlay->target = house->id;
        overlay->pending_pack = "pack_forge";
        rt().event_user(overlay, obj_pack_man::start_download_event);
    }
    void press_back() { Driver(rt()).key_press(vk_backspace); }
    // The state after each way a download can end without success: the overlay gives up touch and
    // Back, the house and map have them again, and no downloader remains.
    void expect_idle_again() {
        EXPECT_EQ(overlay->load_, 0);
        EXPECT_FALSE(overlay->mt_enable);
        EXPECT_TRUE(house->mt_enable);
        EXPECT_TRUE(map->track_back_key);
        EXPECT_TRUE(downloaders().empty());
    }
    // Requiring exactly one dialog also catches a second one opened over the first. A failed
    // ASSERT leaves only this helper, so the calling test goes on.
    void expect_error_dialog() {
        auto dialogs = rt().all<obj_load_dlg>();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]->sta, 1);
        Instance* ok = rt().find(dialogs[0]->btn_ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->visible);
    }

    obj_menu_map* map = nullptr;
    obj_menu_map_house* house = nullptr;
    obj_pack_man* overlay = nullptr;
};

TEST_F(PackManTest, ANewOverlayIsIdleAboveEverythingAndWatchesTheNetwork) {
    enter(rm_menu_map);
    rt().instance_create<obj_menu_map>(0, 0, -50);
    house = rt().instance_create<obj_menu_map_house>(0, 0);
    overlay = rt().instance_create<obj_pack_man>(0, 0);
    // The overlay goes 4 below the lowest depth present: -50 - 4 = -54. It has to be created after
    // the map for that, as lower depths are drawn in front.
    EXPECT_EQ(overlay->depth, -54);
    EXPECT_EQ(overlay->x, 512);
    EXPECT_EQ(overlay->y, 288);
    EXPECT_EQ(overlay->network, 1);
    EXPECT_EQ(overlay->load_, 0);
    EXPECT_FALSE(overlay->mt_enable);
    EXPECT_FALSE(overlay->track_back_key);
    EXPECT_TRUE(renderer.sprite_exists(overlay->frame));
    for (int i = 0; i < 4; ++i) {
        SpriteId icon = global.spr("spr_stage_icon_" + std::to_string(i));
        EXPECT_TRUE(renderer.sprite_exists(icon)) << i;
        EXPECT_EQ(overlay->images[static_cast<std::size_t>(i)], icon);
    }
    renderer.clear();
    overlay->draw();
    EXPECT_TRUE(renderer.sprites.empty());

    packs.set_reachable(false);
    // The overlay looks at the network only once per poll interval, then passes the result on to
    // the house.
    step(obj_pack_man::network_poll_frames);
    EXPECT_EQ(overlay->network, 0);
    EXPECT_EQ(house->online, 0);
}

TEST_F(PackManTest, OfflineTheErrorDialogOpensAndNothingIsAsked) {
    // Set before the overlay is created, so no network poll has to run first.
    packs.set_reachable(false);
    begin();
    download_from_house();
    EXPECT_TRUE(packs.started().empty());
    expect_error_dialog();
    expect_idle_again();
}

TEST_F(PackManTest, AMapHouseDownloadFreezesTouchShowsProgressAndCallsTheHouseBack) {
    begin();
    download_from_house();
    // The request is the overlay's own pack_fetch, left at its initial value, and not the
    // pending_pack set by the helper.
    ASSERT_EQ(packs.started(), std::vector<std::string>{"house,hospital"});
    EXPECT_EQ(overlay->load_, 1);
    EXPECT_FALSE(house->mt_enable);
    EXPECT_TRUE(overlay->mt_enable);
    EXPECT_TRUE(overlay->track_back_key);
    EXPECT_FALSE(map->track_back_key);

    packs.send_progress(400, 1000);
    // The sizes are copied from the downloader at intervals, so one step might not show them.
    step(obj_pack_man::progress_poll_frames);
    EXPECT_EQ(overlay->dw_cnt, 400);
    EXPECT_EQ(overlay->dw_size, 1000);
    EXPECT_TRUE(overlay->track_back_key);
    overlay->draw();
    // Drawing works out the percentage: 400 / 1000 * 100 = 40. Without the draw above, prog would
    // be stale.
    EXPECT_EQ(overlay->prog, 40);

    packs.send_complete();
    step();
    EXPECT_TRUE(logged("succes file downloaded"));
    EXPECT_EQ(house->loaded, 1);
    EXPECT_EQ(house->events, std::vector<int>{1});
    EXPECT_TRUE(downloaders().empty());
    EXPECT_EQ(global.room_next_, -4);  // the house enters itself
}

TEST_F(PackManTest, BackBeforeAnyProgressCancels) {
    begin();
    download_from_house();
    press_back();
    step();
    EXPECT_EQ(packs.cancel_calls(), 1);
    step();  // the service's "cancel" event
    EXPECT_TRUE(logged("Cancel downloading"));
    expect_idle_again();
    EXPECT_TRUE(rt().all<obj_load_dlg>().empty());
    step();  // not loading: it lets the back key go
    EXPECT_FALSE(overlay->track_back_key);
}

TEST_F(PackManTest, BackIsIgnoredOnceMoreThan80PercentHaveArrived) {
    begin();
    download_from_house();
    packs.send_progress(850, 1000);
    step(obj_pack_man::progress_poll_frames);
    // 850 of 1000 is 85 %, past the limit, so the overlay has already let go of the Back key
    // before it is pressed.
    EXPECT_FALSE(overlay->track_back_key);
    press_back();
    step(2);
    EXPECT_EQ(packs.cancel_calls(), 0);
    EXPECT_EQ(downloaders().size(), 1u);
    EXPECT_EQ(overlay->load_, 1);
}

TEST_F(PackManTest, ADownloadThatStallsForSixSecondsFailsWithTheErrorDialog) {
    begin();
    download_from_house();
    packs.send_progress(100, 1000);
    step();
    packs.send_progress(200, 1000);  // a change restarts the timer
    step();
    // The same size again and again does not.
    for (int frame = 1; frame < obj_pack_http::stall_frames - 1; ++frame) {
        // Only a changed size restarts the timer; these repeats must not keep a stalled download
        // alive.
        if (frame % 30 == 0) packs.send_progress(200, 1000);
        step();
    }
    // The step that took in the change is frame 1 of the timer, and the loop adds stall_frames - 2
    // more. That makes stall_frames - 1, so the next step is the one that fails it.
    ASSERT_EQ(downloaders().size(), 1u);
    EXPECT_EQ(packs.cancel_calls(), 0);
    step();
    EXPECT_TRUE(downloaders().empty());
    EXPECT_EQ(packs.cancel_calls(), 0);  // the service's download goes on
    expect_error_dialog();
    expect_idle_again();

    // Its late end changes nothing.
    packs.send_complete();
    step();
    EXPECT_TRUE(house->events.empty());
    EXPECT_EQ(overlay->load_, 0);
}

TEST_F(PackManTest, ADownloadTheServiceNeverAnswersFailsAfterSixSecondsWithTheErrorDialog) {
    begin();
    download_from_house();
    // With no progress at all, the timer counts from the start of the download.
    step(obj_pack_http::stall_frames - 1);
    ASSERT_EQ(downloaders().size(), 1u);
    EXPECT_EQ(overlay->load_, 1);
    step();
    EXPECT_EQ(packs.cancel_calls(), 0);  // the service may still deliver it
    expect_error_dialog();
    expect_idle_again();
    EXPECT_TRUE(house->events.empty());
}

TEST_F(PackManTest, AFailedDownloadReusesTheOpenDialog) {
    begin();
    // Opened beforehand, so the failure has to switch this dialog to its error state instead of
    // adding another.
    rt().instance_create<obj_load_dlg>(512, 288);
    download_from_house();
    packs.send_error();
    step();
    expect_error_dialog();
    expect_idle_again();
    EXPECT_TRUE(house->events.empty());
}

TEST_F(PackManTest, BackInTheHouseMenuBringsTheNextHouseButtonBack) {
    object_of<obj_btn_next_house>();  // the house menu has made one before
    begin(rm_menu);
    // A house number here; it comes back as the house of the new button.
    overlay->target = 6;
    overlay->pending_pack = overlay->pack_fetch = "house/pack_fountain";
    rt().event_user(overlay, obj_pack_man::start_download_event);
    press_back();
    step();
    auto buttons = rt().all<obj_btn_next_house>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->x, 905);
    EXPECT_EQ(buttons[0]->y, 452);
    EXPECT_EQ(buttons[0]->depth, -10);
    EXPECT_EQ(buttons[0]->house, 6);
    EXPECT_EQ(buttons[0]->looks, 1);
    EXPECT_EQ(packs.cancel_calls(), 1);
}

TEST_F(PackManTest, StartAnalyticsNameTheCardsAndTheCollectionCard) {
    global.ab_test_menu = 1;
    global.next_stage = 2;
    begin(rm_menu_map_blur);
    rt().instance_create<obj_menu_map_blur_next_prev>(0, 0)->target = 3;
    auto* card = rt().instance_create<obj_collection_dlg>(0, 0);
    overlay->pack_fetch = "house/pack_water_mill";
    // Fired from within the card, so that the event finds the card as its caller; the collection's
    // analytics depend on that.
    rt().with(card->id,
              [&](Instance&) { rt().event_user(overlay, obj_pack_man::start_download_event); });
    EXPECT_TRUE(analytics_has("collection", {{"tap_shadow", "exit_dwnld_vehicle_prgbar"}}));
    EXPECT_TRUE(analytics_has(
        "test_menu",
        {{"menu_button_click", {{"water_mill_3", {{"end_scheme", "start_download"}}}}}}));
}

TEST_F(PackManTest, TheBarStaysWithinItsLength) {
    begin();
    overlay->load_ = 1;
    struct Case {
        double downloaded, total, percent;
    };
    // Below 2 bytes the bar keeps what it showed.
    for (Case c : {Case{50, 0, 0}, Case{20, 40, 50}, Case{1, 40, 50}, Case{60, 40, 100}}) {
        // The cases share one overlay, so their order matters. A total of 0 leaves the initial 0
        // and avoids a division by zero; 20 of 40 gives 50; 1 byte keeps that 50; 60 of 40 would
        // be 150 and is held at 100.
        overlay->dw_cnt = c.downloaded;
        overlay->dw_size = c.total;
        overlay->draw();
        EXPECT_EQ(overlay->prog, c.percent) << c.downloaded << " of " << c.total;
    }
}

}  // namespace
}  // namespace wy::game::test
