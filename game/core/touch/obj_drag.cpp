/*
 * Stores the grab offset on a press and adds it to the finger position each step. The drag ends on
 * on_release_global, so lifting the finger outside the object ends it too.
 */
#include "game/core/touch/obj_drag.h"

namespace wy::game {

void obj_drag::on_press() {
    if (md) return;
    md = true;
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
}

void obj_drag::on_release_global() { md = false; }

void obj_drag::step() {
    if (!md) return;
    x = mt_mouse_x + mdx;
    y = mt_mouse_y + mdy;
}

}  // namespace wy::game
