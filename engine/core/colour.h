/*
 * Packs three 8-bit channels into one integer and takes them apart again, at compile time when the
 * inputs are constants.
 */
#pragma once
// Colours are packed as red | green << 8 | blue << 16, the layout the game's colour constants use.
#include <cstdint>

namespace wy {

using Colour = std::uint32_t;

// The masks keep the low 8 bits, so 256 wraps to 0 instead of clamping to 255. Yellow, (255, 255,
// 0), packs to 0x00FFFF.
constexpr Colour make_colour_rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int colour_get_red(Colour c) { return c & 255; }
constexpr int colour_get_green(Colour c) { return (c >> 8) & 255; }
constexpr int colour_get_blue(Colour c) { return (c >> 16) & 255; }

constexpr Colour c_white = make_colour_rgb(255, 255, 255);
constexpr Colour c_black = make_colour_rgb(0, 0, 0);
constexpr Colour c_red = make_colour_rgb(255, 0, 0);
constexpr Colour c_lime = make_colour_rgb(0, 255, 0);
constexpr Colour c_blue = make_colour_rgb(0, 0, 255);
constexpr Colour c_yellow = make_colour_rgb(255, 255, 0);
constexpr Colour c_gray = make_colour_rgb(128, 128, 128);

}  // namespace wy
