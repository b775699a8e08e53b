// House packs fetched from the built pack folder, as a device fetches them: a map house whose
// pack is missing, and an album card for a machine of a house whose pack is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "game/content/packs.h"
#include "game/content/stages.h"
#include "game/core/packs/download/obj_pack_man.h"
#include "game/menus/album/album_page.h"
#include "game/menus/album/machine_card.h"
#include "game/menus/map/obj_menu_map.h"
#include "game/menus/map/obj_menu_map_house.h"
#include "platform/packs/curl_pack_service.h"
#include "tests/game/menus/album_fixture.h"
#include "tests/support/real_time.h"

namespace wy::game::test {
namespace {

// The real service, with the requests the game started.
class RecordedPacks : public AssetPackService {
public:
    // Keeps only a reference, so the wrapped service has to outlive this object.
    explicit RecordedPacks(AssetPackService& inner) : inner_(inner) {}
    PackDownload start_download(const std::string& request) override {
        // Noted before the call is passed on, so a request is listed whatever the service answers.
        requests.push_back(request);
        return inner_.start_download(request);
    }
    std::string state(const std::string& name) const override { return inner_.state(name); }
    bool cancel() override { return inner_.cancel(); }
    void scan() override { inner_.scan(); }
    std::string local_config_id() const override { return inner_.local_config_id(); }
    bool reachable() const override { return inner_.reachable(); }
    std::vector<AsyncEvent> take_events() override { return inner_.take_events(); }

    std::vector<std::string> requests;

private:
    AssetPackService& inner_;
};

class PackFolder : public AlbumTest {
protected:
    // Builds the service and its wrapper but starts no game, since reach_map has to hand the
    // wrapper over in the start options.
    void SetUp() override {
        packs::PackServiceConfig config;
        // A file address lets the service go through its real download path while reading from a
        // local folder.
        config.source = std::string("file://") + WY_PACKS_DIR;
        config.save_dir = save_dir();
        service = std::make_unique<packs::CurlPackService>(config);
        recorded = std::make_unique<RecordedPacks>(*service);
    }
    void TearDown() override {
        // Users go before what they use: the game holds a raw pointer to the wrapper, and the
        // wrapper a reference to the service. The game is a base class member, so left to the
        // destructors it would outlive both.
        game.reset();
        recorded.reset();
        service.reset();
    }

    // A first run after the install, English chosen, no house pack present: waits for the map.
    void reach_map() {
        write_settings("[main]\nlang=en\n");
        // Written before the start, when the game reads it. The zeros leave both house pack groups
        // absent, while the voice entry keeps English chosen.
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
        start_game([&](GameOptions& o) {
            o.runtime.asset_dir = WY_ASSETS_DIR;
            o.platform.packs = recorded.get();
        });
        bot = std::make_unique<wy::test::PlayBot>(rt());
        ASSERT_TRUE(bot->wait_room(rm_menu_map, 300));
        obj_menu_map* map = rt().first<obj_menu_map>();
        ASSERT_NE(map, nullptr);
        // Houses take no touches during the fly-over, so a tap made earlier would be lost.
        ASSERT_TRUE(bot->wait_until([&] { return map->move == 0; }, 400));
    }

    // Frames until the room is reached, in real time: the download runs on the service's own
    // thread.
    bool wait_room_while_fetching(int room) {
        // The limit is 60 seconds of clock time; a limit in frames could run out before the
        // download thread has finished. On a timeout the result is false and the caller's
        // assertion fails.
        return wy::test::step_in_real_time(
            [&] { bot->step(); }, [&] { return rt().room() == room; }, std::chrono::seconds(60));
    }

    std::unique_ptr<packs::CurlPackService> service;
    std::unique_ptr<RecordedPacks> recorded;
};

TEST_F(PackFolder, AMapHouseWithoutItsPackIsFetchedOnceThenItsMenuOpens) {
    ASSERT_NO_FATAL_FAILURE(reach_map());
    obj_menu_map* map = rt().first<obj_menu_map>();
    obj_menu_map_house* mill = nullptr;
    for (auto* h : rt().all<obj_menu_map_house>())
        if (h->house == 3) mill = h;
    ASSERT_NE(mill, nullptr);
    ASSERT_EQ(mill->loaded, 0);
    map->x = -700;
    // The houses follow the map only through this call, and the tap below reads the mill's
    // position after it.
    map->move_followers();
    bot->tap(mill->x, mill->y);
    ASSERT_TRUE(wait_room_while_fetching(rm_menu));
    // Comparing the whole list proves both the content and the count: one request, naming the two
    // groups together.
    EXPECT_EQ(recorded->requests, std::vector<std::string>{"house,hospital"});
    EXPECT_EQ(global.cur_house, 3);
    EXPECT_EQ(service->state("house/pack_water_mill"), "ready");
}

TEST_F(PackFolder, AnAlbumCardOfAHouseWithoutItsPackShowsTheBadgeAndItsPressFetchesThenPlays) {
    ASSERT_NO_FATAL_FAILURE(reach_map());
    constexpr int forge = 5;
    std::string name;
    for (int s = 0; get_stage_tran_name(forge, s) && name.empty(); ++s) {
        const std::string n = *get_stage_tran_name(forge, s);
        // A machine's card leads to the house that nearest_house_stage gives, which may be another
        // than the one listing it. The search therefore keeps the first machine of this house that
        // also leads back to it.
        if (nearest_house_stage(n).house == forge) name = n;
    }
    ASSERT_FALSE(name.empty()) << "no machine leads to house " << forge;
    // Set before the room is entered, so that the album starts with its tutorial off.
    global.collection_on = 1;
    global.collection_tutorial_on = 0;
    global.collection_tutorial_progress = 4;
    global.collection_self_enter = 1;
    room_goto_f(rm_collection);
    ASSERT_TRUE(bot->wait_room(rm_collection, 120));
    album = rt().first<obj_collection_controller>();
    ASSERT_NE(album, nullptr);
    const auto& order = global.transport_list;
    // Whole-number division turns a place in the list into a page: if a page held 6 machines,
    // place 13 would be on page 2, counting from 0.
    const int page = static_cast<int>(std::find(order.begin(), order.end(), name) - order.begin()) /
                     obj_collection_page::machine_limit;
    if (page != album->cur_page) album->turn_to(page);
    obj_collection_machine* silhouette = nullptr;
    ASSERT_TRUE(bot->wait_until(
        [&] {
            // Cleared on each try, because a page turn can replace the machines and leave the last
            // pointer dead.
            silhouette = nullptr;
            for (auto* m : rt().all<obj_collection_machine>())
                if (!m->in_bar && m->name_ == name) silhouette = m;
            return silhouette && !album->is_page_changing;
        },
        120));
    bot->step(30);  // the room transition ends
    EXPECT_EQ(silhouette->type, 0);
    bot->tap(silhouette->x, silhouette->y);
    auto* card = rt().first<obj_collection_dlg>();
    ASSERT_NE(card, nullptr) << name;
    EXPECT_EQ(card->house, forge);
    EXPECT_EQ(card->stage, 0);
    EXPECT_FALSE(card->loaded);
    // Emptied first, so that the search below sees only the sprites of the one frame drawn with
    // the card open.
    renderer.clear();
    bot->step();
    bool badge = false;
    for (const auto& d : renderer.sprites) badge = badge || d.sprite == card->spr_download;
    EXPECT_TRUE(badge);
    EXPECT_TRUE(sent({"collection", "tap_shadow", "enter_dwnld_vehicle"}));

    bot->tap(card->x, card->y);
    // The tap destroys the card and the overlay takes its place, so card must not be used from
    // here on.
    EXPECT_EQ(rt().first<obj_collection_dlg>(), nullptr);
    EXPECT_NE(rt().first<obj_pack_man>(), nullptr);
    ASSERT_TRUE(wait_room_while_fetching(rm_g1_assemble));
    // Unlike the map, which asks for both groups, the card asks for the pack of its own house
    // alone.
    EXPECT_EQ(recorded->requests, std::vector<std::string>{"house/" + get_pack_name(forge)});
    EXPECT_EQ(global.cur_house, forge);
    EXPECT_EQ(global.cur_stage, 0);
}

}  // namespace
}  // namespace wy::game::test
