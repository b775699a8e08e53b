#pragma once
// The other platform set's zones (global.apk_os_version 1). They place and tap as the live
// zones, with these differences: they ignore presses under a modal overlay (the zone button
// also releases and clicks while the parental gate is up), adapt to the screen unless the other
// set's dialog is open, and the zone text acts by its name instead of running an action.
#include "game/dialogs/kit/zones.h"

namespace wy::game {

class obj_zone_button : public obj_zone_button_andr {
    WY_OBJECT(obj_zone_button, obj_zone_button_andr)
public:
    double img_angle = 0;  // not 0: the picture at its own size and scale, turned

    void on_press_global() override;
    void on_release_global() override;
    void click() override;
    void draw() override;

protected:
    // Adapted right after x and y, so a picture that keeps its own size takes the scale.
    void place() override;
    const char* terms_path() const override { return "/terms/"; }
    const char* set_dialog_name() const override { return "obj_qib_dlg"; }
};

class obj_zone_text : public obj_zone_text_andr {
    WY_OBJECT(obj_zone_text, obj_zone_text_andr)
public:
    void begin_step() override;
    void on_press_global() override;
    // By name: "test" goes to the test room; the kit's privacy and terms link zones open
    // their page.
    void click() override;

protected:
    void place() override;
    const char* set_dialog_name() const override { return "obj_qib_dlg"; }
};

}  // namespace wy::game
