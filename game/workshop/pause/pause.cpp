#include "game/workshop/pause/pause.h"
#include "game/content/stages.h"

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "game/core/game.h"
#include "game/core/progress.h"
#include "game/core/room_change.h"
#include "game/core/run_objects.h"
#include "game/core/startup.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/state/saved_maps.h"
#include "game/core/transitions.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/workshop/g5_repair/tools.h"

namespace wy::game {
namespace {

constexpr double centre_x = 512, centre_y = 288;

bool is_race(int room) { return room == rm_g6_racing || room == rm_g6_pit_stop; }
bool ends_stage_at_home(int room) { return room == rm_g2_wash || room == rm_g5_repair; }

// The backdrop shown when there is no snapshot; none in repair and the races.
SpriteId backdrop_of(int room) {
    switch (room) {
        case rm_g1_assemble:
            return global.spr("spr_g1_background");
        case rm_g2_wash:
            return global.spr("spr_g2_background");
        case rm_g3_fueling:
            return global.spr("spr_g3_background");
        case rm_g4_building:
            for (const char* name : {"spr_g4_bg1", "spr_g4_bg2", "spr_g4_bg3"}) {
                SpriteId s = global.spr(name);
                if (rt().renderer().sprite_exists(s)) return s;
            }
            return -1;
        default:
            return -1;
    }
}

int result_of(const Instance* button) {
    if (!button) return obj_pause::none;
    const std::string& name = button->object_name();
    if (name == "obj_btnRestart") return obj_pause::restart;
    if (name == "obj_btnPHome") return obj_pause::home;
    if (name == "obj_btnBack") return obj_pause::resume;
    return obj_pause::none;
}

// Arms the package controller's rate-us prompt once, on the first two stages, while the
// rate-us map's pause trigger is on and unused and the prompt has not shown in this run.
void offer_rate_us() {
    if (global.rateus_on_pause != 1 || global.rateus_on_pause_off != 0 || global.cur_stage >= 2)
        return;
    auto controllers = instances_with<RateUsPromptTimer>(obj_QIB_andr_name);
    if (controllers.empty() || controllers.front()->rate_us_shown()) return;
    dlog("Rateus on pause");
    controllers.front()->arm_rate_us_prompt(obj_pause::rate_us_delay);
    global.rateus_on_pause_event = 1;
    global.rateus_on_pause_off = 1;
    global.rateus_map["rateus_on_pause_off"] = 1;
    save_saved_map(rateus_file, global.rateus_map);
}

}  // namespace

void obj_pause::create() {
    persistent = true;
    sprite_index = global.spr("spr_pause_frame");
    image_xscale = image_yscale = 1;
    image_speed = 0;
    g_room = rt().room();
    g_res = none;
    audio_pause_all();
    scr_sprite = screen_snapshot(false);
    game_view_ = rt().view();
    game_delta_h_ = global.deltaH;
    rt().room_set_persistent(g_room, true);
    // Straight into the pause room: no fade, no pack check, the room's sprites stay loaded.
    global.room_next_ = rm_pause;
    rt().room_goto(rm_pause);
    b_sprite = backdrop_of(g_room);
}

void obj_pause::room_start() {
    if (rt().room() == rm_pause) {
        show();
    } else if (rt().room() == g_room) {
        apply(g_res);
    }
}

void obj_pause::show() { offer_rate_us(); }

void obj_pause::draw() {
    if (rt().room() != rm_pause) return;
    Renderer& r = rt().renderer();
    const View& v = rt().view();
    if (r.sprite_exists(scr_sprite)) {
        r.draw_sprite_stretched_ext(scr_sprite, 0, v.x, v.y, v.w, v.h, c_white, 1);
    } else if (r.sprite_exists(b_sprite)) {
        r.draw_sprite_ext(b_sprite, 0, centre_x, centre_y, 1, 1, 0, c_white, 1);
    }
    r.draw_rectangle(v.x, v.y, v.x + v.w, v.y + v.h, c_black, veil_alpha, false);
    if (r.sprite_exists(sprite_index))
        r.draw_sprite_ext(sprite_index, 0, centre_x, centre_y, 1, 1, 0, c_white, 1);
}

void obj_pause::user_event(int n) {
    if (n == close_pause_event) close_pause(rt().other());
}

void obj_pause::close_pause(const Instance* button) {
    // One result per pause: a second button in the same frame changes nothing.
    if (g_res != none || rt().room() != rm_pause) return;
    int result = result_of(button);
    if (result == none) return;
    g_res = result;
    global.room_next_ = g_room;
    if (g_room == rm_g6_pit_stop)
        global.racing_current_transport = global.racing_pitstop_init_transport;
    rt().room_goto(g_room);
}

void obj_pause::apply(int result) {
    audio_resume_all();
    rt().room_set_persistent(g_room, false);
    // The game room's own view and margin, as they were when it paused.
    rt().view() = game_view_;
    global.deltaH = game_delta_h_;
    rt().instance_destroy(this);
    switch (result) {
        case restart:
            // Not persistent any more, the room starts afresh with its sprites still loaded.
            global.room_next_ = g_room;
            rt().room_goto(g_room);
            break;
        case home:
            go_home();
            break;
        case resume:
            if (g_room == rm_g5_repair) {
                for (obj_g5_tool* tool : rt().all<obj_g5_tool>()) {
                    if (!tool->moveIn && !tool->moveOut) tool->mt_enable = true;
                }
            }
            break;
        default:
            break;
    }
}

void obj_pause::go_home() {
    // The house as it was paused: finishing the stage may already choose the next one.
    bool tutorial = global.cur_house == tutorial_house;
    if (ends_stage_at_home(g_room)) end_level(false);
    if (tutorial) {
        global.first_tutor = 0;
        global.cur_house = 0;
        room_goto_f(rm_menu_map);
    } else if (is_race(g_room)) {
        if (global.racing_halloween_on || global.racing_india_on) room_goto_f(rm_menu_map);
    } else {
        room_goto_f(global.ab_test_menu ? rm_menu_map_blur : rm_menu);
        if (ends_stage_at_home(g_room) && global.is_inter_after_building)
            Game::current().hooks().show_interstitial(noone, 0);
    }
}

void obj_pause::clean_up() {
    Renderer& r = rt().renderer();
    if (r.sprite_exists(scr_sprite)) r.sprite_delete(scr_sprite);
    scr_sprite = -1;
}

}  // namespace wy::game
