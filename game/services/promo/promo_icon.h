#pragma once
// Downloaded promotion icons as pictures. An icon file that is not a picture gives no sprite,
// so nothing is attached or drawn for it; the game goes on.
#include <string>

#include "engine/render/renderer.h"
#include "engine/runtime/instance.h"

namespace wy::game {

inline constexpr const char* promo_icon_attachment = "c_icon";

// The icon as a one-frame picture with its origin top-left; -1 when it does not load.
SpriteId load_promo_icon(const std::string& file);
void free_promo_icon(SpriteId& icon);

// Puts the icon into the slot "icon_<n>" of the instance's skeleton as the attachment "c_icon",
// scaled to 180 pixels for a 256-pixel-wide icon, else to 276. Returns the icon, which the
// instance frees; -1 (and the slot untouched) when it does not load.
SpriteId assign_icon(Instance& inst, const std::string& file, int n);

}  // namespace wy::game
