#include "tools/assets/wash_art.h"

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
    v.fill_linear({0, 0}, {0, h},
                  {{0, hose_green.shade(-0.4)}, {0.35, hose_green.shade(0.35)},
                   {1, hose_green.shade(-0.5)}});
    for (int i = 0; i < 8; ++i) {
        double x = (i + 0.5) * w / 8;
        v.move_to(x, 0);
        v.line_to(x, h);
        v.stroke(hose_green.shade(-0.6).with_alpha(120), std::max(1.0, w / 64));
    }
    return v.to_canvas();
}

}  // namespace

bool is_wash_look(const std::string& kind) { return kind == "wash_cone" || kind == "wash_hose"; }

Canvas paint_wash_look(const Look& look, double k) {
    double w = look.width * k, h = look.height * k;
    return look.kind == "wash_cone" ? cone(w, h) : hose(w, h);
}

}  // namespace wy::assets
