/*
 * Runs the map's language button from tap to language screen. A tap reports itself when made on
 * the map and opens the parental gate; the gate answers with a user event to this instance, and
 * gate_passed then reports the menu exit and changes the room. Create gives the button a larger
 * scale on the map.
 */
#include "game/languages/map_button/obj_btn_lang_sel.h"

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/menu_reports.h"

namespace wy::game {

void obj_btnLangSel::create() {
    obj_btn::create();
    sprite_index = global.spr("spr_lang_btn");
    image_speed = 0;
    adaptive = false;
    relative = true;
    if (rt().room() == rm_menu_map) {
        image_xscale = image_yscale = map_scale;
        orgScl = map_scale;
    }
}

void obj_btnLangSel::user_event(int n) {
    // The gate's answer is used up here; other events go on to the base button.
    if (n == gate_passed_event) {
        gate_passed();
        return;
    }
    obj_btn::user_event(n);
}

void obj_btnLangSel::click() {
    if (rt().room() == rm_menu_map) {
        send_event("test_main_menu", "new", "language_tap");
        if (global.analytics_first_main_menu_tap) {
            if (MenuReports* hub = menu_reports()) hub->report_first_menu_tap("language_menu");
        }
    }
    // The tap ends with the gate opening. The room change waits for gate_passed_event, sent to
    // this id.
    captcha(id, gate_passed_event);
}

void obj_btnLangSel::gate_passed() {
    if (MenuReports* hub = menu_reports()) hub->report_menu_exit("language_menu_tap");
    room_goto_f(rm_langsel);
}

void obj_btnLangSel::draw() {
    if (sprite_exists(sprite_index)) {
        draw_self();
    } else if (!draw_failure_logged_) {
        // Draw runs again and again, so the flag limits the log to one report for this instance.
        draw_failure_logged_ = true;
        dlog("the language button's flag did not draw");
        dlog("error");
    }
}

}  // namespace wy::game
