/*
 * Looks masks up by sprite, frame and current origin, and measures one only on a miss. With the
 * origin in the key, a sprite whose origin moves gets a new mask.
 */
#include "game/core/touch/hit_masks.h"

namespace wy::game {

const SpriteMask& HitMasks::get(const Renderer& renderer, SpriteId s, int frame) {
    Key key{s, frame, renderer.sprite_get_xoffset(s), renderer.sprite_get_yoffset(s)};
    auto it = masks_.find(key);
    if (it == masks_.end()) {
        it = masks_.emplace(key, SpriteMask::from_sprite(renderer, s, frame, 0)).first;
    }
    return it->second;
}

void HitMasks::forget_missing(const Renderer& renderer) {
    std::erase_if(masks_,
                  [&](const auto& m) { return !renderer.sprite_exists(std::get<0>(m.first)); });
}

}  // namespace wy::game
