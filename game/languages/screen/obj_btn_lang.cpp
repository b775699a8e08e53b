/*
 * Loads and draws one flag button from the state its manager sets on it. The manager fills in loc
 * before set_up, since the picture names are built from it, and then draw picks the look from hl,
 * off, rdy and sel.
 */
#include "game/languages/screen/obj_btn_lang.h"

#include <cmath>
#include <numbers>

#include "engine/draw/draw.h"
#include "engine/draw/shader.h"
#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/util/dlog.h"
#include "game/languages/screen/flag_shaders.h"

namespace wy::game {
namespace {

constexpr Colour highlight_colour = make_colour_rgb(181, 81, 13);
constexpr double highlight_wide = 1.06, highlight_high = 1.14;
constexpr double badge_scale = 0.62, badge_alpha = 0.64;
constexpr double arrow_scale = 0.8;
constexpr double tick_right = 88, arrow_right = 86;

}  // namespace

void obj_btn_lang::set_up() {
    spr_flag = load_sprite("spr_lang_" + loc, "menu/lang/btn_lang_" + loc + ".png");
    spr_wifi = load_sprite("spr_wifi", "menu/lang/spr_nowifi.png");
    spr_sl = load_sprite("spr_sl", "menu/lang/spr_sl_0.png");
    spr_dl = load_sprite("spr_dl", "menu/lang/spr_dl_0.png");
    sprite_index = spr_flag;
    // The scale is multiplied, not set, so set_up must run once per button: a scale of 1 becomes
    // 0.9, and a second call would make it 0.81.
    image_xscale *= flag_scale;
    image_yscale *= flag_scale;
    orgScl = image_xscale;
}

void obj_btn_lang::draw_highlight() {
    st += pulse_step;
    if (st >= 1) st = 0;
    // Maps st to a smooth pulse: 0 gives alpha 1, 0.25 gives 0.5 and 0.5 gives 0. st advances
    // here, so the pulse moves only when the button is drawn.
    const double alpha = (std::cos(2 * std::numbers::pi * st) + 1) / 2;
    shader_set(flag_silhouette_shader());
    draw_sprite_ext(spr_flag, 0, x, y, image_xscale * highlight_wide, image_yscale * highlight_high,
                    0, highlight_colour, alpha);
    shader_reset();
}

void obj_btn_lang::draw() {
    if (!sprite_exists(spr_flag)) {
        // draw runs again and again, so the flag keeps a missing picture from filling the log.
        if (!draw_failure_logged_) {
            draw_failure_logged_ = true;
            dlog("flag picture missing: " + loc);
            dlog("error");
        }
        return;
    }
    if (hl) draw_highlight();
    // Being offline changes only absent packs; a present one keeps its normal look and its tick.
    if (off && !rdy) {
        shader_set(flag_grey_shader());
        draw_sprite_ext(spr_flag, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
        shader_reset();
        if (sprite_exists(spr_wifi))
            draw_sprite_ext(spr_wifi, 0, x, y, image_xscale * badge_scale,
                            image_yscale * badge_scale, 0, c_white, badge_alpha);
        return;
    }
    draw_sprite_ext(spr_flag, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    if (sel) {
        if (sprite_exists(spr_sl))
            draw_sprite_ext(spr_sl, 0, x + tick_right * image_xscale, y, image_xscale, image_yscale,
                            0, c_white, 1);
    } else if (!off && !rdy && sprite_exists(spr_dl)) {
        // The offset grows with the button: at scale 0.9 the arrow stands 77.4 to the right of x
        // and is drawn at 0.72.
        draw_sprite_ext(spr_dl, 0, x + arrow_right * image_xscale, y, image_xscale * arrow_scale,
                        image_yscale * arrow_scale, 0, c_white, 1);
    }
}

void obj_btn_lang::click() {
    // The manager may destroy all flags while handling the tap, this one included, so nothing here
    // should use the button after the call.
    if (auto* manager = dynamic_cast<FlagOwner*>(rt().find(owner))) manager->flag_tapped(*this);
}

}  // namespace wy::game
