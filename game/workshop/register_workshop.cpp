#include "game/workshop/register_workshop.h"

#include "game/core/state/room_table.h"
#include "game/workshop/g1_assemble/control.h"
#include "game/workshop/g1_assemble/hand.h"
#include "game/workshop/g1_assemble/lift.h"
#include "game/workshop/g1_assemble/parts.h"
#include "game/workshop/g1_assemble/probe.h"
#include "game/workshop/g1_assemble/puzzle.h"
#include "game/workshop/g1_assemble/tools.h"
#include "game/workshop/g4_building/control.h"
#include "game/workshop/g4_building/entity.h"
#include "game/workshop/g4_building/view_shift.h"

namespace wy::game {

void register_workshop(GameSetup& setup) {
    register_objects<mini_game_control, obj_g1_control, obj_g1_puzl, obj_g1_puzlCont, obj_g1_lift,
                     obj_g1_background, obj_g1_bar, obj_g1_part, obj_g1_partPlace, obj_g1_part_drag,
                     obj_g1_hand, obj_g_transp_sta, obj_g1_screwdriver, obj_g1_hose>();
    // The assemble room: background behind everything, the lift under the contour, then the
    // controller, which builds the rest one frame later.
    setup.place(rm_g1_assemble, object_of<obj_g1_background>(), 512, 288, 1000);
    setup.place(rm_g1_assemble, object_of<obj_g1_lift>(), 560, 520, 10);
    setup.place(rm_g1_assemble, object_of<obj_g1_control>(), 0, 0);

    register_objects<obj_g4_control, obj_g4_entity>();
    setup.place(rm_g4_building, object_of<obj_g4_control>(), 512, 288);
    setup.add_creation_code(rm_g4_building, rm_g4_building_creation);
}

}  // namespace wy::game
