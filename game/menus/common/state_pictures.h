#pragma once
// Pictures of a house as built, cut to a card's shape: composed once on a render target and
// kept as a sprite the caller owns.
#include "engine/render/renderer.h"

namespace wy::game {

// The house picture inside a white rounded rectangle of the frame's size, the frame on top;
// pool_arbor's picture sits higher. Origin at the centre; -1 when either picture is missing.
SpriteId rounded_state_picture(SpriteId state, SpriteId frame, int house);

// The house picture landing only where the card picture is nearly opaque, scaled to cover it;
// the card's origin. -1 when either picture is missing.
SpriteId card_state_picture(SpriteId state, SpriteId card);

}  // namespace wy::game
