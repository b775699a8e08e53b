/*
 * Holds the shelf, its parts, their silhouettes and the touch bands. A press, direct or through a
 * band, makes a part follow the finger; the release decides between silhouette and shelf and
 * starts a flight, and arrive finishes it. busy is shared by all parts, so that only one is in
 * play at a time. end_step has the last word on position and scale, after the drag or flight has
 * moved the part.
 */
#include "game/workshop/g1_assemble/parts.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/workshop/g1_assemble/control.h"
#include "game/workshop/g1_assemble/hand.h"
#include "game/workshop/g1_assemble/puzzle.h"
#include "game/workshop/banner_keep_out.h"

namespace wy::game {
namespace {

constexpr int snd_return = 4, snd_pick_up = 5, snd_snap = 8;
constexpr double shelf_depth = -40;
constexpr double growth_span = 80;

obj_g1_puzl* puzzle() { return rt().first<obj_g1_puzl>(); }

// Uses the puzzle's own scale, or the banner-adjusted one while no puzzle exists.
double puzzle_scale() {
    obj_g1_puzl* p = puzzle();
    return p ? p->k : 1 - global.scale_for_banner;
}

}  // namespace

std::vector<obj_g1_part*> g1_parts() { return rt().all<obj_g1_part>(); }

// Null once the matching part is placed, because place_on destroys the silhouette.
obj_g1_partPlace* g1_silhouette_of(int ind) {
    for (obj_g1_partPlace* s : rt().all<obj_g1_partPlace>()) {
        if (s->ind == ind) return s;
    }
    return nullptr;
}

// --- Shelf ---

void obj_g1_bar::create() { depth = shelf_depth; }

void obj_g1_bar::step() {
    if (!hide) return;
    width -= 10;
    if (width < 0) rt().instance_destroy(this);
}

void obj_g1_bar::draw() {
    const View& v = rt().view();
    rt().renderer().draw_rectangle(v.x, v.y, v.x + width, v.y + v.h, c_black, 0.5, false);
}

// --- Part ---

void obj_g1_part::create() {
    mtObj::create();
    depth = shelf_depth - 1;
    image_speed = 0;
}

void obj_g1_part::on_press() {
    if (!mt_enable || placed || busy || md) return;
    // Removing the hand also makes the part it had hidden visible again.
    for (obj_g1_hand* hand : rt().all<obj_g1_hand>()) rt().instance_destroy(hand);
    g1_set_hint_timer(-1);
    // Blocks every part until arrive clears the flag, so a second finger cannot start another
    // drag.
    for (obj_g1_part* p : g1_parts()) p->busy = true;
    depth -= 20;
    md = true;
    // Keeps the distance between the finger and the part's origin, so the part does not jump to
    // the finger.
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
    snd(snd_pick_up);
}

void obj_g1_part::on_release_global() {
    // Releases reach parts that are not being dragged too; those ignore them.
    if (!md) return;
    md = false;
    hit = false;
    hitId = noone;
    for (obj_g1_partPlace* s : rt().all<obj_g1_partPlace>()) {
        // Both must fit: the same ind and a distance below snap_distance. A near silhouette of
        // another ind is no hit.
        if (s->ind == ind && std::hypot(s->x - x, s->y - y) < snap_distance) {
            hit = true;
            hitId = s->id;
            break;
        }
    }
    if (hit) {
        snd(snd_snap);
        auto* s = static_cast<obj_g1_partPlace*>(rt().find(hitId));
        // Home moves to the silhouette, so the same flight code serves both the snap and the
        // return.
        home_x = s->x;
        home_y = s->y;
        if (x == home_x && y == home_y) y += 1;
        fly_home(snap_speed);
        if (global.first_tutor) {
            if (ind == 3)
                send_event("first_step_1session", "tutorial", "puzzle", "hint_match_puzzle",
                           "player");
            if (ind == 5) send_event("first_step_1session", "tutorial", "puzzle", "match_puzzle");
        }
    } else {
        snd(snd_return);
        if (x == home_x && y == home_y) y += 1;
        // A longer way back is flown faster: a distance of 300 adds 21 to the snap speed.
        fly_home(snap_speed + 0.07 * std::hypot(home_x - x, home_y - y));
        busy = true;
    }
}

void obj_g1_part::fly_home(double speed) {
    fly_speed_ = speed;
    flying_ = true;
}

void obj_g1_part::step() {
    if (!flying_) return;
    double dx = home_x - x, dy = home_y - y;
    double d = std::hypot(dx, dy);
    // Ends exactly on home instead of overshooting, and clears flying_ before arrive so that the
    // landing happens once.
    if (d <= fly_speed_) {
        x = home_x;
        y = home_y;
        flying_ = false;
        arrive();
    } else {
        x += dx / d * fly_speed_;
        y += dy / d * fly_speed_;
    }
}

// The common end of a flight and of the hand's tutorial carry. It needs hit and hitId to be set
// beforehand; a hit whose silhouette has gone counts as a miss.
void obj_g1_part::arrive() {
    for (obj_g1_part* p : g1_parts()) p->busy = false;
    obj_g1_control* control = g1_control();
    auto* s = hit ? static_cast<obj_g1_partPlace*>(rt().find(hitId)) : nullptr;
    if (s) {
        place_on(*s);
        // Runs after place_on, so the puzzle's check sees this part as placed.
        if (obj_g1_puzl* p = puzzle()) p->check_parts();
        g1_set_hint_timer(obj_g1_control::hint_delay);
        if (control) control->tutorial_help = false;
    } else {
        hit = false;
        bool tutorial = control && control->tutorial_help;
        // After a miss the hint returns in 60 frames while the tutorial help is still due,
        // otherwise in 240.
        g1_set_hint_timer(tutorial ? obj_g1_control::tutorial_return_delay
                                   : obj_g1_control::hint_delay);
        depth = shelf_depth - 1;
    }
}

void obj_g1_part::place_on(Instance& silhouette) {
    home_x = x = silhouette.x;
    home_y = y = silhouette.y;
    depth = silhouette.depth + 20;
    placed = true;
    // A placed part takes no touch: it would swallow presses meant for the shelf.
    mt_enable = false;
    if (auto* band = static_cast<obj_g1_part_drag*>(rt().find(drag))) band->mt_enable = false;
    if (obj_g1_puzl* p = puzzle()) p->pz_ind = ind;
    // Destroyed last, as its position and depth are read above. Without it, no other part with
    // this ind can snap here.
    rt().instance_destroy(&silhouette);
}

void obj_g1_part::end_step() {
    if (md) {
        x = mt_mouse_x + mdx;
        // Keeps a dragged part's origin from going above the room's top.
        y = std::max(0.0, mt_mouse_y + mdy);
    }
    obj_g1_puzl* p = puzzle();
    // While the lift goes down, parts sink by as much as the puzzle has moved since lift_start_y.
    if (p && p->liftDown) y = home_y + p->y - p->lift_start_y;
    double d = x - shelf_x;
    if (d >= 0) {
        double k = puzzle_scale();
        // The scale goes from barSc at shelf_x to the puzzle's scale 80 further right. With 0.5
        // and 0.8, a part 40 out is drawn at 0.65; left of shelf_x the scale stays as it was.
        image_xscale = image_yscale = barSc + (k - barSc) * std::min(d / growth_span, 1.0);
    }
    // Follows the scaling because the overlap depends on the picture's size, and precedes the
    // band's move so that the band gets the final position.
    keep_below_banner(*this);
    if (Instance* band = rt().find(drag)) {
        band->x = x;
        band->y = y;
    }
}

// --- Silhouette ---

void obj_g1_partPlace::create() {
    mtObj::create();
    mt_enable = false;  // touched only by the developer's edit mode
    image_speed = 0;
}

void obj_g1_partPlace::open_edit() {
    edit = true;
    mt_enable = true;
    mt_global = true;  // any release ends a drag
}

void obj_g1_partPlace::on_press() {
    if (!edit) return;
    // Clears the others first, so the arrow and digit keys act on one silhouette at a time.
    for (obj_g1_partPlace* other : rt().all<obj_g1_partPlace>()) other->active = false;
    active = md = true;
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
}

void obj_g1_partPlace::on_release_global() { md = false; }

void obj_g1_partPlace::step() {
    if (md) {
        x = mt_mouse_x + mdx;
        y = mt_mouse_y + mdy;
    }
}

void obj_g1_partPlace::key_press(int key) {
    if (!edit) return;
    // Home works on every silhouette in edit mode; the keys below act on the active one alone.
    if (key == vk_home) show = !show;
    if (!active) return;
    if (key == vk_left) x -= 1;
    if (key == vk_right) x += 1;
    if (key == vk_up) y -= 1;
    if (key == vk_down) y += 1;
    // Digits 1 to 9 give depths std - 1 to std - 9, so a higher digit lies further in front; 0 is
    // ignored.
    if (key > vk_0 && key <= vk_0 + 9) depth = std - (key - vk_0);
}

void obj_g1_partPlace::draw() {
    Renderer& r = rt().renderer();
    draw_self();
    if (show && r.sprite_exists(part)) {
        r.draw_sprite_ext(part, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    }
    if (active && r.sprite_exists(sprite_index)) {
        r.draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, c_red, 1);
    }
}

// --- Touch band ---

void obj_g1_part_drag::create() {
    mtObj::create();
    depth = shelf_depth - 2;  // over the shelf's parts: the whole row picks its part up
}

// The band is centred on its position, hence the half sizes; its edges count as inside.
bool obj_g1_part_drag::contains(double px, double py) const {
    return std::abs(px - x) <= band_width / 2 && std::abs(py - y) <= band_height / 2;
}

void obj_g1_part_drag::on_press() {
    dlog("press_obj_g1_part_drag");
    auto* p = static_cast<obj_g1_part*>(rt().find(target));
    // The target may have gone, or its id may belong to another kind of object; the press is then
    // dropped.
    if (!p || !p->is_a(object_of<obj_g1_part>())) return;
    forward_press(*p);  // the part owns the finger from now on and gets its release
}

void obj_g1_part_drag::end_step() {
    // A band lives no longer than its part.
    if (!rt().find(target)) rt().instance_destroy(this);
}

}  // namespace wy::game
