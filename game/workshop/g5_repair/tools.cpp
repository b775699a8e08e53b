/*
 * Moves the two repair tools through entry, dragging, automatic runs and exit, with a hose
 * trailing each. A tool enters along a path with touch off, then follows the finger until its
 * working point meets a spot in the state it takes. From there a path round the spot's outline
 * drives it, and each step stamps the spot's mask. The end of any path lands in path_end, where
 * the moveOut, moveIn and moveAction flags tell which journey finished. When no spot is left to
 * work on, the tool leaves and hands the controller its next event.
 */
#include "game/workshop/g5_repair/tools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_api.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/game.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/arithmetic.h"
#include "game/workshop/g5_repair/control.h"
#include "game/workshop/g5_repair/hand.h"
#include "game/workshop/mini_game_control.h"

namespace wy::game {
namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;
// Has to match the number of spots the machine leaves in the room, or the progress numbers come
// out wrong.
constexpr int spots_in_play = 3;

void set_gain(int sound, double gain, int ms) {
    if (sound >= 0) audio_sound_gain(sound, gain, ms);
}

void stop(int& sound) {
    if (sound >= 0) audio_stop_sound(sound);
    sound = -1;
}

// A looped sound started silent; -1 with the sound switched off.
int silent_loop(int asset) {
    int s = snd(asset, true);
    set_gain(s, 0, 0);
    return s;
}

// Values follow ToolKind's field order, so a field added there needs its value at the same place
// in both tables.
const ToolKind grinder_kind = {"spr_g5_s_grinder",
                               1200,
                               298,
                               880,
                               298,
                               -58,
                               -38,
                               48,
                               obj_g5_damage::rusty,
                               obj_g5_damage::grinding,
                               obj_g5_damage::bare,
                               obj_g5_damage::Stamp::disc,
                               "clean_rust_",
                               obj_g5_control::airbrush_in_event};

// Takes spots in the state the grinder leaves them in, bare, which is why the grinder goes first.
const ToolKind brush_kind = {"spr_g5_s_brush",
                             1200,
                             268,
                             890,
                             268,
                             -100,
                             10,
                             32,
                             obj_g5_damage::bare,
                             obj_g5_damage::painting,
                             obj_g5_damage::painted,
                             obj_g5_damage::Stamp::ellipse,
                             "dye_stain_",
                             obj_g5_control::paint_done_event};

// The spot is looked up by id at each use, so one that has gone gives null instead of a stale
// pointer.
obj_g5_damage* spot_of(int id) {
    Instance* i = rt().find(id);
    return i && i->is_a(object_of<obj_g5_damage>()) ? static_cast<obj_g5_damage*>(i) : nullptr;
}

}  // namespace

void obj_g5_tool::create() {
    mtObj::create();
    depth = tool_depth;
    sprite_index = global.spr(kind().sprite);
    skeleton_animation_set(*this, "action_1");
    fh = global.cur_stage == 0;
    // Comes after the depth is set, because the hose takes its own depth from the tool's.
    create_hose();
}

void obj_g5_tool::enter() {
    const ToolKind& k = kind();
    x = k.enter_x;
    y = k.enter_y;
    xstart = k.rest_x;
    ystart = k.rest_y;
    Path p;
    p.add_point(x, y);
    p.add_point(xstart, ystart);
    mt_enable = false;
    moveIn = true;
    follow_path(std::move(p), enter_speed);
}

void obj_g5_tool::follow_path(Path p, double speed) {
    // Each journey registers a new path, so the previous one is deleted here or it would pile up.
    if (path >= 0) rt().path_delete(path);
    path = rt().path_add(std::move(p));
    rt().path_start(this, path, speed, 0, true);
}

void obj_g5_tool::go_home() {
    skeleton_animation_set(*this, "action_1");
    Path p;
    p.add_point(x, y);
    p.add_point(xstart, ystart);
    // Touch stays off until path_end sees moveIn and turns it on again.
    mt_enable = false;
    moveIn = true;
    follow_path(std::move(p), return_speed);
}

void obj_g5_tool::step() {
    // During a run the path moves the tool, so the finger is ignored and only stamping happens.
    if (moveAction) {
        stamp_target();
        return;
    }
    turn(md);
    if (md) follow_finger();
}

void obj_g5_tool::follow_finger() {
    double fx = mt_mouse_x - finger_dx, fy = mt_mouse_y - finger_dy;
    if (moveDrag) {
        double d = std::hypot(fx - x, fy - y);
        // The tool closes in by 20 a step and then locks to the finger: from 70 away it goes to
        // 50, 30 and 10, and the next step snaps. No spot is caught on the way, as the return
        // skips catch_spot.
        if (d > drag_near) {
            x += (fx - x) / d * drag_speed;
            y += (fy - y) / d * drag_speed;
            return;
        }
        moveDrag = false;
    }
    x = fx;
    y = fy;
    catch_spot();
}

void obj_g5_tool::catch_spot() {
    const ToolKind& k = kind();
    double wx = work_x(), wy = work_y();
    std::vector<obj_g5_damage*> met;
    for (obj_g5_damage* d : rt().all<obj_g5_damage>()) {
        if (d->meets_circle(wx, wy, k.catch_radius)) met.push_back(d);
    }
    std::stable_sort(met.begin(), met.end(), [&](obj_g5_damage* a, obj_g5_damage* b) {
        return std::hypot(a->x - wx, a->y - wy) < std::hypot(b->x - wx, b->y - wy);
    });
    // With the list sorted by distance, the first match is the nearest spot this tool can work on;
    // a nearer one already finished is passed over.
    auto it =
        std::find_if(met.begin(), met.end(), [&](obj_g5_damage* d) { return d->state == k.takes; });
    if (it == met.end()) return;
    obj_g5_damage& spot = **it;

    const auto& xs = spot.poly.xs;
    const auto& ys = spot.poly.ys;
    int count = static_cast<int>(xs.size());
    int nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i) {
        double d =
            std::hypot(xs[static_cast<std::size_t>(i)] - wx, ys[static_cast<std::size_t>(i)] - wy);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    int dir = rt().random().irandom_range(0, 1) == 0 ? -1 : 1;
    Path p;
    p.set_smooth(true);
    p.add_point(x, y);
    // Two laps from the outline point nearest the tool, in a random direction: an outline of 10
    // points adds 20 path points after the starting position.
    for (int step = 0; step < 2 * count; ++step) {
        auto i = static_cast<std::size_t>(wrap(nearest + step * dir, count - 1));
        // Taking off the working offset makes the working point, not the origin, trace the
        // outline. For the grinder's (-58, -38), outline point (500, 300) puts the origin at (558,
        // 338).
        p.add_point(xs[i] - k.work_dx, ys[i] - k.work_dy);
    }
    target = spot.id;
    moveAction = true;
    skeleton_animation_set(*this, "action_3");
    sounds_working();
    spot.state = k.taking;
    follow_path(std::move(p), action_speed);
}

void obj_g5_tool::stamp_target() {
    obj_g5_damage* spot = spot_of(target);
    if (!spot) return;
    // The first half of the path, about one lap, stamps at half strength and the second half at
    // full, so the picture comes through in two passes.
    spot->stamp(kind().stamp, work_x(), work_y(), path_position < 0.5 ? 0.5 : 1);
}

void obj_g5_tool::path_end() {
    if (path >= 0) rt().path_delete(path);
    path = -1;
    if (moveOut) {
        // Read before the tool is destroyed, as nothing of it should be needed afterwards.
        int next = kind().next_event;
        rt().instance_destroy(this);
        if (obj_g5_control* c = g5_control()) c->user_event(next);
        return;
    }
    if (moveIn) {
        mt_enable = true;
        moveIn = false;
        // The short first delay applies once, and only when the tool was created in stage 0; after
        // that it is 270 steps.
        alarm[hint_alarm] = fh ? first_hint_delay : hint_delay;
        fh = false;
        return;
    }
    if (moveAction) run_ended();
}

void obj_g5_tool::run_ended() {
    const ToolKind& k = kind();
    moveAction = false;
    if (obj_g5_damage* spot = spot_of(target)) spot->state = k.done;
    int left = 0;
    // Relies on the order of the State values: anything below this tool's finished state still
    // needs work. With two spots left the grinder reports "clean_rust_1".
    for (obj_g5_damage* d : rt().all<obj_g5_damage>()) left += d->state < k.done ? 1 : 0;
    Game::current().hooks().report_progress(k.progress_step + std::to_string(spots_in_play - left),
                                            false);
    if (left == 0) {
        skeleton_animation_set(*this, "action_1");
        sounds_off();
        md = false;
        moveOut = true;
        mt_enable = false;
        Path p;
        p.add_point(x, y);
        p.add_point(xstart, ystart);
        // Leaves by way of the rest point, then 200 further right: the grinder goes from 880 to
        // 1080.
        p.add_point(xstart + 200, ystart);
        follow_path(std::move(p), leave_speed);
    } else if (md && mt_devId_p >= 0) {
        mt_enable = true;
        moveDrag = true;
        skeleton_animation_set(*this, "action_2");
        sounds_held();
    } else {
        md = false;
        sounds_off();
        go_home();
    }
}

void obj_g5_tool::on_press() {
    // A tool already held or travelling on a path can't be grabbed.
    if (path_index >= 0 || md) return;
    md = true;
    moveDrag = true;
    alarm[hint_alarm] = -1;
    for (obj_g5_hand1* h : rt().all<obj_g5_hand1>()) rt().instance_destroy(h);
    skeleton_animation_set(*this, "action_2");
    sounds_held();
}

void obj_g5_tool::on_release_global() {
    // Only a held tool goes home: an idle one (the pause lets go of every finger) stays as it is.
    if (!md) return;
    md = false;
    // Letting go during a run doesn't cut it short; run_ended finds md cleared and sends the tool
    // home.
    if (moveAction || path_index >= 0) return;
    sounds_off();
    alarm[hint_alarm] = hint_delay;
    go_home();
}

void obj_g5_tool::alarm_event(int n) {
    if (n == hint_alarm) show_hint();
}

void obj_g5_tool::show_hint() {
    auto* hand = rt().instance_create<obj_g5_hand1>(x, y - 30);
    hand->tx = hand->x;
    hand->ty = hand->y;
    // There is no early exit, so the last matching spot in the list becomes the hand's target.
    for (obj_g5_damage* d : rt().all<obj_g5_damage>()) {
        if (d->state != kind().takes) continue;
        hand->tx = d->x;
        hand->ty = d->y;
    }
    // With no spot to point at, the hand still makes a small move of 20 downwards.
    if (hand->tx == hand->x && hand->ty == hand->y) hand->ty += 20;
    hand->play_hint();
    // Rearming repeats the hint until a press clears the alarm.
    alarm[hint_alarm] = hint_delay;
}

void obj_g5_tool::clean_up() {
    if (path >= 0) rt().path_delete(path);
    path = -1;
    sounds_off();
    if (Instance* h = rt().find(hose)) rt().instance_destroy(h);
}

// The grinder.

const ToolKind& obj_g5_grinder::kind() const { return grinder_kind; }

void obj_g5_grinder::create() {
    obj_g5_tool::create();
    image_angle = rest_angle;
    // Both loops start muted and keep running, so changing between idle and grinding noise is only
    // a matter of gain.
    w_snd = silent_loop(snd_grinding);
    wo_snd = silent_loop(snd_held);
}

void obj_g5_grinder::sounds_held() {
    set_gain(w_snd, 0, 0);
    set_gain(wo_snd, 1, 0);
}

void obj_g5_grinder::sounds_working() {
    set_gain(wo_snd, 0, 0);
    set_gain(w_snd, 1, 0);
}

void obj_g5_grinder::sounds_off() {
    set_gain(w_snd, 0, 0);
    set_gain(wo_snd, 0, 0);
}

void obj_g5_grinder::turn(bool held) {
    double goal = held ? 0 : rest_angle;
    // Five steps lead from -45 to 0: -35, -25, -15, -5, then 0, where min stops the overshoot. The
    // next line does the same in the other direction.
    if (image_angle < goal) image_angle = std::min(goal, image_angle + turn_step);
    if (image_angle > goal) image_angle = std::max(goal, image_angle - turn_step);
}

void obj_g5_grinder::create_hose() {
    auto* h = rt().instance_create<obj_g5_grinderhose>(x, y, depth + 0.1);
    h->target = id;
    hose = h->id;
}

void obj_g5_grinder::clean_up() {
    // The base mutes the loops through their handles, so it runs before stop resets those to -1.
    obj_g5_tool::clean_up();
    stop(w_snd);
    stop(wo_snd);
}

// The airbrush.

const ToolKind& obj_g5_brush::kind() const { return brush_kind; }

void obj_g5_brush::create() {
    obj_g5_tool::create();
    w_snd = silent_loop(snd_painting);
}

void obj_g5_brush::sounds_working() { set_gain(w_snd, 1, fade_ms); }

void obj_g5_brush::sounds_off() { set_gain(w_snd, 0, fade_ms); }

void obj_g5_brush::create_hose() {
    auto* h = rt().instance_create<obj_g5_brushhose>(x, y, depth + 0.1);
    h->target = id;
    hose = h->id;
}

// The hoses.

void obj_g5_hose::create() {
    SpriteId s = load_sprite(picture_name(), picture_file());
    if (!rt().renderer().sprite_exists(s)) {
        sprite_error();
        return;
    }
    textured_curve_init4p(segments, s);
}

// Runs at the end of the step, after the tool has moved in its own step, so the hose follows its
// current position.
void obj_g5_hose::end_step() {
    Instance* tool = rt().find(target);
    if (!tool) return;
    depth = tool->depth + 0.1;
    place_start(*tool);
    // The second control point lies 140 right of the middle between x2 and the fixed end: x2 = 700
    // gives 820 + 140 = 960.
    x3 = (x2 + end_x) / 2 + 140;
    y3 = y2 + 40;
}

void obj_g5_hose::draw() {
    if (!rt().find(target)) return;
    draw_textured_curve4p(x1, y1, x2, y2, x3, y3, end_x, end_y, width, 0);
}

void obj_g5_hose::clean_up() { textured_curve_delete4p(); }

void obj_g5_grinderhose::place_start(const Instance& tool) {
    double a = (tool.image_angle - 27) * deg;
    // The sine is negated because screen y grows downwards while angles turn anticlockwise. At
    // image angle 0 the hose starts about 89 right of and 45 below the tool's origin, and the next
    // point continues along the same line.
    double cx = std::cos(a), sy = -std::sin(a);
    x1 = tool.x + 100 * cx;
    y1 = tool.y + 100 * sy;
    x2 = x1 + 62 * cx;
    y2 = y1 + 62 * sy;
}

void obj_g5_brushhose::place_start(const Instance& tool) {
    // Fixed offsets are enough here, since the airbrush doesn't override turn and so isn't rotated
    // as the grinder is.
    x1 = tool.x + 90;
    y1 = tool.y + 107;
    x2 = x1 + 50;
    y2 = y1 + 60;
}

}  // namespace wy::game
