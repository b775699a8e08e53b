#include "tools/assets/racing_art.h"

#include <cmath>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr Colour outline{40, 40, 48, 255};
constexpr Colour asphalt{92, 94, 102, 255};
constexpr Colour grass{110, 172, 80, 255};

// Image rows of the track: the vehicles stand on the line 580 (room y 460 + the 120 px shift).
constexpr double road_top = 548, road_bottom = 640;

enum Track { plain, bridge, lamps, plain_4, halloween, india, india_light };

void sky(VectorCanvas& v, double w, double h, Colour top, Colour bottom) {
    v.rect(0, 0, w, h);
    v.fill_linear({0, 0}, {0, h * 0.7}, {{0, top}, {1, bottom}});
}

void hills(VectorCanvas& v, double w, double k, Colour c) {
    v.move_to(0, road_top * k);
    for (double x = 0; x <= w; x += 120 * k) {
        v.line_to(x, (road_top - 70 - 40 * std::sin(x / (180 * k))) * k);
    }
    v.line_to(w, road_top * k);
    v.close();
    v.fill(c);
}

void road(VectorCanvas& v, double w, double h, double k, bool gap) {
    v.rect(0, road_top * k, w, h - road_top * k);
    v.fill(grass.shade(-0.2));
    v.rect(0, road_top * k, w, (road_bottom - road_top) * k);
    v.fill(asphalt);
    for (double x = 20 * k; x < w; x += 120 * k) {
        v.rect(x, (road_top + road_bottom) / 2 * k - 3 * k, 60 * k, 6 * k);
    }
    v.fill({240, 240, 230, 255});
    if (gap) {  // the river the bridge puzzle spans, in the middle of the panel
        v.rect(w * 0.48, road_top * k - 10 * k, w * 0.32, h - road_top * k + 10 * k);
        v.fill_linear({0, road_top * k}, {0, h},
                      {{0, {70, 140, 210, 255}}, {1, {30, 80, 160, 255}}});
    }
}

void lamp_posts(VectorCanvas& v, double w, double k) {
    for (double x = w * 0.25; x < w; x += w * 0.5) {
        v.rect(x - 5 * k, (road_top - 230) * k, 10 * k, 230 * k);
        v.fill({70, 70, 80, 255});
        v.circle(x, (road_top - 236) * k, 18 * k);
        v.fill({255, 230, 140, 255}, true);
        v.stroke(outline, 2 * k);
    }
}

Canvas track(int index, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    if (index == india_light) {  // warm pools of light along the road, the rest clear
        for (double x = 60 * k; x < w; x += 180 * k) {
            v.ellipse(x, (road_top + road_bottom) / 2 * k, 80 * k, 30 * k);
            v.fill_radial({x, (road_top + road_bottom) / 2 * k}, 80 * k,
                          {{0, {255, 210, 120, 110}}, {1, {255, 210, 120, 0}}});
        }
        return v.to_canvas();
    }
    if (index == halloween) {
        sky(v, w, h, {40, 24, 70, 255}, {120, 70, 110, 255});
        v.circle(w * 0.7, 140 * k, 70 * k);
        v.fill({250, 200, 90, 255});
        hills(v, w, k, {50, 40, 60, 255});
    } else if (index == india) {
        sky(v, w, h, {20, 30, 80, 255}, {90, 60, 120, 255});
        for (int s = 0; s < 40; ++s) {
            v.circle(std::fmod(s * 173.0, 1440) / 1440 * w, std::fmod(s * 61.0, 300) * k, 2.5 * k);
        }
        v.fill({255, 250, 220, 255});
        hills(v, w, k, {60, 50, 90, 255});
    } else {
        sky(v, w, h, {120, 190, 245, 255}, {210, 235, 250, 255});
        hills(v, w, k, grass.shade(0.15));
    }
    road(v, w, h, k, index == bridge);
    if (index == lamps) lamp_posts(v, w, k);
    return v.to_canvas();
}

// A house of the seasonal row: walls, a roof and windows, tinted per season and variant.
Canvas house(int index, double w, double h, double k) {
    bool diwali = index >= 100;
    int variant = diwali ? index - 100 : index;
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    Colour wall = diwali ? Colour{235, 170, 90, 255}.shade(0.08 * (variant % 4) - 0.1)
                         : Colour{110, 90, 120, 255}.shade(0.08 * (variant % 4) - 0.1);
    Colour roof = diwali ? Colour{190, 60, 60, 255} : Colour{60, 40, 60, 255};
    double roof_h = h * (0.28 + 0.04 * (variant % 3));
    v.rect(w * 0.08, roof_h, w * 0.84, h - roof_h - 2 * k);
    v.fill(wall, true);
    v.stroke(outline, 2 * k);
    v.move_to(0, roof_h + 2 * k);
    v.line_to(w / 2, 2 * k);
    v.line_to(w, roof_h + 2 * k);
    v.close();
    v.fill(roof, true);
    v.stroke(outline, 2 * k);
    Colour glass = diwali ? Colour{255, 225, 140, 255} : Colour{255, 170, 60, 255};
    int cols = 2 + variant % 2;
    for (int c = 0; c < cols; ++c) {
        double cx = w * (0.2 + 0.6 * (cols == 1 ? 0.5 : static_cast<double>(c) / (cols - 1)));
        v.rect(cx - w * 0.07, roof_h + h * 0.12, w * 0.14, h * 0.16);
    }
    v.fill(glass, true);
    v.stroke(outline, 1.5 * k);
    v.rect(w * 0.43, h * 0.74, w * 0.14, h * 0.26 - 2 * k);
    v.fill(wall.shade(-0.4), true);
    v.stroke(outline, 1.5 * k);
    return v.to_canvas();
}

Canvas ghost(int index, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.move_to(w * 0.1, h * 0.95);
    v.line_to(w * 0.1, h * 0.45);
    v.curve_to(w * 0.1, 0, w * 0.9, 0, w * 0.9, h * 0.45);
    v.line_to(w * 0.9, h * 0.95);
    for (int i = 3; i >= 0; --i) v.line_to(w * (0.1 + 0.2 * i), h * (i % 2 ? 0.85 : 0.95));
    v.close();
    v.fill(Colour{245, 245, 255, 230}.shade(-0.04 * index), true);
    v.stroke(outline.with_alpha(150), 2 * k);
    v.circle(w * 0.38, h * 0.38, 5 * k);
    v.circle(w * 0.62, h * 0.38, 5 * k);
    v.fill(outline);
    return v.to_canvas();
}

Canvas garland(bool lit, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.move_to(2 * k, h * 0.2);
    v.curve_to(w * 0.3, h * 0.8, w * 0.7, h * 0.8, w - 2 * k, h * 0.2);
    v.stroke({40, 90, 40, 255}, 2 * k);
    const Colour bulbs[] = {{250, 80, 80, 255}, {250, 220, 60, 255}, {90, 200, 250, 255}};
    for (int i = 0; i < 3; ++i) {
        Colour c = lit ? bulbs[i] : Colour{110, 110, 110, 255};
        v.circle(w * (0.25 + 0.25 * i), h * 0.62, 5 * k);
        v.fill(c, true);
        v.stroke(outline, 1 * k);
    }
    return v.to_canvas();
}

// A round button with a spanner over a wheel: the way into the pit stop.
Canvas pitstop_button(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.circle(w / 2, h / 2, w * 0.46);
    v.fill({250, 170, 40, 255}, true);
    v.stroke(outline, 4 * k);
    v.circle(w / 2, h / 2, w * 0.26);
    v.fill({50, 50, 58, 255}, true);
    v.circle(w / 2, h / 2, w * 0.1);
    v.fill({200, 200, 210, 255});
    v.save();
    v.translate(w / 2, h / 2);
    v.rotate(45);
    v.round_rect(-w * 0.05, -h * 0.36, w * 0.1, h * 0.72, 6 * k);
    v.fill({230, 230, 240, 255}, true);
    v.stroke(outline, 2 * k);
    v.restore();
    return v.to_canvas();
}

}  // namespace

bool is_racing_look(const std::string& kind) {
    return kind == "race_track" || kind == "race_house" || kind == "race_ghost" ||
           kind == "race_garland" || kind == "race_pitstop";
}

Canvas paint_racing_look(const Look& look, double k) {
    const double w = std::lround(look.width * k), h = std::lround(look.height * k);
    if (look.kind == "race_track") return track(look.index, w, h, k);
    if (look.kind == "race_house") return house(look.index, w, h, k);
    if (look.kind == "race_ghost") return ghost(look.index, w, h, k);
    if (look.kind == "race_garland") return garland(look.index == 1, w, h, k);
    return pitstop_button(w, h, k);
}

}  // namespace wy::assets
