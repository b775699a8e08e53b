#pragma once
// Skeleton files as sprites. A loaded skeleton sits behind a sprite id of its own like any
// picture; its attachment pictures are sprites too, loaded with it and freed with it by
// skeleton_sprite_delete. An instance showing a skeleton sprite keeps its own
// SkeletonInstance, made on first use.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_instance.h"

namespace wy {

class SkeletonSprite : public CustomSprite {
public:
    // Takes the loaded data; the size is the setup pose's box.
    explicit SkeletonSprite(std::shared_ptr<const SkeletonData> data);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int frame_count() const override;  // of the first animation
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    int width_ = 0, height_ = 0;
};

// Loads a skeleton file and its pictures (paths relative to the file). -1 when the file is
// missing or malformed or a picture does not load; `error` then says why. Nothing stays
// loaded after a failure. The origin is kept as the sprite's, but a skeleton is drawn with
// its own (0, 0) on the instance's position.
SpriteId skeleton_sprite_add(Renderer& renderer, const std::string& path, int xorig, int yorig,
                             std::string* error = nullptr);

// Frees a skeleton sprite and its pictures; any other sprite is freed as usual.
void skeleton_sprite_delete(Renderer& renderer, SpriteId sprite);

// The skeleton behind a sprite id; null for a picture or a missing sprite.
const SkeletonSprite* skeleton_sprite(const Renderer& renderer, SpriteId sprite);

// The instance state for showing `sprite`, kept in `state`: made when missing or when the
// sprite is another skeleton (the skin carries over when the new skeleton has it). Null when
// the sprite is not a skeleton; `state` is then left as it is.
SkeletonInstance* skeleton_state(const Renderer& renderer, SpriteId sprite,
                                 std::shared_ptr<SkeletonInstance>& state);

}  // namespace wy
