/*
 * Connects racing to the game: it registers the object types, plugs in the challenge families,
 * places a controller in each of the two rooms and adds the entry buttons to the map's creation
 * code.
 */
#include "game/racing/register_racing.h"

#include "game/core/state/room_table.h"
#include "game/racing/challenges/families.h"
#include "game/racing/obj_g6_btn_pitstop.h"
#include "game/racing/obj_g6_control.h"
#include "game/racing/obj_g6_enter.h"
#include "game/racing/obj_g6_machine.h"
#include "game/racing/pit_stop/pit_stop.h"

namespace wy::game {
namespace {

// Behind every object of the race.
constexpr double control_depth = 100;

}  // namespace

void register_racing(GameSetup& setup) {
    register_objects<obj_g6_control, obj_g6_machine, obj_g6_btn_pitstop, obj_g6_enter>();
    register_challenge_objects();
    register_objects<obj_g6_pit_stop_controller, obj_g6_pit_stop_machine, obj_g6_pit_stop_bg,
                     obj_g6_pit_stop_btn_prev, obj_g6_pit_stop_btn_next,
                     obj_g6_pit_stop_btn_play>();
    plug_challenge_families();
    setup.place(rm_g6_racing, object_of<obj_g6_control>(), 0, 0, control_depth);
    // The pit stop's controller creates its other objects at depths relative to its own: from 100,
    // the background gets 99, vehicles 96 and buttons 95.
    setup.place(rm_g6_pit_stop, object_of<obj_g6_pit_stop_controller>(), 0, 0, control_depth);
    setup.add_creation_code(rm_menu_map, place_race_entry_buttons);
}

}  // namespace wy::game
