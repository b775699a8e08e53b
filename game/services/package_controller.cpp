/*
 * Runs two persistent controllers that drive remote configuration through alarms. Outside test
 * builds, creation starts a fetch and arms the apply alarm a few steps ahead; a report of success
 * arms it again, so settings are applied early and once more after the reply. Room starts refresh
 * texts and build the parent-corner page, and room ends pass its image list on for deletion. The
 * second controller also repeats a failed fetch after a delay.
 */
#include "game/services/package_controller.h"

#include <vector>

#include "engine/runtime/runtime.h"
#include "game/core/game.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/state/global_state.h"
#include "game/core/state/language_codes.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/outside_links.h"
#include "game/languages/other_set_texts.h"
#include "game/services/package/room_tracking.h"
#include "game/services/rate_us/rate_us_prompt.h"
#include "game/services/remote_config/apply_remote_config.h"
#include "game/services/remote_config/remote_keys.h"

namespace wy::game {
namespace {

constexpr int vk_f12 = 123;
constexpr int apply_after_start_steps = 2;
constexpr int apply_after_fetch_steps = 3;

RemoteConfig& remote_config() { return rt().services().remote_config(); }
const CoreHooks& hooks() { return Game::current().hooks(); }

// The building game keeps a view of its own; every other room is fitted again when a reply
// comes in, as a reply may follow a change of the display.
void fit_on_reply() {
    if (rt().room() != rm_g4_building) fitToScreen();
}

bool language_chosen() { return global.current_mod != no_language; }

}  // namespace

void obj_QIB_andr::create() {
    persistent = true;
    global.room_pre = noone;
    global.room_next_true = noone;
    start_remote_config();
    send_event("other_events", "India", "enter");
    defolt = default_page;
    qib_scr_loc_text(package_texts);
    room_pre = -1;
    room_config = defolt;
    show_rate = 0;
    n = -1;
    room_pre_inter = rm_menu_map;
    obje = 1;
    ind = 1;
}

void obj_QIB_andr::start_remote_config() {
    // A test build leaves here with no fetch sent and no apply alarm armed.
    if (global.test_build) return;
    rc_init_var = global.test_url ? 1 : 0;
    // rc_init_var is kept as a member so that the later fetch from the alarm asks with the same
    // flag.
    remote_config().fetch(remote_defaults_text(andr_remote_keys()), rc_init_var);
    alarm[apply_remote_config_alarm] = apply_after_start_steps;
}

void obj_QIB_andr::room_start() {
    qib_scr_loc_text(package_texts);
    rate_us_map_triggers(*this);
    int room = rt().room();
    if (room == rm_parental_d) {
        send_event("other_events", "India", "shop", "enter");
        room_config = defolt;
        // Coming from the house menu withdraws the mark that track_room_end may have set after a
        // parade.
        if (global.room_pre == rm_menu) global.flag_for_prev_next_house = 0;
        // The same list goes to track_room_end when the room is left, which deletes the images and
        // empties it.
        hooks().build_parent_corner_page(room_config, spr_text);
    }
    if (room == rm_menu) hooks().after_parade_hand_off();
}

void obj_QIB_andr::room_end() { track_room_end(room_pre, spr_text); }

void obj_QIB_andr::alarm_event(int which) {
    switch (which) {
        case deferred_callback_alarm:
            // Walks a copy of the list, since a callback may create or destroy instances. The
            // alive() test skips those that an earlier callback in this loop has removed.
            for (Instance* i : std::vector<Instance*>(rt().all_instances())) {
                if (i->alive() && i->is_a(obje)) i->user_event(ind);
            }
            break;
        case rate_us_prompt:
            run_rate_us_prompt();
            break;
        case remote_config_again_alarm:
            remote_config().fetch(remote_defaults_text(andr_remote_keys()), rc_init_var);
            alarm[apply_remote_config_alarm] = apply_after_start_steps;
            // Switched off after use, so each arming gives one further fetch.
            alarm[remote_config_again_alarm] = -1;
            break;
        case apply_remote_config_alarm:
            apply_andr_remote_config();
            alarm[apply_remote_config_alarm] = -1;
            break;
        default:
            break;
    }
}

void obj_QIB_andr::user_event(int which) {
    if (which == reset_parent_corner_page_event) room_config = defolt;
    if (which == open_store_page_event) open_store_page();
    if (which == open_support_mail_event) open_support_mail();
}

void obj_QIB_andr::async_event(const AsyncEvent& e) {
    if (!e.data.is_object()) return;
    // Runs for any event with an object payload, before it is known which report it is.
    fit_on_reply();
    bool fetched = false;
    if (remote_config_report(e, fetched) && fetched) {
        // This one value is taken at once, in test builds too; the others wait for the apply
        // alarm.
        global.static_promo_enable = remote_value(andr_remote_keys(), "static_promo_enable");
        // Setting the alarm replaces a countdown still running. If the early apply was one step
        // away, it now comes three steps from here and the two merge into one.
        if (!global.test_build) alarm[apply_remote_config_alarm] = apply_after_fetch_steps;
    }
    if (resume_report(e)) rt().device().set_power_saving(false);
}

void obj_QIB_andr::key_press(int key) {
    if (key != vk_f12 || !rt().options().dev) return;
    static constexpr const char* dialogs[] = {"RATE_US", "dlg7_6_internet_fail_andr"};
    // n starts at -1, so the first press opens entry 0, the second entry 1 and the third entry 0
    // again.
    n = (n + 1) % 2;
    open_package_dialog(dialogs[n]);
}

void obj_QIB::create() {
    persistent = true;
    global.room_pre = noone;
    qib_scr_loc_key(package_texts);
    qib_scr_loc_val(package_texts);
    room_pre = -1;
    room_config = default_page;
    if (!global.test_build) {
        remote_config().fetch(remote_defaults_text(other_remote_keys()), 0);
        alarm[apply_remote_config_alarm] = apply_after_start_steps;
    }
    rebuild_house_order();
    n = -1;
}

void obj_QIB::room_start() {
    int room = rt().room();
    // Texts are read again after the language or loading room, once a language is set. The keys
    // are kept if they are already there; the values are read anew.
    if (language_chosen() && (global.room_pre == rm_langsel || global.room_pre == rm_loading)) {
        if (package_texts.loc_key.empty()) qib_scr_loc_key(package_texts);
        qib_scr_loc_val(package_texts);
    }
    if (room == rm_parental_d) {
        // A restart of the parent corner itself keeps the page that room_config names. Arrival
        // from any other room goes back to the default page.
        if (global.room_pre != rm_parental_d) room_config = default_page;
        hooks().build_parent_corner_page(room_config, spr_text);
    }
    if (room == rm_menu) hooks().after_parade_hand_off();
}

void obj_QIB::room_end() { track_room_end(room_pre, spr_text); }

void obj_QIB::alarm_event(int which) {
    if (which == remote_config_again_alarm) {
        // The repeated fetch uses the defaults of the retry table, not those of the first fetch.
        remote_config().fetch(remote_defaults_text(other_retry_keys()), 0);
        alarm[apply_remote_config_alarm] = apply_after_start_steps;
        alarm[remote_config_again_alarm] = -1;
    } else if (which == apply_remote_config_alarm) {
        apply_other_remote_config();
        alarm[apply_remote_config_alarm] = -1;
    }
}

void obj_QIB::user_event(int which) {
    if (which == open_privacy_policy_event)
        rt().services().urls().open(global.maker_site_url + "/privacy-policy-2/");
    if (which == open_terms_of_use_event)
        rt().services().urls().open(global.maker_site_url + "/terms/");
}

void obj_QIB::async_event(const AsyncEvent& e) {
    if (!e.data.is_object()) return;
    bool fetched = false;
    if (!remote_config_report(e, fetched)) return;
    dlog("remote social");
    if (fetched) {
        // Success cancels a waiting retry. Failure below arms it for 150 steps, and the retry's
        // own report comes back here, so the cycle goes on until a fetch succeeds.
        alarm[remote_config_again_alarm] = -1;
        if (!global.test_build) alarm[apply_remote_config_alarm] = apply_after_fetch_steps;
    } else {
        alarm[remote_config_again_alarm] = retry_steps;
    }
}

void obj_QIB::key_press(int key) {
    if (key == vk_f12 && rt().options().dev) open_package_dialog("dlg7_6");
}

}  // namespace wy::game
