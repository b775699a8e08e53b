#include "tools/assets/house_menu_art.h"

#include <cmath>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr Colour outline{40, 40, 48, 255};

// A fat arrow pointing down.
Canvas arrow(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.move_to(w * 0.34, h * 0.08);
    v.line_to(w * 0.66, h * 0.08);
    v.line_to(w * 0.66, h * 0.48);
    v.line_to(w * 0.88, h * 0.48);
    v.line_to(w * 0.5, h * 0.92);
    v.line_to(w * 0.12, h * 0.48);
    v.line_to(w * 0.34, h * 0.48);
    v.close();
    v.fill({255, 196, 40, 255}, true);
    v.stroke(outline, 3 * k);
    return v.to_canvas();
}

// A green disc with a white triangle.
Canvas play_sign(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    const double r = std::min(w, h) * 0.42;
    v.circle(w / 2, h / 2, r);
    v.fill({70, 180, 80, 255}, true);
    v.stroke({255, 255, 255, 255}, 5 * k);
    v.move_to(w / 2 - r * 0.32, h / 2 - r * 0.45);
    v.line_to(w / 2 + r * 0.5, h / 2);
    v.line_to(w / 2 - r * 0.32, h / 2 + r * 0.45);
    v.close();
    v.fill({255, 255, 255, 255});
    return v.to_canvas();
}

// The shape the veil fills: a rounded square, drawn in one colour by the game.
Canvas veil(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.round_rect(w * 0.06, h * 0.06, w * 0.88, h * 0.88, 18 * k);
    v.fill({255, 255, 255, 255});
    return v.to_canvas();
}

// The grass in front of the house picture: clear above, a fringe of blades, then a green bank
// down to the foot, so the house stands in the grass instead of behind a wall.
Canvas grass(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    const Colour green{110, 172, 80, 255};
    const double fringe = h * 0.5, bank = h * 0.64, blade = 14 * k;
    v.move_to(0, h);
    v.line_to(0, bank);
    for (double x = 0; x < w; x += blade) {
        const double tip = fringe + (std::fmod(x * 7.3, 3 * blade) / (3 * blade)) * (bank - fringe);
        v.line_to(x + blade * 0.5, tip);
        v.line_to(x + blade, bank);
    }
    v.line_to(w, h);
    v.close();
    v.fill_linear({0, fringe}, {0, h}, {{0, green.shade(0.15)}, {1, green.shade(-0.3)}});
    return v.to_canvas();
}

}  // namespace

bool is_house_menu_look(const std::string& kind) {
    return kind == "stage_arrow" || kind == "play_sign" || kind == "stage_veil" ||
           kind == "menu_grass";
}

Canvas paint_house_menu_look(const Look& look, double k) {
    const double w = std::lround(look.width * k), h = std::lround(look.height * k);
    if (look.kind == "stage_arrow") return arrow(w, h, k);
    if (look.kind == "play_sign") return play_sign(w, h, k);
    if (look.kind == "menu_grass") return grass(w, h, k);
    return veil(w, h, k);
}

}  // namespace wy::assets
