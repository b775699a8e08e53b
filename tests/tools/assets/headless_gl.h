#pragma once
// Tests on the real renderer: one headless OpenGL ES context for the whole test program and a
// fresh renderer for each test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gl/gl_renderer.h"

namespace wy::assets {

class HeadlessGlTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::unique_ptr<gl::GlRenderer> renderer;
};

}  // namespace wy::assets
