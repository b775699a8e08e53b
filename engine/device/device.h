#pragma once
// What the game asks of the device it runs on. NullDevice is a configurable stand-in for
// headless runs and tests: it records the links it was asked to open, and tests can record the
// blocking pauses instead of sleeping them.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace wy {

class Device {
public:
    virtual ~Device() = default;
    virtual std::string language() const = 0;  // two-letter code, e.g. "en"
    virtual std::string platform() const = 0;  // "desktop", "android", "ios"
    virtual int display_width() const = 0;     // never 0
    virtual int display_height() const = 0;    // never 0
    virtual bool power_saving() const = 0;
    // Lets the operating system dim the screen and sleep (true) or keeps it awake (false).
    virtual void set_power_saving(bool on) = 0;
    virtual bool network_reachable() const = 0;
    // Opens a link (store page, mail, web) outside the game; returns false when it could not.
    virtual bool open_url(const std::string& url) = 0;
    // The build configuration name; "HD" selects the HD sprites.
    virtual std::string build_config() const { return ""; }
    // Blocks the game's thread (between retries of a file that does not load).
    virtual void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

class NullDevice : public Device {
public:
    std::string lang = "en";
    std::string platform_name = "desktop";
    int width = 1024, height = 576;
    bool saving = true;  // operating systems start with power saving on
    bool reachable = false;
    std::vector<std::string> opened_urls;
    std::string config;
    std::function<void(int ms)> on_sleep;  // set: called instead of sleeping

    std::string language() const override { return lang; }
    std::string platform() const override { return platform_name; }
    int display_width() const override { return width > 0 ? width : 1; }
    int display_height() const override { return height > 0 ? height : 1; }
    bool power_saving() const override { return saving; }
    void set_power_saving(bool on) override { saving = on; }
    bool network_reachable() const override { return reachable; }
    std::string build_config() const override { return config; }
    void sleep_ms(int ms) override {
        if (on_sleep) {
            on_sleep(ms);
        } else {
            Device::sleep_ms(ms);
        }
    }
    bool open_url(const std::string& url) override {
        opened_urls.push_back(url);
        return true;
    }
};

}  // namespace wy
