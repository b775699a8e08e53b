#pragma once
// The other platform's package dialog and buttons (global.apk_os_version 1). The dialog has no
// close button: a press on its overlay removes it. It draws nothing until its configuration has
// been built, and a dialog that finds another one open after its build removes itself.
#include <string>
#include <vector>

#include "game/core/touch/mt_obj.h"
#include "game/dialogs/kit/data_button.h"
#include "game/dialogs/kit/zones.h"

namespace wy::game {

class obj_qib_dlg : public mtObj {
    WY_OBJECT(obj_qib_dlg, mtObj)
public:
    static constexpr int build_alarm = 0;
    static constexpr int close_event = 1;

    std::string dlg_config;    // set by the creator in the frame it makes the dialog
    InstanceId ist = noone;    // the overlay
    std::vector<int> spr_dlg;  // pictures deleted with the dialog
    InstanceId zone1 = noone, zone2 = noone, zone3 = noone;
    bool built = false;  // drawn only once built

    void create() override;
    void destroy() override;
    void clean_up() override;
    void alarm_event(int n) override;
    void user_event(int n) override;
    void draw() override;
};

// The other set's data-placed script button.
class obj_data_obj_btn : public obj_data_obj_btn_script {
    WY_OBJECT(obj_data_obj_btn, obj_data_obj_btn_script)
};

// Draws its sprite, then the text image centred by its creator, at its place and scale.
class obj_qib_btn_dlg : public obj_data_obj_btn {
    WY_OBJECT(obj_qib_btn_dlg, obj_data_obj_btn)
public:
    int spr = -1;  // the text image; the dialog owns it

    void draw() override;
};

// The other set's back button: the Back key runs its action at once.
class obj_qib_btn_back : public obj_data_obj_btn {
    WY_OBJECT(obj_qib_btn_back, obj_data_obj_btn)
public:
    void create() override;
    void on_back_key() override { click(); }
};

// The long button of the other set's parent-corner page: the long picture under its own
// sprite and text. Unlike the live continue button it leaves a pending rate-us prompt alone.
class obj_qib_pc_continue : public obj_data_obj_btn {
    WY_OBJECT(obj_qib_pc_continue, obj_data_obj_btn)
public:
    int spr = -1;  // the text image, centred by its creator
    int long_picture = -1;

    void create() override;
    void draw() override;
};

// Fills the other set's dialog: it knows "dlg7_6", the no-internet dialog.
bool qib_scr_dlg_config(obj_qib_dlg& dialog, const std::string& config);

// Opens the other set's dialog of that configuration.
bool open_qib_dialog_other(const std::string& config);

}  // namespace wy::game
