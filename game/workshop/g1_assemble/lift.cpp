/*
 * Raises or lowers a platform between 0 and maxPos and carries its target along. On reaching the
 * bottom it lets the target go and sends it the lift-down event. The background is drawn by a
 * separate class.
 */
#include "game/workshop/g1_assemble/lift.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/workshop/g1_assemble/puzzle.h"

namespace wy::game {

void obj_g1_lift::step() {
    if (move == 1) {
        pos = std::min(maxPos, pos + spd);
        if (pos == maxPos) move = 0;
    } else if (move == -1) {
        pos = std::max(0, pos - spd);
    }
    Instance* t = rt().find(target);
    // At pos 46 the target stands at tarPos, at pos 0 it stands 46 lower. A target that has gone
    // is skipped.
    if (t) t->y = tarPos + (maxPos - pos);
    if (move == -1 && pos == 0) {
        move = 0;
        target = noone;  // let go before it would move the machine again
        if (t) reached_bottom(*t);
    }
}

void obj_g1_lift::reached_bottom(Instance& target) {
    rt().event_user(&target, obj_g1_puzl::lift_down_event);
}

void obj_g1_lift::draw() {
    Renderer& r = rt().renderer();
    SpriteId base = global.spr(base_sprite());
    SpriteId platform = global.spr(column_sprite());
    if (r.sprite_exists(base)) r.draw_sprite_ext(base, 0, x, y, 1, 1, 0, c_white, 1);
    if (!r.sprite_exists(platform)) return;
    double w = r.sprite_get_width(platform);
    // Cuts the column from below by as much as it has sunk. The drawing position sinks by the same
    // amount, so the lower edge stays at one height for every pos.
    double h = r.sprite_get_height(platform) - (maxPos - pos);
    if (h <= 0) return;
    r.draw_sprite_part_ext(platform, 0, 0, 0, w, h, x - r.sprite_get_xoffset(platform),
                           y - r.sprite_get_yoffset(platform) - pos + 6, 1, 1, c_white, 1);
}

void obj_g1_background::create() { depth = 1000; }

void obj_g1_background::draw() {
    Renderer& r = rt().renderer();
    SpriteId s = global.spr("spr_g1_background");
    if (r.sprite_exists(s)) r.draw_sprite_ext(s, 0, x, y, 1, 1, 0, c_white, 1);
}

}  // namespace wy::game
