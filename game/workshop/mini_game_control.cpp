/*
 * Looks up the stage's transport at creation, hands over to start() through a one-frame alarm, and
 * lets the voice line fade when the room ends for good.
 */
#include "game/workshop/mini_game_control.h"

#include "engine/runtime/runtime.h"
#include "game/content/stages.h"
#include "game/core/sound/voice_line.h"
#include "game/core/state/global_state.h"

namespace wy::game {

bool room_kept_for_pause() { return rt().room_persistent(rt().room()); }

void mini_game_control::create() {
    // A stage with no transport name leaves this empty.
    name = get_stage_tran_name(global.cur_house, global.cur_stage).value_or("");
    alarm[start_alarm] = 1;
}

void mini_game_control::alarm_event(int n) {
    if (n == start_alarm) start();
}

void mini_game_control::room_end() {
    if (!room_kept_for_pause()) leave();
}

void mini_game_control::leave() {
    if (auto* line = static_cast<obj_sound*>(rt().find(gso))) line->fade_out();
}

}  // namespace wy::game
