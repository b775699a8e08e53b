/*
 * Owns the SDL video subsystem, a window and its GL context, built in that order and taken down in
 * reverse. Opening stops at the first step that fails, and the destructor then undoes just the
 * steps that were reached. Afterwards the window reports its sizes from SDL on demand and shows
 * the renderer's frame by drawing and then swapping.
 */
#include "platform/sdl/window.h"

#include <SDL2/SDL.h>

namespace wy::sdl {

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height,
                                     std::string& error) {
    // Held by the pointer from the start, so an early return below runs the destructor on the
    // half-built window.
    std::unique_ptr<Window> w(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // Set after the init succeeds, because SDL counts subsystem starts and a quit must match a
    // start.
    w->video_ = true;
    // SDL applies GL attributes when it creates the window, so they have to be set before that
    // call.
    gl::GlContext::prepare_attributes(3);
    w->window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = gl::GlContext::create(w->window_, error);
    if (!w->context_) return nullptr;
    SDL_GL_SetSwapInterval(0);  // the game paces itself at 30 frames a second
    return w;
}

Window::~Window() {
    // The context must go while its window still exists; left to member destruction it would go
    // after the body, too late.
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::toggle_fullscreen() {
    // This constant shares a bit with SDL_WINDOW_FULLSCREEN, so either kind of full screen counts
    // as full.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int Window::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

int Window::pixel_width() const {
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int Window::pixel_height() const {
    int h = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

// The pixel size is read anew per frame, so a resize or a full-screen change takes effect at the
// next present.
void Window::present(gl::GlRenderer& renderer) {
    renderer.present(pixel_width(), pixel_height());
    SDL_GL_SwapWindow(window_);
}

}  // namespace wy::sdl
