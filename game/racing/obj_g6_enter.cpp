/*
 * Buttons that lead into the race room: a click raises the global flag for the button's season,
 * then changes room, so the flag is already set when the race starts.
 */
#include "game/racing/obj_g6_enter.h"

#include "engine/runtime/runtime.h"
#include "game/core/room_change.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/state/global_state.h"
#include "game/core/state/room_table.h"
#include "game/core/util/instances_named.h"

namespace wy::game {

void obj_g6_enter::create() {
    obj_btn::create();
    sprite_index = rt().renderer().sprite_find("spr_btnEmpty");
}

void obj_g6_enter::click() {
    if (india == 1) {
        global.racing_india_on = 1;
    } else if (halloween == 1) {
        global.racing_halloween_on = 1;
    }
    room_goto_f(rm_g6_racing);
}

void place_race_entry_buttons() {
    if (!global.racing_on) return;
    std::vector<Instance*> maps = instances_named("obj_menu_map");
    // With a map in the room the buttons take a depth 20 below the first map's; without one they
    // use 0.
    double depth = maps.empty() ? 0 : maps.front()->depth - 20;
    rt().instance_create<obj_g6_enter>(300, 500, depth)->india = 1;
    rt().instance_create<obj_g6_enter>(600, 500, depth)->halloween = 1;
}

}  // namespace wy::game
