/*
 * Carries each skeleton call from an instance to its skeleton state, which state_of looks up from
 * the instance's current sprite. A null state means there is no skeleton to act on, so every
 * function tests it before use and falls back to a neutral answer. Names are resolved by the state
 * and its data, while the frame and the placement stay in the instance and are read from there
 * when needed.
 */
#include "engine/skeleton/instance_api.h"

#include "engine/runtime/runtime.h"
#include "engine/skeleton/skeleton_sprite.h"

namespace wy {
namespace {

// Looked up anew on each call, since sprite_index may have changed in between; the renderer comes
// from the current runtime, so one must be alive.
SkeletonInstance* state_of(Instance& inst) {
    return skeleton_state(rt().renderer(), inst.sprite_index, inst.skeleton);
}

}  // namespace

bool skeleton_animation_set(Instance& inst, const std::string& name) {
    SkeletonInstance* s = state_of(inst);
    // Any refusal returns before image_index is touched, so a wrong name leaves the running
    // animation at its frame.
    if (!s || name.empty() || !s->set_animation(name)) return false;
    // The frame belongs to the instance, so without this the new animation would begin wherever
    // the old one had got to.
    inst.image_index = 0;
    return true;
}

std::string skeleton_animation_get(Instance& inst) {
    SkeletonInstance* s = state_of(inst);
    return s ? s->animation() : "";
}

int skeleton_animation_get_frames(Instance& inst) {
    SkeletonInstance* s = state_of(inst);
    return s ? s->frame_count() : 0;
}

int skeleton_animation_get_frames(Instance& inst, const std::string& name) {
    SkeletonInstance* s = state_of(inst);
    // A missing state and an unknown name both end as -1, so an index of 0 or more also proves
    // that s is not null below.
    int index = s ? s->data().find_animation(name) : -1;
    return index < 0 ? 0 : s->data().animations[index].frames;
}

std::vector<std::string> skeleton_animation_list(Instance& inst) {
    std::vector<std::string> names;
    if (SkeletonInstance* s = state_of(inst)) {
        for (const Animation& a : s->data().animations) names.push_back(a.name);
    }
    return names;
}

bool skeleton_skin_set(Instance& inst, const std::string& skin) {
    SkeletonInstance* s = state_of(inst);
    return s && s->set_skin(skin);
}

std::string skeleton_skin_get(Instance& inst) {
    SkeletonInstance* s = state_of(inst);
    return s ? s->skin() : "";
}

bool skeleton_slot_colour_set(Instance& inst, const std::string& slot, Colour colour,
                              double alpha) {
    SkeletonInstance* s = state_of(inst);
    return s && s->set_slot_colour(slot, colour, alpha);
}

bool skeleton_attachment_set(Instance& inst, const std::string& slot,
                             const std::string& attachment) {
    SkeletonInstance* s = state_of(inst);
    return s && s->set_attachment(slot, attachment);
}

bool skeleton_attachment_create(Instance& inst, const std::string& name, SpriteId picture, double x,
                                double y, double xscale, double yscale, double rotation) {
    SkeletonInstance* s = state_of(inst);
    // The null test comes first, so without a skeleton nothing is made and the picture is not
    // used.
    return s &&
           s->create_attachment(rt().renderer(), name, picture, x, y, xscale, yscale, rotation);
}

Rect skeleton_get_bounds(Instance& inst) {
    SkeletonInstance* s = state_of(inst);
    SkeletonPlacement placement{
        inst.x,           inst.y,           inst.image_xscale, inst.image_yscale,
        inst.image_angle, inst.image_blend, inst.image_alpha};
    // The pose is taken at the instance's own frame, so the box can change as image_index
    // advances.
    std::optional<Rect> box = s ? s->bounds(inst.image_index, placement) : std::nullopt;
    // With no state or no box, an instance at (40, 60) gives {40, 60, 40, 60}.
    return box ? *box : Rect{inst.x, inst.y, inst.x, inst.y};
}

}  // namespace wy
