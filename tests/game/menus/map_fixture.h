#pragma once
// A whole game on a save with English chosen, with every picture the house map, its houses,
// the download overlay and the exit screen load.
#include <memory>
#include <string>

#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/menus/map/obj_menu_map.h"
#include "game/menus/map/obj_menu_map_house.h"
#include "game/menus/map/promoted_apps.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/play_bot.h"

namespace wy::game::test {

class MapTest : public GameTest {
protected:
    void SetUp() override {
        write_settings("[main]\nlang=en\n");
        // A first run after the install: the pack record exists, no house pack is present.
        write_map("loaded_pack.map", {{"house", 0}, {"hospital", 0}, {"voice_en", 1}});
        write_pngs(room_sprite_list(rm_menu_map), 1024, 576);
        for (int house = 0; house <= 14; ++house) {
            const std::string dir = "map_menu/h" + std::to_string(house) + "/";
            for (const char* f : {"draft.png", "garden.png", "coming_soon.png",
                                  "spr_coming_full.png", "spr_newyear_holly.png"}) {
                picture(dir + f, 160, 140);
            }
            for (int stage = 0; stage < 18; ++stage) {
                picture(dir + "g_" + std::to_string(stage) + ".png", 160, 140);
                picture("menu/game_buttons/spr_btnGame" + std::to_string(house + 1) + "_" +
                            std::to_string(stage) + ".png",
                        100, 100);
            }
        }
        picture("menu/spr_big_frame.png", 600, 400);
        picture("menu/spr_btn_small.png", 200, 120);  // the parental gate's answers
        picture("menu/lang/btn_lang_en.png", 110,
                110);  // the list above was read without a language
        picture("menu/exit/spr_exit_en.png", 400, 300);
        for (const char* f : {"bg_dlg7_7_exit_app.png", "spr_ads_ok.png", "frame_icon.png",
                              "icon_mask.png", "play_icon.png", "play_market_icon.png"}) {
            picture(std::string(offer_folder) + f, 180, 180);
        }
        for (const PromotedApp& app : promoted_apps()) {
            picture(std::string(offer_folder) + app.icon_file, 160, 160);
        }
    }

    void picture(const std::string& file, int w, int h) const {
        write_png(asset_dir() + "/" + sprite_tree_path(file), w, h);
    }

    // Starts the game and waits for the map with its houses laid out.
    obj_menu_map* open_map() {
        start_game();
        bot_ = std::make_unique<wy::test::PlayBot>(rt());
        if (!bot_->wait_room(rm_menu_map, 300)) {
            for (const std::string& line : rt().log().lines()) ADD_FAILURE() << line;
            return nullptr;
        }
        bot_->step();
        return rt().first<obj_menu_map>();
    }

    obj_menu_map_house* house(int id) {
        for (auto* h : rt().all<obj_menu_map_house>()) {
            if (h->house == id) return h;
        }
        return nullptr;
    }

    void back_key(wy::test::PlayBot& bot) {
        rt().input().push({InputEvent::Kind::key_down, 8});
        bot.step();
        rt().input().push({InputEvent::Kind::key_up, 8});
    }

    std::unique_ptr<wy::test::PlayBot> bot_;

    int events_named(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics()) n += e["event"] == name ? 1 : 0;
        return n;
    }
};

}  // namespace wy::game::test
