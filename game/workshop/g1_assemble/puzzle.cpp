/*
 * Runs one assembly puzzle from laying out the contour to the machine driving off. build places
 * the contour, then makes a shelf part, a silhouette and a touch band for each row. check_parts
 * closes up the shelf and, when no loose part is left, calls all_placed, which hides the contour
 * and hands the puzzle to the lift. lift_down swaps the contour for the measured animation, and
 * animation_end destroys the puzzle and tells the controller. The steps share contour_: edges are
 * taken from it until lift_down sets it to -1.
 */
#include "game/workshop/g1_assemble/puzzle.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/audio.h"
#include "engine/render/mask.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/content/machine_fit.h"
#include "game/content/puzzles.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/game.h"
#include "game/core/sound/praise.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/workshop/g1_assemble/control.h"
#include "game/workshop/g1_assemble/lift.h"
#include "game/workshop/g1_assemble/parts.h"
#include "game/workshop/g1_assemble/probe.h"

namespace wy::game {
namespace {

constexpr int snd_lift = 6;
constexpr double slot_min = 70, slot_max = 512;
constexpr int shuffle_passes = 4;

// Machines whose contour stands a little left of the puzzle's centre.
double contour_nudge(const std::string& name) {
    static const std::map<std::string, double, std::less<>> nudges = {
        {"hydro_hammer", -59}, {"dumper", -14}, {"flatbed_truck", -26},   {"concrete_mixer", -39},
        {"truck1", -17},       {"truck2", -50}, {"aerial_platform", -11}, {"garbage_truck", -18},
        {"truck3", -18},       {"truck4", -22}, {"concrete_pump", -60}};
    auto it = nudges.find(name);
    return it == nudges.end() ? 0 : it->second;
}

bool tutorial_keeps_on_shelf(int part_index) { return part_index == 3 || part_index == 5; }

template <class T>
void destroy_all() {
    for (T* i : rt().all<T>()) rt().instance_destroy(i);
}

// The opaque box of a picture's first frame; all zeros when it has no pixels.
wy::PixelBox opaque_box(SpriteId s) {
    if (!rt().renderer().sprite_exists(s)) return {};
    return sprite_alpha_bbox(rt().renderer(), s, 0, 0);
}

}  // namespace

void obj_g1_puzl::create() {
    k = 1 - global.scale_for_banner;
    rt().instance_create<obj_g1_puzlCont>(x, y, depth);
}

void obj_g1_puzl::user_event(int n) {
    switch (n) {
        case build_event:
            build();
            break;
        case check_parts_event:
            check_parts();
            break;
        case all_placed_event:
            all_placed();
            break;
        case lift_down_event:
            lift_down();
            break;
        default:
            break;
    }
}

// A banner replaces the 50 pixel gap at the top with 10 pixels below the banner. With the view at
// y 0 and a banner 60 high, the first slot starts at 10 + 60 = 70 instead of 50.
void obj_g1_puzl::take_banner_area() {
    const BannerArea banner = Game::current().hooks().banner_area();
    banner_delta_distance = banner.empty() ? 50 : 10;
    banner_delta_shift = banner.empty() ? 0 : rt().view().y + banner.height;
}

double obj_g1_puzl::stack_top() const { return std::round(rt().view().y + banner_delta_distance); }

// Turns the box's left pixel into a room position through the sprite's origin and k: with x 500,
// box left 20, origin 200 and k 1 the edge is 320. A picture without pixels gives x itself.
double obj_g1_puzl::contour_left() const {
    Renderer& r = rt().renderer();
    wy::PixelBox b = opaque_box(contour_);
    if (b.empty()) return x;
    return x + (b.left - r.sprite_get_xoffset(contour_)) * k;
}

double obj_g1_puzl::contour_bottom_edge() const {
    Renderer& r = rt().renderer();
    wy::PixelBox b = opaque_box(contour_);
    if (b.empty()) return y;
    // bottom is the last opaque row itself, so 1 is added to reach the edge beneath it.
    return y + (b.bottom + 1 - r.sprite_get_yoffset(contour_)) * k;
}

void obj_g1_puzl::build() {
    Renderer& r = rt().renderer();
    contour_ = global.spr("spr_tran_contour");
    sprite_index = contour_;
    image_speed = 0;
    image_xscale = image_yscale = k;
    show_contour = true;

    x += contour_nudge(name);
    // The nudge comes first, so this check sees its result: a left edge at 150 is moved 30 to the
    // right, to the shelf's edge at 180.
    if (double left = contour_left(); left < shelf_right) {
        dlog("BBOX LESS 180");
        x += shelf_right - left;
    }
    // Lands the contour's bottom on 490: an edge at 450 moves y down by 40. The silhouettes are
    // placed from x and y below, so both must be final by here.
    y += contour_bottom - contour_bottom_edge();

    auto* probe = rt().instance_create<obj_g_transp_sta>(4096, 4096);
    probe->sprite_index = global.spr("spr_g1_tran_animation");
    trasp_sta = probe->id;
    // instant is left false, so the probe's alarm reads the box one step later; lift_down picks it
    // up through the stored id.
    probe->measure();

    rows = get_puzzle(name).value_or(std::vector<PuzzleRow>{});
    bool tutorial = global.first_tutor != 0;
    if (!tutorial) {
        for (int pass = 0; pass < shuffle_passes; ++pass) rt().random().shuffle(rows);
    }

    take_banner_area();
    double stack = stack_top();
    for (const PuzzleRow& row : rows) {
        std::string i = std::to_string(row.part_index);
        SpriteId part_pic = global.spr("spr_part_" + i);
        SpriteId cont_pic = global.spr("spr_partc_" + i);
        // A width or height of 0 would divide by zero in the scale below.
        double w = std::max(1, r.sprite_get_width(part_pic));
        double h = std::max(1, r.sprite_get_height(part_pic));
        // Fits the picture into 180 by 180 without enlarging it: 360 by 240 gives 0.5 and a slot
        // of 120, while 60 by 40 stays at 1 and its slot is raised to 70.
        double s =
            std::clamp(std::min(obj_g1_bar::full_width / w, obj_g1_bar::full_width / h), 0.0, 1.0);
        double slot = std::clamp(h * s, slot_min, slot_max);

        auto* p = rt().instance_create<obj_g1_part>(
            barPx, std::round(stack + slot / 2) + banner_delta_shift);
        // In the tutorial only parts 3 and 5 take shelf room, since the others are moved onto
        // their silhouettes at the end of build.
        if (!tutorial || tutorial_keeps_on_shelf(row.part_index)) stack += slot + bar_marg;
        p->bheight = slot;
        p->ind = row.part_index;
        p->tdx = row.x_offset * k;
        p->tdy = row.y_offset * k;
        p->td = row.depth_step;
        p->part = part_pic;
        p->cont = cont_pic;
        p->barSc = s;
        p->sprite_index = part_pic;
        p->image_xscale = p->image_yscale = s;
        p->home_x = p->x;
        p->home_y = p->y;

        auto* place = rt().instance_create<obj_g1_partPlace>(x + p->tdx, y + p->tdy);
        place->ind = row.part_index;
        place->sprite_index = cont_pic;
        place->part = part_pic;
        place->std = depth - 20;
        place->depth = place->std - row.depth_step;
        place->image_xscale = place->image_yscale = k;

        auto* band = rt().instance_create<obj_g1_part_drag>(p->x, p->y);
        band->target = p->id;
        band->band_height = slot + 4;
        p->drag = band->id;
    }

    if (rt().options().dev && rt().input().key_down(vk_end)) {
        for (obj_g1_partPlace* place : rt().all<obj_g1_partPlace>()) place->open_edit();
    }

    if (tutorial) {
        for (obj_g1_part* p : g1_parts()) {
            if (tutorial_keeps_on_shelf(p->ind)) continue;
            if (obj_g1_partPlace* s = g1_silhouette_of(p->ind)) p->place_on(*s);
        }
        check_parts();
    }
}

// Restacks the unplaced parts in creation order. Without a banner, a stack starting at 50 with
// parts 100 and 70 high puts their centres at 100 and 190, which leaves 5 pixels between them.
void obj_g1_puzl::check_parts() {
    take_banner_area();
    double stack = stack_top();
    bool any_left = false;
    for (obj_g1_part* p : g1_parts()) {
        if (p->placed) continue;
        any_left = true;
        p->home_y = std::round(stack + p->bheight / 2) + banner_delta_shift;
        stack += p->bheight + bar_marg;
        p->hit = false;
        // A part held by the child gets its new home but no flight, which would pull it from the
        // finger.
        if (!p->md && (p->x != p->home_x || p->y != p->home_y)) {
            p->fly_home(obj_g1_part::snap_speed);
            p->busy = true;
        }
    }
    if (!global.first_tutor)
        Game::current().hooks().report_progress("match_puzzle_" + std::to_string(pz_ind),
                                                !any_left);
    if (!any_left) all_placed();
}

void obj_g1_puzl::all_placed() {
    for (obj_g1_bar* bar : rt().all<obj_g1_bar>()) bar->hide = true;
    if (obj_g1_lift* lift = rt().first<obj_g1_lift>()) {
        lift->target = id;
        lift->tarPos = y;
        lift->move = -1;
    }
    snd(snd_lift);
    // Nothing is drawn from here until lift_down shows the machine.
    show_contour = false;
    lift_start_y = y;
    liftDown = true;
    randomInsp();
}

void obj_g1_puzl::lift_down() {
    act_snd = engine_start_snd(name, global.sound != 0, [](int s, bool loop, int priority) {
        return snd(s, loop, priority);
    });
    destroy_all<obj_g1_part>();
    liftDown = false;

    wy::PixelBox box = opaque_box(contour_);
    double cw = box.empty() ? 0 : box.right - box.left + 1;
    double ch = box.empty() ? 0 : box.bottom - box.top + 1;
    AnimDim measured;
    if (auto* probe = static_cast<obj_g_transp_sta*>(rt().find(trasp_sta))) {
        measured.width = static_cast<int>(probe->width);
        measured.height = static_cast<int>(probe->height);
        measured.bb_left = static_cast<int>(probe->bb_left);
        measured.bb_right = static_cast<int>(probe->bb_right);
        measured.bb_top = static_cast<int>(probe->bb_top);
        measured.bb_bot = static_cast<int>(probe->bb_bot);
    }
    // A pose that measured nothing falls back to the fixed table, or to scale 1.
    MachineFit fit = fit_machine_to_box(measured, get_tran_animation(name), cw, ch);
    double sc = fit.scale;
    // Without a height the fit's own scale is kept, which avoids dividing by zero.
    double vsc = fit.dim.height > 0 ? ch / fit.dim.height : sc;
    dlog("FIT cw=" + std::to_string(cw) + " ch=" + std::to_string(ch) +
         " W=" + std::to_string(fit.dim.width) + " H=" + std::to_string(fit.dim.height) +
         " sc=" + std::to_string(sc));

    // Both edges are read before x, y and contour_ change, because they are worked out from all
    // three.
    double left = contour_left(), bottom = contour_bottom_edge();
    // Solves for the origin that puts the pose's left side on the contour's: left 200, bb_left
    // -100 and scale 0.5 with k 1 give x 250.
    x = left - fit.dim.bb_left * sc * k;
    y = bottom - fit.dim.bb_bot * sc * k;
    sprite_index = global.spr("spr_g1_tran_animation");
    skeleton_animation_set(*this, "action");
    image_index = 0;
    image_speed = 1;
    image_xscale = image_yscale = vsc * k;
    show_contour = true;
    visible = true;
    // Marks the switch as done; animation_end acts only when it finds -1 here.
    contour_ = -1;
}

void obj_g1_puzl::draw() {
    if (!show_contour) return;
    Renderer& r = rt().renderer();
    if (contour_at_scale_1 && r.sprite_exists(contour_)) {
        r.draw_sprite_ext(contour_, 0, x, y, 1, 1, 0, c_white, 1);
        return;
    }
    if (!r.sprite_exists(sprite_index)) return;
    draw_self();
}

void obj_g1_puzl::key_press(int key) {
    if (!rt().options().dev) return;
    if (key == vk_tab) contour_at_scale_1 = !contour_at_scale_1;
    if (key != vk_enter) return;
    for (obj_g1_partPlace* place : rt().all<obj_g1_partPlace>()) {
        dlog("part " + std::to_string(place->ind) + " dx " + std::to_string(place->x - x) + " dy " +
             std::to_string(place->y - y) + " depth " +
             std::to_string(std::abs(place->depth) - std::abs(depth)));
    }
}

void obj_g1_puzl::animation_end() {
    if (contour_ != -1 || skeleton_animation_get(*this) != "action") return;
    rt().instance_destroy(this);
    if (obj_g1_control* c = g1_control()) c->drove_off();
}

void obj_g1_puzl::room_end() {
    // A persistent room keeps its instances, so the engine sound may go on; otherwise it is
    // stopped here, before its handle is lost with the puzzle.
    if (rt().room_persistent(rt().room())) return;
    if (act_snd >= 0 && rt().audio()) rt().audio()->stop(act_snd);
    act_snd = -1;
}

void obj_g1_puzlCont::end_step() {
    // Runs in the end step, so it copies the position after the puzzle's own step.
    if (obj_g1_puzl* p = rt().first<obj_g1_puzl>()) {
        x = p->x;
        y = p->y;
    }
}

}  // namespace wy::game
