#pragma once
// The long button of the parent-corner page: a data-placed button that draws its title image
// centred over its picture, in the kit's text colour, and whose tap first drops a pending
// rate-us prompt and then runs its action.
#include "engine/core/colour.h"
#include "game/dialogs/kit/data_button.h"
#include "game/dialogs/kit/zones.h"

namespace wy::game {

class obj_qib_btn_continue_andr : public obj_data_obj_btn_script {
    WY_OBJECT(obj_qib_btn_continue_andr, obj_data_obj_btn_script)
public:
    int spr = noone;  // the title image
    Colour col = kit_text_colour;

    void click() override;
    void draw() override;
};

}  // namespace wy::game
