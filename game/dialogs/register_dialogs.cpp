#include "game/dialogs/register_dialogs.h"

#include "engine/runtime/object_registry.h"
#include "game/dialogs/dialog_package.h"
#include "game/dialogs/kit/data_button.h"
#include "game/dialogs/kit/zones.h"
#include "game/dialogs/parent_corner/register_parent_corner.h"

namespace wy::game {

// The start room brings up the package controller.
void register_dialogs(GameSetup& setup) {
    register_objects<obj_data_obj_btn_andr, obj_data_obj_btn_script, obj_zone_andr,
                     obj_zone_button_andr, obj_zone_text_andr>();
    setup.hooks().package_init = &init;
    register_parent_corner(setup);
}

}  // namespace wy::game
