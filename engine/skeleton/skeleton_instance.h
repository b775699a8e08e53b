#pragma once
// One shown copy of a skeleton: its animation, skin, slot tints and attachments, and the pose
// at a frame (30 frames a second; fractional frames interpolate), which it measures and draws.
// Several instances share one SkeletonData.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_data.h"

namespace wy {

// Where and how a skeleton is drawn: the skeleton's (0, 0) lands on (x, y).
struct SkeletonPlacement {
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
    Colour colour = c_white;
    double alpha = 1;
};

class SkeletonInstance {
public:
    // Starts on the file's first animation (the setup pose when it has none), default skin.
    SkeletonInstance(SpriteId sprite, std::shared_ptr<const SkeletonData> data);

    SpriteId sprite() const { return sprite_; }
    const SkeletonData& data() const { return *data_; }

    // "" selects the setup pose. An unknown name changes nothing and answers false.
    bool set_animation(const std::string& name);
    const std::string& animation() const;
    int frame_count() const;  // of the current animation; 1 for the setup pose

    bool set_skin(const std::string& name);
    const std::string& skin() const { return data_->skins[skin_].name; }

    // A tint over the slot's own colour (white and 1 undo it).
    bool set_slot_colour(const std::string& slot, Colour colour, double alpha);
    // Shows the attachment in the slot until changed ("" empties the slot). False when neither
    // a skin nor create_attachment has that name for the slot.
    bool set_attachment(const std::string& slot, const std::string& attachment);
    // An attachment made from a picture: the picture's origin sits at (x, y) on the bone of
    // whichever slot shows it. False when the picture does not exist.
    bool create_attachment(const Renderer& renderer, const std::string& name, SpriteId picture,
                           double x, double y, double xscale, double yscale, double rotation);

    // Names of the current animation's events keyed after from_frame and up to to_frame.
    std::vector<std::string> events_between(double from_frame, double to_frame) const;

    // The box around the visible attachments of the pose at `frame`, placed as given;
    // nothing when no attachment shows.
    std::optional<Rect> bounds(double frame, const SkeletonPlacement& placement);
    // Draws the pose at `frame` into the renderer's current target.
    void draw(Renderer& renderer, double frame, const SkeletonPlacement& placement);

private:
    void pose(double frame);
    const RegionAttachment* find_region(int slot, const std::string& name) const;
    // Calls fn(region, corners, colour, alpha) for each visible attachment, back to front.
    template <class Fn>
    void each_quad(const SkeletonPlacement& placement, Fn&& fn) const;

    SpriteId sprite_;
    std::shared_ptr<const SkeletonData> data_;
    int animation_ = -1;
    int skin_ = 0;
    std::vector<Rgba> tint_;                              // per slot
    std::vector<std::optional<std::string>> attachment_;  // per slot, set by hand
    std::map<std::string, RegionAttachment> created_;

    // The pose, kept until the frame or a setting changes.
    bool posed_ = false;
    double posed_frame_ = 0;
    std::vector<Affine> world_;                   // per bone
    std::vector<Rgba> colour_;                    // per slot
    std::vector<const RegionAttachment*> shown_;  // per slot
};

}  // namespace wy
