/*
 * Runs the other set's dialog from its overlay to its removal. Creation only puts up the overlay
 * and starts a one-frame alarm, because the creator can set dlg_config only after create has
 * returned. The alarm centres the dialog, builds its contents and then checks for other dialogs.
 * The OK button and a press on the overlay both end in instance_destroy, after which destroy takes
 * down the buttons, zones and overlay, and clean_up deletes the images in spr_dlg.
 */
#include "game/dialogs/package_dialog/other_set_dialog.h"

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/sprites/sprite_loading.h"
#include "game/core/touch/modal_block.h"
#include "game/core/util/dlog.h"
#include "game/dialogs/package_dialog/dialog_buttons.h"
#include "game/dialogs/package_dialog/package_dialog.h"
#include "game/dialogs/package_dialog/text_fit.h"
#include "game/languages/package_texts.h"

namespace wy::game {
namespace {

constexpr double overlay_alpha = 0.5;
constexpr const char* no_internet_other_config = "dlg7_6";

// Removes every dialog of this type, so the button's action needs no pointer to the dialog it came
// from.
void remove_other_dialogs() { rt().instance_destroy(object_of<obj_qib_dlg>()); }

void build_no_internet(obj_qib_dlg& d) {
    d.sprite_index = load_sprite("qib_spr_frame_2", "qib_ios/BIG_spr_frame_2.png");
    d.spr_dlg.push_back(d.sprite_index);

    // Starts at the dialog's centre, which is why the alarm sets x and y before the build.
    auto* ok = rt().instance_create<obj_qib_btn_dlg>(d.x, d.y, d.depth - 1);
    ok->use_room = false;
    ok->mode = 1;
    ok->sprite_index = load_sprite("qib_spr_join_now", "qib_ios/rm7_1_1/BIG_btn_Continue.png");
    ok->spr = qib_get_text_size(38, qib_get_loc_text("ok").value_or(""), text_style_plain, 430);
    // The button only draws this image; the entry here is what gets it deleted.
    d.spr_dlg.push_back(ok->spr);
    ok->action = remove_other_dialogs;

    int picture = load_sprite("qib_spr_dlg7_6_pic", "qib_ios/dlg7_6/BIG_spr_pic_dlg7_6.png");
    d.zone1 = f_new_zone("qib_spr_dlg7_6_pic", 1, 100,
                         {.view_mode = 1, .sprite = picture, .resize = false});
    if (Instance* z = rt().find(d.zone1)) z->depth = d.depth - 1;

    int text =
        qib_get_text_size(38, qib_get_loc_text("no_internet").value_or(""), text_style_plain, 420);
    d.spr_dlg.push_back(text);
    d.zone2 = f_new_zone_text("dlg7_6_text", 100, 10, {.view_mode = 1, .sprite = text});
    if (Instance* z = rt().find(d.zone2)) {
        // Unchecked cast: the zone must be an obj_zone_text_andr or derived from it.
        static_cast<obj_zone_text_andr*>(z)->col = kit_text_colour;
        z->depth = d.depth - 1;
    }
}

}  // namespace

void obj_qib_dlg::create() {
    mtObj::create();
    mt_enable = false;
    visible = false;  // not counted as the topmost instance the overlay must cover
    // Passing its own id makes a press on the overlay arrive as close_event in user_event.
    obj_scr_block* layer = modal_block(c_black, overlay_alpha, id, close_event);
    visible = true;
    ist = layer->id;
    // Everything stacks from the overlay's depth: an overlay at -100 puts the dialog at -101 and
    // its contents at -102.
    depth = layer->depth - 1;
    alarm[build_alarm] = 1;
}

void obj_qib_dlg::destroy() {
    rt().instance_destroy(object_of<obj_qib_btn_dlg>());
    for (InstanceId zone : {zone1, zone2, zone3}) rt().instance_destroy(zone);
    // The overlay has to go too, or it would keep swallowing touches after the dialog is gone.
    rt().instance_destroy(ist);
}

void obj_qib_dlg::clean_up() {
    for (int s : spr_dlg) {
        if (s >= 0 && sprite_exists(s)) sprite_delete(s);
    }
    spr_dlg.clear();
}

void obj_qib_dlg::alarm_event(int n) {
    if (n != build_alarm) return;
    x = rt().room_width() / 2.0;
    y = rt().room_height() / 2.0;
    // The result is not used: an unknown name builds nothing and leaves the bare overlay, which a
    // press still removes.
    qib_scr_dlg_config(*this, dlg_config);
    built = true;
    // Counts dialogs of both sets, this one included: alone it gives 1 and stays, with one of the
    // other kind 1 + 1 = 2 and it goes.
    if (rt().instance_number(object_index) + rt().instance_number(object_of<obj_qib_dlg_andr>()) >
        1)
        rt().instance_destroy(this);
}

void obj_qib_dlg::user_event(int n) {
    if (n == close_event) rt().instance_destroy(this);
}

void obj_qib_dlg::draw() {
    // Until the alarm has run, the dialog still stands where it was created, not at the centre.
    if (built && sprite_exists(sprite_index)) draw_self();
}

void obj_qib_btn_dlg::draw() {
    obj_data_obj_btn::draw();
    draw_button_text(*this, spr, kit_text_colour);
}

void obj_qib_btn_back::create() {
    obj_data_obj_btn::create();
    track_back_key = true;
}

void obj_qib_pc_continue::create() {
    obj_data_obj_btn::create();
    long_picture = load_sprite("qib_spr_btn_continue", "qib_ios/BIG_btn_long.png");
}

void obj_qib_pc_continue::draw() {
    // Drawn before the base draws the button's sprite, so it lies underneath, and at the same
    // scale, so the layers stay together.
    if (sprite_exists(long_picture)) {
        rt().renderer().draw_sprite_ext(long_picture, 0, x, y, image_xscale, image_yscale, 0,
                                        c_white, 1);
    }
    obj_data_obj_btn::draw();
    draw_button_text(*this, spr, kit_text_colour);
}

bool qib_scr_dlg_config(obj_qib_dlg& dialog, const std::string& config) {
    // An unknown name is refused before anything is made.
    if (config != no_internet_other_config) return false;
    build_no_internet(dialog);
    return true;
}

bool open_qib_dialog_other(const std::string& config) {
    auto* dialog = rt().instance_create<obj_qib_dlg>(0, 0);
    dialog->dlg_config = config;
    // Returned in every case, since the check for another open dialog comes only with the build
    // alarm.
    return true;
}

}  // namespace wy::game
