#pragma once
// The shaders of the textured curves and ring parts, registered with the renderer by name the
// first time they are asked for.
#include <string>

#include "engine/render/renderer.h"

namespace wy::game {

inline constexpr const char* shd_textured_curve4p = "shd_textured_curve4p";
inline constexpr const char* shd_textured_curve4pw = "shd_textured_curve4pw";
inline constexpr const char* shd_textured_curve3p = "shd_textured_curve3p";
inline constexpr const char* shd_pcircle_o = "shd_pcircle_o";

// The named shader, added to the renderer when it has none of that name yet; -1 for a name
// that is none of the above, or when the renderer refuses the program.
ShaderId draw_shader(const std::string& name);

}  // namespace wy::game
