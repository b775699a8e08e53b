#pragma once
// The package dialog's buttons: data-placed script buttons that run their action on a tap.
// The dialog button and the continue button draw a text image over themselves, centred and
// following the press bounce; the close and back buttons also take the Back key.
#include "engine/core/colour.h"
#include "game/dialogs/kit/data_button.h"
#include "game/dialogs/kit/zones.h"

namespace wy::game {

// Draws the text image centred on the button at its scale, while the image exists.
void draw_button_text(const Instance& button, int text, Colour colour);

class obj_qib_btn_dlg_andr : public obj_data_obj_btn_script {
    WY_OBJECT(obj_qib_btn_dlg_andr, obj_data_obj_btn_script)
public:
    int spr = -1;  // the text image; the dialog owns it
    Colour col = kit_text_colour;

    void draw() override;
};

// Lies on the top edge of the dialog's frame once placed; the Back key runs its action at once.
class obj_qib_btn_dlg_close_andr : public obj_data_obj_btn_script {
    WY_OBJECT(obj_qib_btn_dlg_close_andr, obj_data_obj_btn_script)
public:
    bool adapt = false;  // moved onto the frame's top edge

    void create() override;
    void step() override;
    void on_back_key() override { click(); }
};

// No screen creates it; the Back key runs its action at once.
class obj_qib_btn_back_andr : public obj_data_obj_btn_script {
    WY_OBJECT(obj_qib_btn_back_andr, obj_data_obj_btn_script)
public:
    void create() override;
    void on_back_key() override { click(); }
};

// The parent-corner page's button: a tap cancels a pending rate-us prompt, then runs the action.
class obj_qib_btn_continue_andr : public obj_data_obj_btn_script {
    WY_OBJECT(obj_qib_btn_continue_andr, obj_data_obj_btn_script)
public:
    int spr = -1;  // a blank text image until the creator gives its own
    Colour col = kit_text_colour;

    void create() override;
    void clean_up() override;
    void draw() override;
    void click() override;

private:
    int blank_ = -1;  // the blank image it made itself, deleted with it
};

}  // namespace wy::game
