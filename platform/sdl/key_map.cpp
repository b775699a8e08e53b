/*
 * Maps an SDL key to an engine code with no state of its own: runs of consecutive keys go by
 * offset from their first key, and a switch takes the single keys, where several keys may share
 * one code.
 */
#include "platform/sdl/key_map.h"

#include "engine/runtime/input.h"

namespace wy::sdl {

int key_code(SDL_Keycode key) {
    // SDL names letter keys by their lowercase character, with or without Shift, so SDLK_c gives
    // vk_a + 2.
    if (key >= SDLK_a && key <= SDLK_z) return vk_a + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return vk_0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return vk_f1 + (key - SDLK_F1);
    // SDL orders the keypad digits 1 to 9 and then 0, so keypad 0 can't join this range and has
    // its own case below. SDLK_KP_5 has offset 4 and gives vk_numpad0 + 5.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vk_numpad0 + 1 + (key - SDLK_KP_1);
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
            return vk_numpad0;
        case SDLK_TAB:
            return vk_tab;
        case SDLK_SPACE:
            return vk_space;
        case SDLK_PAGEUP:
            return vk_pageup;
        case SDLK_PAGEDOWN:
            return vk_pagedown;
        case SDLK_END:
            return vk_end;
        case SDLK_HOME:
            return vk_home;
        case SDLK_LEFT:
            return vk_left;
        case SDLK_UP:
            return vk_up;
        case SDLK_RIGHT:
            return vk_right;
        case SDLK_DOWN:
            return vk_down;
        case SDLK_INSERT:
            return vk_insert;
        case SDLK_DELETE:
            return vk_delete;
        default:
            return -1;
    }
}

}  // namespace wy::sdl
