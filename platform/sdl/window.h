#pragma once
// The game's desktop window: resizable, with full screen on request, an OpenGL ES context, and
// the shown frame put on it each frame.
#include <memory>
#include <string>

#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"

struct SDL_Window;

namespace wy::sdl {

class Window {
public:
    // Null with the reason in error when there is no display or no OpenGL ES.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height,
                                        std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    gl::GlContext& context() { return *context_; }
    void toggle_fullscreen();
    int width() const;  // in SDL's window units
    int height() const;
    int pixel_width() const;  // the drawable size in pixels
    int pixel_height() const;
    // Puts the renderer's shown frame on the window and swaps.
    void present(gl::GlRenderer& renderer);

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<gl::GlContext> context_;
    bool video_ = false;
};

}  // namespace wy::sdl
