#pragma once
// SDL keys to the engine's key codes (the codes vk_backspace and its neighbours use).
#include <SDL2/SDL_keycode.h>

namespace wy::sdl {

// -1 for a key the game has no code for. Escape, Backspace and the phone's back key all give
// the back key, vk_backspace.
int key_code(SDL_Keycode key);

}  // namespace wy::sdl
