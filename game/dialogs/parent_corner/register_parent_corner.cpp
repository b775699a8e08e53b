/*
 * Sets up the parent corner: registers its object classes, places the background and the two
 * switches in the room, and hooks in the function that builds the page.
 */
#include "game/dialogs/parent_corner/register_parent_corner.h"

#include "engine/runtime/object_registry.h"
#include "game/core/setup/game_setup.h"
#include "game/core/state/room_table.h"
#include "game/dialogs/parent_corner/links.h"
#include "game/dialogs/parent_corner/parent_corner_page.h"
#include "game/dialogs/parent_corner/parental_button.h"
#include "game/dialogs/parent_corner/switches.h"

namespace wy::game {

void register_parent_corner(GameSetup& setup) {
    register_objects<obj_parentalBack, obj_btnSound, obj_btnMusic, obj_btnParental,
                     obj_gated_link>();
    // The background's depth of 100 keeps it behind the switches at -10.
    setup.place(rm_parental_d, object_of<obj_parentalBack>(), 512, 288, 100);
    setup.place(rm_parental_d, object_of<obj_btnSound>(), 820, 62, -10);
    setup.place(rm_parental_d, object_of<obj_btnMusic>(), 950, 62, -10);
    setup.hooks().build_parent_corner_page = &qib_scr_rm_config;
}

}  // namespace wy::game
