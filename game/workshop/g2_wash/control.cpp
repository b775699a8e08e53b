/*
 * Steps the wash room through its phases, each following from the end of the one before. start
 * plays the intro and sets up the machine; the intro's end arms the foam gun's hint, brush_done
 * creates the water tool, water_done removes the wash objects and drives the machine off, and
 * drove_off ends the level or shows the win screen. A phase can report back by user event or by
 * calling the same method directly.
 */
#include "game/workshop/g2_wash/control.h"
#include "game/content/stages.h"

#include <algorithm>

#include "engine/audio/audio_api.h"
#include "engine/runtime/runtime.h"
#include "engine/water/water_api.h"
#include "game/content/transport_sounds.h"
#include "game/core/progress.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/touch/mt_obj.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/workshop/g2_wash/foam_gun.h"
#include "game/workshop/g2_wash/hose.h"
#include "game/workshop/g2_wash/machine.h"
#include "game/workshop/g2_wash/wash_state.h"
#include "game/workshop/g2_wash/wash_support.h"
#include "game/workshop/g2_wash/water.h"
#include "game/workshop/win/win.h"

namespace wy::game {
namespace {

constexpr int gun_hint_delay = 7 * 30, gun_first_hint = 30;
constexpr int water_hint_delay = 7 * 30, water_first_hint = 50;

}  // namespace

obj_g2_control* g2_control() { return rt().first<obj_g2_control>(); }

void obj_g2_control::create() {
    mini_game_control::create();
    for (int loop : {snd_soap_spray, snd_soap_spray_over, snd_water_spray, snd_water_spray_over})
        audio_stop_sound(loop);
}

void obj_g2_control::start() {
    std::string intro = "ph_lets_wash_" + std::to_string(rt().random().irandom_range(1, 3));
    // The controller's id and event number go along, so that the end of the clip comes back as
    // intro_done_event.
    gso = sndPlay(intro, false, 0, id, intro_done_event);
    auto* machine = rt().instance_create<obj_g2_machine>(512, 288, 10);
    machine->name = name;
    // setup comes after the name is set, because create has already run without it.
    machine->setup();
}

void obj_g2_control::alarm_event(int n) {
    mini_game_control::alarm_event(n);
    if (n == finish_alarm) finish_stage();
}

void obj_g2_control::user_event(int n) {
    switch (n) {
        case intro_done_event:
            intro_done();
            break;
        case brush_done_event:
            brush_done();
            break;
        case water_done_event:
            water_done();
            break;
        case drove_off_event:
            drove_off();
            break;
        default:
            break;
    }
}

void obj_g2_control::intro_done() {
    gso = sndPlay(get_tran_name_snd(name));
    obj_g2_foamgun* gun = rt().first<obj_g2_foamgun>();
    // A gun already held or finished needs no hint.
    if (!gun || gun->md || gun->fin) return;
    gun->alarm[obj_g2_foamgun::hint_alarm] = stage_index_zero() ? gun_first_hint : gun_hint_delay;
}

void obj_g2_control::brush_done() {
    auto* water = rt().instance_create<obj_g2_water_figater>(obj_g2_water_figater::home, 288, -5);
    water->alarm[obj_g2_water_figater::hint_alarm] =
        stage_index_zero() || first_tutorial() ? water_first_hint : water_hint_delay;
}

void obj_g2_control::water_done() {
    if (global.cur_house == tutorial_house) {
        // irandom_range includes both ends, so 0 to 2 picks clip 1, 8 or 9.
        const int praise[] = {1, 8, 9};
        gso =
            sndPlay("gc_inspiration_" + std::to_string(praise[rt().random().irandom_range(0, 2)]));
    }
    for (obj_g2_hosew* h : rt().all<obj_g2_hosew>()) rt().instance_destroy(h);
    for (obj_g2_bubleholder* w : rt().all<obj_g2_bubleholder>()) rt().instance_destroy(w);
    if (obj_g2_machine* m = rt().first<obj_g2_machine>()) m->drive_off();
}

void obj_g2_control::drove_off() {
    dlog("END_LEVEL");
    for (mtObj* home : instances_with<mtObj>("obj_btnHome")) home->mt_enable = false;
    // With a level count of 5, stage 4 gives 5 <= 5 and ends the level one step later, while stage
    // 3 gets the win screen.
    if (get_level_nums(global.cur_house) <= global.cur_stage + 1) {
        alarm[finish_alarm] = 1;
        return;
    }
    create_win_screen();
}

void obj_g2_control::finish_stage() { end_level(true); }

void obj_g2_control::leave() {
    physics_particle_delete_region_box(512, 265, 512, 265);
    mini_game_control::leave();
}

void obj_g2_background::create() {
    sprite_index = global.spr("spr_g2_background");
    // A larger depth than the machine's 10 keeps the backdrop behind it.
    depth = 20;
}

}  // namespace wy::game
