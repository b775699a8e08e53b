#pragma once
// The modal download and connection-error dialog, as far as the pack downloads need it until
// the language screen brings its own: a dark layer under it, the title of its connection-error
// face while `sta` is above 0, and an OK button, made hidden, that closes it.
#include "game/core/packs/download/pack_clients.h"
#include "game/core/touch/obj_btn.h"

namespace wy::game {

class obj_load_dlg : public Instance, public DownloadDialog {
    WY_OBJECT(obj_load_dlg, Instance)
public:
    static constexpr int overlay_tap_event = 0;
    static constexpr int close_event = 15;
    static constexpr double ok_below = 104;

    int block = noone;  // its modal layer

    void create() override;
    void destroy() override;
    void draw() override;
    void user_event(int n) override;
    void close() override;
};

class obj_btn_load_ok : public obj_btn {
    WY_OBJECT(obj_btn_load_ok, obj_btn)
public:
    int target = noone;  // the dialog it closes

    void create() override;
    void click() override;
};

}  // namespace wy::game
