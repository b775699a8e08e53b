/*
 * Gives the GL tests one headless context for the whole test program and a fresh renderer for each
 * test. The context is made by a googletest environment, which keeps the error text if creation
 * fails, and each test's SetUp then fails with that text. The helpers read single pixels back from
 * a surface and build sprites by way of a PNG file, so a sprite takes the same loading path as a
 * real image.
 */
#include "tests/platform/gl/gl_fixture.h"

#include <cstdlib>

#include "platform/gl/gl_context.h"
#include "platform/gl/image.h"

namespace wy::gl::test {
namespace {

class GlEnvironment : public testing::Environment {
public:
    void SetUp() override { gl = HeadlessGl::create(error); }
    void TearDown() override { gl.reset(); }
    std::unique_ptr<HeadlessGl> gl;
    std::string error;
};

// Registered during static initialisation, before the tests run. Googletest owns the environment
// and deletes it, so this pointer must not be deleted here.
GlEnvironment* environment =
    static_cast<GlEnvironment*>(testing::AddGlobalTestEnvironment(new GlEnvironment));

}  // namespace

// Each channel is compared by itself and a difference equal to the tolerance still passes.
testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << got << ", want " << want;
}

void GlTest::SetUp() {
    ASSERT_TRUE(environment->gl) << "no headless OpenGL ES context: " << environment->error;
    std::string error;
    r = GlRenderer::create(error);
    ASSERT_TRUE(r) << error;
    r->set_log([this](const std::string& line) { log.push_back(line); });
}

Rgba GlTest::pixel(SurfaceId s, int x, int y) const {
    auto px = r->surface_read_pixels(s);
    // Four bytes a pixel, row by row: on a surface 16 wide, pixel (8, 8) starts at byte (8 * 16 +
    // 8) * 4 = 544. An x past the width would read from the next row, while at() throws beyond the
    // last byte.
    std::size_t i = (static_cast<std::size_t>(y) * r->surface_get_width(s) + x) * 4;
    return {px.at(i), px.at(i + 1), px.at(i + 2), px.at(i + 3)};
}

std::string GlTest::write_png(const std::string& name, int w, int h,
                              const std::function<Rgba(int x, int y)>& colour) const {
    Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba c = colour(x, y);
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = static_cast<std::uint8_t>(c.a);
        }
    }
    std::string path = testing::TempDir() + "/" + name;
    EXPECT_TRUE(save_png(path, image)) << path;
    return path;
}

// Here w and h are the size of the whole PNG, not of one frame; the frame count goes to
// sprite_add.
SpriteId GlTest::make_sprite(int w, int h, const std::function<Rgba(int x, int y)>& colour,
                             int frames, int xorig, int yorig) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                       std::to_string(w) + "x" + std::to_string(h) + ".png";
    return r->sprite_add(write_png(name, w, h, colour), frames, xorig, yorig);
}

}  // namespace wy::gl::test
