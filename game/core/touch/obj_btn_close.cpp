/*
 * Adds an optional countdown to the push button and reports to analytics when the collection is
 * left. create may start the timer, step runs it down, and locked combines it with with_timer to
 * decide both what draw shows and whether on_press is let through. The click ends in the callback
 * pair.
 */
#include "game/core/touch/obj_btn_close.h"

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/util/analytics.h"

namespace wy::game {
namespace {

bool exists_named(const char* object) {
    ObjectIndex obj = ObjectRegistry::find(object);
    return obj >= 0 && rt().instance_exists(obj);
}

SpriteId digit_sprite() { return rt().renderer().sprite_find("qib_numb"); }

}  // namespace

void obj_btn_close::create() {
    obj_btn::create();
    sprite_index = rt().renderer().sprite_find("spr_btnClose");
    if (exists_named("obj_exit") || exists_named("obj_comics_controller")) {
        // Set without asking with_timer, which locked and draw read later; the flag can therefore
        // still be set after creation.
        timer = countdown_frames;
        Renderer& r = rt().renderer();
        SpriteId digits = digit_sprite();
        // Moves the origin of the digit sprite itself to its middle, so the digits are drawn
        // centred on x, y.
        r.sprite_set_offset(digits, r.sprite_get_width(digits) / 2,
                            r.sprite_get_height(digits) / 2);
    }
}

bool obj_btn_close::locked() const {
    // Without its sprite the button is not locked, since draw shows no digits then either.
    return with_timer && timer > 0 && rt().renderer().sprite_exists(sprite_index);
}

void obj_btn_close::on_press() {
    // Also before its first draw has switched its touch off.
    if (!locked()) obj_btn::on_press();
}

void obj_btn_close::step() {
    obj_btn::step();
    // Stops at -1. The count runs even while with_timer is off.
    if (timer > -1) --timer;
}

void obj_btn_close::draw() {
    Renderer& r = rt().renderer();
    if (!with_timer || !r.sprite_exists(sprite_index)) {
        obj_btn::draw();
        return;
    }
    // Rewritten at each draw with with_timer on, so a value of mt_enable set from elsewhere
    // doesn't last.
    mt_enable = !locked();
    SpriteId s = mt_enable ? sprite_index : digit_sprite();
    // Frame 2 shows for timer 60 to 31, frame 1 for 30 to 1; at 0 the button's own picture
    // returns.
    int frame = mt_enable ? 0 : timer > digit_frames ? 2 : 1;
    r.draw_sprite_ext(s, frame, x, y, image_xscale, image_yscale, image_angle, c_white, 1);
}

void obj_btn_close::click() {
    if (rt().room() == rm_collection && !rt().instance_exists(object_of<obj_captcha>())) {
        report_collection_exit();
    }
    rt().event_user(cb_obj, cb_ind);
}

void obj_btn_close::report_collection_exit() const {
    send_event("collection", "tap_shadow", "exit_available_vehicle_x");
    if (!global.collection_tutorial_on) return;
    for (Instance* i : rt().all_instances()) {
        if (auto* card = dynamic_cast<AnalyticsTimer*>(i); card && i->alive()) {
            // Whole seconds at 30 frames each: 95 frames are reported as 3. Only the first live
            // card found is reported.
            send_event("collection", "tutorial_4", "exit_type", "cls",
                       std::to_string(card->analytics_timer / 30));
            return;
        }
    }
}

}  // namespace wy::game
