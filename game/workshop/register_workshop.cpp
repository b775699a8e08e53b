#include "game/workshop/register_workshop.h"

#include "engine/runtime/runtime.h"
#include "engine/water/water_api.h"
#include "game/core/screen/fit_to_screen.h"
#include "game/core/state/room_table.h"
#include "game/workshop/g1_assemble/control.h"
#include "game/workshop/g1_assemble/hand.h"
#include "game/workshop/g1_assemble/lift.h"
#include "game/workshop/g1_assemble/parts.h"
#include "game/workshop/g1_assemble/probe.h"
#include "game/workshop/g1_assemble/puzzle.h"
#include "game/workshop/g1_assemble/tools.h"
#include "game/workshop/g2_wash/brush.h"
#include "game/workshop/g2_wash/control.h"
#include "game/workshop/g2_wash/foam_gun.h"
#include "game/workshop/g2_wash/hand.h"
#include "game/workshop/g2_wash/hose.h"
#include "game/workshop/g2_wash/machine.h"
#include "game/workshop/g2_wash/wash_state.h"
#include "game/workshop/g2_wash/water.h"
#include "game/workshop/g3_fueling/control.h"
#include "game/workshop/g3_fueling/gun.h"
#include "game/workshop/g3_fueling/machine.h"
#include "game/workshop/g3_fueling/pump.h"
#include "game/workshop/g4_building/control.h"
#include "game/workshop/g4_building/entity.h"
#include "game/workshop/g4_building/view_shift.h"
#include "game/workshop/g5_repair/control.h"
#include "game/workshop/g5_repair/hand.h"
#include "game/workshop/g5_repair/machine.h"
#include "game/workshop/g5_repair/spot.h"
#include "game/workshop/g5_repair/tools.h"
#include "game/workshop/pause/pause.h"
#include "game/workshop/pause/pause_buttons.h"
#include "game/workshop/snowfall/snowfall.h"
#include "game/workshop/win/win.h"
#include "game/workshop/win/win_end.h"
#include "game/workshop/win/win_trans.h"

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

    register_objects<obj_g3_control, obj_g3_background, obj_g3_machine, obj_g3_pointer, obj_g3_gun,
                     obj_g3_hose, obj_g3_pump, obj_g3_ppo, obj_g3_station, obj_g2_hand>();
    // The fueling room: the station on the right with the nozzle hanging at its side and the
    // pump handle beside it, all of the pump inside the view's right edge even while it tilts
    // in its stroke; the controller brings the machine one frame later.
    setup.place(rm_g3_fueling, object_of<obj_g3_background>(), 512, 288, 1000);
    setup.place(rm_g3_fueling, object_of<obj_g3_station>(), 780, 300, 50);
    setup.place(rm_g3_fueling, object_of<obj_g3_pump>(), 920, 400, -5);
    setup.place(rm_g3_fueling, object_of<obj_g3_gun>(), 670, 310, 0);
    setup.place(rm_g3_fueling, object_of<obj_g3_control>(), 0, 0);
    setup.add_creation_code(rm_g3_fueling, rm_g3_fueling_creation);

    register_objects<obj_g5_control, obj_g5_machine, obj_g5_lift, obj_g5_background, obj_g5_damage,
                     obj_g5_tool, obj_g5_grinder, obj_g5_brush, obj_g5_hose, obj_g5_grinderhose,
                     obj_g5_brushhose, obj_g5_hand1>();
    // The repair room: the same background and lift; the controller builds the rest.
    setup.place(rm_g5_repair, object_of<obj_g5_background>(), 512, 288, 1000);
    setup.place(rm_g5_repair, object_of<obj_g5_lift>(), 412, 520, 10);
    setup.place(rm_g5_repair, object_of<obj_g5_control>(), 0, 0);

    register_objects<obj_win, obj_win_bg, obj_win_trans, obj_win_end>();

    register_objects<obj_g2_control, obj_g2_background, obj_g2_machine, obj_g2_bubleholder,
                     obj_g2_foamgun, obj_g2_foamTriangle, obj_g2_brush, obj_g2_water_figater,
                     obj_g2_hose, obj_g2_hosew>();
    // The wash room: the backdrop, the brush waiting at the left, the foam gun at the right.
    setup.place(rm_g2_wash, object_of<obj_g2_background>(), 512, 288, 20);
    setup.place(rm_g2_wash, object_of<obj_g2_brush>(), 125, 288, 0);
    setup.place(rm_g2_wash, object_of<obj_g2_foamgun>(), 870, 420, -1);
    setup.place(rm_g2_wash, object_of<obj_g2_control>(), 0, 0);
    setup.add_creation_code(rm_g2_wash, [] {
        physics_world_update_speed(30);
        physics_world_update_iterations(1);
        physics_world_gravity(0, 0);  // the foam stays where it lands
        fitToScreen();
    });

    // The building room: the controller reads the stage's scene and builds its layers.
    register_objects<obj_g4_control, obj_g4_entity>();
    setup.place(rm_g4_building, object_of<obj_g4_control>(), 512, 288);
    setup.add_creation_code(rm_g4_building, rm_g4_building_creation);

    // The pause room: its three buttons on the lower part of the frame, above the pause's
    // picture; the view is fitted afresh, unshifted.
    register_objects<obj_pause, pause_button, obj_btnRestart, obj_btnPHome, obj_btnBack>();
    setup.place(rm_pause, object_of<obj_btnRestart>(), 362, 390, -10);
    setup.place(rm_pause, object_of<obj_btnPHome>(), 512, 390, -10);
    setup.place(rm_pause, object_of<obj_btnBack>(), 662, 390, -10);
    setup.add_creation_code(rm_pause, fitToScreen);

    // The New Year snow, over what the room's layout and creation code made.
    register_objects<obj_snowfall>();
    for (int room : {rm_menu_map, rm_menu, rm_g1_assemble, rm_g3_fueling, rm_g4_building,
                     rm_g5_repair, rm_parade, rm_g2_wash}) {
        setup.add_creation_code(room, [] { rt().instance_create<obj_snowfall>(0, 0); });
    }
}

}  // namespace wy::game
