#pragma once
// The game's skeleton calls, acting on an instance whose sprite_index is a skeleton sprite.
// The instance's frame (image_index) and speed (image_speed) drive the animation; its frame
// count is the current animation's length at 30 frames a second, and the runtime fires
// animation_end at the end of every pass. On an instance that shows no skeleton the calls
// change nothing and answer false, "", 0 or nothing.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"

namespace wy {

// Starts the named animation from its first frame.
bool skeleton_animation_set(Instance& inst, const std::string& name);
std::string skeleton_animation_get(Instance& inst);
// Length in frames of the current animation, or of the named one (0 when unknown).
int skeleton_animation_get_frames(Instance& inst);
int skeleton_animation_get_frames(Instance& inst, const std::string& name);
// Every animation name of the skeleton, in file order.
std::vector<std::string> skeleton_animation_list(Instance& inst);

// The skin is kept when the instance changes to another skeleton that has it.
bool skeleton_skin_set(Instance& inst, const std::string& skin);
std::string skeleton_skin_get(Instance& inst);

// Tints a slot over its own colour; white and alpha 1 undo it.
bool skeleton_slot_colour_set(Instance& inst, const std::string& slot, Colour colour, double alpha);
// Shows an attachment in a slot; "" empties the slot.
bool skeleton_attachment_set(Instance& inst, const std::string& slot,
                             const std::string& attachment);
// Makes an attachment of a picture loaded at run time: the picture's origin placed at (x, y)
// on the bone of the slot that shows it, scaled and rotated. The picture stays the caller's.
bool skeleton_attachment_create(Instance& inst, const std::string& name, SpriteId picture, double x,
                                double y, double xscale, double yscale, double rotation);

// The box around what the instance's current pose shows, in room coordinates, with its
// position, scale and angle; a box of no size at its position when nothing shows.
Rect skeleton_get_bounds(Instance& inst);

}  // namespace wy
