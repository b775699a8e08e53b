#include "platform/sdl/key_map.h"

#include "engine/runtime/input.h"

namespace wy::sdl {

int key_code(SDL_Keycode key) {
    // Codes of keys that input.h does not name.
    constexpr int tab = 9, space = 32, page_up = 33, page_down = 34, end = 35, home = 36;
    constexpr int left = 37, up = 38, right = 39, down = 40, insert = 45, del = 46;
    constexpr int digit_0 = 48, letter_a = 65, numpad_0 = 96, f1 = 112;
    if (key >= SDLK_a && key <= SDLK_z) return letter_a + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return digit_0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return f1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return numpad_0 + 1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return vk_backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return vk_enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return vk_shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return vk_control;
        case SDLK_LALT:
        case SDLK_RALT:
            return vk_alt;
        case SDLK_KP_0:
            return numpad_0;
        case SDLK_TAB:
            return tab;
        case SDLK_SPACE:
            return space;
        case SDLK_PAGEUP:
            return page_up;
        case SDLK_PAGEDOWN:
            return page_down;
        case SDLK_END:
            return end;
        case SDLK_HOME:
            return home;
        case SDLK_LEFT:
            return left;
        case SDLK_UP:
            return up;
        case SDLK_RIGHT:
            return right;
        case SDLK_DOWN:
            return down;
        case SDLK_INSERT:
            return insert;
        case SDLK_DELETE:
            return del;
        default:
            return -1;
    }
}

}  // namespace wy::sdl
