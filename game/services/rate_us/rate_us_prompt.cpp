/*
 * Decides when the rating prompt is due on the house map, names its trigger for analytics and
 * opens the dialog. rate_us_map_triggers sets an event flag in `global` and starts the alarm;
 * run_rate_us_prompt reads the flags through rate_us_label. The pause and parental flags are only
 * read here.
 */
#include "game/services/rate_us/rate_us_prompt.h"

#include "engine/files/fs.h"
#include "engine/runtime/runtime.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/run_objects.h"
#include "game/core/startup.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/state/save_path.h"
#include "game/core/state/saved_maps.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/names.h"
#include "game/core/util/outside_links.h"
#include "game/services/package/room_tracking.h"
#include "game/services/package_controller.h"

namespace wy::game {
namespace {

bool store_promo_shown() {
    for (auto* map : instances_with<StorePromoShown>(obj_menu_map_name)) {
        if (map->store_promo_shown()) return true;
    }
    return false;
}

}  // namespace

void rate_us_map_triggers(obj_QIB_andr& c) {
    if (rt().room() != rm_menu_map || c.show_rate != 0) return;
    // Runs 3, 6, 9 and so on qualify, until the click file exists.
    if (global.runCount % 3 == 0 && !files::file_exists(save_path(rate_click_file)) &&
        global.first_run == 0) {
        global.rateus_standart_event = 1;
        c.alarm[obj_QIB_andr::rate_us_prompt] = rate_us_delay_steps;
    }
    // Both triggers can fire in one call. They share one alarm, and rate_us_label then reports the
    // standard one because it tests that flag first.
    if (global.room_pre == rm_menu && global.rateus_on_menu_new == 1 &&
        global.rateus_on_menu_new_off == 0) {
        c.alarm[obj_QIB_andr::rate_us_prompt] = rate_us_delay_steps;
        global.rateus_on_menu_new_event = 1;
        global.rateus_on_menu_new_off = 1;
        // Saved as well as set, so that the spent trigger can outlast this run.
        global.rateus_map["rateus_on_menu_new_off"] = 1;
        save_saved_map(rateus_file, global.rateus_map);
        dlog("Rateus in main menu new");
    }
}

std::string rate_us_label() {
    if (global.rateus_standart_event) return "main_menu_standard";
    if (global.rateus_on_parental_enter_event)
        return "parent_corner_" + std::to_string(global.rateus_on_parental_enter_cnt);
    if (global.rateus_on_pause_event) {
        // Stage 0 is reported as 1, and a house without a name leaves that part empty.
        return "pause + " + get_name_house(global.cur_house).value_or("") + " + " +
               std::to_string(global.cur_stage + 1);
    }
    if (global.rateus_on_menu_new_event) return "main_menu_1st_time";
    return "";
}

void run_rate_us_prompt() {
    // While the store promotion shows, nothing is sent or opened and the event flags stay as they
    // were.
    if (store_promo_shown()) return;
    std::string label = rate_us_label();
    // An empty label skips only the analytics event; the dialog is still requested.
    if (!label.empty())
        send_event("rate_us_data", label, "session_" + std::to_string(global.runCount));
    // The dialog marks itself shown when it is built; a refused one leaves the flag set.
    open_package_dialog("RATE_US");
}

}  // namespace wy::game
