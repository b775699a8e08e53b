/*
 * Translates SDL events one at a time into engine input, and collects what concerns the window in
 * WindowRequests. The mouse and the touches share the finger places, so mouse_down_ and touches_
 * together say who holds which place. Both last from one call to the next, because a move or
 * release makes sense only after its press. Positions from either device pass through push_finger.
 */
#include "platform/sdl/event_pump.h"

#include <SDL2/SDL.h>

#include "engine/render/view_transform.h"
#include "platform/sdl/key_map.h"

namespace wy::sdl {

// Gives nothing for a finger that got no place or lost it with the focus; its later moves and
// releases are then dropped.
std::optional<int> EventPump::place_of(SDL_FingerID finger) const {
    for (int i = 0; i < finger_count; ++i)
        if (touches_[static_cast<std::size_t>(i)] == finger) return i;
    return std::nullopt;
}

// Takes the lowest free place. While the mouse is down it owns place 0, so the first touch gets
// place 1.
std::optional<int> EventPump::free_place() const {
    for (int i = 0; i < finger_count; ++i)
        if (!touches_[static_cast<std::size_t>(i)] && !(i == 0 && mouse_down_)) return i;
    return std::nullopt;
}

void EventPump::push_finger(Input& input, InputEvent::Kind kind, int place, const ScreenGeometry& g,
                            double window_x, double window_y) const {
    // Window units -> the window's pixels -> the letterboxed application surface -> the room.
    Point display{window_x * g.display_w / std::max(g.window_w, 1),
                  window_y * g.display_h / std::max(g.window_h, 1)};
    Point room =
        room_from_display(g.view, g.surface_w, g.surface_h, g.display_w, g.display_h, display);
    input.push({kind, place, room.x, room.y});
}

void EventPump::handle(const SDL_Event& e, const ScreenGeometry& g, Input& input,
                       WindowRequests& out) {
    using Kind = InputEvent::Kind;
    switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // With the state cleared, a button release that arrives later no longer matches a
                // press and is ignored.
                mouse_down_ = false;
                touches_.fill(std::nullopt);
                input.push({Kind::focus_lost});
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                out.resumed = true;
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                out.resized = true;
            }
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.resumed = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come as touch events; the mouse copies SDL makes of them are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT) {
                // The layout editor's depth step; it is no finger.
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    push_finger(input, Kind::right_press, 0, g, e.button.x, e.button.y);
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Drops a second press without a release and a release without a press, so the engine
            // gets them in pairs.
            if (down == mouse_down_) break;
            if (down && touches_[0]) break;  // a touch holds finger 0
            mouse_down_ = down;
            push_finger(input, down ? Kind::finger_down : Kind::finger_up, 0, g, e.button.x,
                        e.button.y);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
            push_finger(input, Kind::finger_move, 0, g, e.motion.x, e.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse of the mouse check above: touches that SDL makes from the mouse would
            // otherwise count the same press twice.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives touch positions as fractions of the window, so 0.5 in a window 1024 wide
            // becomes 512, the same units as the mouse.
            double x = e.tfinger.x * g.window_w, y = e.tfinger.y * g.window_h;
            std::optional<int> place = place_of(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // The assignment runs only for a finger without a place, so a repeated down event
                // can't claim a second one.
                if (place || !(place = free_place())) break;  // more than five fingers: ignored
                touches_[static_cast<std::size_t>(*place)] = e.tfinger.fingerId;
                push_finger(input, Kind::finger_down, *place, g, x, y);
            } else if (place) {
                bool up = e.type == SDL_FINGERUP;
                // Other fingers keep their places: when place 0 is lifted, the finger at 1 stays
                // there and the next touch gets 0.
                if (up) touches_[static_cast<std::size_t>(*place)].reset();
                push_finger(input, up ? Kind::finger_up : Kind::finger_move, *place, g, x, y);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = e.key.keysym.sym;
            bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
            if (key == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) {
                // Repeats are left out so that holding the keys switches once.
                if (e.type == SDL_KEYDOWN && !e.key.repeat) out.toggle_fullscreen = true;
                break;
            }
            if (e.key.repeat) break;
            int code = key_code(key);
            // A negative code marks a key the engine has no use for.
            if (code >= 0)
                input.push({e.type == SDL_KEYDOWN ? Kind::key_down : Kind::key_up, code});
            break;
        }
        default:
            break;
    }
}

WindowRequests EventPump::pump(const ScreenGeometry& g, Input& input) {
    // Starts blank on each call; several resizes in one batch set the same flag once.
    WindowRequests out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, g, input, out);
    return out;
}

}  // namespace wy::sdl
