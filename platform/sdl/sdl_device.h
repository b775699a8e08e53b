#pragma once
// The desktop as the game's device: the display is the window's drawable area (the screen's
// when there is no window), the language is the user's first preferred one, and links open
// with the desktop's URL opener, or with whatever opener a test gives.
#include <functional>
#include <string>

#include "engine/device/device.h"

namespace wy::sdl {

class Window;

class SdlDevice : public Device {
public:
    using UrlOpener = std::function<bool(const std::string&)>;
    static bool open_with_desktop(const std::string& url);

    explicit SdlDevice(const Window* window, UrlOpener opener = open_with_desktop);

    std::string language() const override;
    std::string platform() const override { return "desktop"; }
    int display_width() const override;
    int display_height() const override;
    bool power_saving() const override;
    void set_power_saving(bool on) override;
    // A desktop can't tell cheaply; requests that fail say so themselves.
    bool network_reachable() const override { return true; }
    bool open_url(const std::string& url) override;

private:
    const Window* window_;
    UrlOpener opener_;
};

}  // namespace wy::sdl
