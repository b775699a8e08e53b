/*
 * Paints a round button showing a flag picked by the language code at the end of the look's label.
 * paint_flag_look sets up a circular clip and a scale that turns the button into a unit square,
 * then runs the painter found in the table, so flag painters work in shares of the button and need
 * not know its size. Shapes cover what was drawn before them, so the order of calls inside a
 * painter decides what is seen. The shadow comes before the flag, and the gloss and rim after it,
 * in pixel units.
 */
#include "tools/assets/flag_art.h"

#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr const char* flag_look = "flag";
constexpr double pi = 3.14159265358979323846;

const Colour white{250, 250, 250, 255};
const Colour red{214, 40, 40, 255};
const Colour blue{0, 56, 168, 255};
const Colour yellow{255, 206, 0, 255};
const Colour green{0, 135, 70, 255};
const Colour black{20, 20, 20, 255};

// Draws in a unit square (0..1 both ways) that covers the round button.
class Flag {
public:
    explicit Flag(VectorCanvas& v) : v_(v) {}

    void rect(double x, double y, double w, double h, Colour c) {
        v_.rect(x, y, w, h);
        v_.fill(c);
    }
    // Bands across, top to bottom, each as high as its weight.
    void across(std::initializer_list<std::pair<Colour, double>> bands) {
        // Weights are shares of their sum: 1, 2, 1 gives bands of 0.25, 0.5 and 0.25. The extra
        // 0.001 runs under the next band so that no seam shows between them.
        double total = 0, y = 0;
        for (const auto& b : bands) total += b.second;
        for (const auto& [c, wgt] : bands) rect(0, y, 1, wgt / total + 0.001, c), y += wgt / total;
    }
    // Bands side by side, left to right, equal.
    void upright(std::initializer_list<Colour> bands) {
        double x = 0;
        for (const Colour& c : bands)
            rect(x, 0, 1.0 / bands.size() + 0.001, 1, c), x += 1.0 / bands.size();
    }
    void star(double cx, double cy, double r, Colour c, double turn = 0) {
        std::vector<Point> p;
        // Ten corners 36 degrees apart alternate between the full radius and 0.38 of it. The first
        // points straight up, as y grows downwards, and `turn` is in radians.
        for (int i = 0; i < 10; ++i) {
            const double a = -pi / 2 + turn + i * pi / 5, rr = i % 2 ? r * 0.38 : r;
            p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
        }
        v_.polygon(p);
        v_.fill(c);
    }
    void disc(double cx, double cy, double r, Colour c) {
        v_.circle(cx, cy, r);
        v_.fill(c);
    }
    void line(Point a, Point b, double w, Colour c) {
        v_.move_to(a.x, a.y);
        v_.line_to(b.x, b.y);
        v_.stroke(c, w);
    }
    VectorCanvas& v() { return v_; }

private:
    VectorCanvas& v_;
};

void union_flag(Flag& f) {
    // Painted from the back forwards: white diagonals, narrower red ones on them, then the white
    // upright cross over both and the red cross on it. The red bar from 0.42 to 0.58 leaves 0.04
    // of white on either side of it within 0.38 to 0.62.
    f.rect(0, 0, 1, 1, {1, 33, 105, 255});
    f.line({0, 0}, {1, 1}, 0.2, white);
    f.line({1, 0}, {0, 1}, 0.2, white);
    f.line({0, 0}, {1, 1}, 0.07, {200, 16, 46, 255});
    f.line({1, 0}, {0, 1}, 0.07, {200, 16, 46, 255});
    f.rect(0.38, 0, 0.24, 1, white);
    f.rect(0, 0.38, 1, 0.24, white);
    f.rect(0.42, 0, 0.16, 1, {200, 16, 46, 255});
    f.rect(0, 0.42, 1, 0.16, {200, 16, 46, 255});
}

// The spoked wheel in the middle of the saffron, white and green bands.
void india(Flag& f) {
    f.across({{{255, 153, 51, 255}, 1}, {white, 1}, {{19, 136, 8, 255}, 1}});
    const Colour navy{0, 0, 128, 255};
    f.v().circle(0.5, 0.5, 0.13);
    f.v().stroke(navy, 0.025);
    // 24 spokes 15 degrees apart. They end at 0.12, just inside the ring's stroke, which covers
    // 0.1175 to 0.1425, so spokes and ring join.
    for (int i = 0; i < 24; ++i) {
        const double a = i * pi / 12;
        f.line({0.5, 0.5}, {0.5 + 0.12 * std::cos(a), 0.5 + 0.12 * std::sin(a)}, 0.008, navy);
    }
    f.disc(0.5, 0.5, 0.03, navy);
}

void turkey(Flag& f) {
    f.rect(0, 0, 1, 1, {227, 10, 23, 255});
    f.disc(0.42, 0.5, 0.22, white);
    // Covers most of the white disc to leave a crescent. Its right edge at 0.65 passes the white
    // one at 0.64, which opens the crescent on that side; on the left 0.09 of white remains.
    f.disc(0.47, 0.5, 0.18, {227, 10, 23, 255});
    f.star(0.7, 0.5, 0.1, white, -pi / 10 + pi / 2);
}

void emirates(Flag& f) {
    f.across({{{0, 115, 47, 255}, 1}, {white, 1}, {black, 1}});
    // Drawn last because the bands run the full width and would otherwise hide it.
    f.rect(0, 0, 0.3, 1, red);
}

void china(Flag& f) {
    const Colour gold{255, 222, 0, 255};
    f.rect(0, 0, 1, 1, {222, 41, 16, 255});
    f.star(0.3, 0.34, 0.15, gold);
    f.star(0.52, 0.17, 0.05, gold, 0.4);
    f.star(0.61, 0.28, 0.05, gold, 0.8);
    f.star(0.61, 0.43, 0.05, gold, 0.1);
    f.star(0.52, 0.54, 0.05, gold, 0.5);
}

void portugal(Flag& f) {
    f.rect(0, 0, 0.42, 1, {0, 102, 0, 255});
    f.rect(0.42, 0, 0.58, 1, {255, 0, 0, 255});
    f.v().circle(0.42, 0.5, 0.17);
    f.v().stroke(yellow, 0.04);
    f.v().round_rect(0.35, 0.42, 0.14, 0.17, 0.03);
    // The second argument keeps the path, so the stroke below follows the same outline.
    f.v().fill(white, true);
    f.v().stroke({200, 0, 0, 255}, 0.025);
    for (double y : {0.47, 0.54}) f.disc(0.42, y, 0.018, blue);
}

// The red emblem on the white band between green and red, and the rows of small marks
// along the bands' edges.
void iran(Flag& f) {
    const Colour g{35, 159, 64, 255}, r{218, 0, 0, 255};
    f.across({{g, 1}, {white, 1}, {r, 1}});
    // Marks 0.05 wide with gaps of 0.03. The upper row lies at 0.31 to 0.33, inside the green band
    // that ends at a third; the lower begins at 0.67, just inside the red one.
    for (double x = 0.04; x < 1; x += 0.08) {
        f.rect(x, 0.31, 0.05, 0.02, white);
        f.rect(x, 0.67, 0.05, 0.02, white);
    }
    VectorCanvas& v = f.v();
    // `side` mirrors one shape about x = 0.5. The outer curve pulls out to 0.14 and the way back
    // to 0.09, and the space between them is the crescent.
    for (int side : {-1, 1}) {  // two crescents round a sword
        v.move_to(0.5 + side * 0.02, 0.38);
        v.curve_to(0.5 + side * 0.14, 0.42, 0.5 + side * 0.14, 0.58, 0.5 + side * 0.02, 0.62);
        v.curve_to(0.5 + side * 0.09, 0.56, 0.5 + side * 0.09, 0.44, 0.5 + side * 0.02, 0.38);
        v.fill(r);
    }
    f.line({0.5, 0.38}, {0.5, 0.62}, 0.025, r);
}

void vietnam(Flag& f) {
    f.rect(0, 0, 1, 1, {218, 37, 29, 255});
    f.star(0.5, 0.52, 0.3, yellow);
}

const std::map<std::string_view, std::function<void(Flag&)>>& flags() {
    // Built at the first call and kept. A language added here needs the code that its label ends
    // with.
    static const std::map<std::string_view, std::function<void(Flag&)>> table = {
        {"en", union_flag},
        {"ru",
         [](Flag& f) {
             f.across({{white, 1}, {blue, 1}, {red, 1}});
         }},
        {"es",
         [](Flag& f) {
             f.across({{{170, 21, 27, 255}, 1}, {{241, 191, 0, 255}, 2}, {{170, 21, 27, 255}, 1}});
         }},
        {"hi", india},
        {"id",
         [](Flag& f) {
             f.across({{{206, 17, 38, 255}, 1}, {white, 1}});
         }},
        {"tr", turkey},
        {"ar", emirates},
        {"de",
         [](Flag& f) {
             f.across({{black, 1}, {{221, 0, 0, 255}, 1}, {yellow, 1}});
         }},
        {"vi", vietnam},
        {"fr",
         [](Flag& f) {
             f.upright({blue, white, {239, 65, 53, 255}});
         }},
        {"it",
         [](Flag& f) {
             f.upright({{0, 146, 70, 255}, white, {206, 43, 55, 255}});
         }},
        {"pl",
         [](Flag& f) {
             f.across({{white, 1}, {{220, 20, 60, 255}, 1}});
         }},
        {"pt", portugal},
        {"th",
         [](Flag& f) {
             f.across({{{165, 25, 49, 255}, 1},
                       {white, 1},
                       {{45, 42, 74, 255}, 2},
                       {white, 1},
                       {{165, 25, 49, 255}, 1}});
         }},
        {"zh", china},
        {"uk",
         [](Flag& f) {
             f.across({{{0, 87, 183, 255}, 1}, {yellow, 1}});
         }},
        {"nl",
         [](Flag& f) {
             f.across({{{174, 28, 40, 255}, 1}, {white, 1}, {{33, 70, 139, 255}, 1}});
         }},
        {"fa", iran},
        {"ro",
         [](Flag& f) {
             f.upright({{0, 43, 127, 255}, {252, 209, 22, 255}, {206, 17, 38, 255}});
         }},
    };
    return table;
}

}  // namespace

bool is_flag_look(const std::string& kind) { return kind == flag_look; }

Canvas paint_flag_look(const Look& look, double k) {
    const double w = look.width * k, h = look.height * k;
    VectorCanvas v(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    // The margin of 3k leaves room for the shadow and rim. On a 100 by 100 button at k = 1 the
    // radius is 47, and the shadow, 3 lower, ends at 50 + 3 + 47 = 100, right at the edge.
    const double r = std::min(w, h) / 2 - 3 * k, cx = w / 2, cy = h / 2;
    // A label without an underscore is used whole, because the search's "not found" value plus one
    // wraps to 0.
    const std::string code = look.label.substr(look.label.rfind('_') + 1);
    v.circle(cx + 2 * k, cy + 3 * k, r);  // a soft shadow below the button
    v.fill({0, 0, 0, 60});
    v.save();
    v.circle(cx, cy, r);
    v.clip();
    // Maps the unit square onto the square round the circle. The restore after the flag drops the
    // clip and this scale together, so the rim is not cut at the circle.
    v.translate(cx - r, cy - r);
    v.scale(2 * r, 2 * r);
    Flag flag(v);
    auto it = flags().find(code);
    if (it != flags().end()) {
        it->second(flag);
    } else {
        // A code with no flag in the table gets a plain grey button instead of an error.
        flag.rect(0, 0, 1, 1, {200, 200, 210, 255});
    }
    v.restore();
    // A glossy top and a white rim, as on every round button.
    v.ellipse(cx, cy - r * 0.45, r * 0.7, r * 0.38);
    v.fill_linear({0, cy - r * 0.85}, {0, cy - r * 0.05},
                  {{0, Colour{255, 255, 255, 110}}, {1, Colour{255, 255, 255, 0}}});
    v.circle(cx, cy, r);
    // The white rim keeps the path for the thin dark line, which then runs along the middle of the
    // white.
    v.stroke(white, 5 * k, true);
    v.stroke({60, 60, 80, 255}, 1.5 * k);
    return v.to_canvas();
}

}  // namespace wy::assets
