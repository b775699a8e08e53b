/*
 * Gives kit buttons a stored place and lets a developer edit it. The first step builds a data key,
 * reads x, y and depth from the layout file and fits them to the screen; later steps go to the
 * ordinary button or, during a drag, follow the finger. A press with Ctrl held starts the drag,
 * its release saves, and draw adds the guides. Kit elements share KitFrame::datpress, so one press
 * drags at most one button.
 */
#include "game/dialogs/kit/data_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/colour.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"
#include "game/core/util/instances_named.h"
#include "game/dialogs/kit/layout_data.h"
#include "game/dialogs/kit/placing.h"

namespace wy::game {

bool KitFrame::datpress = false;

namespace {

constexpr double grid = 8;
constexpr double origin_snap = 12;
constexpr double edge_snap = 8;

}  // namespace

bool editor_ctrl() { return rt().options().dev && rt().input().key_down(vk_control); }

void qib_scr_fix_pos(Instance& self, bool adaptive, bool relative) {
    double h = rt().room_height(), m = h / 2, d = global.deltaH;
    if (adaptive) {
        if (self.y < m) {
            // The half from 0 to m is squeezed into d to m: with room height 1000 and deltaH 100,
            // y 250 becomes 100 + 400 * 250 / 500 = 300. The lower half mirrors this, 1000
            // becoming 900, and the middle stays put.
            self.y = d + (m - d) * self.y / m;
        } else if (self.y > m) {
            self.y = m + (m - d) * (self.y - m) / m;
        }
        self.ystart = self.y;
    } else if (relative) {
        if (self.y < m) {
            self.y += d;
        } else if (self.y > m) {
            self.y -= d;
        }
        self.ystart = self.y;
    }
    double aspect =
        static_cast<double>(rt().device().display_width()) / rt().device().display_height();
    // Aspect 16:9 gives 1.9 / 1.78 = 1.07, held to 1; 2:1 gives 0.95; anything wider than about
    // 2.07 stays at 0.92.
    self.image_xscale = self.image_yscale = std::clamp(1.9 / aspect, 0.92, 1.0);
}

void qib_align(Instance& self) {
    for (Instance* other : rt().all_instances()) {
        if (other == &self || !other->alive() || !origin_in_view(*other)) continue;
        if (std::abs(self.y - other->y) < origin_snap) self.y = other->y;
        if (std::abs(self.x - other->x) < origin_snap) self.x = other->x;
        Rect a = instance_box(self), b = instance_box(*other);
        if (double dx = b.right - a.right; std::abs(dx) < edge_snap) self.x += dx;
        // A shift makes the box stale, so it is measured again before the next edge; later
        // instances likewise compare with the already moved place.
        a = instance_box(self);
        if (double dx = b.left - a.left; std::abs(dx) < edge_snap) self.x += dx;
        a = instance_box(self);
        if (double dy = b.top - a.top; std::abs(dy) < edge_snap) self.y += dy;
        a = instance_box(self);
        if (double dy = b.bottom - a.bottom; std::abs(dy) < edge_snap) self.y += dy;
    }
}

void obj_data_obj_btn_andr::create() {
    obj_btn::create();
    mt_global = true;  // the global release ends a drag
    // Keys follow creation order: creating the same buttons in another order would swap their
    // stored places.
    id_numb = rt().instance_number(object_index);
}

void obj_data_obj_btn_andr::begin_step() { KitFrame::datpress = false; }

std::string obj_data_obj_btn_andr::make_data_key() const {
    return (use_room ? rt().room_get_name(rt().room()) : std::string("default")) + "_" +
           ObjectRegistry::name(object_index) + "_" + std::to_string(id_numb) + "_" +
           std::to_string(mode);
}

double obj_data_obj_btn_andr::offset_x() const { return view_mode == 1 ? 0 : rt().view().x; }
double obj_data_obj_btn_andr::offset_y() const { return view_mode == 1 ? 0 : rt().view().y; }

void obj_data_obj_btn_andr::step() {
    image_blend = editor_ctrl() ? c_red : c_white;
    if (drag__) {
        drag_step();
        return;
    }
    if (!loaded) {
        data_key = make_data_key();
        // Set before the lookup, so a button with no stored x keeps its created place and the file
        // is not asked again.
        loaded = true;
        if (f_de_read_real(Sect__, data_key + "_x", not_stored) == not_stored) return;
        load_placement();
    }
    obj_btn::step();
}

void obj_data_obj_btn_andr::load_placement() {
    x = offset_x() + f_de_read_real(Sect__, data_key + "_x", x);
    y = offset_y() + f_de_read_real(Sect__, data_key + "_y", y);
    if (instances_named(set_dialog_name()).empty()) qib_scr_fix_pos(*this, adaptive, relative);
    // A negative depth is left as created.
    if (depth > -1) depth = f_de_read_real(Sect__, data_key + "_dep", depth);
    layout_loaded();
}

void obj_data_obj_btn_andr::on_press() {
    if (enabled && editor_ctrl() && !KitFrame::datpress) {
        KitFrame::datpress = true;
        drag__ = true;
        // The grab offset keeps the origin from jumping to the finger: pressed at 130 with x 100,
        // the button stays 30 behind.
        stx = mt_mouse_x - x;
        sty = mt_mouse_y - y;
        return;
    }
    obj_btn::on_press();
}

void obj_data_obj_btn_andr::drag_step() {
    const Finger& f = rt().input().finger(0);
    double tx = f.x - stx, ty = f.y - sty;
    if (rt().input().key_down(vk_alt)) {
        tx = grid * std::floor(tx / grid);
        ty = grid * std::floor(ty / grid);
    }
    x = tx;
    y = ty;
    if (rt().input().key_down(vk_shift)) qib_align(*this);
}

// The pool gives the global release first; a drag saves only when it ends over the button with
// Ctrl still held.
void obj_data_obj_btn_andr::on_release_global() {
    if (drag__ && editor_ctrl() && contains(mt_mouse_x, mt_mouse_y)) save_layout();
    drag__ = false;
}

void obj_data_obj_btn_andr::right_press() {
    const Input& in = rt().input();
    if (!enabled || !editor_ctrl() || !contains(in.right_x(), in.right_y())) return;
    depth += in.key_down(vk_shift) ? 1 : -1;
    save_layout();
}

void obj_data_obj_btn_andr::save_layout() {
    if (data_key.empty()) data_key = make_data_key();
    // The view offset comes off here because load_placement adds it back.
    f_de_write_real(Sect__, data_key + "_x", x - offset_x());
    f_de_write_real(Sect__, data_key + "_y", y - offset_y());
    f_de_write_real(Sect__, data_key + "_dep", depth);
    layout_saved();
}

void obj_data_obj_btn_andr::draw() {
    obj_btn::draw();
    if (drag__) draw_guides(*this);
}

}  // namespace wy::game
