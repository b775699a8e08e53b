/*
 * Adds text images, frame alignment and Back key tracking to the shared script button. Creating,
 * stepping and drawing run the base version first and then add their part, while the continue
 * button's tap stops the prompt timers before the base runs the action. A button deletes no text
 * image but the blank it made itself.
 */
#include "game/dialogs/package_dialog/dialog_buttons.h"

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/run_objects.h"
#include "game/core/util/instances_named.h"
#include "game/dialogs/kit/placing.h"
#include "game/dialogs/package_dialog/text_fit.h"

namespace wy::game {
namespace {

constexpr int blank_text_size = 38;

}  // namespace

void draw_button_text(const Instance& button, int text, Colour colour) {
    if (text < 0 || !sprite_exists(text)) return;
    // The origin is stored on the sprite, so each draw replaces the top-centre one that the dialog
    // build gave it. A width of 101 gives 50.
    sprite_set_offset(text, sprite_get_width(text) / 2, sprite_get_height(text) / 2);
    rt().renderer().draw_sprite_ext(text, 0, button.x, button.y, button.image_xscale,
                                    button.image_yscale, 0, colour, 1);
}

void obj_qib_btn_dlg_andr::draw() {
    obj_data_obj_btn_script::draw();
    draw_button_text(*this, spr, col);
}

void obj_qib_btn_dlg_close_andr::create() {
    obj_data_obj_btn_script::create();
    track_back_key = true;
}

void obj_qib_btn_dlg_close_andr::step() {
    obj_data_obj_btn_script::step();
    if (adapt || !loaded) return;
    // Set before the checks, so the move is tried once: without a dialog or a sprite at that
    // moment the button keeps its place.
    adapt = true;
    Instance* dialog = rt().instance_first(ObjectRegistry::find("obj_qib_dlg_andr"));
    if (!dialog || !sprite_exists(dialog->sprite_index) || !sprite_exists(sprite_index)) return;
    // With the frame's top at 100 and the button's at 340, y changes by -240 and the two tops
    // meet.
    y += instance_box(*dialog).top - instance_box(*this).top;
    ystart = y;
}

void obj_qib_btn_back_andr::create() {
    obj_data_obj_btn_script::create();
    track_back_key = true;
}

void obj_qib_btn_continue_andr::create() {
    obj_data_obj_btn_script::create();
    // Kept apart from spr, so that clean_up does not delete an image the creator has put there
    // since.
    blank_ = qib_get_text_size(blank_text_size, " ", text_style_bold);
    spr = blank_;
}

void obj_qib_btn_continue_andr::clean_up() {
    if (blank_ >= 0 && sprite_exists(blank_)) sprite_delete(blank_);
    blank_ = -1;
}

void obj_qib_btn_continue_andr::draw() {
    obj_data_obj_btn_script::draw();
    draw_button_text(*this, spr, col);
}

void obj_qib_btn_continue_andr::click() {
    for (auto* controller : instances_with<RateUsPromptTimer>(obj_QIB_andr_name))
        controller->stop_rate_us_prompt();
    obj_data_obj_btn_script::click();
}

}  // namespace wy::game
