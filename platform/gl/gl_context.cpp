/*
 * Creates OpenGL ES contexts and releases them with their owners. GlContext tries ES 3 and then ES
 * 2 on a given window, makes the result current and pins the driver's libraries in memory.
 * HeadlessGl first brings up the offscreen video driver and a hidden window, then uses GlContext
 * on it. Its destructor also handles a setup that stopped halfway.
 */
#include "platform/gl/gl_context.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "platform/gl/gl.h"

namespace wy::gl {
namespace {

// Keeps the GL driver's libraries loaded until the process ends. Mesa keeps allocations in
// globals of its own that it never frees; unloaded with the last context, they would be
// stranded and reported as leaks under the sanitizers, in frames no tool can name.
void keep_driver_loaded() {
    // Names are collected first and opened afterwards, so that dlopen() does not run inside the
    // walk over the loaded libraries.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"/dri/", "libEGL", "libGLX", "libglapi", "libgallium"})
                if (name.find(part) != std::string::npos) {
                    static_cast<std::vector<std::string>*>(out)->push_back(name);
                    // One match is enough; a path containing both /dri/ and libgallium is listed
                    // once.
                    break;
                }
            // Zero continues the walk; another value would end it at this library.
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new: it finds the library already in memory and adds the flag that
    // forbids unloading.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

void GlContext::prepare_attributes(int major) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<GlContext> GlContext::create(SDL_Window* window, std::string& error) {
    SDL_GLContext context = nullptr;
    for (int major : {3, 2}) {
        // SDL reads the attributes when it creates the context, so each try sets its own version.
        prepare_attributes(major);
        context = SDL_GL_CreateContext(window);
        if (context) break;
    }
    if (!context) {
        error = std::string("no OpenGL ES context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // Runs after the context exists, because the driver's libraries are loaded by then.
    keep_driver_loaded();
    return std::unique_ptr<GlContext>(new GlContext(context));
}

GlContext::~GlContext() { SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_)); }

std::string GlContext::description() const {
    // glGetString() gives null when no context is current, and the text then becomes "?".
    auto text = [](GLenum what) {
        const GLubyte* s = glGetString(what);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

std::unique_ptr<HeadlessGl> HeadlessGl::create(std::string& error) {
    // The object takes over each piece as it is made, so an early return destroys just what
    // exists.
    std::unique_ptr<HeadlessGl> gl(new HeadlessGl());
    // The override priority beats the SDL_VIDEODRIVER environment variable, and the hint must be
    // set before video starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no offscreen video driver: ") + SDL_GetError();
        return nullptr;
    }
    // Set after a successful start, so that the destructor quits the subsystem only if it was
    // begun here.
    gl->video_ = true;
    GlContext::prepare_attributes(3);
    gl->window_ = SDL_CreateWindow("workyard", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!gl->window_) {
        error = std::string("no offscreen window: ") + SDL_GetError();
        return nullptr;
    }
    gl->context_ = GlContext::create(gl->window_, error);
    if (!gl->context_) return nullptr;
    return gl;
}

HeadlessGl::~HeadlessGl() {
    // The context goes before its window, and the window before the video subsystem; member order
    // alone would destroy the context last.
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace wy::gl
