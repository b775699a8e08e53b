/*
 * Measures instances by sprite size, origin and scale, giving qib_align and draw_guides the same
 * boxes, so the guides reflect what the snapping compared.
 */
#include "game/dialogs/kit/placing.h"

#include <algorithm>

#include "engine/core/colour.h"
#include "engine/draw/draw.h"
#include "engine/runtime/runtime.h"

namespace wy::game {

Rect instance_box(const Instance& inst) {
    const Renderer& r = rt().renderer();
    if (!r.sprite_exists(inst.sprite_index)) return {inst.x, inst.y, inst.x, inst.y};
    double left = inst.x - r.sprite_get_xoffset(inst.sprite_index) * inst.image_xscale;
    double top = inst.y - r.sprite_get_yoffset(inst.sprite_index) * inst.image_yscale;
    double right = left + r.sprite_get_width(inst.sprite_index) * inst.image_xscale;
    double bottom = top + r.sprite_get_height(inst.sprite_index) * inst.image_yscale;
    // A negative scale swaps the sides, hence min and max: x 200, origin 50, width 100 and scale
    // -1 give left 250 and right 150, returned as 150 to 250.
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

bool origin_in_view(const Instance& inst) {
    const View& v = rt().view();
    return inst.x > v.x && inst.x < v.x + v.w && inst.y > v.y && inst.y < v.y + v.h;
}

void draw_guides(const Instance& dragged) {
    Rect me = instance_box(dragged);
    auto line = [](double x1, double y1, double x2, double y2) {
        draw_line_width_colour(x1, y1, x2, y2, 1, c_lime, c_red);
    };
    for (Instance* other : rt().all_instances()) {
        // The dragged instance would match itself in every test, so it is skipped.
        if (other == &dragged || !other->alive() || !origin_in_view(*other)) continue;
        Rect it = instance_box(*other);
        // Exact equality is enough for origins, since qib_align assigns the other's x or y
        // outright; a near miss draws no line.
        if (other->y == dragged.y || other->x == dragged.x) {
            line(other->x, other->y, dragged.x, dragged.y);
        }
        if (it.right == me.right) line(it.right, other->y, me.right, dragged.y);
        if (it.left == me.left) line(it.left, other->y, me.left, dragged.y);
        if (it.top == me.top) line(other->x, it.top, dragged.x, me.top);
        if (it.bottom == me.bottom) line(other->x, it.bottom, dragged.x, me.bottom);
    }
}

}  // namespace wy::game
