/*
 * Steers the fueling room through events and alarms rather than by polling. The intro's end leads
 * to the machine's name and the nozzle's hint, the pump alarm opens the pumping phase, and the
 * full tank event sends the nozzle home. gso keeps the latest voice line so that the pumping phase
 * can cut it short. The backdrop part shifts the view on short screens.
 */
#include "game/workshop/g3_fueling/control.h"

#include "engine/runtime/runtime.h"
#include "game/content/transport_sounds.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/sound/praise.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/workshop/g3_fueling/gun.h"
#include "game/workshop/g3_fueling/machine.h"
#include "game/workshop/g3_fueling/pump.h"

namespace wy::game {

obj_g3_control* g3_control() { return rt().first<obj_g3_control>(); }

void obj_g3_control::start() {
    std::string intro = "ph_lets_fuel_" + std::to_string(rt().random().irandom_range(1, 3));
    gso = sndPlay(intro, false, 0, id, intro_done_event, 1);
    auto* machine = rt().instance_create<obj_g3_machine>(machine_x, machine_y);
    // The name must be set before setup, which uses it to choose the animation and the tank
    // position.
    machine->name = name;
    machine->setup();
    if (obj_g3_gun* gun = rt().first<obj_g3_gun>()) {
        // A smaller depth is nearer the viewer: a machine at 0 puts the nozzle at -20 and the hose
        // just behind it at -19.9.
        gun->depth = machine->depth - gun_in_front;
        if (auto* hose = rt().first<obj_g3_hose>()) hose->depth = gun->depth + 0.1;
    }
}

void obj_g3_control::alarm_event(int n) {
    mini_game_control::alarm_event(n);
    if (n == pump_alarm) start_pump();
}

void obj_g3_control::user_event(int n) {
    if (n == intro_done_event) intro_done();
    if (n == tank_full_event) tank_full();
}

void obj_g3_control::intro_done() {
    gso = sndPlay(get_tran_name_snd(name));
    obj_g3_gun* gun = rt().first<obj_g3_gun>();
    // A nozzle already held or seated needs no hint, so the alarm stays unset.
    if (!gun || gun->md || gun->busy) return;
    bool quick = global.cur_stage == 0 || global.first_tutor;
    gun->alarm[obj_g3_gun::hint_alarm] = quick ? first_hint_delay : obj_g3_gun::hint_delay;
    if (global.first_tutor) gun->tutorial_help = true;
}

void obj_g3_control::start_pump() {
    // The line still playing is ended first so that it does not talk over the pump's voice.
    if (auto* line = static_cast<obj_sound*>(rt().find(gso))) {
        line->fade_out();
        rt().instance_destroy(line);
    }
    gso = noone;
    if (!rt().first<obj_g3_ppo>()) rt().instance_create<obj_g3_ppo>(0, 0);
    if (obj_g3_station* s = g3_station()) s->act = true;
    obj_g3_pump* pump = g3_pump();
    if (pump) {
        pump->act = true;
        // The tutorial is tested first and wins on stage 0 too: 60 steps in the tutorial, 20 on
        // stage 0 otherwise, 240 on later stages.
        pump->alarm[obj_g3_pump::hint_alarm] = global.first_tutor      ? pump_tutorial_hint_delay
                                               : global.cur_stage == 0 ? pump_first_hint_delay
                                                                       : pump_hint_delay;
        pump->hint_voice_due = global.first_tutor != 0;
    }
    if (obj_g3_gun* gun = rt().first<obj_g3_gun>()) gun->alarm[obj_g3_gun::hint_alarm] = -1;
    if (!global.first_tutor) play_pump_voice();
}

void obj_g3_control::play_pump_voice() {
    gso = sndPlay("ph_lets_fuel_pump_" + std::to_string(rt().random().irandom_range(1, 2)));
}

void obj_g3_control::tank_full() {
    randomInsp();
    if (obj_g3_pump* pump = g3_pump()) pump->fade = true;
    if (obj_g3_gun* gun = rt().first<obj_g3_gun>()) gun->leave_tank();
}

// --- Backdrop and view ---

void obj_g3_background::create() {
    sprite_index = global.spr("spr_g3_background");
    image_speed = 0;
}

void obj_g3_background::draw() {
    if (rt().renderer().sprite_exists(sprite_index)) draw_self();
}

// room_end subtracts the same amount, so lowered has to be set before this runs and stay unchanged
// until the room ends.
void obj_g3_background::room_start() { global.deltaH += lowered; }

void obj_g3_background::room_end() { global.deltaH -= lowered; }

void rm_g3_fueling_creation() {
    fitToScreen();
    View& v = rt().view();
    auto* back = rt().first<obj_g3_background>();
    if (!back || v.h >= obj_g3_background::scene_height) return;
    // A view 480 high gives 530 - 480 = 50, so the view moves down by 50; at 530 or more nothing
    // moves.
    back->lowered = obj_g3_background::scene_height - v.h;
    v.y += back->lowered;
}

}  // namespace wy::game
