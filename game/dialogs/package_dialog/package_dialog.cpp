/*
 * Opens, guards and takes down the package dialog. Creation puts up the overlay and may refuse the
 * dialog at once; open_qib_dialog sees that through alive() and otherwise sets the configuration,
 * which the alarm builds a frame later. Destroying removes the buttons, zones and overlay and
 * undoes the change to the parent corner's zone buttons, while the images are deleted in clean_up.
 */
#include "game/dialogs/package_dialog/package_dialog.h"

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/state/room_table.h"
#include "game/core/touch/modal_block.h"
#include "game/core/touch/obj_btn.h"
#include "game/core/util/dlog.h"
#include "game/core/util/instances_named.h"
#include "game/dialogs/kit/zones.h"
#include "game/dialogs/package_dialog/dialog_buttons.h"
#include "game/dialogs/package_dialog/dialog_config.h"

namespace wy::game {
namespace {

constexpr double overlay_alpha = 0.5;

void enable_zone_buttons(bool on) {
    // Creation calls this before the dialog's own picture zones exist, so switching off leaves
    // those untouched.
    for (obj_zone_button_andr* z : rt().all<obj_zone_button_andr>()) z->mt_enable = on;
}

void remove_exit_screen() {
    for (Instance* exit : instances_named("obj_exit")) rt().instance_destroy(exit);
}

}  // namespace

void obj_qib_dlg_andr::create() {
    mtObj::create();
    mt_enable = false;
    visible = false;  // not counted as the topmost instance the overlay must cover
    // A press on the overlay is passed to the close button object as a click, so it runs the same
    // action as a tap on that button.
    obj_scr_block* layer =
        modal_block(c_black, overlay_alpha, object_of<obj_qib_btn_dlg_close_andr>(), click_event);
    visible = true;
    ist = layer->id;
    depth = layer->depth - 1;
    // The count includes this dialog, so 2 means another is open. This test must come before the
    // overlay count: two dialogs also mean two overlays, and leaving by that path without
    // dont_delete would strip the open dialog of its buttons.
    if (rt().instance_number(object_index) > 1) {
        dont_delete = true;
        rt().instance_destroy(this);
        return;
    }
    if (rt().room() == rm_parental_d) enable_zone_buttons(false);
    // Its own overlay counts as 1, so more means another modal layer. The destroy that follows
    // switches the zone buttons back on.
    if (rt().instance_number(object_of<obj_scr_block>()) > 1) {
        rt().instance_destroy(this);
        return;
    }
    mt_enable = true;
    alarm[build_alarm] = 1;
    dlog("CREATE DLG");
}

void obj_qib_dlg_andr::destroy() {
    if (!dont_delete) {
        if (rt().room() == rm_parental_d) enable_zone_buttons(true);
        rt().instance_destroy(object_of<obj_qib_btn_dlg_close_andr>());
        rt().instance_destroy(object_of<obj_qib_btn_dlg_andr>());
        for (InstanceId zone : spr_zone) rt().instance_destroy(zone);
        spr_zone.clear();
    }
    // Outside the condition, because a refused dialog has already made an overlay of its own.
    rt().instance_destroy(ist);
    if (rt().room() == rm_menu_map) remove_exit_screen();
    dlog("DESTROY DLG");
}

void obj_qib_dlg_andr::clean_up() {
    for (std::vector<int>* list : {&spr_dlg, &spr_text}) {
        for (int s : *list) {
            // The lists may hold images that were never made, as the build adds them unchecked.
            if (sprite_exists(s)) sprite_delete(s);
        }
        list->clear();
    }
}

void obj_qib_dlg_andr::alarm_event(int n) {
    if (n != build_alarm) return;
    // Centred before the build, because the close button is created at the dialog's position.
    x = rt().room_width() / 2.0;
    y = rt().room_height() / 2.0;
    bool built = qib_scr_dlg_config(*this, dlg_config);
    dlog("CFG START");
    // A dialog with nothing in it could never be closed: its overlay would stay for good.
    if (!built) {
        dlog("package dialog \"" + dlg_config + "\" unknown: removed");
        rt().instance_destroy(this);
    }
}

void obj_qib_dlg_andr::draw() {
    if (sprite_exists(sprite_index)) draw_self();
}

bool open_qib_dialog(const std::string& config) {
    auto* dialog = rt().instance_create<obj_qib_dlg_andr>(0, 0);
    // Creation may already have destroyed the dialog, and then no configuration is set.
    if (!dialog->alive()) return false;
    dialog->dlg_config = config;
    return true;
}

}  // namespace wy::game
