/*
 * Adjusts the live zones by overriding a few steps and handing the rest to the base classes. A
 * press under an overlay is dropped before the base can note it, so the later release finds
 * nothing to tap. The gate is checked again at release and click, because it can open between
 * press and release.
 */
#include "game/dialogs/kit/other_set_zones.h"

#include "engine/runtime/runtime.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/modal_block.h"
#include "game/dialogs/kit/data_button.h"

namespace wy::game {
namespace {

bool overlay_up() { return rt().first<obj_scr_block>() != nullptr; }
bool gate_up() { return rt().first<obj_captcha>() != nullptr; }
bool sprite_exists(int s) { return s >= 0 && rt().renderer().sprite_exists(s); }

}  // namespace

// --- zone button ---

void obj_zone_button::place() {
    read_position();
    if (!set_dialog_open()) qib_scr_fix_pos(*this, adaptive, relative);
    // With resize off this moves y by half the size difference; coming after the adaptation, that
    // shift is not mapped along with y.
    read_size();
    read_depth();
}

void obj_zone_button::on_press_global() {
    if (!overlay_up()) obj_zone_button_andr::on_press_global();
}

void obj_zone_button::on_release_global() {
    if (gate_up()) {
        drag_ = false;  // the press that opened the gate never taps afterwards
        return;
    }
    obj_zone_button_andr::on_release_global();
}

void obj_zone_button::click() {
    if (!gate_up()) obj_zone_button_andr::click();
}

void obj_zone_button::draw() {
    if (img_angle == 0) {
        obj_zone_button_andr::draw();
        return;
    }
    // A turned picture is drawn from its own origin at the display scale; w and h shape just the
    // overlay and spr here.
    if (sprite_exists(sprite_index)) {
        rt().renderer().draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale,
                                        img_angle, col, 1);
    }
    draw_overlay(true, x, y, x + w, y + h);
    if (sprite_exists(spr))
        rt().renderer().draw_sprite_stretched_ext(spr, 0, x, y, w, h, c_white, 1);
}

// --- zone text ---

void obj_zone_text::begin_step() { obj_zone_andr::begin_step(); }

void obj_zone_text::on_press_global() {
    if (!overlay_up()) obj_zone_text_andr::on_press_global();
}

void obj_zone_text::place() {
    read_position();
    if (!set_dialog_open()) qib_scr_fix_pos(*this, adaptive, relative);
    read_depth();
}

void obj_zone_text::click() { click_by_name("/privacy-policy-2/", "/terms/"); }

}  // namespace wy::game
