#include "tools/assets/wash_art.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr Colour foam_white{250, 252, 255, 255};
constexpr Colour foam_blue{196, 224, 246, 255};
constexpr Colour hose_green{46, 139, 87, 255};

// A cone opening to the left from its tip at the middle of the right edge, foam puffs at
// its wide end; the opaque part is what it foams.
Canvas cone(double w, double h) {
    VectorCanvas v(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    v.move_to(w, h / 2);
    v.line_to(w * 0.12, h * 0.05);
    v.curve_to(0, h * 0.3, 0, h * 0.7, w * 0.12, h * 0.95);
    v.close();
    v.fill_linear({w, h / 2}, {0, h / 2},
                  {{0, foam_white.with_alpha(140)}, {1, foam_white.with_alpha(230)}});
    for (int i = 0; i < 6; ++i) {
        double t = (i + 0.5) / 6;
        v.circle(w * 0.1, h * (0.1 + 0.8 * t), h * 0.08);
        v.fill(i % 2 ? foam_blue : foam_white);
    }
    return v.to_canvas();
}

// A strip of ribbed hose running left to right; the curve stretches it along its length.
Canvas hose(double w, double h) {
    VectorCanvas v(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    v.rect(0, 0, w, h);
    v.fill_linear(
        {0, 0}, {0, h},
        {{0, hose_green.shade(-0.4)}, {0.35, hose_green.shade(0.35)}, {1, hose_green.shade(-0.5)}});
    for (int i = 0; i < 8; ++i) {
        double x = (i + 0.5) * w / 8;
        v.move_to(x, 0);
        v.line_to(x, h);
        v.stroke(hose_green.shade(-0.6).with_alpha(120), std::max(1.0, w / 64));
    }
    return v.to_canvas();
}

// A soap bubble: clear in the middle with a bright rim and a highlight.
void bubble(VectorCanvas& v, double x0, double w, double h) {
    double r = std::min(w, h) * 0.45;
    v.circle(x0 + w / 2, h / 2, r);
    v.fill_radial({x0 + w / 2, h / 2}, r,
                  {{0, foam_white.with_alpha(40)},
                   {0.75, foam_blue.with_alpha(110)},
                   {1, foam_white.with_alpha(235)}});
    v.circle(x0 + w * 0.38, h * 0.36, r * 0.22);
    v.fill(foam_white.with_alpha(230));
}

// A clump of foam, a different heap of puffs in each frame.
void foam_clump(VectorCanvas& v, double x0, double w, double h, int frame) {
    const int puffs = 4 + frame % 3;
    for (int i = 0; i < puffs; ++i) {
        double a = (i * 2.4 + frame * 0.7);
        double d = i == 0 ? 0 : 0.2 + 0.05 * ((i + frame) % 3);
        double cx = x0 + w * (0.5 + d * std::cos(a)), cy = h * (0.5 + d * std::sin(a));
        double r = std::min(w, h) * (0.2 + 0.03 * ((i * 5 + frame) % 4));
        v.circle(cx, cy, r);
        v.fill_radial({cx - r * 0.3, cy - r * 0.3}, r * 1.3,
                      {{0, foam_white}, {0.7, foam_white}, {1, foam_blue}});
    }
}

}  // namespace

bool is_wash_look(const std::string& kind) {
    return kind == "wash_cone" || kind == "wash_hose" || kind == "wash_bubble" ||
           kind == "wash_foam";
}

Canvas paint_wash_look(const Look& look, int frames, double k) {
    double w = look.width * k, h = look.height * k;
    if (look.kind == "wash_cone") return cone(w, h);
    if (look.kind == "wash_hose") return hose(w, h);
    VectorCanvas v(static_cast<int>(std::lround(w * frames)), static_cast<int>(std::lround(h)));
    for (int f = 0; f < frames; ++f) {
        if (look.kind == "wash_bubble") {
            bubble(v, f * w, w, h);
        } else {
            foam_clump(v, f * w, w, h, f);
        }
    }
    return v.to_canvas();
}

}  // namespace wy::assets
