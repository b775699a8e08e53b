/*
 * Answers the game's questions about its device straight from SDL and keeps no copy of the
 * answers, so a resized window shows in the next size query. With a window the sizes come from it,
 * without one from the first display's desktop mode. Links go through the opener given at
 * construction.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/sdl/window.h"

namespace wy::sdl {

bool SdlDevice::open_with_desktop(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

SdlDevice::SdlDevice(const Window* window, UrlOpener opener)
    : window_(window), opener_(std::move(opener)) {}

// "en" stands when SDL reports no locale or the first one has fewer than two characters. Otherwise
// its first two are lowercased, so "DE" gives "de".
std::string SdlDevice::language() const {
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language && std::strlen(locales[0].language) >= 2) {
            code = std::string(locales[0].language, 2);
            std::transform(code.begin(), code.end(), code.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        }
        // The list belongs to the caller and is one allocation; code already holds its own copy of
        // the letters.
        SDL_free(locales);
    }
    return code;
}

int SdlDevice::display_width() const {
    // At least 1, so callers may divide by the size.
    if (window_) return std::max(window_->pixel_width(), 1);
    SDL_DisplayMode mode{};
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? std::max(mode.w, 1) : 1024;
}

int SdlDevice::display_height() const {
    if (window_) return std::max(window_->pixel_height(), 1);
    SDL_DisplayMode mode{};
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? std::max(mode.h, 1) : 576;
}

bool SdlDevice::power_saving() const { return SDL_IsScreenSaverEnabled(); }

void SdlDevice::set_power_saving(bool on) {
    if (on) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

// An empty opener gives false instead of the exception an empty std::function would throw.
bool SdlDevice::open_url(const std::string& url) { return opener_ && opener_(url); }

}  // namespace wy::sdl
