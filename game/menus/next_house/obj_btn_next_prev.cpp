/*
 * Runs the card that offers the next house: it flies to the centre, grows, speaks the house's name
 * and waits for a tap. Its creator sets target, target_house and the minimum sizes after create(),
 * so the picture is composed at the first draw(), when they are known. step() moves the card while
 * draw() enlarges it. It ends through go(), which enters the house or fetches its pack, or
 * close(), which brings the button back; either way destroy() removes the veil and fades the
 * voice.
 */
#include "game/menus/next_house/obj_btn_next_prev.h"
#include "game/content/stages.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite.h"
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
#include "game/menus/common/state_pictures.h"
#include "game/menus/next_house/obj_btn_next_house.h"

namespace wy::game {
namespace {

std::string house_name(int house) { return get_name_house(house).value_or(""); }

// Resets the handle, so freeing the same one twice does nothing the second time.
void free_sprite(SpriteId& s) {
    if (s >= 0 && sprite_exists(s)) sprite_delete(s);
    s = -1;
}

// The starting scale that shows the picture at the button's size enlarged by 1 / full; the
// full scale when either size is unknown.
double start_scale(double button_size, double picture_size, double full) {
    if (button_size <= 0 || picture_size <= 0) return full;
    // A button 150 wide and a picture 400 wide at full scale 0.92 give 150 / 368, about 0.41. The
    // cap keeps a large button from starting the card above its full scale.
    return std::min(full, button_size / (picture_size * full));
}

}  // namespace

void obj_btn_next_prev::create() {
    mtObj::create();
    track_back_key = true;
    if (rt().room() == rm_menu) {
        // The veil sends close_event to this card when used, and the card goes one depth in front
        // of it so it stays visible and can be tapped.
        obj_scr_block* veil = modal_block(c_black, 0.6, id, close_event);
        block = veil->id;
        depth = veil->depth - 1;
    }
    image_xscale = norm_scale_x;
    image_yscale = norm_scale_y;
    // The flag skips the flight. The name is then spoken by the alarm, as there is no arrival in
    // step() to trigger it.
    if (global.flag_for_prev_next_house) {
        x = centre_x;
        y = centre_y;
        alarm[voice_alarm] = voice_delay;
    } else {
        travelling_ = true;
    }
    load_sprite("spr_prev_play", "menu/game_buttons/spr_btnGame1_play_0.png");
}

void obj_btn_next_prev::step() {
    if (!travelling_) return;
    const double dx = centre_x - x, dy = centre_y - y, gap = std::hypot(dx, dy);
    // Snapping within one step's distance avoids overshooting, and it also keeps a gap of 0 away
    // from the division below. From the menu button at 905, 452 the gap is about 426, so eight
    // moves leave 26 and the ninth step arrives and speaks.
    if (gap <= travel_speed) {
        x = centre_x;
        y = centre_y;
        travelling_ = false;
        say_name();
        return;
    }
    x += dx / gap * travel_speed;
    y += dy / gap * travel_speed;
}

void obj_btn_next_prev::alarm_event(int n) {
    if (n == voice_alarm) say_name();
}

void obj_btn_next_prev::say_name() {
    // A house without a voice line stays silent and voice remains noone.
    if (std::optional<std::string> line = get_prev_voice(target)) voice = sndPlay(*line);
}

void obj_btn_next_prev::compose() {
    // Set before loading, so a picture that fails is not tried again at every draw.
    init_ = 1;
    // The finished look is the last stage, counted from 0: 12 levels load s11. The max keeps a
    // house with no levels at s0.
    SpriteId state =
        load_sprite_u("spr_fstate",
                      "menu/states/h" + std::to_string(target) + "_s" +
                          std::to_string(std::max(0, get_level_nums(target) - 1)) + ".jpg",
                      true);
    SpriteId frame = load_sprite_u("spr_st_frame", "menu/spr_menu_preview_frame.png", true);
    picture = rounded_state_picture(state, frame, target);
    // These two were only material for the composed picture. That one belongs to the card and is
    // freed in clean_up().
    free_sprite(state);
    free_sprite(frame);
    if (picture < 0) return;
    sprite_index = picture;
    mask_index = picture;
    min_scale_x = start_scale(min_width, sprite_get_width(picture), norm_scale_x);
    min_scale_y = start_scale(min_height, sprite_get_height(picture), norm_scale_y);
    if (!global.flag_for_prev_next_house) {
        image_xscale = min_scale_x;
        image_yscale = min_scale_y;
    }
}

void obj_btn_next_prev::draw() {
    if (!init_) compose();
    Renderer& r = rt().renderer();
    if (picture >= 0 && r.sprite_exists(picture)) draw_self();
    const double f = pulse.next();
    const SpriteId play = global.spr("spr_prev_play");
    if (r.sprite_exists(play)) {
        r.draw_sprite_ext(play, 0, x, y, image_xscale * f, image_yscale * f, 0, c_white, 1);
    }
    if (global.flag_for_prev_next_house) {
        image_xscale = norm_scale_x;
        image_yscale = norm_scale_y;
    } else {
        // Growth follows the drawing, so the first frame shows the starting scale. From 0.41 the
        // width takes six draws to reach 0.92. The inner min keeps the lower bound from exceeding
        // the upper, which std::clamp requires.
        image_xscale =
            std::clamp(image_xscale + grow_x, std::min(min_scale_x, norm_scale_x), norm_scale_x);
        image_yscale =
            std::clamp(image_yscale + grow_y, std::min(min_scale_y, norm_scale_y), norm_scale_y);
    }
}

void obj_btn_next_prev::on_press() { md = 1; }

void obj_btn_next_prev::on_release() {
    if (!md) return;
    md = 0;
    // The touch must both begin and end on the card; sliding off before release cancels it.
    if (mt_over) go();
}

void obj_btn_next_prev::user_event(int n) {
    if (n == close_event) close();
    if (n == go_event) go();
}

void obj_btn_next_prev::on_back_key() { close(); }

void obj_btn_next_prev::go() {
    const std::string from = house_name(global.cur_house), to = house_name(target);
    send_event("next_building_data", "next_building_from", from);
    send_event("next_building_data", "next_building_to", to);
    send_event("next_building_data", "next_building_path", from + " - " + to);
    if (target == new_year_house) {
        if (global.first_new_year_enter) {
            global.first_new_year_enter = 0;
            global.progress["first_new_year_enter"] = "0";
            send_event("new_year", "first_entrance_source", from);
        } else {
            send_event("new_year", "enter_source", from);
        }
    }
    const std::string pack = missing_house_pack(target);
    if (!pack.empty()) {
        // Copied first because target belongs to the card, which is destroyed before the fetch
        // begins.
        const int house = target;
        rt().instance_destroy(this);
        fetch_house_pack(house, pack);
        return;
    }
    global.cur_house = target;
    const int progress = get_progress(target);
    // A finished house starts over at stage 0, an unfinished one at its progress: 12 of 12 gives
    // 0, 5 of 12 gives 5.
    global.cur_stage = progress >= get_level_nums(target) ? 0 : progress;
    rt().instance_destroy(this);
    room_goto_f(rm_menu);
}

void obj_btn_next_prev::close() {
    obj_btn_next_house::put_back(target_house);
    rt().instance_destroy(this);
}

void obj_btn_next_prev::destroy() {
    // The flag serves one card; cleared here, it lets the next card fly in from its button again.
    global.flag_for_prev_next_house = 0;
    rt().instance_destroy(block);
    block = noone;
    // The cast gives null when no voice was started or its instance is gone, so only a line still
    // present is faded.
    if (auto* line = dynamic_cast<obj_sound*>(rt().find(voice))) line->fade_out();
}

void obj_btn_next_prev::clean_up() { free_sprite(picture); }

}  // namespace wy::game
