#pragma once
// Collision masks of sprite frames for touch hit tests, measured once per frame and origin and
// kept while the sprite exists.
#include <map>
#include <tuple>

#include "engine/render/mask.h"

namespace wy::game {

class HitMasks {
public:
    // The mask of the frame: solid above alpha 0, its box around the solid pixels.
    const SpriteMask& get(const Renderer& renderer, SpriteId s, int frame);
    // Drops the masks of sprites that no longer exist.
    void forget_missing(const Renderer& renderer);

private:
    using Key = std::tuple<SpriteId, int, int, int>;  // sprite, frame, origin x and y
    std::map<Key, SpriteMask> masks_;
};

}  // namespace wy::game
