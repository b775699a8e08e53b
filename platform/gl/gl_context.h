#pragma once
// OpenGL ES contexts through SDL: on a window of the caller's, or headless on SDL's offscreen
// video driver (no display needed; Mesa renders in software).
#include <memory>
#include <string>

struct SDL_Window;

namespace wy::gl {

class GlContext {
public:
    // Makes an ES 3 context on the window, or an ES 2 one when the driver has no ES 3; null on
    // failure, with the reason in error. The window must have been made with SDL_WINDOW_OPENGL
    // after prepare_attributes().
    static std::unique_ptr<GlContext> create(SDL_Window* window, std::string& error);
    // Asks SDL for an OpenGL ES context with an RGBA framebuffer; call before making the window.
    static void prepare_attributes(int major);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // "OpenGL ES 3.2 Mesa 22.3.6 on llvmpipe (...)".
    std::string description() const;

private:
    explicit GlContext(void* context) : context_(context) {}
    void* context_;
};

// A context with no display: SDL's offscreen video driver and a hidden window.
class HeadlessGl {
public:
    static std::unique_ptr<HeadlessGl> create(std::string& error);
    ~HeadlessGl();
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

    GlContext& context() { return *context_; }

private:
    HeadlessGl() = default;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<GlContext> context_;
    bool video_ = false;
};

}  // namespace wy::gl
