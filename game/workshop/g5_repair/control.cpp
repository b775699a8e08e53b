/*
 * Leads a repair stage from the grinder to the drive-off. The machine is created and the grinder
 * enters; later user events bring in the airbrush, then praise the finished paint and set the
 * alarm that starts the lift. Once the lift is down the machine drives off, and its departure
 * opens the win screen or, on the house's last stage, ends the level.
 */
#include "game/workshop/g5_repair/control.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/game.h"
#include "game/core/progress.h"
#include "game/core/sound/praise.h"
#include "game/core/sound/sound_effects.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"
#include "game/core/state/progress_store.h"
#include "game/core/util/dlog.h"
#include "game/workshop/g5_repair/machine.h"
#include "game/workshop/g5_repair/spot.h"
#include "game/workshop/g5_repair/tools.h"
#include "game/workshop/win/win.h"

namespace wy::game {
namespace {

constexpr int snd_lift = 6;
constexpr double machine_x = 412, machine_y = 288;

}  // namespace

obj_g5_control* g5_control() { return rt().first<obj_g5_control>(); }

void obj_g5_control::start() {
    auto* machine = rt().instance_create<obj_g5_machine>(machine_x, machine_y);
    // The id is kept instead of the pointer, so later steps look the machine up again and do
    // nothing to it if it is gone.
    tran = machine->id;
    machine->name = name;
    machine->setup();
    grinder_in();
}

void obj_g5_control::alarm_event(int n) {
    // The base class handles its own alarms first; dropping this call would silence them.
    mini_game_control::alarm_event(n);
    if (n == lift_alarm) {
        obj_g5_lift* lift = rt().first<obj_g5_lift>();
        Instance* machine = rt().find(tran);
        if (lift && machine) {
            lift->target = machine->id;
            // The lift takes the machine's present height as its goal, so this is read when the
            // alarm fires and not when the machine is created.
            lift->tarPos = machine->y;
            lift->move = -1;
        }
        snd(snd_lift);
    }
    if (n == finish_alarm) finish_stage();
}

void obj_g5_control::user_event(int n) {
    switch (n) {
        case grinder_in_event:
            grinder_in();
            break;
        case airbrush_in_event:
            airbrush_in();
            break;
        case paint_done_event:
            paint_done();
            break;
        case lift_down_event:
            lift_down();
            break;
        case drove_off_event:
            drove_off();
            break;
        default:
            break;
    }
}

void obj_g5_control::grinder_in() {
    // Both ends are included, so one of three lines is picked.
    sndPlay("ph_rzav_" + std::to_string(rt().random().irandom_range(1, 3)));
    grinder = enter_tool<obj_g5_grinder>()->id;
}

void obj_g5_control::airbrush_in() {
    sndPlay("ph_paint_1");
    brush = enter_tool<obj_g5_brush>()->id;
    for (obj_g5_damage* d : rt().all<obj_g5_damage>()) d->free_targets();
}

void obj_g5_control::paint_done() {
    randomInsp();
    alarm[lift_alarm] = lift_delay;
}

void obj_g5_control::lift_down() {
    if (auto* m = static_cast<obj_g5_machine*>(rt().find(tran))) m->drive_off();
}

void obj_g5_control::drove_off() {
    dlog("END_LEVEL");
    // In a house of 6 stages, stage 5 meets this test. The alarm of 1 puts finish_stage() off to
    // the alarm event instead of ending the level inside this one.
    if (get_level_nums(global.cur_house) <= global.cur_stage + 1) {
        alarm[finish_alarm] = 1;
        return;
    }
    create_win_screen();
}

void obj_g5_control::finish_stage() {
    Game::current().hooks().level_complete();
    end_level(true);
}

}  // namespace wy::game
