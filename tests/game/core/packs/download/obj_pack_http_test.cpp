// One download against the scripted service: progress, completion by kind of pack, errors with
// their one unwatched resend, cancels, and events of other requests.
#include "game/core/packs/download/obj_pack_http.h"

#include <gtest/gtest.h>

#include "game/languages/load_dlg/obj_load_dlg.h"
#include "tests/game/core/packs/download/download_fixture.h"

namespace wy::game::test {
namespace {

// The tests start downloads with assets_packs_fetch, script the service's answers through packs,
// and step the game so that obj_pack_http handles them before anything is checked. Outcomes show
// in three places: the call-back numbers collected in client->events, the saved map in
// loaded_pack_file, and the house, room and language fields of global. The call-back numbers
// differ from one another, so a recorded event tells which path ran.
constexpr int success = 5, failure = 6, cancelled = 7;

// A test calls begin before fetch, since client is null until then and fetch reads its id.
class PackHttpTest : public DownloadTest {
protected:
    // Enters the room and places the instance that asks for downloads.
    void begin(int room = rm_menu_map) {
        enter(room);
        client = rt().instance_create<obj_test_client>(0, 0);
    }
    // Returns the downloader's instance id, which assets_packs_cancel takes later. Both call-backs
    // go to the same client, so a single list shows which one came and how often.
    int fetch(const std::string& pack) {
        return assets_packs_fetch(pack, client->id, success, client->id, failure);
    }
    obj_test_client* client = nullptr;
};

TEST_F(PackHttpTest, AHousePackDownloadsWithProgressAndEntersTheChosenHouse) {
    begin();
    // The chosen house differs from the current one, so the move from 2 to 7 can only come from
    // the completion.
    global.next_house = 7;
    global.cur_house = 2;
    global.include_build.assign(9, 0);
    // Placed only so that its removal on completion can be seen.
    rt().instance_create<obj_load_dlg>(512, 288);
    int id = fetch("hospital");
    ASSERT_EQ(packs.started(), std::vector<std::string>{"hospital"});
    obj_pack_http* d = downloader();
    ASSERT_EQ(d->id, id);
    EXPECT_EQ(d->pending_pack, "hospital");
    // The stall timer is already running before the service has sent anything.
    EXPECT_EQ(d->alarm[obj_pack_http::stall_alarm], obj_pack_http::stall_frames);

    packs.send_progress(300, 1000);
    step();
    EXPECT_EQ(d->cur_loaded_size, 300);
    EXPECT_EQ(d->all_loaded_size, 1000);
    EXPECT_EQ(d->last_loaded_size, 300);
    EXPECT_GT(d->alarm[obj_pack_http::stall_alarm], 0);

    packs.send_complete();
    step();
    EXPECT_TRUE(downloaders().empty());
    EXPECT_EQ(client->events, std::vector<int>{success});
    EXPECT_TRUE(logged("async complate - hospital"));
    EXPECT_EQ(read_map(loaded_pack_file)["hospital"], 1);
    EXPECT_EQ(global.include_build[7], 1);
    EXPECT_EQ(global.cur_house, 7);
    EXPECT_EQ(global.cur_stage, 0);
    EXPECT_TRUE(rt().all<obj_load_dlg>().empty());
    EXPECT_EQ(global.room_next_, rm_g1_assemble);
}

// One request string covers two packs, yet each gets its own entry in the saved map. Since it
// names no single house to open, the completion calls back and leaves room_next_ at -4.
TEST_F(PackHttpTest, TheCombinedRequestRecordsBothPacksAndLeavesTheRoomToItsCaller) {
    begin();
    global.include_build.assign(9, 0);
    fetch("house,hospital");
    packs.send_progress(10, 20);
    step();
    packs.send_complete();
    step();
    nlohmann::json saved = read_map(loaded_pack_file);
    EXPECT_EQ(saved["house"], 1);
    EXPECT_EQ(saved["hospital"], 1);
    // Indexes 3, 5, 6 and 7 turn to 1 and the other five stay 0, so recording these packs opens
    // exactly those houses.
    EXPECT_EQ(global.include_build, (std::vector<int>{0, 0, 0, 1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(client->events, std::vector<int>{success});
    EXPECT_TRUE(downloaders().empty());
    EXPECT_EQ(global.room_next_, -4);  // no room change
    // Once "house" is recorded, the short pack name resolves to its path inside that pack.
    EXPECT_EQ(assets_packs_get_path("pack_forge"), "house/pack_forge");
}

TEST_F(PackHttpTest, AHouseSubPackFromTheCollectionEntersItsHouse) {
    begin(rm_collection);
    global.next_house = 5;
    packs.make_ready("house/pack_forge");  // already there: recorded at the start
    fetch("house/pack_forge");
    // Read before the completion is sent, so this 1 comes from the fetch itself. The downloader
    // still waits for the service's event before it enters the house.
    EXPECT_EQ(read_map(loaded_pack_file)["house/pack_forge"], 1);

    packs.send_complete();
    step();
    EXPECT_TRUE(analytics_has("collection", {{"tap_shadow", "success_enter_level"}}));
    EXPECT_EQ(global.cur_house, 5);
    EXPECT_EQ(global.room_next_, rm_g1_assemble);
    EXPECT_TRUE(logged("async complate - house/pack_forge"));
}

// One row of the language test: the state before the download, and the room and analytics event
// expected after it. Coming from "XX" with the flag at 0 leads to rm_menu_map and sends the event;
// coming from "ru" with the flag at 1 leads to rm_menu_map_blur without it.
struct VoiceCase {
    const char* current;  // the language before
    int ab_test_menu;
    int room;                 // entered afterwards
    bool first_choice_event;  // "language_success" goes out
};

class VoicePackTest : public PackHttpTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(VoicePackTest, AVoicePackAppliesTheLanguage) {
    const VoiceCase& c = GetParam();
    begin();
    global.current_mod = c.current;
    global.ab_test_menu = c.ab_test_menu;
    // Both flags start at 1 so that their reset to 0 is visible.
    global.after_update = 1;
    global.grPlayed = 1;
    // A leftover text file of the former language; it has to be gone afterwards, or the old texts
    // could be read under the new language.
    write_text(save_file("localized.map"), "old texts");
    // The re-download after an update asks without a success call-back.
    assets_packs_fetch("voice_de", noone, -1, client->id, failure);
    packs.send_complete();
    step();

    EXPECT_TRUE(client->events.empty());  // a success is no failure
    EXPECT_TRUE(downloaders().empty());
    EXPECT_EQ(global.current_mod, "de");
    EXPECT_EQ(settings().read_string("main", "lang", ""), "de");
    EXPECT_FALSE(std::filesystem::exists(save_file("localized.map")));
    EXPECT_EQ(read_map(loaded_pack_file)["voice_de"], 1);
    EXPECT_EQ(global.after_update, 0);
    EXPECT_EQ(global.grPlayed, 0);
    EXPECT_TRUE(logged("!Complete"));
    EXPECT_EQ(global.room_next_, c.room);
    EXPECT_EQ(analytics_has("first_step_all_sessions",
                            {{"language_selection", {{"language_success", "de"}}}}),
              c.first_choice_event);
}

INSTANTIATE_TEST_SUITE_P(Languages, VoicePackTest,
                         ::testing::Values(VoiceCase{"XX", 0, rm_menu_map, true},
                                           VoiceCase{"ru", 1, rm_menu_map_blur, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique. The rows give from_XX and from_ru.
                             return std::string("from_") + info.param.current;
                         });

// The downloader asks for the pack again, reports the failure and ends, all in the same step.
// Because it no longer exists when the resend completes, that completion records nothing and opens
// no house; the pack is entered in the map only by the next fetch.
TEST_F(PackHttpTest, AnErrorSendsTheRequestOnceMoreAndFailsAtOnce) {
    begin();
    fetch("hospital");
    packs.send_progress(50, 100);
    step();
    packs.send_error();
    step();
    EXPECT_EQ(packs.started(), (std::vector<std::string>{"hospital", "hospital"}));
    EXPECT_EQ(client->events, std::vector<int>{failure});
    EXPECT_TRUE(downloaders().empty());
    EXPECT_TRUE(logged("async error"));
    // The resend is a plain second request; the failed one is not cancelled first.
    EXPECT_EQ(packs.cancel_calls(), 0);

    // The resend runs unwatched: its end reaches no one, and the next start finds the pack.
    packs.send_complete();
    step();
    EXPECT_EQ(client->events, std::vector<int>{failure});
    EXPECT_EQ(global.room_next_, -4);
    EXPECT_EQ(read_map(loaded_pack_file).value("hospital", 0), 0);
    fetch("hospital");
    EXPECT_EQ(read_map(loaded_pack_file)["hospital"], 1);
}

// The presence of an obj_btn_lang suppresses the resend, so the service sees one start instead of
// two.
TEST_F(PackHttpTest, WhileTheLanguageButtonsShowAnErrorFailsAtOnce) {
    begin();
    rt().instance_create<obj_btn_lang>(0, 0);
    fetch("voice_fr");
    packs.send_error();
    step();
    EXPECT_EQ(packs.started().size(), 1u);
    EXPECT_EQ(client->events, std::vector<int>{failure});
    EXPECT_TRUE(downloaders().empty());
}

TEST_F(PackHttpTest, AFailureWhoseCallerIsGoneStillEndsTheDownloader) {
    begin();
    fetch("hospital");
    rt().instance_destroy(client);
    // A status the downloader has no case for takes its default branch, which counts as a failure.
    // The event carries the running request's number, as events of other requests are ignored.
    // With the client destroyed there is no one to call back, but the downloader must still remove
    // itself.
    packs.send_raw({{"id", "remote_assets"},
                    {"status", "paused"},
                    {"request", packs.running_request()},
                    {"pack", "hospital"}});
    step();
    EXPECT_TRUE(logged("!default!"));
    EXPECT_TRUE(downloaders().empty());
}

TEST_F(PackHttpTest, ACancelRestoresTouchAndTheBackKeyAndOnlyAddsPacks) {
    begin();
    auto* map = rt().instance_create<obj_menu_map>(0, 0);
    auto* other = rt().instance_create<obj_test_client>(0, 0);
    // The starting values are the opposite of those expected later: touch is off here and must
    // come on, while the client has load_ and touch set and must lose both.
    other->mt_enable = false;
    client->load_ = 1;
    client->mt_enable = true;
    // An entry already recorded, to show that the cancel's new look at the packs does not take any
    // away.
    global.loaded_pack["voice_ru"] = 1;
    int id = fetch("house,hospital");
    // Becomes ready while the combined request is running, so the cancel can record this one pack
    // while "house" stays 0.
    packs.make_ready("house/pack_forge");

    // The call-back arrives during this call, before any step. The downloader itself stays, marked
    // as cancelled, until the service's own event ends it.
    assets_packs_cancel(id, client->id, cancelled);
    EXPECT_EQ(client->events, std::vector<int>{cancelled});
    EXPECT_EQ(packs.cancel_calls(), 1);
    EXPECT_EQ(downloader()->cancelled, 1);
    step();  // the service's "cancel" event

    EXPECT_TRUE(logged("Cancel downloading"));
    EXPECT_TRUE(downloaders().empty());
    EXPECT_EQ(client->events, std::vector<int>{cancelled});  // no failure on top
    EXPECT_TRUE(other->mt_enable);
    EXPECT_TRUE(map->track_back_key);
    EXPECT_EQ(client->load_, 0);
    EXPECT_FALSE(client->mt_enable);
    EXPECT_TRUE(client->track_back_key);
    EXPECT_EQ(global.loaded_pack["house/pack_forge"], 1);
    EXPECT_EQ(global.loaded_pack["voice_ru"], 1);
    EXPECT_EQ(global.loaded_pack["house"], 0);

    assets_packs_cancel(id, client->id, cancelled);  // the downloader is gone: nothing
    assets_packs_cancel(noone, client->id, cancelled);
    EXPECT_EQ(client->events.size(), 1u);
}

// Two downloads run side by side, and each must react only to events that carry its own request
// number. The voice pack's progress of 70 serves as the marker: it would change if an event of the
// hospital reached it.
TEST_F(PackHttpTest, EventsOfOtherRequestsAreIgnored) {
    begin();
    fetch("hospital");
    // Taken right after its own fetch, because the next start changes what running_request gives.
    int hospital = packs.running_request();
    auto* lang = rt().instance_create<obj_test_client>(0, 0);
    assets_packs_fetch("voice_ru", lang->id, success, lang->id, failure);
    int voice = packs.running_request();
    obj_pack_http* voice_lines = downloaders().back();

    packs.send_progress(70, 80, voice);
    packs.send_error(hospital);
    step();
    EXPECT_EQ(voice_lines->cur_loaded_size, 70);
    EXPECT_EQ(client->events, std::vector<int>{failure});
    ASSERT_EQ(downloaders(), std::vector<obj_pack_http*>{voice_lines});

    // The hospital's resend is no request of the voice pack's either.
    ASSERT_EQ(packs.started().back(), "hospital");
    // Without a number the event belongs to the running request, now the resend. Accepted by
    // mistake, it would turn the 70 into 5.
    packs.send_progress(5, 90);
    step();
    EXPECT_EQ(voice_lines->cur_loaded_size, 70);
    EXPECT_EQ(voice_lines->request, voice);

    packs.send_complete(voice);
    step();
    EXPECT_EQ(lang->events, std::vector<int>{success});
    EXPECT_EQ(client->events, std::vector<int>{failure});  // nothing more
    EXPECT_EQ(global.current_mod, "ru");
}

}  // namespace
}  // namespace wy::game::test
