/*
 * Starts an instance with its alarms off and draws its sprite, as a skeletal pose or as a plain
 * frame.
 */
#include "engine/runtime/instance.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/skeleton/skeleton_sprite.h"

namespace wy {

// The runtime counts down only alarms above 0, so -1 stays idle.
Instance::Instance() { alarm.fill(-1); }
Instance::~Instance() = default;

void Instance::draw() { draw_self(); }

void Instance::draw_self() {
    if (sprite_index < 0) return;
    Renderer& renderer = rt().renderer();
    if (SkeletonInstance* pose = skeleton_state(renderer, sprite_index, skeleton)) {
        pose->draw(renderer, image_index,
                   {x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha});
        return;
    }
    // Frame 2.7 draws as frame 2.
    renderer.draw_sprite_ext(sprite_index, static_cast<int>(std::floor(image_index)), x, y,
                             image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

}  // namespace wy
