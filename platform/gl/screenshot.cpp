/*
 * Names numbered frame files and writes a renderer surface's pixels to a PNG through save_png.
 */
#include "platform/gl/screenshot.h"

#include <cstdio>

#include "platform/gl/image.h"

namespace wy::gl {

std::string screenshot_path(const std::string& folder, long long frame) {
    char name[32];
    std::snprintf(name, sizeof(name), "frame_%06lld.png", frame);
    return folder + "/" + name;
}

bool save_surface_png(const Renderer& renderer, SurfaceId surface, const std::string& path) {
    Image image{renderer.surface_get_width(surface), renderer.surface_get_height(surface),
                renderer.surface_read_pixels(surface)};
    // save_png relies on the buffer matching the dimensions, so a read-back of another length is
    // refused: 2 by 3 pixels need 24 bytes.
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return false;
    return save_png(path, image);
}

}  // namespace wy::gl
