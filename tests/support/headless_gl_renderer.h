#pragma once
// The real renderer for game tests that look at pixels or save pictures: a headless OpenGL ES
// context (SDL's offscreen driver) and a renderer on it. Reset it after the game that drew on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"

namespace wy::test {

class HeadlessGlRenderer {
public:
    // Makes the context and the renderer; a failure carries the reason.
    ::testing::AssertionResult start() {
        std::string error;
        context_ = gl::HeadlessGl::create(error);
        if (!context_)
            return ::testing::AssertionFailure() << "no headless OpenGL ES context: " << error;
        renderer_ = gl::GlRenderer::create(error);
        if (!renderer_) return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess();
    }
    gl::GlRenderer* renderer() const { return renderer_.get(); }
    void reset() {
        renderer_.reset();
        context_.reset();
    }

private:
    std::unique_ptr<gl::HeadlessGl> context_;
    std::unique_ptr<gl::GlRenderer> renderer_;
};

}  // namespace wy::test
