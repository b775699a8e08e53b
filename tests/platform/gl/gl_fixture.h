#pragma once
// Pixel tests on the real renderer: one headless OpenGL ES context for the whole test program
// (SDL's offscreen driver on Mesa), a fresh renderer per test, and helpers to make fixture
// pictures and read pixels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/gl_renderer.h"

namespace wy::gl::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Channels within tolerance of each other.
testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance = 2);

class GlTest : public testing::Test {
protected:
    void SetUp() override;

    // Reads one pixel of a surface.
    Rgba pixel(SurfaceId s, int x, int y) const;
    // A PNG written into the test's temporary folder, each pixel from the function.
    std::string write_png(const std::string& name, int w, int h,
                          const std::function<Rgba(int x, int y)>& colour) const;
    // A sprite made of such a picture.
    SpriteId make_sprite(int w, int h, const std::function<Rgba(int x, int y)>& colour,
                         int frames = 1, int xorig = 0, int yorig = 0);

    std::unique_ptr<GlRenderer> r;
    std::vector<std::string> log;
};

}  // namespace wy::gl::test
