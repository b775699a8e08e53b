/*
 * Reads the root window's pixels over a display connection of its own, turns them into an RGBA
 * image and writes that as a PNG. Colours are picked out with the masks the X image carries, so no
 * fixed pixel layout is assumed. The X image and the connection are released before the file is
 * written.
 */
#include "tools/real_window/root_shot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>

#include "platform/gl/image.h"

namespace wy::real_window {
namespace {

// The 8-bit channel a mask selects from a pixel.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // A zero mask would make the shift as wide as the type and the divisor below zero.
    if (!mask) return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long top = mask >> std::countr_zero(mask);
    // Stretches the channel to 0..255: for mask 0xF800 top is 31, so a value of 16 gives 16 * 255
    // / 31 = 131.
    return static_cast<std::uint8_t>(value * 255 / top);
}

}  // namespace

bool save_root_png(const std::string& path, std::string& error) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        error = "no X display";
        return false;
    }
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XImage* shot = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!shot) {
        XCloseDisplay(display);
        error = "can't read the root window";
        return false;
    }
    gl::Image image{attributes.width, attributes.height, {}};
    image.rgba.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.rgba.insert(image.rgba.end(),
                              {channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                               channel(pixel, shot->blue_mask), 255});
        }
    }
    // Freed only after the loop, which reads both pixels and masks from it.
    XDestroyImage(shot);
    XCloseDisplay(display);
    if (!gl::save_png(path, image)) {
        error = "can't write " + path;
        return false;
    }
    return true;
}

}  // namespace wy::real_window
