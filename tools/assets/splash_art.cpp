#include "tools/assets/splash_art.h"

#include <algorithm>
#include <cmath>

#include "game/content/content_tables.h"
#include "tools/assets/house_art.h"
#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr const char* splash_look = "splash";
constexpr int splash_house = 0;

// One frame: white, a green hill fading into the white at both ends and the house built as far
// as the frame has come. No words: a child who can't read sees the same splash.
Canvas frame(double w, double h, int f, int frames) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.rect(0, 0, w, h);
    v.fill({255, 255, 255, 255});
    v.ellipse(w / 2, h * 0.98, w * 0.48, h * 0.26);
    v.fill_radial(
        {w / 2, h * 0.98}, w * 0.48,
        {{0, {120, 180, 86, 255}}, {0.75, {150, 200, 110, 255}}, {1, {255, 255, 255, 255}}});
    v.circle(w * 0.8, h * 0.36, h * 0.08);
    v.fill({255, 205, 70, 255});
    Canvas c = v.to_canvas();

    const game::House* house = game::content_tables().house(splash_house);
    const int stages = house ? static_cast<int>(house->transports.size()) : 1;
    const int stage = frames > 1 ? f * (stages - 1) / (frames - 1) : stages - 1;
    paint_house(c, splash_house, stage, w * 0.36, h * 0.34, w * 0.28, h * 0.5);
    return c;
}

}  // namespace

bool is_splash_look(const std::string& kind) { return kind == splash_look; }

Canvas paint_splash_look(const Look& look, int frames, double k) {
    const double w = std::lround(look.width * k), h = std::lround(look.height * k);
    const int n = std::max(frames, 1);
    Canvas strip(static_cast<int>(w) * n, static_cast<int>(h));
    for (int f = 0; f < n; ++f) {
        strip.blit(frame(w, h, f, n), static_cast<int>(w) * f, 0);
    }
    return strip;
}

}  // namespace wy::assets
