/*
 * Shows one stage of the carousel and turns a finger on it into either a drag or a tap. While
 * held, each step hands the finger's movement to the carousel, which applies it in its own end
 * step and then places the buttons. On release, a finger that stayed within the slop counts as a
 * tap, whose effect depends on whether the stage is centred and unlocked. The carousel sets the
 * index, lock and active flags read here.
 */
#include "game/menus/house_menu/obj_btn_game.h"

#include <cmath>

#include "engine/draw/shader.h"
#include "engine/render/mask.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/menus/house_menu/obj_menu_carousel.h"

namespace wy::game {
namespace {

constexpr double measure_scale = 0.5;  // the button's scale when its picture is measured
constexpr int opaque_alpha = 180;

}  // namespace

void obj_btnGame::create() {
    mtObj::create();
    image_speed = 0;
    image_xscale = image_yscale = measure_scale;
}

// The origin moves only half of the way, because the offset is measured at scale 0.5 but applied
// in picture pixels. A 200 wide picture, opaque in columns 100 to 199, has its opaque centre 50
// right of the middle, so the origin goes from 100 to 125.
void obj_btnGame::set_stage_picture(SpriteId picture) {
    sprite_index = picture;
    Renderer& r = rt().renderer();
    if (!r.sprite_exists(picture)) return;
    const PixelBox box = sprite_alpha_bbox(r, picture, 0, opaque_alpha);
    if (box.empty()) return;  // nothing opaque to centre on: the centre stays
    const int w = r.sprite_get_width(picture), h = r.sprite_get_height(picture);
    // Measured in room units at the button's scale, applied in picture pixels.
    const double dx = ((box.left + box.right + 1) / 2.0 - w / 2.0) * measure_scale;
    const double dy = ((box.top + box.bottom + 1) / 2.0 - h / 2.0) * measure_scale;
    r.sprite_set_offset(picture, static_cast<int>(std::lround(w / 2.0 + dx)),
                        static_cast<int>(std::lround(h / 2.0 + dy)));
}

obj_menuCarousel* obj_btnGame::carousel() const { return rt().first<obj_menuCarousel>(); }

void obj_btnGame::on_press() {
    if (md) return;
    if (obj_menuCarousel* c = carousel()) {
        // A press takes over from a travel under way, and md makes the carousel follow the finger.
        c->move_to = -1;
        c->md = 1;
    }
    press_x = last_x = mt_mouse_x;
    press_y = mt_mouse_y;
    md = click = 1;
}

void obj_btnGame::step() {
    if (!md) return;
    // Moving left is positive and brings later stages: 25 px to the left in one step give 0.2 of a
    // stage.
    if (obj_menuCarousel* c = carousel()) c->d_pos = (last_x - mt_mouse_x) * drag_factor;
    last_x = mt_mouse_x;
    // Once the slop is exceeded the tap is lost for this hold, even if the finger comes back.
    if (std::hypot(mt_mouse_x - press_x, mt_mouse_y - press_y) > tap_slop) click = 0;
}

// Heard wherever the finger lifts, so md picks out the button that was held.
void obj_btnGame::on_release_global() {
    if (!md) return;
    md = 0;
    obj_menuCarousel* c = carousel();
    if (c) c->md = 0;
    if (click && c) tap();
}

void obj_btnGame::tap() {
    // Dereferenced without a check; on_release_global() calls this only when a carousel exists.
    obj_menuCarousel& c = *carousel();
    if (!active) {
        c.travel_to(ind);
    } else if (lock) {
        // A locked stage in the centre can't be entered, so the carousel goes to the stage to play
        // next.
        c.travel_to(c.progress);
    } else {
        playClick();
        global.cur_stage = ind;
        room_goto_f(rm_g1_assemble);
    }
}

void obj_btnGame::draw() {
    Renderer& r = rt().renderer();
    const double s = image_xscale;
    if (r.sprite_exists(sprite_index)) {
        r.draw_sprite_ext(sprite_index, 0, x, y, s, s, 0, c_white, image_alpha);
    }
    const SpriteId frame = global.spr(active ? "spr_btnGameFrameActive" : "spr_btnGameFrame");
    if (r.sprite_exists(frame)) {
        r.draw_sprite_ext(frame, 0, x + 4 * s, y - 4 * s, s, s, 0, c_white, image_alpha);
    }
    if (lock) {
        const SpriteId veil = global.spr("spr_btnGameFa");
        if (r.sprite_exists(veil)) {
            shader_set(draw_shader(shd_colf));
            r.draw_sprite_ext(veil, 0, x, y, s, s, 0, c_white, veil_alpha * image_alpha);
            shader_reset();
        }
        // A locked stage ends here, without play sign or arrow.
        return;
    }
    if (active) {
        // The pulse moves on only in frames where the button is active and unlocked.
        const double f = play.next();
        const SpriteId sign = global.spr("spr_btnGamePlay");
        if (r.sprite_exists(sign)) {
            r.draw_sprite_ext(sign, 0, x, y, s * f, s * f, 0, c_white, image_alpha);
        }
    }
    if (current) {
        const SpriteId arrow = r.sprite_find("spr_curArrow");
        if (r.sprite_exists(arrow))
            r.draw_sprite_ext(arrow, 0, x, y - 108 * s, 0.8, 0.8, 0, c_white, 1);
    }
}

}  // namespace wy::game
