#pragma once
// The shaders of the textured curves, ring parts, greying, hue shifting, colour fill, the exit
// freeze and the reveal mask, registered with the renderer by name the first time they are asked
// for.
#include <string>

#include "engine/render/renderer.h"

namespace wy::game {

inline constexpr const char* shd_textured_curve4p = "shd_textured_curve4p";
inline constexpr const char* shd_textured_curve4pw = "shd_textured_curve4pw";
inline constexpr const char* shd_textured_curve3p = "shd_textured_curve3p";
inline constexpr const char* shd_pcircle_o = "shd_pcircle_o";
// A picture in grey; no inputs.
inline constexpr const char* shd_desaturateL = "shd_desaturateL";
// A sprite's shape in the draw colour, its alpha kept; no inputs.
inline constexpr const char* shd_colf = "shd_colf";
// The exit screen's freeze: the snapshot blurs and darkens as f_rad rises from 0 to 1.4;
// v_size is the part of the texture the surface fills.
inline constexpr const char* shd_exit_1 = "shd_exit_1";
// A picture with its hues turned by f_shift radians round the grey axis; lightness and opacity
// stay.
inline constexpr const char* shd_shift_hue = "shd_shift_hue";

// The repair spots' reveal: each pixel's opacity times the opacity of the second texture
// "s_tex" at the same place.
inline constexpr const char* shd_amask = "shd_amask";

// The named shader, added to the renderer when it has none of that name yet; -1 for a name
// that is none of the above, or when the renderer refuses the program.
ShaderId draw_shader(const std::string& name);

}  // namespace wy::game
