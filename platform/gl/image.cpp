/*
 * Moves pixels between SDL surfaces and tightly packed RGBA byte vectors. Loading decodes a file
 * into a surface, which image_from_surface converts and copies; saving wraps the vector in a
 * temporary surface. The functions free the surfaces they make themselves, but image_from_surface
 * leaves its argument to the caller.
 */
#include "platform/gl/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace wy::gl {

std::optional<Image> image_from_surface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Image image{rgba->w, rgba->h, {}};
    std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(row * rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the vector
    // has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            image.rgba.data() + row * y,
            static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y,
            row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> load_image(const std::string& path, std::string& error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        error = IMG_GetError();
        return std::nullopt;
    }
    auto image = image_from_surface(surface);
    SDL_FreeSurface(surface);
    if (!image) error = SDL_GetError();
    return image;
}

bool save_png(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    // This surface borrows the vector's bytes, so rgba must hold width * height * 4 of them and
    // outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace wy::gl
