/*
 * Builds two variants on the push button. The titled one bounces itself, then raises the click
 * event on its target, so a target that is an obj_btn acts at once without bouncing.
 */
#include "game/core/touch/small_buttons.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "game/core/state/global_state.h"

namespace wy::game {
namespace {

constexpr Colour title_colour = make_colour_rgb(173, 78, 13);
constexpr double title_width = 162;
constexpr double max_title_scale = 0.91;

}  // namespace

void obj_btnComn::create() {
    obj_btn::create();
    sprite_index = rt().renderer().sprite_find("spr_btnEmpty");
    adaptive = false;
    relative = false;
    double ratio = global.surface_ratio;
    // Replaces the scale set by the base: a ratio of 2 gives 0.9, a ratio of 0 gives 1.
    image_xscale = image_yscale = ratio > 0 ? std::clamp(1.8 / ratio, 0.89, 1.0) : 1.0;
}

void obj_btnComn::draw() {
    obj_btn::draw();
    Renderer& r = rt().renderer();
    int width = r.string_width(title);
    if (width <= 0) return;
    // A title 324 wide is scaled to 0.5; one 100 wide would get 1.62 and is held at 0.91.
    double scale = std::clamp(title_width / width, 0.0, max_title_scale);
    // Multiplied by the button's scale, so the title shrinks with the bounce.
    r.draw_text(x, y, title, HAlign::center, VAlign::middle, title_colour, 1, scale * image_xscale,
                scale * image_yscale, 0);
}

void obj_btnComn::click() { rt().event_user(target, click_event); }

void obj_btnOther::create() {
    obj_btn::create();
    rt().instance_destroy(this);
}

}  // namespace wy::game
