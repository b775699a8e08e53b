/*
 * Draws a coordinate box at the mouse, steps and shows a counter, logs JSON maps and passes two
 * function keys on to another controller. The tools work separately, except that the two step
 * buttons change global.texture_cnt and the wash button prints it. Drawing settings stay in force
 * after a call, so the draw methods set what they need first.
 */
#include "game/services/dev_aids/dev_aids.h"

#include <algorithm>

#include "engine/core/colour.h"
#include "engine/draw/draw.h"
#include "engine/runtime/object_registry.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw/outlined.h"
#include "game/core/room_change.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/dlog.h"

namespace wy::game {
namespace {

constexpr int vk_f11 = 122;
constexpr int vk_f12 = 123;

void press_on_other_controller(int key) {
    // Looks the controller up by object name, which needs no knowledge of its class. Without such
    // an instance the key has no effect.
    for (Instance* i : rt().all_instances()) {
        if (i->object_name() == "obj_QIB") i->key_press(key);
    }
}

void step_texture_counter(int by) {
    global.texture_cnt = std::clamp(global.texture_cnt + by, 1, 100);
}

}  // namespace

// In a view 1024 wide, a mouse at 900 would put the right edge at 1080, so the box flips to start
// at 720. At 844 it ends exactly at 1024 and stays.
std::pair<double, double> obj_rulers::box_corner(double mx, double my, double view_w,
                                                 double view_h) {
    double xp = mx, yp = my;
    if (xp + box_w > view_w) xp = mx - box_w;
    if (yp + box_h > view_h) yp = my - box_h;
    return {xp, yp};
}

void obj_rulers::key_press(int key) {
    if (key == switch_key && rt().options().dev) on = !on;
}

void obj_rulers::draw() {
    if (!on) return;
    const Finger& mouse = rt().input().finger(0);
    double mx = mouse.x, my = mouse.y;
    auto [xp, yp] = box_corner(mx, my, rt().view().w, rt().view().h);
    draw_set_alpha(0.4);
    draw_rectangle_colour(xp + 4, yp + 4, xp + 172, yp + 92, c_black, false);
    // Back to full opacity before the outline and text, which would otherwise be as faint as the
    // fill.
    draw_set_alpha(1);
    draw_rectangle_colour(xp + 4, yp + 4, xp + 172, yp + 92, c_black, true);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    draw_text_outline_t(xp + 9, yp + 9, "x:" + log_text(mx) + "#y:" + log_text(my), c_white,
                        c_black, 0.6, 0);
}

void obj_wash::click() { room_goto_f(rm_g2_wash); }

void obj_wash::draw() {
    draw_self();
    draw_set_halign(fa_center);
    draw_set_valign(fa_top);
    draw_text_outline(x, y, std::to_string(global.texture_cnt), c_white, c_black);
    draw_set_halign(fa_left);
}

void btn_next::create() {
    obj_btn::create();
    image_xscale = -1;
}

void btn_next::click() { step_texture_counter(1); }

void btn_prev::click() { step_texture_counter(-1); }

void obj_statistics::create() { rt().instance_destroy(this); }

void log_map(const nlohmann::json& map, const std::string& handle) {
    dlog("LOG MAP " + handle + " :");
    if (!map.is_object()) {
        dlog("cant log. ITs not a map.");
        return;
    }
    // Strings are taken out directly because dump() would put quotes around them.
    for (const auto& [key, value] : map.items()) {
        dlog(key + ": " +
             (value.is_null()     ? std::string("undefined")
              : value.is_string() ? value.get<std::string>()
                                  : value.dump()));
    }
}

void qib_log_map(const nlohmann::json& map, const std::string& handle) { log_map(map, handle); }

void f12() { press_on_other_controller(vk_f12); }

void f11() { press_on_other_controller(vk_f11); }

void register_dev_aids() {
    register_objects<obj_rulers, obj_wash, btn_next, btn_prev, obj_statistics>();
}

}  // namespace wy::game
