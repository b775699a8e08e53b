/*
 * Flags the race as won and notifies the machine; win is set before the event, so repeated calls
 * do nothing more.
 */
#include "game/racing/challenges/race_outcome.h"

#include "engine/runtime/runtime.h"
#include "game/racing/obj_g6_control.h"
#include "game/racing/obj_g6_machine.h"

namespace wy::game {

void win_race() {
    obj_g6_control* c = rt().first<obj_g6_control>();
    if (!c || c->win) return;
    c->win = 1;
    if (obj_g6_machine* m = rt().first<obj_g6_machine>())
        rt().event_user(m, obj_g6_machine::race_won_event);
}

}  // namespace wy::game
