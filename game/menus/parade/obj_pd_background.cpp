/*
 * Creating the controller picks the house, lists its machines, sets one instance for each in a
 * line left of the screen and starts the music. After that the machines drive themselves, and the
 * controller only keeps the hint timer, which marks one balloon at a time; balloons restart that
 * timer through rearm_hints. The last machine to end its path calls finish, which reports the
 * viewing and then either changes room or puts a card over the parade.
 */
#include "game/menus/parade/obj_pd_background.h"

#include <algorithm>

#include "engine/audio/audio_api.h"
#include "engine/draw/gpu.h"
#include "engine/runtime/runtime.h"
#include "game/content/anim_dims.h"
#include "game/content/stages.h"
#include "game/content/transport_animations.h"
#include "game/core/packs/download/pack_clients.h"
#include "game/core/room_change.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/obj_btn.h"
#include "game/core/util/analytics.h"
#include "game/core/util/names.h"
#include "game/menus/parade/obj_pd_ballon.h"
#include "game/menus/parade/obj_pd_transport.h"

namespace wy::game {
namespace {

constexpr int last_house_id = 100;
constexpr double house_above = 70;  // the finished house stands behind the machines
constexpr double hint_min_x = 10, hint_max_x = 800;
constexpr double card_depth_above = 100;
constexpr const char* game_type = "final_movie";

}  // namespace

// Stages without a machine name are skipped, and a name already listed is not added again, so
// stages A, B, A, C give A, B, C.
std::vector<std::string> obj_pd_background::line_up(int house) {
    std::vector<std::string> names;
    const int stages = get_level_nums(house);
    for (int i = 0; i < stages; ++i) {
        std::optional<std::string> name = get_stage_tran_name(house, i);
        if (!name || std::find(names.begin(), names.end(), *name) != names.end()) continue;
        names.push_back(*name);
    }
    return names;
}

void obj_pd_background::create() {
    mtObj::create();
    // Balloons number themselves from this counter while place_machines runs, so it must be zero
    // before that. The backdrop has to be loaded by then too, as the machines look it up for their
    // mask, and pop later looks up the bang sprite loaded here.
    global.ballon_cnt = 0;
    sprite_index = load_sprite("spr_pd_back", "parade/BG.png");
    load_sprite("spr_pd_ballon_bang", "parade/balloon_bang.json");
    house = std::clamp(global.cur_house, 0, last_house_id);
    home_spr = load_sprite("spr_pd_home", "parade/h" + std::to_string(house) + ".png");
    tran_names = line_up(house);
    place_machines();
    alarm[hint_alarm] = first_hint_frames;
    start_music();
}

// The edge starts at -50 and moves left past each machine by its scaled width plus the gap: a
// width of 400 at scale 0.6 takes it to -50 - (240 + 54) = -344. Subtracting the scaled bb_bot
// from ground_y stands machines of different sizes on the same ground line.
void obj_pd_background::place_machines() {
    double edge = lineup_start;
    for (std::size_t i = 0; i < tran_names.size(); ++i) {
        const std::string& name = tran_names[i];
        const AnimDimRow d = get_anim_dim_st(get_tran_animation(name));
        const double s = machine_scale * d.contour_scale;
        auto* m = rt().instance_create<obj_pd_transport>(edge + d.dim.bb_left * s,
                                                         ground_y - d.dim.bb_bot * s, 0);
        m->ind = static_cast<int>(i);
        m->name = name;
        m->image_xscale = m->image_yscale = s;
        // Sent last, because the start reads the name, x and y set above.
        rt().event_user(m, obj_pd_transport::start_event);
        edge -= d.dim.width * s + lineup_gap;
    }
}

void obj_pd_background::start_music() {
    music = snd(music_sound, true);
    if (music < 0) return;
    if (global.music) {
        audio_sound_gain(music, music_gain, 0);
    } else {
        // The sound just started is stopped again when global.music is off, and -1 tells finish
        // and clean_up that there is nothing to handle.
        audio_stop_sound(music);
        music = -1;
    }
}

void obj_pd_background::rearm_hints(int frames) {
    if (auto* b = rt().first<obj_pd_background>()) b->alarm[hint_alarm] = frames;
}

void obj_pd_background::alarm_event(int n) {
    if (n == hint_alarm) mark_hint_balloon();
}

// Picks the unpopped balloon furthest right strictly between x 10 and 800: of balloons at 5, 300,
// 640 and 900 it takes the one at 640. With no candidate it tries again after 5 frames. Marking
// only sets a flag; the balloon's own step brings in the hand.
void obj_pd_background::mark_hint_balloon() {
    obj_pd_ballon* best = nullptr;
    for (obj_pd_ballon* b : rt().all<obj_pd_ballon>()) {
        if (b->boom || b->x <= hint_min_x || b->x >= hint_max_x) continue;
        if (!best || b->x > best->x) best = b;
    }
    if (!best) {
        alarm[hint_alarm] = hint_retry_frames;
        return;
    }
    best->help_this = 1;
    alarm[hint_alarm] = hint_after_mark_frames;
}

void obj_pd_background::finish(double machine_depth) {
    mt_enable = false;
    const std::string house_name = get_name_house(global.cur_house).value_or("");
    if (global.first_tutor) {
        send_event("first_step_1session", "tutorial", game_type, "success");
    } else {
        send_event(house_name + "_1session", game_type, "full_watch");
    }
    if (global.ab_test_menu) {
        if (music >= 0) audio_sound_gain(music, music_gain_under_card, 0);
        const ObjectIndex button = ObjectRegistry::find(obj_btn_next_house_name);
        if (button < 0) return;
        Instance* b =
            rt().instance_create_object(button, rt().room_width() / 2.0, rt().room_height() / 2.0,
                                        machine_depth - card_depth_above);
        // Touch is switched off and the click is sent from here, so the button acts without
        // waiting for a press.
        if (auto* touch = dynamic_cast<mtObj*>(b)) touch->mt_enable = false;
        rt().event_user(b, click_event);
        return;
    }
    if (global.first_tutor) {
        global.first_tutor = 0;
        global.menu_map_show = 1;
        global.cur_house = 0;
        room_goto_f(rm_menu_map);
    } else {
        room_goto_f(rm_menu);
    }
}

void obj_pd_background::draw() {
    // Alpha testing can drop faint pixels, so it is off for the backdrop and the house; the
    // earlier setting is put back for whatever draws next.
    const bool alpha_test = gpu_get_alphatestenable();
    gpu_set_alphatestenable(false);
    draw_self();
    if (rt().renderer().sprite_exists(home_spr)) {
        rt().renderer().draw_sprite_ext(home_spr, 0, x, y - house_above, 1, 1, 0, c_white, 1);
    }
    gpu_set_alphatestenable(alpha_test);
}

// The flag makes the house menu open the next-house card once the parade is left (also the
// tutorial's parade, whose end has cleared first_tutor already).
void obj_pd_background::room_end() {
    if (!global.first_tutor) global.flag_for_prev_next_house = 1;
}

void obj_pd_background::clean_up() {
    if (music >= 0) audio_stop_sound(music);
    music = -1;
}

}  // namespace wy::game
