#pragma once
// A game for download tests, not started: the house order built, a fresh pack map, the
// pictures the overlay loads and the scripted pack service, which reaches its source while the
// device, as in a headless run, reports no network; the test enters the room it needs. Stand-ins of
// the screens' objects carry the names the downloads look for.
#include <string>
#include <vector>

#include "game/core/house_lists.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/packs/download/obj_pack_http.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/mt_obj.h"
#include "game/languages/screen/obj_btn_lang.h"  // the language screen is in the game
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {

// Records the user events it gets: the call-backs of downloads. It outlives the room changes
// that completed downloads make.
class obj_test_client : public mtObj, public PackProgressShown {
    WY_OBJECT(obj_test_client, mtObj)
public:
    std::vector<int> events;
    void create() override {
        mtObj::create();
        persistent = true;
    }
    void user_event(int n) override { events.push_back(n); }
};

class obj_menu_map : public Instance, public BackKeyTarget {
    WY_OBJECT(obj_menu_map, Instance)
};

class obj_menu_map_house : public mtObj, public MapHousePackState {
    WY_OBJECT(obj_menu_map_house, mtObj)
public:
    std::vector<int> events;
    void user_event(int n) override { events.push_back(n); }
};

class DownloadTest : public GameTest {
protected:
    void SetUp() override {
        // The map's own classes would stand where the stand-ins above do.
        make_game([](GameOptions& o) { o.subsystems = all_subsystems_but("menus"); });
        device.reachable = false;  // only the pack service answers for downloads
        SpriteId bar = renderer.add_sprite(
            {.width = 200, .height = 20, .frames = 2, .xorig = 100, .yorig = 10});
        renderer.sprite_set_name(bar, "spr_loading_bar");
        write_png(asset_dir() + "/" + sprite_tree_path("menu/spr_big_frame.png"), 600, 400);
        // The download dialog's pictures.
        for (const char* icon : {"spr_progressbar_0", "spr_progressbar_1", "spr_connect",
                                 "spr_conn_err", "spr_conn_b"}) {
            write_png(
                asset_dir() + "/" + sprite_tree_path(std::string("menu/lang/") + icon + ".png"), 60,
                60);
        }
        for (int house : {3, 5, 6, 7}) {
            for (int stage = 0; stage < get_level_nums(house); ++stage) {
                write_png(asset_dir() + "/" +
                              sprite_tree_path("menu/game_buttons/spr_btnGame" +
                                               std::to_string(house + 1) + "_" +
                                               std::to_string(stage) + ".png"),
                          100, 100);
            }
        }
        houses_lists_creation_func();
        assets_packs_init();
    }

    // Enters the room the test plays in.
    void enter(int room) { rt().start(room); }
    std::vector<obj_pack_http*> downloaders() { return rt().all<obj_pack_http>(); }
    obj_pack_http* downloader() {
        auto all = downloaders();
        return all.empty() ? nullptr : all.front();
    }
    // The analytics events written so far, as their names and parameter paths.
    bool analytics_has(const std::string& name, const nlohmann::json& params) const {
        for (const nlohmann::json& e : analytics()) {
            if (e.value("event", "") == name && e["params"] == params) return true;
        }
        return false;
    }
};

}  // namespace wy::game::test
