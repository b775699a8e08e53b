/*
 * Handles the long button's tap and drawing. The tap stops rate-us prompts before the base class
 * acts, and the title is drawn after the base class so that it lies over the picture.
 */
#include "game/dialogs/parent_corner/long_button.h"

#include "engine/runtime/runtime.h"
#include "game/core/run_objects.h"
#include "game/core/util/instances_named.h"

namespace wy::game {

void obj_qib_btn_continue_andr::click() {
    for (auto* qib : instances_with<RateUsPromptTimer>(obj_QIB_andr_name))
        qib->stop_rate_us_prompt();
    obj_data_obj_btn_script::click();
}

void obj_qib_btn_continue_andr::draw() {
    obj_data_obj_btn_script::draw();
    Renderer& r = rt().renderer();
    if (spr < 0 || !r.sprite_exists(spr)) return;
    // The origin is moved to the middle here because text_image in parent_corner_page.cpp leaves
    // it at the top centre.
    r.sprite_set_offset(spr, r.sprite_get_width(spr) / 2, r.sprite_get_height(spr) / 2);
    r.draw_sprite_ext(spr, 0, x, y, image_xscale, image_yscale, 0, col, 1);
}

}  // namespace wy::game
