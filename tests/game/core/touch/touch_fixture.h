#pragma once
// A bare runtime with numbered rooms, a display of any size and a fresh save folder, and
// touchables that journal their touch events.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/null_renderer.h"
#include "engine/runtime/driver.h"
#include "game/core/state/global_state.h"
#include "game/core/touch/mt_obj.h"

namespace wy::game::test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class obj_test_pad : public mtObj {
    WY_OBJECT(obj_test_pad, mtObj)
public:
    std::string tag = "pad";
    void note(const std::string& what) { journal().push_back(tag + ":" + what); }
    void on_press() override { note("press" + std::to_string(mt_devId_p)); }
    void on_release() override { note("release"); }
    void on_release_global() override { note("release_global"); }
    void on_press_global() override { note("press_global"); }
    void on_back_key() override { note("back"); }
    void user_event(int n) override { note("user" + std::to_string(n)); }
};

// A display that may report any size, 0 included (a minimised window).
class SizedDevice : public NullDevice {
public:
    int display_width() const override { return width; }
    int display_height() const override { return height; }
};

struct TouchFixture {
    explicit TouchFixture(std::vector<int> rooms = {0, 1}, int display_w = 1024,
                          int display_h = 576) {
        journal().clear();
        global = GlobalState{};
        std::filesystem::create_directories(save_dir);
        device.width = display_w;
        device.height = display_h;
        for (int n : rooms) rt.add_room({.number = n, .name = "rm_" + std::to_string(n)});
        rt.start(rooms.front());
    }
    ~TouchFixture() { std::filesystem::remove_all(save_dir); }

    NullRenderer& renderer() { return static_cast<NullRenderer&>(rt.renderer()); }
    // A sprite of w x h with its origin at the centre.
    SpriteId sprite(int w, int h, int frames = 1) {
        return renderer().add_sprite({w, h, frames, w / 2, h / 2});
    }
    // A built-in sprite by name.
    SpriteId named_sprite(const std::string& name, int w, int h, int frames = 1) {
        SpriteId s = sprite(w, h, frames);
        renderer().sprite_set_name(s, name);
        return s;
    }
    // A 100 x 100 pad centred on (x, y).
    obj_test_pad* pad(const std::string& tag, double x, double y, double depth = 0) {
        auto* p = rt.instance_create<obj_test_pad>(x, y, depth);
        p->tag = tag;
        p->sprite_index = sprite(100, 100);
        return p;
    }

    std::string save_dir =
        (std::filesystem::temp_directory_path() / ("wy-touch-" + std::to_string(::getpid())))
            .string();
    SizedDevice device;
    Runtime rt{{.seed = 1, .save_dir = save_dir}, {.device = &device}};
    Driver drive{rt};
};

}  // namespace wy::game::test
