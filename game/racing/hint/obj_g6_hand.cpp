/*
 * Runs the hint hand, which repeatedly demonstrates the current challenge's move. Alarms drive the
 * round: show() picks a target and schedules press(), press() taps or starts a glide, and lift()
 * fades the hand and schedules the next show(). A lever glide is advanced in step(), a puzzle
 * glide by a path, and both finish in glide_end(). In some tutorials the hand also performs the
 * move itself. The free functions at the end create, hide and remove hands for the race.
 */
#include "game/racing/hint/obj_g6_hand.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/paths/path.h"
#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/util/dlog.h"
#include "game/racing/challenges.h"
#include "game/racing/challenges/choose.h"
#include "game/racing/challenges/lever.h"
#include "game/racing/challenges/pickup.h"
#include "game/racing/challenges/puzzle.h"
#include "game/racing/obj_g6_control.h"
#include "game/racing/obj_g6_machine.h"

namespace wy::game {
namespace {

// A full fade takes 20 steps, so a hand shown from nothing is opaque about 10 frames before
// press_delay runs out.
constexpr double fade_step = 0.05;
constexpr int press_delay = 30, lift_delay = 10;
constexpr double in_front = 100;

obj_g6_control* control() { return rt().first<obj_g6_control>(); }

Family current_family() {
    obj_g6_control* c = control();
    return c ? challenge_family(c->challenge_name) : Family::none;
}

// The right answers still open, in the order they were made.
std::vector<obj_g6_btn_choose*> open_answers() {
    std::vector<obj_g6_btn_choose*> open;
    for (obj_g6_btn_choose* b : rt().all<obj_g6_btn_choose>()) {
        if (b->is_correct && b->is_enable && !b->is_pressed) open.push_back(b);
    }
    return open;
}

obj_g6_btn_choose* draw_answer() {
    std::vector<obj_g6_btn_choose*> open = open_answers();
    // Must come before the draw, since an empty list would ask for a random index up to -1.
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(rt().random().irandom(static_cast<int>(open.size()) - 1))];
}

std::vector<obj_g6_lever_a*> open_levers() {
    std::vector<obj_g6_lever_a*> open;
    for (obj_g6_lever_a* l : rt().all<obj_g6_lever_a>()) {
        if (!l->is_lever_on) open.push_back(l);
    }
    return open;
}

// An item still to tap, drawn uniformly; -1 when none is left.
int draw_item(const obj_g6_control& c) {
    std::vector<int> open;
    for (std::size_t i = 0; i < c.pick_array.size(); ++i) {
        auto* t = dynamic_cast<obj_g6_pick_up_thing*>(rt().find(c.pick_array[i]));
        // The stored value is the index in pick_array, not in the filtered list, so item_at() can
        // use the result directly. Entries that no longer resolve to a pick-up thing are passed
        // over.
        if (t && t->is_enable) open.push_back(static_cast<int>(i));
    }
    if (open.empty()) return -1;
    return open[static_cast<std::size_t>(rt().random().irandom(static_cast<int>(open.size()) - 1))];
}

Instance* item_at(const obj_g6_control& c, int k) {
    if (k < 0 || k >= static_cast<int>(c.pick_array.size())) return nullptr;
    return rt().find(c.pick_array[static_cast<std::size_t>(k)]);
}

obj_g6_piece* piece_at(const obj_g6_control& c, int k) {
    // Accepts the -1 that draw_piece() returns for no piece, so callers need only test the
    // pointer.
    if (k < 0 || k >= static_cast<int>(c.pieces.size())) return nullptr;
    return dynamic_cast<obj_g6_piece*>(rt().find(c.pieces[static_cast<std::size_t>(k)]));
}

// A piece still loose, drawn uniformly; -1 when none is.
int draw_piece(const obj_g6_control& c, bool loose_only) {
    std::vector<int> open;
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        obj_g6_piece* p = piece_at(c, static_cast<int>(i));
        if (p && (!loose_only || p->is_enable)) open.push_back(static_cast<int>(i));
    }
    if (open.empty()) return -1;
    return open[static_cast<std::size_t>(rt().random().irandom(static_cast<int>(open.size()) - 1))];
}

obj_g6_hand* make_hand(const Instance& at) {
    dlog("$CREATED$");
    return rt().instance_create<obj_g6_hand>(at.x, at.y, at.depth - in_front);
}

}  // namespace

void obj_g6_hand::create() {
    sprite_index = load_sprite("spr_g6_hand", "g6_racing/hand.png");
    image_speed = 0;
    image_index = 2;
    image_xscale = image_yscale = 0.5;
    // Starts unseen and fading out; the alarm brings on the first show() a step later, after the
    // creator has set its position and target.
    image_alpha = 0;
    is_disappear = 1;
    alarm[show_alarm] = 1;
}

void obj_g6_hand::step() {
    double goal = is_disappear ? 0.0 : 1.0;
    if (image_alpha < goal) image_alpha = std::min(goal, image_alpha + fade_step);
    if (image_alpha > goal) image_alpha = std::max(goal, image_alpha - fade_step);
    // Only the lever glide uses this; a negative glide_to_ means none is running. The min stops y
    // exactly on the goal.
    if (glide_to_ >= 0) {
        y = std::min(glide_to_, y + glide_speed);
        if (y >= glide_to_) {
            // Reset first, so glide_end() runs once for each glide.
            glide_to_ = -1;
            glide_end();
        }
    }
}

void obj_g6_hand::draw_end() { draw_self(); }

void obj_g6_hand::destroy() {
    dlog("$HAND_DESTROY$");
    // The move is stopped before the path under it is freed; the hand owns path_, as press() adds
    // it.
    rt().path_stop(this);
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
}

void obj_g6_hand::path_end() {
    // The glide's end comes first: a piece riding the same path is put down on its point
    // before the path goes.
    glide_end();
    if (path_ >= 0) rt().path_delete(path_);
    path_ = -1;
}

void obj_g6_hand::hide_now(int frames) {
    image_alpha = 0;
    fade(frames);
}

// Hides the hand only for a while: the alarm calls show() after the given frames and a new round
// begins.
void obj_g6_hand::fade(int frames) {
    is_disappear = 1;
    alarm[show_alarm] = frames;
}

void obj_g6_hand::hold_off(int frames) {
    hide_now(frames);
    // hide_now() and fade() leave a scheduled press running; here it is cancelled too, and the
    // next show() that finds a target schedules another.
    alarm[press_alarm] = -1;
}

void obj_g6_hand::alarm_event(int n) {
    if (n == show_alarm) show();
    if (n == press_alarm) press();
    if (n == lift_alarm) lift();
}

// Draws a new target each round, because the previous one may have been answered meanwhile, and
// moves the hand onto it. False means nothing is left to demonstrate.
bool obj_g6_hand::find_target() {
    obj_g6_control* c = control();
    switch (current_family()) {
        case Family::choose:
            if (obj_g6_btn_choose* b = draw_answer()) {
                target_btn_id = b->id;
                x = b->x;
                y = b->y;
                return true;
            }
            return false;
        case Family::lever:
            for (obj_g6_lever_a* l : open_levers()) {
                // Only the height is reset, undoing the last glide; x stays where the hand was
                // created.
                y = l->y - lever_above;
                return true;
            }
            return false;
        case Family::pick: {
            if (!c) return false;
            target_pick_up_thing = draw_item(*c);
            Instance* t = item_at(*c, target_pick_up_thing);
            if (!t) return false;
            x = t->x;
            y = t->y;
            return true;
        }
        case Family::puzzle: {
            if (!c) return false;
            target_piece = draw_piece(*c, true);
            dlog("$TARGET_PIECE$: " + std::to_string(target_piece));
            obj_g6_piece* p = piece_at(*c, target_piece);
            if (!p) return false;
            x = p->x;
            y = p->y;
            return true;
        }
        default:
            return false;
    }
}

void obj_g6_hand::show() {
    dlog("$ALARM_2$");
    obj_g6_control* c = control();
    if (!c) return;
    Family f = current_family();
    // While the choose or lever tutorial flag is 1, the hand's showings are left out of the
    // analytics counter; the voice event is still sent.
    bool silent_tutorial = (f == Family::choose && global.racing_choose_tutorial == 1) ||
                           (f == Family::lever && global.racing_lever_tutorial == 1);
    if (!silent_tutorial) c->analitics_hand_counter += 1;
    if (obj_g6_machine* m = rt().first<obj_g6_machine>())
        rt().event_user(m, obj_g6_machine::play_hint_voice_event);
    is_disappear = 0;
    glide_to_ = -1;
    // With no target, no press is scheduled and the cycle goes no further by itself.
    if (!find_target()) return;
    alarm[press_alarm] = press_delay;
}

void obj_g6_hand::press() {
    dlog("$ALARM_0$");
    image_index = 1;
    obj_g6_control* c = control();
    switch (current_family()) {
        case Family::choose: {
            auto* b = dynamic_cast<obj_g6_btn_choose*>(rt().find(target_btn_id));
            // The hand really presses the answer only in the first challenge with the choose
            // tutorial on; otherwise it just mimes the tap. The answer may have been pressed
            // during the delay, hence the check.
            if (c && c->is_first_challenge && global.racing_choose_tutorial == 1 && b &&
                !b->is_pressed) {
                dlog("$CLICK$");
                b->on_press();
            }
            alarm[lift_alarm] = lift_delay;
            break;
        }
        case Family::lever: {
            std::vector<obj_g6_lever_a*> open = open_levers();
            if (open.empty()) break;
            // Only sets the goal for step(); the lever itself is not switched here.
            glide_to_ = open.front()->y + lever_below;
            break;
        }
        case Family::pick: {
            if (!c || c->pick_up_num <= 0) {
                rt().instance_destroy(this);
                return;
            }
            auto* t = dynamic_cast<obj_g6_pick_up_thing*>(item_at(*c, target_pick_up_thing));
            if (global.racing_pick_tutorial == 1 && t && t->is_enable) {
                t->on_press();
                dlog("$EVENT_PERFORM$");
            }
            alarm[lift_alarm] = lift_delay;
            break;
        }
        case Family::puzzle: {
            obj_g6_piece* p = c ? piece_at(*c, target_piece) : nullptr;
            // The child may have placed the piece since show() chose it. The hand then fades and
            // picks another after press_delay frames; this check also guards the front() calls
            // below.
            if (!p || p->asm_point_coord.empty() || !p->is_enable) {
                dlog(std::string(37, '^'));
                image_index = 0;
                fade(press_delay);
                break;
            }
            Path path;
            path.add_point(p->x, p->y, 10);
            path.add_point(p->asm_point_coord.front().first, p->asm_point_coord.front().second, 50);
            // The path of an earlier round may still be held, so it is freed before its handle is
            // overwritten.
            if (path_ >= 0) rt().path_delete(path_);
            path_ = rt().path_add(path);
            rt().path_start(this, path_, puzzle_glide_speed, 0, true);
            // In the tutorial the piece follows the same path at the same speed, keeping it under
            // the hand; a piece with md set is left alone.
            if (global.racing_puzzle_tutorial && !p->md) p->carry(path_, puzzle_glide_speed);
            break;
        }
        default:
            alarm[lift_alarm] = lift_delay;
            break;
    }
}

// Reached from step() for levers and path_end() for puzzles. The family and piece are checked
// afresh, since either may have changed during the glide.
void obj_g6_hand::glide_end() {
    obj_g6_control* c = control();
    if (c && current_family() == Family::puzzle && global.racing_puzzle_tutorial) {
        obj_g6_piece* p = piece_at(*c, target_piece);
        if (p && !p->md && p->is_enable) {
            // The piece rode along: it lies on its point, and the drop places it.
            p->end_carry(x, y);
            p->md = 1;
            p->on_release_global();
        }
    }
    alarm[lift_alarm] = 1;
}

void obj_g6_hand::lift() {
    image_index = 0;
    // Closes the loop: show() runs again after repeat_delay frames.
    fade(repeat_delay);
}

void show_race_hint(obj_g6_control& c) {
    if (c.win) return;
    dlog("$CONTROL_ALARM_0$");
    switch (challenge_family(c.challenge_name)) {
        case Family::choose:
            if (obj_g6_btn_choose* b = draw_answer()) make_hand(*b)->target_btn_id = b->id;
            break;
        case Family::lever:
            // Levers get one hand each, while the other families get a single hand.
            for (obj_g6_lever_a* l : open_levers()) {
                obj_g6_hand* h = make_hand(*l);
                h->y = l->y - obj_g6_hand::lever_above;
            }
            break;
        case Family::pick:
            if (c.pick_up_num > 0 && c.target_iter < static_cast<int>(c.pick_array.size())) {
                int k = draw_item(c);
                if (Instance* t = item_at(c, k)) make_hand(*t)->target_pick_up_thing = k;
            }
            break;
        case Family::puzzle: {
            // Placed pieces count here too; this only decides where the unseen hand is created,
            // and find_target() then draws again among the loose ones.
            int k = draw_piece(c, false);
            if (obj_g6_piece* p = piece_at(c, k)) make_hand(*p)->target_piece = k;
            break;
        }
        default:
            break;
    }
}

// The hands stay alive and return after the given frames; remove_race_hints() ends them for good,
// and each frees its path in destroy().
void hide_race_hints(int frames) {
    for (obj_g6_hand* h : rt().all<obj_g6_hand>()) h->hide_now(frames);
}

void fade_race_hints(int frames) {
    for (obj_g6_hand* h : rt().all<obj_g6_hand>()) h->fade(frames);
}

void remove_race_hints() {
    for (obj_g6_hand* h : rt().all<obj_g6_hand>()) rt().instance_destroy(h);
}

}  // namespace wy::game
