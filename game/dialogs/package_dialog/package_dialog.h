#pragma once
// The package dialog: a frame over a dark overlay that swallows every touch below it. One
// frame after it is made, its configuration fills it with a close button, dialog buttons, text
// zones and picture zones. One dialog at a time, and never over another modal layer (the
// parental gate, a card): such a dialog removes itself at once. A press on the overlay and the
// Back key run the close button's action.
#include <string>
#include <vector>

#include "game/core/touch/mt_obj.h"

namespace wy::game {

class obj_qib_dlg_andr : public mtObj {
    WY_OBJECT(obj_qib_dlg_andr, mtObj)
public:
    static constexpr int build_alarm = 0;

    std::string dlg_config;            // set by the creator in the frame it makes the dialog
    InstanceId ist = noone;            // the overlay
    std::vector<int> spr_dlg;          // pictures deleted with the dialog; the frame first
    std::vector<int> spr_text;         // text images of the build, deleted with the dialog
    std::vector<InstanceId> spr_zone;  // every zone of the build, removed with it
    bool dont_delete = false;          // refused as a second dialog: the open one is left alone

    void create() override;
    void destroy() override;
    void clean_up() override;
    void alarm_event(int n) override;
    void draw() override;
};

// Opens the dialog of that configuration; false when it was refused at once.
bool open_qib_dialog(const std::string& config);

}  // namespace wy::game
