#include "game/core/touch/mt_obj.h"

#include <algorithm>
#include <cmath>

#include "engine/render/placement.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "engine/skeleton/skeleton_sprite.h"
#include "game/core/touch/mt_pool.h"

namespace wy::game {

void mtObj::create() { obj_mtPool::ensure(); }

bool mtObj::contains(double px, double py) const {
    const Renderer& r = rt().renderer();
    SpriteId s = mask_index >= 0 ? mask_index : sprite_index;
    if (!r.sprite_exists(s)) return false;
    auto inside = [&](const Rect& box) {
        return px >= box.left && px <= box.right && py >= box.top && py <= box.bottom;
    };
    // A skeleton has no pixels of its own to measure: its current pose's box is the hit area.
    // A skeleton-drawn object that wants another shape names a picture in mask_index.
    if (skeleton_sprite(r, s)) {
        if (s != sprite_index) return false;
        // Reading the pose may make the instance's skeleton state; nothing it shows changes.
        Rect box = skeleton_get_bounds(const_cast<mtObj&>(*this));
        return box.right > box.left && box.bottom > box.top && inside(box);
    }
    int frames = std::max(1, r.sprite_get_number(s));
    int frame = static_cast<int>(std::floor(image_index)) % frames;
    const SpriteMask& mask = obj_mtPool::ensure().masks.get(r, s, std::max(frame, 0));
    Placement at{x, y, image_xscale, image_yscale, image_angle};
    if (mt_prec) return mask.contains(at, px, py);
    if (mask.box().empty()) return false;
    return inside(mask.room_box(at));
}

void mtObj::follow(double fx, double fy) {
    mt_mouse_xprev = mt_mouse_x;
    mt_mouse_yprev = mt_mouse_y;
    mt_mouse_x = fx;
    mt_mouse_y = fy;
}

void mtObj::forward_press(mtObj& to) const {
    to.mt_devId_p = mt_devId_p;
    to.mt_mouse_x = mt_mouse_x;
    to.mt_mouse_y = mt_mouse_y;
    rt().with(to.id, [&](Instance&) { to.on_press(); });
}

}  // namespace wy::game
