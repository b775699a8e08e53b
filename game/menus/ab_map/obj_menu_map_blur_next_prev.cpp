/*
 * Flies a card with the next house to the screen's centre over a dark veil, shows the sketch and
 * plays the house's name. In the A/B menu the end of the voice line leads to start_house through
 * start_alarm; elsewhere a tap sets the same alarm. start_house either fetches a missing pack or
 * sets the current house and stage and changes room. Either way the card destroys itself, and
 * destroy() takes the veil and the voice with it.
 */
#include "game/menus/ab_map/obj_menu_map_blur_next_prev.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/content/build_voices.h"
#include "game/core/room_change.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/modal_block.h"
#include "game/core/util/analytics.h"
#include "game/core/util/names.h"
#include "game/menus/common/house_pack.h"

namespace wy::game {
namespace {

// A house without a name gives an empty string, so reports built from it still go out.
std::string house_name(int house) { return get_name_house(house).value_or(""); }

bool in_ab_menu() { return rt().room() == rm_menu_map_blur; }

}  // namespace

void obj_menu_map_blur_next_prev::create() {
    mtObj::create();
    mt_enable = false;
    image_xscale = image_yscale = scale;
    sprite_index = load_sprite("spr_prev", "map_menu/BIG_spr_frame_2.png");
    obj_scr_block* veil = modal_block(c_black, 0.6);
    block = veil->id;
    // One step in front of the veil, or the veil would darken the card too.
    depth = veil->depth - 1;
    if (rt().room() == rm_parade) {
        track_back_key = true;
        load_sprite("spr_prev_play", "menu/game_buttons/spr_btnGame1_play_0.png");
        // The parade is where the card takes taps; create() has switched touch off for the other
        // rooms.
        mt_enable = true;
    }
}

void obj_menu_map_blur_next_prev::step() {
    if (!travelling_) return;
    const double dx = centre_x - x, dy = centre_y - y, gap = std::hypot(dx, dy);
    // The last stretch snaps to the centre, so the card cannot overshoot and a gap of 0 never
    // reaches the division below. From 120 pixels away it goes to 70, then 20, then the centre.
    if (gap <= travel_speed) {
        x = centre_x;
        y = centre_y;
        travelling_ = false;
        alarm[arrival_alarm] = 1;
        return;
    }
    x += dx / gap * travel_speed;
    y += dy / gap * travel_speed;
}

// One frame after the drive: the name and the sketch. In room 1 the line's end starts the
// house; a house without a line starts as if its line had ended.
void obj_menu_map_blur_next_prev::arrived() {
    spr_house =
        load_sprite("spr_prev_house", "collection/spr_draft_h_" + std::to_string(target) + ".png");
    const std::optional<std::string> line = get_prev_voice(target);
    if (in_ab_menu()) {
        if (line) {
            // The card's id and event number go along so that the end of the line comes back as
            // voice_ended_event.
            voice = sndPlay(*line, false, 0, id, voice_ended_event);
        } else {
            user_event(voice_ended_event);
        }
    } else if (line) {
        voice = sndPlay(*line);
    }
}

void obj_menu_map_blur_next_prev::alarm_event(int n) {
    if (n == arrival_alarm) arrived();
    if (n == start_alarm) start_house();
}

void obj_menu_map_blur_next_prev::user_event(int n) {
    if (n == voice_ended_event) alarm[start_alarm] = start_delay;
}

void obj_menu_map_blur_next_prev::on_press() { md = 1; }

void obj_menu_map_blur_next_prev::on_release() {
    if (!md) return;
    md = 0;
    // A release counts when the press began on the card, the finger is still over it and no start
    // is pending; a second tap therefore cannot start the house twice.
    if (!mt_over || alarm[start_alarm] > 0) return;
    send_event("test_menu", "test_parade_next_house", house_name(global.cur_house), "dlg_click");
    alarm[start_alarm] = 1;
}

void obj_menu_map_blur_next_prev::start_house() {
    // Stages count from 0 but are reported from 1: stage 2 of a house is sent as its name plus
    // "_3".
    const std::string scheme = house_name(target) + "_" + std::to_string(global.next_stage + 1);
    const std::string pack = missing_house_pack(target);
    // With a pack missing, the card closes before cur_house and cur_stage change, so the current
    // house stays as it was.
    if (!pack.empty()) {
        if (in_ab_menu()) send_event("test_menu", "menu_button_click", scheme, "end_scheme");
        fetch_house_pack(target, pack);
        rt().instance_destroy(this);
        return;
    }
    global.cur_house = target;
    const int stages = get_level_nums(target);
    // A stage outside the house falls back to the first: with 5 stages, 4 is kept while 5 or -1
    // becomes 0.
    global.cur_stage = global.next_stage >= 0 && global.next_stage < stages ? global.next_stage : 0;
    if (in_ab_menu()) send_event("test_menu", "menu_button_click", scheme, "end_scheme");
    rt().instance_destroy(this);
    room_goto_f(rm_g1_assemble);
}

void obj_menu_map_blur_next_prev::draw() {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(sprite_index)) draw_self();
    if (spr_house >= 0 && r.sprite_exists(spr_house)) {
        r.draw_sprite_ext(spr_house, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
    }
    // In the A/B menu the card starts by itself, so it shows no play sign.
    if (in_ab_menu()) return;
    const double f = pulse.next();
    const SpriteId play = global.spr("spr_prev_play");
    if (r.sprite_exists(play)) {
        r.draw_sprite_ext(play, 0, x, y + play_below, image_xscale * f, image_yscale * f, 0,
                          c_white, 1);
    }
}

void obj_menu_map_blur_next_prev::destroy() {
    rt().instance_destroy(block);
    block = noone;
    // The line may have ended already; the cast then gives null and there is nothing to fade.
    if (auto* line = dynamic_cast<obj_sound*>(rt().find(voice))) line->fade_out();
}

}  // namespace wy::game
