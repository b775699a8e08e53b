/*
 * Plays poses on a skeletal instance and reports the end of an action started through act(); the
 * end of a plain pose is ignored.
 */
#include "game/racing/challenges/race_prop.h"

#include "engine/skeleton/instance_api.h"
#include "game/core/sprites/sprite_loading.h"

namespace wy::game {

void RaceProp::show(const std::string& global_name, const std::string& file,
                    const std::string& start) {
    sprite_index = load_sprite(global_name, file);
    image_speed = 1;
    pose(start);
}

void RaceProp::pose(const std::string& animation) {
    skeleton_animation_set(*this, animation);
    image_index = 0;
}

void RaceProp::act(const std::string& animation) {
    action_ = animation;
    pose(animation);
}

void RaceProp::animation_end() {
    if (action_.empty() || skeleton_animation_get(*this) != action_) return;
    std::string ended = action_;
    // Cleared before the callback, so action_ended may itself call act() without losing the new
    // action.
    action_.clear();
    action_ended(ended);
}

}  // namespace wy::game
