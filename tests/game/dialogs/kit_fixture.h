#pragma once
// A game standing in the parent-corner room without its page, so that the room holds only the
// kit elements a test makes, with a picture for them and the real SDL event pump feeding the
// game's input as a window would.
#include <SDL2/SDL.h>

#include "engine/files/ini_file.h"
#include "game/core/state/room_table.h"
#include "platform/sdl/event_pump.h"
#include "tests/game/core/game_fixture.h"

namespace wy::game::test {

class KitTest : public GameTest {
protected:
    // The built asset tree by default; `own_assets` keeps an empty one (no shipped layout).
    void start(bool dev, bool with_project = true, bool own_assets = false) {
        write_png(path("pictures/kit_button.png"), 100, 60);
        if (with_project) std::filesystem::create_directories(project_dir() + "/data/layout");
        start_game([&](GameOptions& o) {
            if (!own_assets) o.runtime.asset_dir = WY_ASSETS_DIR;
            o.runtime.dev = dev;
            if (with_project) o.runtime.project_dir = project_dir();
            o.subsystems.push_back({"no parent-corner page", [](GameSetup& setup) {
                                        setup.hooks().build_parent_corner_page =
                                            [](const std::string&, std::vector<int>&) {};
                                    }});
        });
        rt().room_goto(rm_parental_d);
        step(3);
        picture = rt().renderer().sprite_add(path("pictures/kit_button.png"), 1, 50, 30);
    }
    std::string project_dir() const { return path("project"); }
    std::string working_copy() const { return save_file("de_data_andr.ini"); }
    std::string project_copy() const { return project_dir() + "/data/layout/de_data_andr.ini"; }
    std::string stored(const std::string& file, const std::string& section,
                       const std::string& key) const {
        files::IniFile ini(file);
        ini.load();
        return ini.read_string(section, key, "");
    }

    // Events as the window's pump makes them from SDL's.
    void send(const SDL_Event& e) {
        sdl::WindowRequests out;
        pump.handle(e, sdl::ScreenGeometry{}, rt().input(), out);
    }
    void key(bool down, SDL_Keycode k) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        send(e);
    }
    void mouse(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        send(e);
        step(2);
    }
    void move(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        send(e);
        step(1);
    }

    sdl::EventPump pump;
    int picture = -1;
};

}  // namespace wy::game::test
