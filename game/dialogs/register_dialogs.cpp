/*
 * Registers the object classes of the dialog kit and fills the set-up hooks through which the
 * package start and the package dialogs are reached. The parent corner adds its own part through
 * register_parent_corner.
 */
#include "game/dialogs/register_dialogs.h"

#include "engine/runtime/object_registry.h"
#include "game/core/state/global_state.h"
#include "game/dialogs/dialog_package.h"
#include "game/dialogs/kit/data_button.h"
#include "game/dialogs/kit/zones.h"
#include "game/dialogs/package_dialog/dialog_buttons.h"
#include "game/dialogs/package_dialog/other_set_dialog.h"
#include "game/dialogs/package_dialog/package_dialog.h"
#include "game/dialogs/parent_corner/register_parent_corner.h"

namespace wy::game {
namespace {

// The package dialog of the platform set in use.
bool open_package_dialog(const std::string& config) {
    // The platform value is read at the call and not at registration, so the choice follows the
    // value in force when a dialog opens. Zero goes to open_qib_dialog, any other value to
    // open_qib_dialog_other.
    return global.apk_os_version == 0 ? open_qib_dialog(config) : open_qib_dialog_other(config);
}

}  // namespace

// The start room brings up the package controller.
void register_dialogs(GameSetup& setup) {
    register_objects<obj_data_obj_btn_andr, obj_data_obj_btn_script, obj_zone_andr,
                     obj_zone_button_andr, obj_zone_text_andr>();
    register_objects<obj_qib_dlg_andr, obj_qib_btn_dlg_andr, obj_qib_btn_dlg_close_andr,
                     obj_qib_btn_back_andr, obj_qib_btn_continue_andr>();
    register_objects<obj_qib_dlg, obj_data_obj_btn, obj_qib_btn_dlg, obj_qib_btn_back,
                     obj_qib_pc_continue>();
    setup.hooks().package_init = &init;
    register_parent_corner(setup);
    setup.hooks().open_package_dialog = &open_package_dialog;
}

}  // namespace wy::game
