// One game frame on the real renderer, headless: a 1024 x 576 frame with a full-screen
// background and 200 sprites of 256 x 256 pixels, turned and scaled. Each iteration waits until
// the GPU (Mesa's software rasteriser here) has drawn the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"

namespace {

using namespace wy;

gl::Image picture(int w, int h, bool round) {
    gl::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            bool inside = !round || std::hypot(x - w / 2.0, y - h / 2.0) < w / 2.0;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 128;
            p[3] = inside ? 255 : 0;
        }
    }
    return image;
}

struct Scene {
    std::unique_ptr<gl::HeadlessGl> context;
    std::unique_ptr<gl::GlRenderer> renderer;
    SpriteId background = -1;
    std::vector<SpriteId> sprites;
};

// Sprites from `textures` different pictures, drawn in runs from each, as rooms draw by depth.
void frame(benchmark::State& state, int textures) {
    Scene s;
    std::string error;
    s.context = gl::HeadlessGl::create(error);
    if (s.context) s.renderer = gl::GlRenderer::create(error);
    if (!s.renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    gl::GlRenderer& r = *s.renderer;
    s.background = r.sprite_from_image(picture(1024, 576, false), 1, 0, 0);
    for (int i = 0; i < textures; ++i)
        s.sprites.push_back(r.sprite_from_image(picture(256, 256, true), 1, 128, 128));
    long long n = 0;
    for (auto _ : state) {
        r.begin_frame(View{});
        r.draw_sprite_ext(s.background, 0, 0, 0, 1, 1, 0, c_white, 1);
        for (int i = 0; i < 200; ++i) {
            double t = static_cast<double>(n + i);
            r.draw_sprite_ext(s.sprites[static_cast<std::size_t>(i * textures / 200)], 0,
                              (i * 97) % 1024, (i * 57) % 576, 0.5 + (i % 7) * 0.1,
                              0.5 + (i % 5) * 0.1, std::fmod(t * 3, 360), c_white, 1);
        }
        r.begin_post_draw();
        r.end_frame();
        r.finish();
        ++n;
    }
}

void BM_FrameOneTexture(benchmark::State& state) { frame(state, 1); }
void BM_FrameEightTextures(benchmark::State& state) { frame(state, 8); }
void BM_FrameTwoHundredTextures(benchmark::State& state) { frame(state, 200); }
BENCHMARK(BM_FrameOneTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameEightTextures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTwoHundredTextures)->Unit(benchmark::kMillisecond);

}  // namespace
