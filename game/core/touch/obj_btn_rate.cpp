/*
 * Puts the parental gate between the button's click and the store page. Outside the parent corner,
 * click hands the gate this instance's id and an event number, and user_event opens the page when
 * that event arrives.
 */
#include "game/core/touch/obj_btn_rate.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"

namespace wy::game {

void obj_btnRate::create() {
    obj_btn::create();
    if (global.ios) {
        rt().instance_destroy(this);
        return;
    }
    sprite_index = rt().renderer().sprite_find("spr_btnRate");
    // Holds the picture on the language frame chosen below.
    image_speed = 0;
    image_index = global.current_mod == "ru" ? 1 : 0;  // frame 1 is the Russian picture
}

void obj_btnRate::click() {
    // The parent corner is behind the gate already.
    if (rt().room() == rm_parental_d) {
        gate_passed();
    } else {
        captcha(id, gate_passed_event);
    }
}

void obj_btnRate::user_event(int n) {
    if (n == gate_passed_event) {
        gate_passed();
    } else {
        // Other events must reach the base, which turns click_event into click.
        obj_btn::user_event(n);
    }
}

void obj_btnRate::gate_passed() {
    if (!global.store_page_url.empty()) rt().device().open_url(global.store_page_url);
}

}  // namespace wy::game
