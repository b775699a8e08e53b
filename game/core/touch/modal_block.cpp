/*
 * Makes the layer that covers the view and works out the depth that puts it on top. modal_block
 * creates the instance, whose create takes depth and view rectangle once, then fills in look and
 * callback. Later camera moves or new instances don't update it.
 */
#include "game/core/touch/modal_block.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/runtime/runtime.h"

namespace wy::game {
namespace {

// The room-change transitions lie above every room; they are not what the layer covers.
bool is_transition(const Instance& i) {
    // Without this test a running transition, which lies at -1e9, would pull every new layer to a
    // depth above it.
    const std::string& name = i.object_name();
    return name == "obj_scTrans_f" || name == "obj_scTrans_s";
}

// The smallest depth among visible instances other than a running transition.
double topmost_visible_depth() {
    // Stays infinite when nothing visible is left; top_layer_depth then falls back to deepest_top.
    double d = std::numeric_limits<double>::infinity();
    for (const Instance* i : rt().all_instances()) {
        if (i->alive() && i->visible && !is_transition(*i)) d = std::min(d, i->depth);
    }
    return d;
}

}  // namespace

double top_layer_depth() {
    // A topmost depth of 100 gives 96; one of 20000, or none at all, gives 14000 - 4 = 13996.
    return std::min(topmost_visible_depth(), obj_scr_block::deepest_top) - 4;
}

obj_scr_block* modal_block(Colour colour, double alpha, int cb_obj, int cb_event) {
    auto* layer = rt().instance_create<obj_scr_block>(0, 0);
    layer->image_blend = colour;
    layer->image_alpha = alpha;
    layer->cb_obj = cb_obj;
    layer->cb_ind = cb_event;
    return layer;
}

void obj_scr_block::create() {
    depth = top_layer_depth();
    mtObj::create();
    const View& view = rt().view();
    x = view.x;
    y = view.y;
    width = view.w;
    height = view.h;
}

bool obj_scr_block::contains(double px, double py) const {
    // Replaces the mask test, so the layer needs no sprite to be hit; the edges count as inside.
    return px >= x && px <= x + width && py >= y && py <= y + height;
}

void obj_scr_block::on_press() { rt().event_user(cb_obj, cb_ind); }

void obj_scr_block::draw() {
    rt().renderer().draw_rectangle(x, y, x + width, y + height, image_blend, image_alpha, false);
}

}  // namespace wy::game
