/*
 * Takes the player through the parental gate into the parent corner. A press counts only while the
 * map's language button is idle, a tap opens the gate, and the gate answers with a user event that
 * leads to gate_passed. That reports the entry, starts the room change and then offers at most one
 * of two things: a store promotion or the rate-us prompt.
 */
#include "game/dialogs/parent_corner/parental_button.h"

#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/run_objects.h"
#include "game/core/startup.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/state/saved_maps.h"
#include "game/core/touch/captcha.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/menu_reports.h"

namespace wy::game {
namespace {

constexpr int reset_parent_corner_page_event = 9;  // of the package controller

// The map's language button is there and not bouncing.
bool language_button_idle() {
    auto buttons = instances_with<obj_btn>("obj_btnLangSel");
    // With no language button in the room the answer is false as well, so the parental button then
    // takes no press.
    return !buttons.empty() && !buttons.front()->down;
}

}  // namespace

void obj_btnParental::create() {
    obj_btn::create();
    sprite_index = rt().renderer().sprite_find("spr_btnParental");
    image_speed = 0;
    adaptive = false;
    relative = true;
}

void obj_btnParental::on_press() {
    if (language_button_idle()) obj_btn::on_press();
}

void obj_btnParental::click() {
    if (rt().room() == rm_menu_map) {
        // On the map the package controller gets its event and the reports go out before the gate
        // opens; in any other room the tap goes straight to the gate.
        event_user_named(*this, obj_QIB_andr_name, reset_parent_corner_page_event);
        send_event("test_main_menu", "new", "parent_corner_tap");
        qib_send_event("monetization_1st_session", "parent_corner", "parent_corner_tap");
        qib_send_event("monetization_1st_session", "parent_corner", "captcha", "enter");
        if (global.analytics_first_main_menu_tap) {
            if (MenuReports* hub = menu_reports()) hub->report_first_menu_tap("parental_corner");
        }
    }
    captcha(id, gate_passed_event);
}

void obj_btnParental::user_event(int n) {
    if (n == gate_passed_event) {
        gate_passed();
        return;
    }
    obj_btn::user_event(n);
}

void obj_btnParental::gate_passed() {
    qib_send_event("monetization_1st_session", "parent_corner", "captcha", "solve_right");
    qib_send_event("monetization_1st_session", "parent_corner", "parent_corner", "enter");
    if (MenuReports* hub = menu_reports()) hub->report_menu_exit("parent_corner_tap");
    // The room change comes first: the fade drops a pending prompt, not the one armed below.
    qib_parental_control();
    if (global.apk_os_version != 0) return;
    // The promotion is tried only while global.ad is set. When show_promotion returns false,
    // control falls through to the rate-us prompt.
    if (global.ad && rt().services().store_popup().show_promotion("pc")) return;
    try_parent_corner_rate_us();
}

void qib_parental_control() { room_goto_f(rm_parental_d); }

void try_parent_corner_rate_us() {
    auto controllers = instances_with<RateUsPromptTimer>(obj_QIB_andr_name);
    if (controllers.empty()) return;
    RateUsPromptTimer& controller = *controllers.front();
    if (!global.rateus_on_parental_enter || global.rateus_on_parental_enter_off ||
        controller.rate_us_shown())
        return;
    // The trigger is used up before the prompt is armed: the off flag blocks the next entry at the
    // test above, and the raised count goes into the saved map, so a count of 2 is stored as 3.
    global.rateus_on_parental_enter_off = 1;
    global.rateus_on_parental_enter = 0;
    ++global.rateus_on_parental_enter_cnt;
    global.rateus_on_parental_enter_event = 1;
    global.rateus_map["rateus_on_parental_enter_cnt"] = global.rateus_on_parental_enter_cnt;
    save_saved_map(rateus_file, global.rateus_map);
    controller.arm_rate_us_prompt(Runtime::fps);
    dlog(global.ad ? "Rateus in parental room with hw_promo"
                   : "Rateus in parental room without hw_promo");
}

}  // namespace wy::game
