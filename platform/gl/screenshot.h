#pragma once
// Screenshots: a surface's pixels saved as a PNG file.
#include <string>

#include "engine/render/renderer.h"

namespace wy::gl {

// "<folder>/frame_000060.png" for frame 60.
std::string screenshot_path(const std::string& folder, long long frame);
bool save_surface_png(const Renderer& renderer, SurfaceId surface, const std::string& path);

}  // namespace wy::gl
