#pragma once
// The global game state, read and written by every subsystem as global.<name>. One Game owns
// it at a time: a new Game resets it to these defaults, and start-up (startupSet) then fills
// in what comes from the platform and the save files. Flags are the numbers 0 and 1.
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/value.h"
#include "engine/render/renderer.h"
#include "engine/runtime/object_registry.h"

namespace wy::game {

// A run-time sprite waiting to be freed at the next room change, with the name of the global
// that holds it.
struct LoadedResource {
    SpriteId sprite = -1;
    std::string name;
};

struct GlobalState {
    // --- Platform, build and screen ---
    int ios = 0;
    double disp_deltaW = 0;
    double deltaH = 0;
    double displayScale = 1;
    int ab = 1;
    int apk_os_version = 0;  // switch
    // Object indices of the dialog package's live set; nothing reads them.
    int obj_qib = -1;
    int obj_qib_dlg = -1;
    int obj_qib_btn_dlg = -1;
    int obj_qib_btn_dlg_close = -1;
    int obj_qib_btn_back = -1;
    int obj_qib_btn_close = -1;
    int obj_qib_btn_continue = -1;
    int obj_qib_metrica = -1;
    Value region = "";  // country code, -1 when the lookup failed
    int static_promo_enable = 1;
    int dlg_on_exit = 0;
    int test_build = 0;       // switch
    int test_url = 0;         // switch
    int cheat_button_on = 0;  // switch
    int collection_on = 0;
    int comics_on = 0;
    int racing_on = 0;  // switch
    int ab_test_menu = 0;
    int ab_test_menu_group = -1;  // -1 unassigned, 1-10 assigned, -10 not in the test
    int ab_test_pre_menu = -4;
    int ab_test_menu_loc = 0;
    int ab_test_menu_no_group_sent = 0;
    // Screen fitting results.
    double surface_ratio = 1024.0 / 576.0;
    double surface_ratio_max = 1.56;
    double pc_scale_start = 1.92;
    double ratioScale = 1;

    // --- Racing ---
    int racing_puzzle_tutorial = 1;
    int racing_lever_tutorial = 1;
    int racing_pick_tutorial = 1;
    int racing_choose_tutorial = 1;
    std::vector<Value> racing_halloween_challenges;
    std::vector<Value> racing_india_challenges;
    std::vector<Value> racing_challenges;
    int challenge_index = 16;
    int tutorial_racing_on = 0;
    int racing_regular_on = 0;
    int racing_india_on = 0;
    int racing_halloween_on = 0;
    std::string racing_sesonal;  // "", "diwali" or "halloween"
    Value racing_current_transport = -1;
    int racing_pitstop_tutorial = 1;
    int racing_pitstop_tutorial_progress = 0;
    int racing_pitstop_inter_counter = 0;
    Value racing_pitstop_init_transport = -1;
    std::string racing_analytics_name;  // the race's analytics event name
    int racing_analytics_cycle = 0;
    int racing_analytics_number = 0;
    int racing_analytics_session = 0;
    int racing_analytics_global_cycle = 0;
    int racing_from_stage_chain = 0;  // the race was entered from the assemble room

    // --- Collection, events and tutorial ---
    int first_menu_click = 1;
    int collection_tutorial_on = 1;
    int collection_tutorial_progress = 0;
    int collection_after_parade_run = 1;
    int collection_tutorial_exit_performed = 0;
    int collection_run_cnt = 0;
    int collection_sound_hint_cnt = 0;
    std::string collection_opened_machine;
    int collection_previous_room = -1;
    int collection_previous_house = -1;
    int collection_continue_play = 0;
    int collection_self_enter = 0;
    int events_enable = 0;  // switch
    int events_numb = -1;
    int is_tutorial_on = 0;
    int is_tutorial_skippable = 0;
    int first_run_for_tutorial = 1;
    int first_run = 1;

    // --- Ads and rate-us ---
    int ad = 1;
    int mediation = 0;  // 1 once the ads object exists
    std::vector<int> ads_banner_list;
    int is_ads_banner = 0;
    int is_ads_banner_only_assembleing = 0;
    int is_ads_banner_only_fueling = 0;
    int is_inter_after_building = 0;
    int is_user_new_global = 1;
    int is_user_new_for_banner = 1;
    double scale_for_banner = 0;
    nlohmann::json rateus_map = nlohmann::json::object();  // saved as rateUs.map
    int rateus_on_parental_enter = 0;
    int rateus_on_parental_enter_off = 0;
    int rateus_on_parental_enter_cnt = 0;
    int rateus_on_pause = 0;
    int rateus_on_pause_off = 0;
    int rateus_on_menu_new = 0;
    int rateus_on_menu_new_off = 0;
    int rateus_standart_event = 0;
    int rateus_on_parental_enter_event = 0;
    int rateus_on_pause_event = 0;
    int rateus_on_menu_new_event = 0;

    // --- Menus, houses and the run ---
    int analytics_first_main_menu_tap = 1;
    int flag_for_prev_next_house = 0;
    int next_house = 0;
    int next_stage = 0;
    int pre_house = 0;
    int pre_stage = 0;
    int last_played_house = -1;
    int last_played_stage = -1;
    int after_update = 0;
    int ballon_cnt = 0;                       // balloons made in this parade
    std::vector<std::string> transport_list;  // the 36 machines in album order
    int ab_test_group = -1;
    int ab_test_type = -1;  // 0 none, 1 collection, 2 banner
    std::vector<std::string> packs = {"base",         "pool",  "green_house", "water_mill",
                                      "small_bridge", "forge", "repair"};
    std::vector<int> packs_ver = {2, 2, 2, 2, 2, 2, 1};
    int texture_cnt = 9;
    int sound = 1;
    int vibro = 1;
    int music = 1;
    int rated = 0;
    std::string rated_ver = "0";
    int runCount = 0;
    std::string current_mod = "XX";  // language code, "XX" while none is chosen
    int zoppa_req = 0;
    int first_tutor = 0;
    int buildings_cnt = 0;
    std::vector<int> buildings_order_list;  // house ids in map order
    std::vector<int> buildings_order;       // house ids of the premenu cards, by position
    std::vector<int> include_build;         // per order position: playable
    std::vector<double> pos_x_list;         // per order position: place on the map
    std::vector<double> pos_y_list;
    int events_name = -1;
    int first_init = 1;
    nlohmann::json progress = nlohmann::json::object();  // saved as player.map
    std::string collection_first_enter = "0";
    int first_new_year_enter = 1;
    int cur_house = 0;
    int cur_stage = 0;
    int grPlayed = 0;
    int showNext = -1;
    int showRate = 1;
    int learn = 0;
    int prevInsp = -1;
    int pre_ul_snd = -1;
    int prevAttention = -1;
    int prev_insp = -1;  // the praise line played last
    int desAmount = -1;
    std::deque<LoadedResource> loaded_resources;  // freed at the next room change
    std::deque<Value> to_load;
    int hd_mode = 0;
    int spr_error = 0;
    int spr_error_room = -1;
    int rm_premenu = 7;
    int menu_map_show = 1;
    int new_collect = 0;
    int first_session = 0;  // 1 once start-up finds no language chosen

    // --- Room tracking ---
    int room_pre = -1;        // the room left last
    int room_next_ = -4;      // the room a change is entering
    int room_next_true = -4;  // the same, 7 on a diversion to the map
    int rm4_viewdown = 0;
    int show_houses_first_time = 1;

    // --- Asset packs ---
    nlohmann::json loaded_pack = nlohmann::json::object();  // saved as loaded_pack.map

    // --- Save files ---
    // Maps found damaged that could not be kept aside: never written over during this run.
    std::vector<std::string> held_files;

    // --- Run-time sprites by global name ("spr_g2_foam") ---
    std::map<std::string, SpriteId> sprites;
    // The sprite held under the name, -1 when none was ever stored (it may since be freed).
    SpriteId spr(const std::string& name) const {
        auto it = sprites.find(name);
        return it == sprites.end() ? -1 : it->second;
    }

    // --- Outside links (settings) ---
    // The game's own store page, opened by the rating button after the parental gate.
    std::string store_page_url = "https://apps.example.com/workyard";
    // The makers' support address, opened as a mail by the rate-us dialog's letter button.
    std::string support_mail = "support@example.com";
    // The maker's web site: the base address of its privacy-policy and terms pages, which the
    // kit's links open; empty: none opens.
    std::string maker_site_url = "https://www.example.com";

    // --- Old game numbering ---
    int house = 0;  // read by get_gameN; nothing sets it
};

extern GlobalState global;

// Records the dialog package's live set in the package references (obj_qib ... obj_qib_metrica)
// as object indices found by name; an object that is not registered stays -1.
inline void set_package_references() {
    global.obj_qib = ObjectRegistry::find("obj_QIB_andr");
    global.obj_qib_dlg = ObjectRegistry::find("obj_qib_dlg_andr");
    global.obj_qib_btn_dlg = ObjectRegistry::find("obj_qib_btn_dlg_andr");
    global.obj_qib_btn_dlg_close = ObjectRegistry::find("obj_qib_btn_dlg_close_andr");
    global.obj_qib_btn_back = ObjectRegistry::find("obj_qib_btn_back_andr");
    global.obj_qib_btn_close = ObjectRegistry::find("obj_qib_btn_close_andr");
    global.obj_qib_btn_continue = ObjectRegistry::find("obj_qib_btn_continue_andr");
    global.obj_qib_metrica = ObjectRegistry::find("obj_analytics");
}

}  // namespace wy::game
