#pragma once
// Turns SDL's events into the engine's input: the mouse is finger 0 and its moves count only
// while its button is down; touch fingers take the free places 0-4; losing focus lets go of
// every finger; positions arrive in room coordinates. Escape and Backspace are the back key;
// F11 and Alt+Enter ask for full screen instead of reaching the game. Regaining focus or the
// foreground is reported as a resume.
#include <SDL2/SDL_events.h>

#include <array>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/runtime/input.h"

namespace wy::sdl {

// What it takes to turn a window position into a room position.
struct ScreenGeometry {
    int window_w = 1024, window_h = 576;    // SDL's window units, as mouse positions come
    int display_w = 1024, display_h = 576;  // the window's size in pixels (the shown frame)
    int surface_w = 1024, surface_h = 576;  // the application surface
    View view;
};

// What the window itself has to do after the events.
struct WindowRequests {
    bool quit = false;
    bool toggle_fullscreen = false;
    bool resized = false;
    bool resumed = false;  // the window regained focus or the app came back to the foreground
};

class EventPump {
public:
    void handle(const SDL_Event& e, const ScreenGeometry& g, Input& input, WindowRequests& out);
    // Handles every event SDL has queued.
    WindowRequests pump(const ScreenGeometry& g, Input& input);

private:
    std::optional<int> place_of(SDL_FingerID finger) const;
    std::optional<int> free_place() const;
    void push_finger(Input& input, InputEvent::Kind kind, int place, const ScreenGeometry& g,
                     double window_x, double window_y) const;

    bool mouse_down_ = false;  // the mouse holds place 0
    std::array<std::optional<SDL_FingerID>, finger_count> touches_{};
};

}  // namespace wy::sdl
