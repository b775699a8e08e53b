/*
 * Runs one stage of the assemble room. create takes house and stage from the global state or turns
 * back to the map, start clears the old pieces and builds the puzzle, and the intro sound is given
 * this instance's id and an event that leads to intro_done. From there the hint alarm brings the
 * hand, and the drove-off event records the machine and changes the room. Parts and hand reach the
 * controller through g1_control and g1_set_hint_timer.
 */
#include "game/workshop/g1_assemble/control.h"

#include "engine/runtime/input.h"
#include "engine/runtime/runtime.h"
#include "game/content/packs.h"
#include "game/content/transport_sounds.h"
#include "game/core/game.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/room_change.h"
#include "game/core/sound/voice_line.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/state/room_table.h"
#include "game/core/util/analytics.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/core/util/names.h"
#include "game/workshop/g1_assemble/hand.h"
#include "game/workshop/g1_assemble/parts.h"
#include "game/workshop/g1_assemble/puzzle.h"
#include "game/workshop/stage_route.h"
#include "game/workshop/win/win.h"

namespace wy::game {
namespace {

std::string house_name(int house) { return get_name_house(house).value_or(""); }

// A stage entered from the album reports how the album was left.
void report_album_continue() {
    // The flag is cleared at the end, so one return from the album is reported once.
    if (!global.collection_continue_play) return;
    if (global.collection_self_enter) {
        send_event("collection", "enter_self_continue");
        global.collection_self_enter = 0;
    } else {
        send_event("collection", "enter", "continue");
    }
    if (global.collection_first_enter == "1") {
        // Moving from "1" to "2" and saving it keeps the first-enter event from being sent again
        // in a later run.
        global.collection_first_enter = "2";
        global.progress["collection_first_enter"] = "2";
        save_progress();
        send_event("collection", "first_enter_continue");
    }
    global.collection_continue_play = 0;
}

// The "default" pack counts as present without a path; another pack is missing while its path is
// empty.
bool house_pack_missing(int house) {
    std::string pack = get_pack_name(house);
    return pack != "default" && assets_packs_get_path(pack).empty();
}

}  // namespace

obj_g1_control* g1_control() { return rt().first<obj_g1_control>(); }

// Does nothing when the room has no controller.
void g1_set_hint_timer(int frames) {
    if (obj_g1_control* c = g1_control()) c->alarm[obj_g1_control::hint_alarm] = frames;
}

void obj_g1_control::create() {
    report_album_continue();
    mini_game_control::create();
    house = global.cur_house;
    level = global.cur_stage;
    tutorial_help = global.first_tutor != 0;
    if (house_pack_missing(house)) {
        dlog("enterin in house = " + std::to_string(house) + " thats not downloaded1");
        // Stops the start alarm so that the stage is not started while the room is being left.
        alarm[start_alarm] = -1;
        room_goto_f(rm_menu_map);
        return;
    }
    double w = rt().device().display_width(), h = rt().device().display_height();
    // The expression equals 150 / h, the share of the height given up on wide displays. At 1280 by
    // 720 the ratio is 1.78 and the value about 0.21, so a part's fallback scale in puzzle_scale
    // becomes about 0.79.
    if (w / h > 1.5) global.scale_for_banner = 1 - (h - 150) / h;
}

void obj_g1_control::key_press(int key) {
    if (!rt().options().dev || !global.collection_on) return;
    if (key == vk_f1) {
        load_sprite("spr_win", "menu/win_end/win.json");
        load_sprite("spr_win_bg", "menu/win_end/bg.json");
        create_win_screen();
    } else if (key == vk_f1 + 1) {
        for (const char* name : {"obj_win", "obj_win_bg", "obj_win_trans", "obj_win_end"}) {
            for (Instance* i : instances_named(name)) rt().instance_destroy(i);
        }
        room_goto_f(rm_g1_assemble);
    }
}

void obj_g1_control::start() {
    std::string intro = "ph_lets_assemble_" + std::to_string(rt().random().irandom_range(1, 3));
    gso = sndPlay(intro, false, 0, id, intro_done_event);
    // Removes pieces that are still there first, so the new puzzle does not share the room with
    // old parts or silhouettes.
    for (obj_g1_part* p : g1_parts()) rt().instance_destroy(p);
    for (obj_g1_partPlace* s : rt().all<obj_g1_partPlace>()) rt().instance_destroy(s);
    for (obj_g1_puzl* p : rt().all<obj_g1_puzl>()) rt().instance_destroy(p);
    for (obj_g1_bar* b : rt().all<obj_g1_bar>()) rt().instance_destroy(b);
    rt().instance_create<obj_g1_bar>(0, 0);
    auto* puzzle = rt().instance_create<obj_g1_puzl>(560, 288);
    puzl = puzzle->id;
    // The name has to be set before build is called, since creation alone does not pass it on.
    puzzle->name = name;
    puzzle->build();
}

void obj_g1_control::alarm_event(int n) {
    mini_game_control::alarm_event(n);
    if (n == hint_alarm) show_hint();
}

void obj_g1_control::user_event(int n) {
    if (n == intro_done_event) intro_done();
    if (n == drove_off_event) drove_off();
}

void obj_g1_control::intro_done() {
    sndPlay(get_tran_name_snd(name));
    if (global.room_pre == rm_menu_map_blur) {
        send_event("test_menu", "menu_button_click",
                   house_name(global.cur_house) + "_" + std::to_string(global.cur_stage + 1),
                   "level_enter");
    } else if (global.room_pre == rm_parade && global.ab_test_menu_group >= 1 &&
               global.ab_test_menu_group <= 3) {
        send_event("test_menu", "test_parade_next_house", house_name(global.pre_house),
                   "level_enter_" + house_name(global.cur_house));
    }
    for (obj_g1_part* p : g1_parts()) {
        // A part is already under the finger. Its press cancelled the hint timer and its arrival
        // will set it again, so neither the timer nor the touch flags are changed here.
        if (p->md) return;
    }
    // The first stage and the first tutorial hint after 10 frames, the others after 240.
    alarm[hint_alarm] = global.cur_stage == 0 || global.first_tutor ? first_hint_delay : hint_delay;
    for (obj_g1_part* p : g1_parts()) p->mt_enable = !p->placed;
}

void obj_g1_control::show_hint() {
    auto* hand = rt().instance_create<obj_g1_hand>(0, 0);
    // The hand destroys itself during creation when it finds no part to show, so it must be
    // checked before use. In that case tutorial_help stays set for a later hint.
    if (!hand->alive() || !tutorial_help) return;
    tutorial_help = false;
    hand->tutorial_help = true;
    // Prefers the part with ind 3 over the one the hand chose. This is in time because the hand
    // reads its target's position again when its travel alarm fires; if that part is placed, the
    // hand's own choice stands.
    for (obj_g1_part* p : g1_parts()) {
        if (p->ind == 3 && !p->placed) {
            hand->target = p->id;
            break;
        }
    }
    if (global.first_tutor)
        send_event("first_step_1session", "tutorial", "puzzle", "hint_match_puzzle", "game");
}

void obj_g1_control::drove_off() {
    Game::current().hooks().record_in_collection(name, house, level);
    int next = rm_g3_fueling;
    // Regular racing switches both seasonal races off. Only then can the route lead to the racing
    // room; otherwise the next room is fuelling.
    if (global.racing_regular_on) {
        global.racing_halloween_on = 0;
        global.racing_india_on = 0;
        if (stage_route(house, level) == StageRoute::race_wash) next = rm_g6_racing;
    }
    room_goto_s(next);
}

}  // namespace wy::game
