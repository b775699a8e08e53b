/*
 * Hangs a textured four-point curve between the target and a fixed anchor. The points are worked
 * out anew at end step and used by draw; curve_set makes sure that draw and destroy touch the
 * curve only after create has built it.
 */
#include "game/workshop/g2_wash/hose.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"

namespace wy::game {

void obj_g2_hose::create() {
    SpriteId picture = load_sprite("spr_g2_hose", "g2_wash/spr_g2_hose.png");
    if (!rt().renderer().sprite_exists(picture)) {
        sprite_error();
        return;
    }
    textured_curve_init4p(segments, picture);
    curve_set = true;
}

void obj_g2_hose::end_step() {
    Instance* gun = rt().find(target);
    // With the target gone, the points keep their last values.
    if (!gun) return;
    x = gun->x;
    y = gun->y;
    depth = gun->depth + 0.1;
    const View& v = rt().view();
    // c is the gun's height in the view, 0 at the top and 1 at the bottom. With a view from 0 to
    // 600 and the gun at 300, c is 0.5 and the sag lies halfway between 360 and 640, at 500.
    double c = v.h > 0 ? std::clamp((gun->y - v.y) / v.h, 0.0, 1.0) : 0;
    double sag_top = v.y + 0.6 * v.h;
    double h = sag_top + c * ((v.y + v.h + 40) - sag_top);
    p1x = gun->x;
    p1y = gun->y;
    p2x = gun->x + bend_dx();
    p2y = h;
    p3x = (gun->x + bend_dx() + anchor_x()) / 2 + 100;
    p3y = h;
    p4x = anchor_x();
    p4y = -120;
}

void obj_g2_hose::draw() {
    if (!curve_set) return;
    draw_textured_curve4p(p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y, width, 0);
}

void obj_g2_hose::destroy() {
    if (curve_set) textured_curve_delete4p();
    curve_set = false;
}

void obj_g2_hose::room_end() {
    if (!rt().room_persistent(rt().room())) rt().instance_destroy(this);
}

}  // namespace wy::game
