/*
 * Finds the X11 window behind SDL's current OpenGL context and runs one xdotool command for each
 * pointer action.
 */
#include "tools/real_window/x_pointer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstdlib>

namespace wy::real_window {

std::unique_ptr<XPointer> XPointer::of_current_gl_window() {
    SDL_SysWMinfo info;
    // SDL checks this version before filling in the rest, so it must be set first.
    SDL_VERSION(&info.version);
    SDL_Window* w = SDL_GL_GetCurrentWindow();
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return std::make_unique<XPointer>(info.info.x11.window);
}

bool XPointer::move(int x, int y) { return run(x, y, ""); }
bool XPointer::press(int x, int y) { return run(x, y, " mousedown 1"); }
bool XPointer::release(int x, int y) { return run(x, y, " mouseup 1"); }

bool XPointer::run(int x, int y, const std::string& button_command) {
    // Only numbers reach the shell.
    const std::string command = "xdotool mousemove --window " + std::to_string(window_) + " " +
                                std::to_string(x) + " " + std::to_string(y) + button_command;
    // Waits for xdotool to finish. A press at 3,4 in window 7 runs "xdotool mousemove --window 7 3
    // 4 mousedown 1".
    return std::system(command.c_str()) == 0;
}

}  // namespace wy::real_window
