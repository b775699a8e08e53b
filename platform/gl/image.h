#pragma once
// Pictures in memory as RGBA bytes, top row first; loaded with SDL2_image (PNG, JPEG) and saved
// as PNG.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace wy::gl {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Null with the reason in error when the file is missing or not a picture.
std::optional<Image> load_image(const std::string& path, std::string& error);
// The surface's pixels in RGBA order, whatever its own format.
std::optional<Image> image_from_surface(SDL_Surface* surface);
bool save_png(const std::string& path, const Image& image);

}  // namespace wy::gl
