#include "tools/assets/tool_art.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

const Colour steel{160, 166, 176, 255};
const Colour dark{60, 62, 72, 255};
const Colour black{36, 36, 42, 255};
const Colour red{215, 55, 45, 255};
const Colour yellow{250, 200, 50, 255};
const Colour blue{60, 130, 220, 255};
const Colour green{70, 165, 80, 255};
const Colour water{140, 200, 250, 200};

constexpr double ink_shade = -0.6;
Colour ink(Colour c) { return c.shade(ink_shade); }

// Tools are drawn in a 100 x 100 box of their own, stretched to the picture.
class ToolPen : public OutlinedPen {
public:
    explicit ToolPen(VectorCanvas& v) : OutlinedPen(v, {1.5, ink_shade, 4}) {}
    void line(Point a, Point b, double w, Colour c) {
        v_.move_to(a.x, a.y);
        v_.line_to(b.x, b.y);
        v_.stroke(ink(c), w + 2);
        v_.move_to(a.x, a.y);
        v_.line_to(b.x, b.y);
        v_.stroke(c, w);
    }
};

// An angle grinder: motor body, side handle, guard and a cutting disc at the front.
void grinder(ToolPen& p, int) {
    p.box(40, 38, 50, 24, blue, 11);
    p.box(82, 40, 14, 20, dark, 6);
    p.line({58, 38}, {54, 16}, 7, black);
    p.box(26, 30, 18, 40, dark, 5);
    p.v().move_to(26, 24);
    p.v().arc(26, 50, 24, 270, 90);  // the guard over the back of the disc
    p.v().close();
    p.v().fill(steel.shade(-0.1), true);
    p.v().stroke(ink(steel), 1.5);
    p.oval(24, 50, 4, 30, steel.shade(0.3));
}

// A painter's airbrush: a slim body with its nozzle forward, the paint cup on top, a trigger.
void airbrush(ToolPen& p, int) {
    p.box(22, 44, 66, 14, steel, 7);
    p.poly({{22, 46}, {6, 50}, {22, 56}}, steel.shade(-0.2));
    p.box(40, 24, 16, 20, red.shade(0.2), 4);
    p.oval(48, 24, 10, 4, red);
    p.box(58, 34, 6, 10, dark, 2);
    p.line({80, 58}, {86, 88}, 8, dark);
    p.line({84, 88}, {98, 96}, 3, black);  // the hose
}

// The fuel station's hand pump: a column with a T handle to push.
void pump(ToolPen& p, int) {
    p.box(20, 88, 60, 10, dark, 3);
    p.box(34, 34, 32, 56, red, 8);
    p.box(38, 44, 24, 16, {240, 240, 245, 255}, 3);
    p.line({50, 34}, {50, 14}, 6, steel);
    p.box(22, 6, 56, 10, black, 5);
}

// A fuel nozzle with its spout pointing down to the front; the second frame has the trigger
// pulled.
void fuel_gun(ToolPen& p, int frame) {
    p.poly({{40, 20}, {88, 18}, {96, 40}, {60, 50}, {44, 44}}, green);
    p.line({44, 40}, {8, 96}, 7, steel);
    p.box(62, 48, 26, 30, black, 8);
    p.line({56, 46}, {frame ? 66.0 : 60.0, 66}, 4, dark);
    p.line({92, 26}, {100, 20}, 5, black);
}

// A foam gun: a clear bottle of foam with the spray head on top.
void foam_gun(ToolPen& p, int) {
    p.box(30, 44, 36, 50, {230, 240, 255, 200}, 10);
    p.box(33, 60, 30, 32, {255, 255, 255, 240}, 8);
    p.box(36, 32, 24, 14, dark, 3);
    p.poly({{36, 30}, {10, 24}, {10, 34}, {36, 40}}, yellow);
    p.line({60, 36}, {86, 60}, 8, black);
    for (int i = 0; i < 4; ++i) p.disc(8 - i * 2.0, 22 + i * 4.0, 4, {255, 255, 255, 230});
}

// A pressure washer: pistol grip and a long lance; the second frame sprays.
void water_gun(ToolPen& p, int frame) {
    p.line({20, 44}, {76, 44}, 5, steel);
    p.box(70, 38, 22, 14, yellow, 4);
    p.line({84, 50}, {90, 80}, 8, black);
    p.line({78, 52}, {80, 64}, 3, dark);
    if (frame) {
        p.v().move_to(18, 44);
        p.v().line_to(0, 34);
        p.v().line_to(0, 54);
        p.v().close();
        p.v().fill(water);
    }
}

// A long wash brush: handle above, bristles below; the frames tilt the bristles.
void brush(ToolPen& p, int frame) {
    p.line({50, 6}, {50, 60}, 7, blue);
    p.box(22, 58, 56, 12, blue.shade(-0.2), 4);
    const double lean = (frame - 1) * 4.0;
    for (double x = 26; x <= 74; x += 6) p.line({x, 70}, {x + lean, 94}, 4, yellow);
}

using Tool = std::function<void(ToolPen&, int)>;

}  // namespace

bool paint_tool(Canvas& c, const std::string& label, double x0, double w, double h, double,
                int frame) {
    static const std::map<std::string, Tool> tools = {
        {"grinder", grinder},   {"airbrush", airbrush},   {"pump", pump},   {"gun", fuel_gun},
        {"foam gun", foam_gun}, {"water gun", water_gun}, {"brush", brush},
    };
    auto it = tools.find(label);
    if (it == tools.end()) return false;
    VectorCanvas v(c);
    v.translate(x0, 0);
    v.scale(w / 100, h / 100);
    ToolPen pen(v);
    it->second(pen, frame);
    c = v.to_canvas();
    return true;
}

}  // namespace wy::assets
