#pragma once
// The flags' two looks besides the plain picture: a silhouette filled with one colour (the
// pulsing highlight) and the grey picture of an absent pack while offline.
#include "engine/render/renderer.h"

namespace wy::game {

// A picture's shape filled with the draw colour, at the picture's alpha.
inline constexpr const char* shd_flag_silhouette = "shd_flag_silhouette";

// -1 when the renderer refuses it.
ShaderId flag_silhouette_shader();
ShaderId flag_grey_shader();

}  // namespace wy::game
