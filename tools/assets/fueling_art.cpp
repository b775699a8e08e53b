#include "tools/assets/fueling_art.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

const Colour sky_top{120, 190, 245, 255};
const Colour sky_low{205, 235, 255, 255};
const Colour grass{110, 185, 90, 255};
const Colour asphalt{95, 98, 108, 255};
const Colour station_red{215, 60, 50, 255};
const Colour white{248, 248, 250, 255};
const Colour dark{50, 52, 62, 255};
const Colour skin{250, 205, 160, 255};

using Painter = FramePainter;

// Sky, far hills, the grass verge and the forecourt the machine stands on.
void backdrop(VectorCanvas& v, OutlinedPen&, double w, double h, int) {
    v.rect(0, 0, w, h);
    v.fill_linear({0, 0}, {0, h * 0.8}, {{0, sky_top}, {1, sky_low}});
    v.move_to(0, h * 0.62);
    v.curve_to(w * 0.25, h * 0.48, w * 0.45, h * 0.6, w * 0.6, h * 0.55);
    v.curve_to(w * 0.78, h * 0.5, w * 0.9, h * 0.58, w, h * 0.56);
    v.line_to(w, h);
    v.line_to(0, h);
    v.close();
    v.fill(grass);
    v.rect(0, h * 0.8, w, h * 0.2);
    v.fill(asphalt);
    for (double x = w * 0.02; x < w; x += w * 0.12) {
        v.rect(x, h * 0.9, w * 0.06, h * 0.015);
        v.fill({235, 230, 200, 255});
    }
    v.circle(w * 0.12, h * 0.14, h * 0.07);
    v.fill({255, 230, 120, 255});
}

// The dispenser: a red cabinet on a plinth, a sign panel on top for the rainbow band and a
// round dial in the middle where the needle turns.
void station(VectorCanvas& v, OutlinedPen& p, double w, double h, int) {
    const double sx = w / 300, sy = h / 420;
    v.save();
    v.scale(sx, sy);
    p.box(40, 380, 220, 36, dark, 6);
    p.box(56, 20, 188, 370, station_red, 24);
    p.box(70, 36, 160, 60, dark.shade(0.2), 10);
    p.disc(142, 224, 82, white);
    for (int i = 0; i <= 8; ++i) {
        const double a = (140 - i * 12.25) * M_PI / 180;  // the needle's sweep, left to right
        const double c = std::cos(a), s = std::sin(a);
        v.move_to(142 + c * 62, 224 - s * 62);
        v.line_to(142 + c * 76, 224 - s * 76);
        v.stroke(dark, i % 4 == 0 ? 5 : 3);
    }
    v.arc(142, 224, 70, 295, 345);
    v.stroke({90, 190, 90, 255}, 6);
    v.arc(142, 224, 70, 195, 225);
    v.stroke({220, 80, 60, 255}, 6);
    p.disc(142, 224, 10, dark);
    p.box(84, 320, 116, 40, dark.shade(0.1), 8);
    v.restore();
}

// A band of every hue, which the room's shader turns as the tank fills.
void rainbow(VectorCanvas& v, OutlinedPen&, double w, double h, int) {
    v.round_rect(2, 2, w - 4, h - 4, h * 0.2);
    std::vector<ColourStop> stops;
    const Colour hues[] = {{235, 60, 60, 255}, {245, 160, 40, 255}, {245, 225, 60, 255},
                           {80, 195, 80, 255}, {60, 150, 235, 255}, {150, 90, 220, 255}};
    for (int i = 0; i < 6; ++i) stops.push_back({i / 5.0, hues[i]});
    v.fill_linear({0, 0}, {w, 0}, stops, true);
    v.stroke({255, 255, 255, 200}, 3);
}

// The needle from its pivot (11, 71) upward to its tip.
void needle(VectorCanvas& v, OutlinedPen& p, double w, double h, int) {
    const double sx = w / 22, sy = h / 90;
    v.save();
    v.scale(sx, sy);
    p.poly({{11, 2}, {16, 70}, {11, 78}, {6, 70}}, {230, 50, 40, 255});
    p.disc(11, 71, 6, dark);
    v.restore();
}

// A faint sheen over the dial.
void glass(VectorCanvas& v, OutlinedPen&, double w, double h, int) {
    v.round_rect(w * 0.2, h * 0.05, w * 0.6, h * 0.9, h * 0.4);
    v.fill({255, 255, 255, 28});
    v.move_to(w * 0.28, h * 0.45);
    v.curve_to(w * 0.32, h * 0.18, w * 0.45, h * 0.12, w * 0.58, h * 0.12);
    v.stroke({255, 255, 255, 110}, h * 0.05);
}

// A bouncing arrow whose tip (21, 100) points at the tank.
void marker(VectorCanvas& v, OutlinedPen& p, double w, double h, int) {
    v.save();
    v.scale(w / 42, h / 110);
    p.poly({{13, 4}, {29, 4}, {29, 64}, {39, 64}, {21, 100}, {3, 64}, {13, 64}},
           {250, 200, 40, 255});
    v.restore();
}

// Rubber with bands across it; as the texture slides along the hose the bands show the flow.
void hose(VectorCanvas& v, OutlinedPen&, double w, double h, int) {
    v.rect(0, 0, w, h);
    v.fill_linear({0, 0}, {0, h}, {{0, dark}, {0.4, dark.shade(0.35)}, {1, dark.shade(-0.3)}});
    for (double x = w * 0.1; x < w; x += w * 0.5) {
        v.rect(x, 0, w * 0.18, h);
        v.fill({240, 190, 50, 120});
    }
}

// A pointing hand, the fingertip at the picture's centre; the second frame presses, the
// finger bent a little and a ring where it touches.
void hand(VectorCanvas& v, OutlinedPen& p, double w, double h, int frame) {
    v.save();
    v.scale(w / 100, h / 100);
    const double press = frame ? 6 : 0;
    if (frame) {
        v.circle(50, 50, 16);
        v.stroke({255, 255, 255, 220}, 4);
    }
    p.box(44, 48 + press, 14, 34, skin, 7);  // the pointing finger
    p.box(40, 70, 42, 28, skin, 12);         // the palm and folded fingers
    p.box(78, 66, 12, 20, skin, 6);          // the thumb
    for (double x : {52.0, 62.0, 72.0}) {
        v.move_to(x, 74);
        v.line_to(x, 84);
        v.stroke(skin.shade(-0.35), 2);
    }
    v.restore();
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"backdrop", backdrop}, {"station", station}, {"rainbow", rainbow}, {"needle", needle},
        {"glass", glass},       {"marker", marker},   {"hose", hose},       {"hand", hand}};
    return table;
}

}  // namespace

Canvas paint_fueling_look(const Look& look, int frames, double k) {
    auto it = painters().find(look.label);
    if (it == painters().end())
        throw std::runtime_error("no fueling picture \"" + look.label + "\"");
    return paint_frames(look.width * k, look.height * k, frames, {2 * k, -0.55, 6 * k}, it->second);
}

}  // namespace wy::assets
