/*
 * Registers a global test environment that opens one GL context before the first test and releases
 * it after the last; each fixture test then builds its own renderer.
 */
#include "tests/tools/assets/headless_gl.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/gl/gl_context.h"

namespace wy::assets {
namespace {

class HeadlessGlEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        gl = gl::HeadlessGl::create(error);
    }
    void TearDown() override { gl.reset(); }

    std::unique_ptr<gl::HeadlessGl> gl;
    std::string error;
};

HeadlessGlEnvironment* environment = static_cast<HeadlessGlEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new HeadlessGlEnvironment));

}  // namespace

void HeadlessGlTest::SetUp() {
    // The environment's SetUp reports no failure itself, so a null context surfaces here with its
    // saved error.
    ASSERT_TRUE(environment->gl) << "no headless OpenGL ES context: " << environment->error;
    std::string error;
    renderer = gl::GlRenderer::create(error);
    ASSERT_TRUE(renderer) << error;
}

}  // namespace wy::assets
