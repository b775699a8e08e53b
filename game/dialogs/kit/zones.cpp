/*
 * Runs rectangular touch zones that are placed from the layout file, tapped by the player and
 * reshaped by a developer. A creator makes the zone and sets its fields; the first step, delayed
 * until a requested sprite exists, calls place() to read the stored values. A press with Ctrl sets
 * drag, the edit mode that step() follows and the release saves; a plain press sets drag_, and a
 * release inside the area calls click(). A click acts by zone name, through the parental gate for
 * web pages, or runs an action after an alarm.
 */
#include "game/dialogs/kit/zones.h"

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/draw/draw.h"
#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/run_objects.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/captcha.h"
#include "game/core/touch/modal_block.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/dialogs/kit/data_button.h"
#include "game/dialogs/kit/layout_data.h"
#include "game/dialogs/kit/other_set_zones.h"

namespace wy::game {
namespace {

constexpr const char* section = "Zone";
constexpr int link_sound = 2;
constexpr Colour overlay_green = make_colour_rgb(0, 255, 0);
constexpr Colour handle_purple = make_colour_rgb(128, 0, 128);

const Finger& pointer() { return rt().input().finger(0); }

bool sprite_exists(int s) { return s >= 0 && rt().renderer().sprite_exists(s); }

}  // namespace

// Both orders of the bounds are tested because dragging a corner past its opposite makes w or h
// negative: zx 100 with w -40 covers 60 to 100. The edges are outside, so a zone with w 0 is never
// hit.
bool f_inside_zone(double px, double py, double zx, double zy, double w, double h) {
    auto between = [](double p, double a, double b) {
        return (p > a && p < b) || (p > b && p < a);
    };
    return between(px, zx, zx + w) && between(py, zy, zy + h);
}

double f_dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// --- shared ---

void obj_zone_andr::create() {
    mtObj::create();
    // Presses and releases must arrive wherever they happen, since the hit test uses area() and a
    // drag may end outside it.
    mt_global = true;
}

void obj_zone_andr::begin_step() { KitFrame::datpress = false; }

double obj_zone_andr::offset_x() const { return view_mode == 1 ? 0 : rt().view().x; }
double obj_zone_andr::offset_y() const { return view_mode == 1 ? 0 : rt().view().y; }

void obj_zone_andr::step() {
    // While the requested sprite is absent the size is 0 and placing waits; once it exists, its
    // own size becomes the default for a missing stored w and h.
    if (wait_spr) {
        if (sprite_exists(sprite_index)) wait_spr = false;
        w = sprite_exists(sprite_index) ? rt().renderer().sprite_get_width(sprite_index) : 0;
        h = sprite_exists(sprite_index) ? rt().renderer().sprite_get_height(sprite_index) : 0;
    }
    if (!loaded && !wait_spr) {
        place();
        loaded = true;
    }
    const Finger& p = pointer();
    // Cases 1 to 4 are the corners clockwise from the top left, and the opposite corner stays
    // fixed. The size must change before x or y: with x 100, w 50 and the finger at 90, w becomes
    // 60, then x 90, and the right edge is still 150.
    switch (drag) {
        case 1:
            w += x - p.x, x = p.x, h += y - p.y, y = p.y;
            break;
        case 2:
            w = p.x - x, h += y - p.y, y = p.y;
            break;
        case 3:
            w = p.x - x, h = p.y - y;
            break;
        case 4:
            w += x - p.x, x = p.x, h = p.y - y;
            break;
        case 5:
            x = p.x - stx, y = p.y - sty;
            break;
        default:
            break;
    }
}

void obj_zone_andr::on_press_global() {
    const Finger& p = pointer();
    ZoneArea a = area();
    if (!editor_ctrl()) {
        if (f_inside_zone(p.x, p.y, a.x, a.y, a.w, a.h)) drag_ = true;
        return;
    }
    dlog("pressed zone button with ctrl");
    const double corners[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // The first corner within reach wins, and corners come before the body, as a handle also
    // covers part of the inside.
    for (int c = 0; c < 4 && drag == 0; ++c) {
        if (f_dist(p.x, p.y, corners[c][0], corners[c][1]) < handle_radius) drag = c + 1;
    }
    if (drag == 0 && f_inside_zone(p.x, p.y, a.x, a.y, a.w, a.h)) {
        drag = 5;
        stx = p.x - x;
        sty = p.y - y;
    }
    if (drag != 0) KitFrame::datpress = true;
}

void obj_zone_andr::on_release_global() {
    if (drag != 0) {
        save();
        drag = 0;
    }
    // A tap needs the press and the release both inside the area; sliding off cancels it.
    if (!drag_) return;
    drag_ = false;
    const Finger& p = pointer();
    ZoneArea a = area();
    if (f_inside_zone(p.x, p.y, a.x, a.y, a.w, a.h)) click();
}

void obj_zone_andr::right_press() {
    const Input& in = rt().input();
    ZoneArea a = area();
    if (!editor_ctrl() || !f_inside_zone(in.right_x(), in.right_y(), a.x, a.y, a.w, a.h)) return;
    depth += in.key_down(vk_shift) ? 1 : -1;  // stored with the zone's next saved edit
}

void obj_zone_andr::read_position() {
    x = offset_x() + f_de_read_real(section, key("_x"), x);
    y = offset_y() + f_de_read_real(section, key("_y"), y);
}

void obj_zone_andr::read_depth() {
    // A negative depth is kept and the stored one ignored.
    if (depth > -1) depth = f_de_read_real(section, key("_dep"), depth);
}

bool obj_zone_andr::set_dialog_open() const { return !instances_named(set_dialog_name()).empty(); }

// Outside the parent corner (itself entered through the gate) a page opens only after the gate.
void obj_zone_andr::open_page(const std::string& path) {
    // The path waits in the zone because the event that opens the page carries just a number.
    pending_path_ = path;
    if (rt().room() == rm_parental_d) {
        user_event(page_opened_event);
    } else {
        captcha(id, page_opened_event);
    }
}

void obj_zone_andr::click_by_name(const std::string& privacy_path, const std::string& terms_path) {
    dlog("pressed zone = " + zone_name);
    if (zone_name == test_zone) {
        room_goto_f(rm_tst);
    } else if (zone_name == privacy_policy_zone) {
        open_page(privacy_path);
    } else if (zone_name == terms_of_use_zone) {
        open_page(terms_path);
    }
}

void obj_zone_andr::user_event(int n) {
    if (n != page_opened_event || pending_path_.empty()) return;
    // Cleared before use, so a repeated event finds an empty path and opens nothing.
    std::string path = std::exchange(pending_path_, "");
    if (global.maker_site_url.empty()) {
        dlog("no address for the page " + path);
        return;
    }
    rt().services().urls().open(global.maker_site_url + path);
}

void obj_zone_andr::save() {
    f_de_write_real(section, key("_x"), x - offset_x());
    f_de_write_real(section, key("_y"), y - offset_y());
    f_de_write_real(section, key("_w"), w);
    f_de_write_real(section, key("_h"), h);
    f_de_write_real(section, key("_dep"), depth);
}

void obj_zone_andr::draw_overlay(bool corners, double left, double top, double right,
                                 double bottom) const {
    if (!editor_ctrl()) return;
    Renderer& r = rt().renderer();
    r.draw_rectangle(left, top, right, bottom, overlay_green, 0.4, false);
    r.draw_rectangle(left, top, right, bottom, overlay_green, 1, true);
    if (corners) {
        const double points[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        for (const auto& p : points)
            r.draw_circle(p[0], p[1], handle_radius, handle_purple, 1, false);
    }
    double mid = (left + right) / 2, middle = (top + bottom) / 2;
    r.draw_text(mid, middle, zone_name, HAlign::center, VAlign::top, c_black, 1, 0.5, 0.5, 1);
    r.draw_text(mid, middle + 30, number_text(depth), HAlign::center, VAlign::top, c_black, 1, 0.5,
                0.5, 1);
}

// --- zone button ---

void obj_zone_button_andr::place() {
    read_position();
    // Size comes before the adaptation, so the centring shift of read_size is mapped together with
    // y.
    read_size();
    if (!set_dialog_open()) qib_scr_fix_pos(*this, adaptive, relative);
    read_depth();
}

void obj_zone_button_andr::read_size() {
    w = f_de_read_real(section, key("_w"), w);
    h = f_de_read_real(section, key("_h"), h);
    if (!resize) {
        const Renderer& r = rt().renderer();
        double sw = sprite_exists(sprite_index) ? r.sprite_get_width(sprite_index) : 0;
        double sh = sprite_exists(sprite_index) ? r.sprite_get_height(sprite_index) : 0;
        // Without resize the sprite is centred in the stored box: stored w 100 and sprite width 60
        // move x by 20 to the right, then w becomes 60.
        if (sw != w) x -= (sw - w) / 2;
        if (sh != h) y -= (sh - h) / 2;
        w = sw;
        h = sh;
    }
}

void obj_zone_button_andr::click() { click_by_name("/policy.php", terms_path()); }

void obj_zone_button_andr::draw() {
    if (sprite_exists(sprite_index))
        rt().renderer().draw_sprite_stretched_ext(sprite_index, 0, x, y, w, h, col, alph);
    draw_overlay(true, x, y, x + w, y + h);
    if (sprite_exists(spr))
        rt().renderer().draw_sprite_stretched_ext(spr, 0, x, y, w, h, c_white, 1);
}

// --- zone text ---

void obj_zone_text_andr::begin_step() {
    obj_zone_andr::begin_step();
    // Set anew each frame, so the zone follows the overlay's coming and going with no notice from
    // it.
    mt_enable = rt().first<obj_scr_block>() == nullptr;
}

ZoneArea obj_zone_text_andr::area() const {
    if (!sprite_exists(sprite_index)) return {x, y, 0, 0};
    const Renderer& r = rt().renderer();
    double sw = r.sprite_get_width(sprite_index) * image_xscale;
    double sh = r.sprite_get_height(sprite_index) * image_yscale;
    // The text sprite is taken as centred on x with its top at y: width 200 at scale 0.5 and x 300
    // covers 250 to 350.
    return {x - sw / 2, y, sw, sh};
}

void obj_zone_text_andr::place() {
    read_position();
    if (!set_dialog_open()) {
        // qib_scr_fix_pos overwrites both scales; with scaler set the earlier ones return, leaving
        // just the new y.
        double sx = image_xscale, sy = image_yscale;
        qib_scr_fix_pos(*this, adaptive, relative);
        if (scaler) image_xscale = sx, image_yscale = sy;
    }
    read_depth();
}

void obj_zone_text_andr::click() {
    if (zone_name.find("text_politic") != std::string::npos ||
        zone_name.find("text_privace+police") != std::string::npos) {
        snd(link_sound);
    }
    // Stopped at the tap rather than in alarm_event, so the prompt's timer does not run on through
    // the action_delay.
    for (auto* qib : instances_with<RateUsPromptTimer>(obj_QIB_andr_name))
        qib->stop_rate_us_prompt();
    dlog("event 15");
    // The alarm leads to alarm_event(0) later; a second click before that starts the delay over.
    alarm[0] = action_delay;
}

void obj_zone_text_andr::alarm_event(int n) {
    if (n != 0) return;
    if (action) {
        action();
    } else {
        scr_lol();
    }
}

void obj_zone_text_andr::draw() {
    if (sprite_exists(sprite_index)) {
        rt().renderer().draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale,
                                        boll ? -23 : 0, col, 1);
    }
    ZoneArea a = area();
    draw_overlay(false, a.x, y, a.x + a.w, y + h);
    if (sprite_exists(spr))
        rt().renderer().draw_sprite_stretched_ext(spr, 0, x, y, w, h, c_white, 1);
}

// --- creators ---

namespace {

template <class Zone>
InstanceId make_one(const std::string& name, double x, double y, const ZoneArgs& more) {
    // Fields may be set after creation because placing waits for step().
    Zone* z = rt().instance_create<Zone>(x, y);
    z->zone_name = name;
    // A view_mode other than 1 leaves the class default in force.
    if (more.view_mode == 1) z->view_mode = 1;
    if (more.sprite) {
        z->sprite_index = *more.sprite;
        z->wait_spr = true;
    }
    // Text zones take no resize from the arguments, so the branch is compiled for button types
    // only.
    if constexpr (std::is_base_of_v<obj_zone_button_andr, Zone>) {
        if (more.resize) z->resize = *more.resize;
    }
    return z->id;
}

template <class Live, class Other>
InstanceId make_zone(const std::string& name, double x, double y, const ZoneArgs& more) {
    return global.apk_os_version == 1 ? make_one<Other>(name, x, y, more)
                                      : make_one<Live>(name, x, y, more);
}

}  // namespace

InstanceId f_new_zone(const std::string& name, double x, double y, const ZoneArgs& more) {
    return make_zone<obj_zone_button_andr, obj_zone_button>(name, x, y, more);
}

InstanceId f_new_zone_text(const std::string& name, double x, double y, const ZoneArgs& more) {
    return make_zone<obj_zone_text_andr, obj_zone_text>(name, x, y, more);
}

}  // namespace wy::game
