/*
 * Draws a house at a given stage of its building, as a list of weighted parts painted from the
 * first built to the last. parts_of picks the list for a house, and paint_house turns the stage
 * into a share of the total weight, draws the finished parts whole, clips the one in progress and
 * stops there. Parts use a fixed 560 by 400 box that paint_house scales into the target area.
 * Later parts paint over earlier ones, so list order decides both when something appears and what
 * it hides. The small helpers for walls, windows, roofs and plants are shared by the houses.
 */
#include "tools/assets/house_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "game/content/content_tables.h"
#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

// Every house is drawn in a box of these units, standing on the ground line y = box_h.
constexpr double box_w = 560, box_h = 400, ground = box_h;
constexpr double pi = 3.14159265358979323846;

// Shared by several houses; a change here shows in every drawing that uses the colour or a shade
// of it.
constexpr Colour stone{160, 155, 148, 255};
constexpr Colour concrete{175, 172, 168, 255};
constexpr Colour wood{176, 120, 68, 255};
constexpr Colour dark_wood{122, 80, 46, 255};
constexpr Colour glass{165, 212, 240, 255};
constexpr Colour frame_white{245, 242, 232, 255};
constexpr Colour leaf{78, 160, 72, 255};
constexpr Colour grass{112, 176, 82, 255};
constexpr Colour earth{150, 106, 64, 255};
constexpr Colour water{72, 150, 222, 255};
constexpr Colour roof_tile{172, 72, 56, 255};
constexpr Colour slate{92, 100, 122, 255};
constexpr Colour snow{250, 252, 255, 255};
constexpr Colour metal{150, 158, 170, 255};
constexpr Colour cross_red{222, 42, 46, 255};
constexpr Colour glow{255, 170, 50, 255};
constexpr Colour lamp_light{255, 226, 120, 255};

using Pen = OutlinedPen;

// One part of a building, in the order it is built. A stage that builds only some of a part
// shows it risen from its bottom edge to a share of its height: `weight` stages build it all.
struct Part {
    // Counts relative to the sum over the house's parts, so raising one weight slows that part and
    // shifts the stages at which the others appear.
    int weight;
    // The range over which the part rises while unfinished. It does not bound the drawing: what
    // lies below `bottom` shows from the part's first stage, and what lies above `top` appears
    // once the part is complete.
    double top, bottom;
    std::function<void(Pen&)> draw;
};

// Runs `draw` clipped to the path that `shape` makes.
void within(VectorCanvas& v, const std::function<void()>& shape,
            const std::function<void()>& draw) {
    // `shape` must lay down a path without painting it, as the clip is taken from that path. The
    // save and restore pair keeps the clip from cutting whatever is drawn next.
    v.save();
    shape();
    v.clip();
    draw();
    v.restore();
}

// A path stroked as a round bar: a dark edge with the colour inside.
void tube(Pen& p, const std::function<void()>& path, Colour c, double width) {
    // The path is made twice because each stroke uses it up. The first stroke is 5 wider, which
    // leaves a dark edge of 2.5 on either side of the second.
    path();
    p.v().stroke(p.ink(c), width + 5);
    path();
    p.v().stroke(c, width);
}

// Horizontal courses every `step` with joints offset row by row: bricks, stones, tiles.
void courses(VectorCanvas& v, double x, double y, double w, double h, double step, double joint,
             Colour c) {
    // Starts one step down, since the top edge belongs to the outline of the shape being filled.
    for (double yy = y + step; yy < y + h; yy += step) {
        v.move_to(x, yy);
        v.line_to(x + w, yy);
    }
    int row = 0;
    for (double yy = y; yy < y + h; yy += step, ++row) {
        // Odd rows begin half a joint further right, so joints do not line up from row to row.
        // With the walls' usual step of 16 a joint is 38.4 wide and odd rows are moved by 19.2.
        for (double xx = x + (row % 2) * joint / 2; xx < x + w; xx += joint) {
            v.move_to(xx, yy);
            // The last row may be lower than a full step; the minimum stops its joints at the
            // bottom edge.
            v.line_to(xx, std::min(yy + step, y + h));
        }
    }
    v.stroke(c, 1.5);
}

void walls(Pen& p, double x0, double x1, double top, double bottom, Colour c, double step = 16) {
    p.box(x0, top, x1 - x0, bottom - top, c, 2);
    // The box is filled and outlined first and the courses go on top, clipped to the wall so that
    // their stroke width does not spill over its edges.
    within(
        p.v(), [&] { p.v().rect(x0, top, x1 - x0, bottom - top); },
        [&] { courses(p.v(), x0, top, x1 - x0, bottom - top, step, step * 2.4, c.shade(-0.18)); });
}

void window(Pen& p, double cx, double cy, double w, double h, Colour pane = glass) {
    // From back to front: a sill 5 wider than the frame on either side, the frame, the pane inset
    // by 5, then the two bars crossing at the centre. Any other order would hide the bars or the
    // pane.
    p.box(cx - w / 2 - 5, cy + h / 2 - 2, w + 10, 8, frame_white, 2);
    p.box(cx - w / 2, cy - h / 2, w, h, frame_white, 3);
    p.box(cx - w / 2 + 5, cy - h / 2 + 5, w - 10, h - 10, pane, 2);
    p.v().move_to(cx, cy - h / 2 + 5);
    p.v().line_to(cx, cy + h / 2 - 5);
    p.v().move_to(cx - w / 2 + 5, cy);
    p.v().line_to(cx + w / 2 - 5, cy);
    p.v().stroke(frame_white, 4);
}

void door(Pen& p, double cx, double bottom, double w, double h, Colour c = dark_wood) {
    VectorCanvas& v = p.v();
    v.move_to(cx - w / 2, bottom);
    // The sides stop half a width below the top, where a half circle of that radius takes over.
    // For the red house, with bottom 380, width 56 and height 92, the arch starts at 380 - 92 + 28
    // = 316 and peaks at 288.
    v.line_to(cx - w / 2, bottom - h + w / 2);
    v.arc(cx, bottom - h + w / 2, w / 2, 180, 360);
    v.line_to(cx + w / 2, bottom);
    v.close();
    p.outlined(c);
    v.rect(cx - w / 2 + 6, bottom - h * 0.62, w - 12, 3);
    v.fill(c.shade(-0.3));
    p.disc(cx + w * 0.28, bottom - h * 0.42, 4, {232, 192, 70, 255});
}

// A pitched roof from the eaves at (x0, x1) to the ridge at ridge_x, tiled in courses.
void gable(Pen& p, double x0, double x1, double eaves, double ridge, Colour c, double step = 14) {
    // The ridge stands midway between the eaves, so every roof made here is symmetrical.
    const double mid = (x0 + x1) / 2;
    const std::vector<Point> shape = {{x0, eaves}, {mid, ridge}, {x1, eaves}};
    p.poly(shape, c);
    // The courses fill the rectangle round the roof, and the clip to the triangle trims them to
    // the slopes.
    within(
        p.v(), [&] { p.v().polygon(shape); },
        [&] { courses(p.v(), x0, ridge, x1 - x0, eaves - ridge, step, step * 2, c.shade(-0.3)); });
}

void chimney(Pen& p, double x, double w, double top, double bottom, Colour c) {
    // The shaft starts 10 below the top while the cap is 12 high, so the two overlap by 2 and no
    // gap shows.
    walls(p, x, x + w, top + 10, bottom, c, 10);
    p.box(x - 6, top, w + 12, 12, c.shade(-0.15), 2);
}

void bush(Pen& p, double cx, double bottom, double r, Colour c = leaf) {
    // The side discs rest exactly on `bottom`, as their centre height equals their radius. The
    // middle one is drawn last, in front, and tops out at 1.88 r: a bush of radius 30 is about 56
    // high.
    p.disc(cx - r * 0.55, bottom - r * 0.7, r * 0.7, c.shade(-0.12));
    p.disc(cx + r * 0.55, bottom - r * 0.7, r * 0.7, c.shade(-0.04));
    p.disc(cx, bottom - r * 1.1, r * 0.78, c);
}

void tree(Pen& p, double cx, double bottom, double height, double r) {
    // The trunk reaches up to one radius below the given height and is drawn first, so the three
    // crown discs hide its upper end.
    p.box(cx - r * 0.16, bottom - height + r, r * 0.32, height - r, dark_wood, 2);
    p.disc(cx - r * 0.45, bottom - height + r * 1.2, r * 0.7, leaf.shade(-0.12));
    p.disc(cx + r * 0.45, bottom - height + r * 1.15, r * 0.72, leaf.shade(-0.05));
    p.disc(cx, bottom - height + r * 0.75, r * 0.8, leaf);
}

void fir(Pen& p, double cx, double bottom, double height, double half) {
    p.box(cx - half * 0.12, bottom - height * 0.2, half * 0.24, height * 0.2, dark_wood, 2);
    const Colour needles{40, 120, 70, 255};
    // Each tier starts 0.26 of the height above the one below, is a quarter of `half` narrower and
    // covers its tip. The last tip lies at 0.16 + 0.52 + 0.42 = 1.1 times the height, so the tree
    // ends up taller than the number passed in.
    for (int tier = 0; tier < 3; ++tier) {
        const double base = bottom - height * (0.16 + 0.26 * tier);
        const double w = half * (1 - 0.25 * tier);
        p.poly({{cx - w, base}, {cx, base - height * 0.42}, {cx + w, base}},
               needles.shade(0.06 * tier));
    }
}

void flowers(Pen& p, double x0, double x1, double bottom) {
    static constexpr Colour petals[] = {
        {240, 90, 120, 255}, {250, 210, 60, 255}, {170, 110, 230, 255}, {250, 250, 250, 255}};
    int i = 0;
    // Flowers stand every 16 units from x0 up to and including x1. Stem heights repeat as 16, 21,
    // 26 and petal colours after four, so the same pair returns after twelve flowers.
    for (double x = x0; x <= x1; x += 16, ++i) {
        const double top = bottom - 16 - (i % 3) * 5;
        p.v().move_to(x, bottom);
        p.v().line_to(x, top);
        p.v().stroke(leaf.shade(-0.3), 3);
        p.disc(x, top, 6, petals[i % 4]);
        p.v().circle(x, top, 2);
        p.v().fill({250, 200, 40, 255});
    }
}

void fence(Pen& p, double x0, double x1, double bottom, double height) {
    // The test on x + 10 keeps the last picket inside x1. From 2 to 50, pickets start at 2, 18 and
    // 34; one at 50 would end at 60 and is left out.
    for (double x = x0; x + 10 <= x1; x += 16) {
        p.poly({{x, bottom},
                {x, bottom - height + 6},
                {x + 5, bottom - height},
                {x + 10, bottom - height + 6},
                {x + 10, bottom}},
               frame_white);
    }
    p.box(x0 - 2, bottom - height * 0.72, x1 - x0 + 4, 7, frame_white, 2);
    p.box(x0 - 2, bottom - height * 0.3, x1 - x0 + 4, 7, frame_white, 2);
}

// Water with a light ripple on it, across the box.
void water_band(Pen& p, double x0, double x1, double top, double bottom) {
    VectorCanvas& v = p.v();
    v.rect(x0, top, x1 - x0, bottom - top);
    v.fill_linear({0, top}, {0, bottom}, {{0, water.shade(0.2)}, {1, water.shade(-0.2)}});
    for (double x = x0 + 12; x + 24 < x1; x += 44) {
        // Ripples alternate between 65 and 35 percent of the depth. They are 44 apart and the
        // pattern repeats after 88, so the comparison flips at each step.
        const double y = top + (bottom - top) * (0.35 + 0.3 * (std::fmod(x, 88) < 44));
        v.move_to(x, y);
        v.curve_to(x + 6, y - 4, x + 14, y - 4, x + 20, y);
    }
    v.stroke({230, 245, 255, 255}, 2.5);
}

void lamp_post(Pen& p, double cx, double bottom, double height) {
    p.box(cx - 4, bottom - height, 8, height, {70, 74, 86, 255}, 2);
    p.box(cx - 10, bottom - 10, 20, 10, {70, 74, 86, 255}, 2);
    // The lantern sits on top of `height`: its cap ends 28 above the post, so a post of 56 makes a
    // lamp 84 high.
    p.oval(cx, bottom - height - 10, 12, 14, lamp_light);
    p.box(cx - 14, bottom - height - 28, 28, 8, {70, 74, 86, 255}, 3);
}

// ---- The houses, part by part in building order. ----

std::vector<Part> red_house() {
    // The part functions copy this colour instead of referring to it, because paint_house runs
    // them after red_house has returned. The same holds for the local shapes and helpers of the
    // other houses.
    const Colour wall = house_colour(0);
    return {
        {1, 378, 400, [](Pen& p) { walls(p, 50, 510, 378, ground, stone, 11); }},
        {3, 268, 380,
         [=](Pen& p) {
             walls(p, 70, 490, 270, 380, wall);
             door(p, 280, 380, 56, 92);
             window(p, 160, 318, 66, 56);
             window(p, 400, 318, 66, 56);
         }},
        {3, 158, 276,
         [=](Pen& p) {
             // Runs 2 units into the storey below, and the ledge drawn next covers the joint.
             walls(p, 70, 490, 160, 272, wall);
             p.box(64, 264, 432, 10, wall.shade(-0.35), 2);
             for (double cx : {150.0, 280.0, 410.0}) window(p, cx, 212, 60, 56);
         }},
        {5, 36, 168,
         [](Pen& p) {
             // The eaves reach 30 past the walls on both sides and hang 8 below the wall's top
             // edge, which hides that edge.
             gable(p, 40, 520, 168, 36, roof_tile);
             p.disc(280, 112, 20, frame_white);
             p.disc(280, 112, 14, glass);
         }},
        {1, 30, 100,
         [](Pen& p) {
             // Comes after the roof, so it stands in front of the slope. The roof line is near y =
             // 81 at the chimney's left side and near 100 at its right, and the foot at 98 lies on
             // the tiles.
             chimney(p, 362, 34, 30, 98, {150, 80, 66, 255});
         }},
        {2, 336, 400,
         [](Pen& p) {
             fence(p, 2, 50, ground, 58);
             fence(p, 510, 558, ground, 58);
         }},
        {1, 330, 400, [](Pen& p) { bush(p, 44, ground, 30); }},
        {1, 330, 400, [](Pen& p) { bush(p, 516, ground, 30); }},
        {1, 190, 346,
         [](Pen& p) {
             tree(p, 36, 346, 150, 34);
             flowers(p, 12, 52, ground);
         }},
    };
}

std::vector<Part> pool_arbor() {
    // Used by the digging part and again by the tiling part, which paints over the bare earth in
    // exactly the same outline.
    const std::vector<Point> pit = {{236, 390}, {256, 344}, {494, 344}, {512, 390}};
    const auto post = [](Pen& p, double x) { p.box(x, 170, 14, 162, wood, 2); };
    return {
        {1, 330, 400,
         [](Pen& p) {
             p.v().polygon({{16, ground}, {40, 330}, {520, 330}, {544, ground}});
             p.v().fill_linear({0, 330}, {0, ground}, {{0, grass.shade(0.1)}, {1, grass}}, true);
             p.v().stroke(grass.shade(-0.45), 3);
         }},
        {1, 314, 392,
         [=](Pen& p) {
             p.poly(pit, earth);
             p.box(246, 344, 256, 14, earth.shade(-0.3), 0);
             p.box(52, 316, 34, 18, concrete, 2);
             p.box(164, 316, 34, 18, concrete, 2);
         }},
        {2, 168, 336,
         [=](Pen& p) {
             // The second post ends the gap that the lattice fills later: 62 plus the width of 14
             // gives 76, and the next post begins at 174.
             post(p, 62);
             post(p, 174);
         }},
        {1, 156, 392,
         [=](Pen& p) {
             p.poly(pit, {232, 240, 246, 255});
             within(
                 p.v(), [&] { p.v().polygon(pit); },
                 [&] {
                     // Grid lines lean away from x = 374, the middle of the pit, by a tenth of
                     // their distance from it. The line at 506 moves 13.2 outwards on its way
                     // down, which makes the floor look as if it widens towards the viewer.
                     for (double x = 236; x < 520; x += 18) {
                         p.v().move_to(x, 344);
                         p.v().line_to(x + (x - 374) * 0.1, 392);
                     }
                     for (double y = 356; y < 392; y += 12) {
                         p.v().move_to(230, y);
                         p.v().line_to(520, y);
                     }
                     p.v().stroke({120, 170, 200, 255}, 1.5);
                 });
             // The path has to be laid again, since the clipped drawing used it up, and the rim
             // comes last to cover the ends of the grid lines.
             p.v().polygon(pit);
             p.v().stroke({205, 200, 190, 255}, 7);
             p.box(44, 156, 172, 16, wood.shade(-0.1), 3);
         }},
        {2, 140, 330,
         [](Pen& p) {
             within(
                 p.v(), [&] { p.v().rect(76, 172, 98, 158); },
                 [&] {
                     // Both sets of laths move 158 across while dropping 158, so they run at 45
                     // degrees. The loop starts well to the left and ends well to the right so
                     // that the clip between the posts is filled in its corners too.
                     for (double d = -160; d < 200; d += 24) {
                         p.v().move_to(76 + d, 172);
                         p.v().line_to(76 + d + 158, 330);
                         p.v().move_to(76 + d + 158, 172);
                         p.v().line_to(76 + d, 330);
                     }
                     p.v().stroke(wood.shade(0.15), 5);
                 });
             for (double x = 50; x < 212; x += 26) p.box(x, 140, 12, 18, wood.shade(-0.2), 2);
         }},
        {1, 316, 392,
         [](Pen& p) {
             const std::vector<Point> pool = {{244, 388}, {262, 350}, {488, 350}, {504, 388}};
             p.v().polygon(pool);
             p.v().fill_linear({0, 350}, {0, 388}, {{0, water.shade(0.3)}, {1, water}});
             for (double x = 280; x < 480; x += 46) {
                 p.v().move_to(x, 366);
                 p.v().curve_to(x + 8, 361, x + 16, 361, x + 24, 366);
             }
             p.v().stroke({235, 248, 255, 255}, 2.5);
             // The water is painted before these rails, so they stand in front of it. Both bends
             // go into one path, so the dark edge of one cannot be drawn across the colour of the
             // other.
             tube(
                 p,
                 [&] {
                     for (double x : {456.0, 476.0}) {
                         p.v().move_to(x, 356);
                         p.v().line_to(x, 324);
                         p.v().curve_to(x, 314, x - 14, 314, x - 14, 324);
                     }
                 },
                 metal.shade(0.3), 4);
         }},
        {2, 130, 336,
         [](Pen& p) {
             for (double x : {69.0, 181.0}) {
                 p.v().move_to(x, 334);
                 // Each pass climbs 30 and bends first left and then right, starting where the
                 // last one ended, so the stem is one unbroken wave up the post.
                 for (double y = 310; y > 160; y -= 30) {
                     p.v().curve_to(x - 12, y + 20, x + 12, y + 10, x, y);
                 }
                 p.v().stroke(leaf.shade(-0.4), 4);
                 for (double y = 320; y > 150; y -= 22) {
                     // Leaves come every 22 units and change side each time: 320 leaves a
                     // remainder of 12 and goes left, 298 leaves 34 and goes right.
                     p.oval(x + (std::fmod(y, 44) < 22 ? -10 : 10), y, 11, 8, leaf);
                 }
             }
             for (double x = 60; x < 200; x += 22) p.oval(x, 150, 14, 10, leaf.shade(0.08));
             for (double x = 80; x < 190; x += 36) p.disc(x, 158, 5, {230, 90, 170, 255});
         }},
        {1, 232, 336,
         [](Pen& p) {
             p.box(254, 258, 6, 76, metal, 2);
             p.v().move_to(206, 262);
             p.v().curve_to(220, 226, 294, 226, 308, 262);
             p.v().close();
             p.outlined({240, 90, 80, 255});
             p.v().move_to(257, 232);
             p.v().line_to(240, 262);
             p.v().move_to(257, 232);
             p.v().line_to(274, 262);
             p.v().stroke(frame_white, 5);
         }},
        {1, 330, 400,
         [](Pen& p) {
             p.box(150, 328, 18, 12, {200, 120, 70, 255}, 2);
             bush(p, 159, 330, 12);
             bush(p, 14, ground, 18);
             bush(p, 546, ground, 18);
         }},
        {1, 170, 344, [](Pen& p) { tree(p, 528, 344, 170, 30); }},
        {1, 296, 340,
         [](Pen& p) {
             for (double x : {330.0, 372.0, 414.0}) {
                 p.poly({{x - 12, 316}, {x + 12, 316}, {x + 8, 336}, {x - 8, 336}},
                        {200, 120, 70, 255});
                 bush(p, x, 318, 10, leaf.shade(0.1));
                 p.disc(x, 300, 5, {240, 90, 120, 255});
             }
         }},
    };
}

std::vector<Part> green_house() {
    const Colour post{236, 242, 236, 255};
    // Used twice: for the bare frame, and again after the panes are put in.
    const auto posts = [=](Pen& p) {
        for (double x : {88.0, 152.0, 216.0, 276.0, 340.0, 404.0, 464.0}) {
            p.box(x, 220, 8, 138, post, 1);
        }
        p.box(84, 214, 392, 10, post, 2);
    };
    const std::vector<Point> roof = {{84, 218}, {280, 118}, {476, 218}};
    const auto rafters = [=](Pen& p) {
        tube(
            p, [&] { p.v().polygon(roof); }, post, 7);
        for (double x : {152.0, 216.0, 280.0, 344.0, 408.0}) {
            // Finds the roof line above x, which drops 100 over a half width of 196. At x = 152 it
            // is 118 + 128 / 196 * 100, about 183, so the rafter ends on the slope. These numbers
            // must follow the `roof` points.
            const double top = 118 + std::abs(x - 280) / 196 * 100;
            p.v().move_to(x, 218);
            p.v().line_to(x, top);
        }
        p.v().stroke(post, 5);
    };
    return {
        {1, 354, 400,
         [](Pen& p) {
             walls(p, 70, 490, 388, ground, concrete, 12);
             walls(p, 86, 474, 354, 390, {176, 92, 70, 255}, 12);
         }},
        {2, 212, 360, posts},
        {1, 212, 360,
         [=](Pen& p) {
             p.v().rect(92, 224, 376, 132);
             p.v().fill(glass.with_alpha(150));
             p.v().move_to(110, 340);
             p.v().line_to(180, 232);
             p.v().move_to(300, 340);
             p.v().line_to(360, 250);
             p.v().stroke({255, 255, 255, 120}, 6);
             // The glass is translucent and tints the frame behind it; drawing the frame again
             // puts it in front at full colour.
             posts(p);
         }},
        {2, 110, 224, rafters},
        {1, 110, 224,
         [=](Pen& p) {
             p.v().polygon(roof);
             p.v().fill(glass.with_alpha(150));
             // Repeats the rafters over the glass for the same reason as the posts below.
             rafters(p);
         }},
        {1, 92, 126,
         [=](Pen& p) {
             p.poly({{256, 124}, {262, 100}, {300, 104}, {304, 126}}, glass.shade(-0.1));
             p.disc(280, 114, 6, post);
         }},
        {1, 250, 400,
         [](Pen& p) {
             for (double x : {120.0, 180.0, 380.0, 440.0}) {
                 p.v().move_to(x, 352);
                 p.v().line_to(x, 262);
                 p.v().stroke(dark_wood, 3);
                 // Leaves grow towards the middle of the house: to the right of stems left of 300
                 // and to the left of the others.
                 for (double y = 340; y > 262; y -= 18)
                     p.oval(x + (x < 300 ? 8 : -8), y, 10, 7, leaf);
                 p.disc(x - 6, 300, 6, {225, 50, 40, 255});
                 p.disc(x + 5, 320, 6, {225, 50, 40, 255});
             }
             p.box(252, 258, 56, 98, glass.shade(-0.2), 3);
             p.box(6, 380, 62, 20, earth, 3);
             for (double x = 14; x < 64; x += 14) bush(p, x, 382, 8);
         }},
        {1, 336, 400,
         [](Pen& p) {
             p.box(494, 338, 48, 62, wood, 6);
             p.box(490, 350, 56, 5, metal.shade(-0.3), 2);
             p.box(490, 382, 56, 5, metal.shade(-0.3), 2);
         }},
        {3, 230, 380,
         [](Pen& p) {
             for (double x : {22.0, 50.0}) {
                 p.v().move_to(x, 380);
                 p.v().line_to(x, 250);
                 p.v().stroke(leaf.shade(-0.3), 5);
                 p.oval(x + 8, 320, 10, 6, leaf);
                 // Ten petals 36 degrees apart on a circle of radius 12; the dark heart is drawn
                 // after them to cover their inner ends.
                 for (int i = 0; i < 10; ++i) {
                     const double a = i * pi / 5;
                     p.oval(x + std::cos(a) * 12, 248 + std::sin(a) * 12, 6, 6,
                            {250, 205, 50, 255});
                 }
                 p.disc(x, 248, 8, dark_wood);
             }
         }},
        {1, 340, 400, [](Pen& p) { bush(p, 520, 338, 22); }},
    };
}

std::vector<Part> water_mill() {
    // The wheel's centre and radius, used by the pier, the wheel and the paddles, so that these
    // stay together when the wheel is moved or resized.
    constexpr double wx = 430, wy = 270, rim = 104;
    return {
        {1, 360, 400,
         [](Pen& p) {
             water_band(p, 0, box_w, 372, ground);
             for (double x : {30.0, 130.0, 240.0, 520.0}) p.oval(x, 374, 16, 8, stone);
         }},
        {1, 298, 378, [](Pen& p) { walls(p, 50, 340, 300, 376, stone, 19); }},
        {2, 168, 304,
         [](Pen& p) {
             p.box(60, 170, 270, 132, {214, 196, 160, 255}, 2);
             for (double x = 60; x <= 330; x += 45) p.box(x - 5, 170, 10, 132, dark_wood, 1);
             p.box(56, 166, 278, 10, dark_wood, 2);
             p.box(56, 234, 278, 8, dark_wood, 2);
             window(p, 128, 212, 44, 44);
             window(p, 262, 212, 44, 44);
             // Stands in the stone base, from 306 to 376, below this part's bottom of 304. The
             // clip of an unfinished part is open downwards, so the door is there in full from the
             // part's first stage.
             door(p, 195, 376, 50, 70);
         }},
        {2, 60, 178, [](Pen& p) { gable(p, 36, 354, 178, 64, slate); }},
        {1, 260, 378,
         [=](Pen& p) {
             walls(p, wx - 20, wx + 20, wy, 376, stone, 12);
             p.disc(wx, wy, 18, dark_wood);
         }},
        {2, 160, 384,
         [=](Pen& p) {
             // Eight spokes 45 degrees apart in one path, so that the dark edges come first and
             // the wood then joins cleanly at the hub.
             tube(
                 p,
                 [&] {
                     for (int i = 0; i < 8; ++i) {
                         const double a = i * pi / 4;
                         p.v().move_to(wx, wy);
                         p.v().line_to(wx + std::cos(a) * rim, wy + std::sin(a) * rim);
                     }
                 },
                 wood, 7);
             // The outer rim and an inner ring at 72.8. They follow the spokes, so they cross in
             // front of them, and the hub drawn after them hides where the spokes meet.
             for (double r : {rim, rim * 0.7})
                 tube(
                     p, [&] { p.v().circle(wx, wy, r); }, wood, 10);
             p.disc(wx, wy, 18, dark_wood);
             p.disc(wx, wy, 7, metal);
         }},
        {1, 144, 396,
         [=](Pen& p) {
             for (int i = 0; i < 16; ++i) {
                 // Each paddle is the same box lying to the right of the origin, carried round by
                 // the rotation. Restoring each time makes every turn start from zero; otherwise
                 // the angles and shifts would add up.
                 p.v().save();
                 p.v().translate(wx, wy);
                 p.v().rotate(-i * 22.5);
                 // Starts 4 inside the rim so that it joins the ring, and reaches 128 from the
                 // centre.
                 p.box(rim - 4, -7, 28, 14, wood.shade(0.1), 2);
                 p.v().restore();
             }
         }},
        {1, 140, 376,
         [=](Pen& p) {
             p.box(520, 150, 10, 226, dark_wood, 2);
             p.poly({{418, 146}, {box_w, 140}, {box_w, 162}, {418, 166}}, wood);
             p.v().move_to(424, 158);
             p.v().curve_to(404, 162, 396, 176, 400, 196);
             p.v().stroke(water.shade(0.2), 10);
         }},
        {1, 320, 376,
         [](Pen& p) {
             bush(p, 24, 372, 26);
             p.oval(372, 362, 16, 14, {230, 220, 190, 255});
         }},
    };
}

std::vector<Part> small_bridge() {
    const Colour bridge_stone{176, 160, 136, 255};
    const auto arch = [=](Pen& p) {
        VectorCanvas& v = p.v();
        v.move_to(90, 264);
        v.line_to(470, 264);
        v.line_to(470, 300);
        v.line_to(420, 300);
        v.curve_to(414, 212, 146, 212, 140, 300);
        v.line_to(90, 300);
        v.close();
        p.outlined(bridge_stone);
        v.move_to(140, 300);
        v.curve_to(146, 212, 414, 212, 420, 300);
        v.stroke(bridge_stone.shade(-0.35), 14);
        for (int i = 0; i <= 10; ++i) {
            // Runs from the left foot to the right one in eleven joints. The inner ellipse of 140
            // by 66 follows the edge stroked above, whose middle lies at 300 / 4 + 212 * 3 / 4 =
            // 234, which is also 300 - 66. The outer end is 18 further on both axes.
            const double t = i / 10.0, a = pi * (1 - t);
            const double cx = 280 + std::cos(a) * 140, cy = 300 - std::sin(a) * 66;
            v.move_to(cx, cy);
            v.line_to(280 + std::cos(a) * 158, 300 - std::sin(a) * 84);
        }
        v.stroke(bridge_stone.shade(-0.45), 2);
    };
    return {
        {1, 290, 400,
         [=](Pen& p) {
             p.poly({{0, ground}, {0, 330}, {96, 340}, {140, ground}}, grass);
             p.poly({{box_w, ground}, {box_w, 330}, {464, 340}, {420, ground}}, grass);
             water_band(p, 120, 440, 376, ground);
             // The piers follow the water and banks so that they stand in front of both.
             walls(p, 90, 144, 296, 392, bridge_stone, 16);
             walls(p, 416, 470, 296, 392, bridge_stone, 16);
         }},
        {2, 262, 304, arch},
        {1, 244, 268,
         [](Pen& p) {
             p.box(70, 248, 420, 18, dark_wood, 3);
             for (double x = 76; x < 490; x += 20) p.box(x, 250, 2, 14, dark_wood.shade(-0.3), 0);
         }},
        {2, 196, 250,
         [](Pen& p) {
             for (double x = 80; x <= 480; x += 40) p.box(x - 5, 204, 10, 46, wood, 2);
             p.box(72, 198, 416, 10, wood, 4);
             p.box(72, 222, 416, 6, wood, 3);
         }},
        {1, 120, 250,
         [](Pen& p) {
             // The base at 198 is the upper edge of the handrail, so the lamps stand on the
             // railing built by the part before.
             lamp_post(p, 74, 198, 56);
             lamp_post(p, 486, 198, 56);
             flowers(p, 14, 70, 334);
             flowers(p, 490, 546, 334);
         }},
    };
}

std::vector<Part> forge() {
    const Colour smithy{140, 128, 118, 255};
    return {
        {1, 378, 400, [](Pen& p) { walls(p, 40, 380, 380, ground, stone, 11); }},
        {3, 216, 382,
         [=](Pen& p) {
             walls(p, 60, 362, 220, 382, smithy, 20);
             p.box(148, 270, 104, 112, {40, 30, 28, 255}, 6);
             // The fire fades to no opacity at the circle's edge, so the light blends into the
             // dark opening and the wall with no visible border.
             p.v().circle(200, 360, 46);
             p.v().fill_radial({200, 360}, 46, {{0, glow}, {1, glow.with_alpha(0)}});
             window(p, 306, 290, 50, 44, glow.shade(0.2));
         }},
        {2, 110, 230,
         [](Pen& p) {
             gable(p, 44, 376, 228, 112, {88, 66, 56, 255});
         }},
        {2, 44, 400,
         [=](Pen& p) {
             // Begins at the smithy's right wall, x = 362, and goes down to the ground beside it
             // instead of standing on the roof.
             walls(p, 362, 418, 56, ground, smithy.shade(-0.1), 16);
             p.box(356, 44, 68, 16, smithy.shade(-0.3), 2);
         }},
        {1, 0, 60,
         [](Pen& p) {
             p.v().ellipse(390, 36, 30, 30);
             p.v().fill_radial({390, 44}, 34,
                               {{0, glow}, {0.5, glow.with_alpha(170)}, {1, glow.with_alpha(0)}});
             // Sparks further from the middle fly higher: the offsets -12, 4 and 16 put them at
             // 12, 20 and 8.
             for (double dx : {-12.0, 4.0, 16.0})
                 p.disc(390 + dx, 24 - std::abs(dx), 3, lamp_light);
         }},
        {1, 250, 400,
         [](Pen& p) {
             p.poly({{64, 256}, {0, 290}, {0, 300}, {64, 270}}, wood.shade(-0.2));
             p.box(4, 296, 8, 104, dark_wood, 2);
             // Rows hold four and three logs in turn, the shorter ones moved by half a log so that
             // they rest in the gaps. Logs are 12 apart and 13 across, so they touch.
             for (int row = 0; row < 4; ++row) {
                 for (int i = 0; i < 4 - row % 2; ++i) {
                     p.disc(20 + i * 12 + (row % 2) * 6, 392 - row * 12, 6.5, wood);
                 }
             }
         }},
        {1, 322, 400,
         [](Pen& p) {
             p.box(440, 362, 44, 38, dark_wood, 4);
             p.poly({{426, 336},
                     {496, 336},
                     {496, 350},
                     {482, 352},
                     {478, 364},
                     {446, 364},
                     {442, 352},
                     {426, 346}},
                    {70, 74, 84, 255});
             p.poly({{426, 336}, {408, 338}, {426, 346}}, {70, 74, 84, 255});
         }},
        {1, 190, 250,
         [](Pen& p) {
             p.box(418, 196, 44, 6, {70, 74, 84, 255}, 2);
             p.v().arc(446, 222, 14, -20, 200);
             p.v().stroke({70, 74, 84, 255}, 8);
             p.v().move_to(452, 202);
             p.v().line_to(452, 212);
             p.v().stroke({70, 74, 84, 255}, 2);
         }},
        {1, 350, 400,
         [](Pen& p) {
             p.poly({{500, 362}, {556, 362}, {550, ground}, {506, ground}}, wood);
             p.box(504, 364, 48, 8, water, 2);
         }},
    };
}

std::vector<Part> fountain() {
    const Colour fountain_stone{206, 200, 190, 255};
    const auto bowl = [=](Pen& p, double cy, double rx) {
        // The bowl's depth and rim grow with `rx`: the curve sinks to about a quarter of it, some
        // 23 units for a radius of 92. The lighter rim is drawn last to cover the straight upper
        // edge of the body.
        p.v().move_to(280 - rx, cy);
        p.v().curve_to(280 - rx * 0.7, cy + rx * 0.34, 280 + rx * 0.7, cy + rx * 0.34, 280 + rx,
                       cy);
        p.v().close();
        p.outlined(fountain_stone);
        p.oval(280, cy, rx, rx * 0.16, fountain_stone.shade(0.15));
    };
    return {
        {1, 360, 400,
         [](Pen& p) {
             p.oval(280, 384, 270, 16, stone);
             // The courses fill a rectangle, and the ellipse clip trims them to the round paving.
             within(
                 p.v(), [&] { p.v().ellipse(280, 384, 270, 16); },
                 [&] { courses(p.v(), 0, 368, box_w, 32, 8, 30, stone.shade(-0.2)); });
         }},
        {1, 300, 390,
         [=](Pen& p) {
             p.v().move_to(90, 322);
             p.v().line_to(90, 372);
             p.v().curve_to(150, 394, 410, 394, 470, 372);
             p.v().line_to(470, 322);
             p.v().close();
             p.outlined(fountain_stone);
             p.oval(280, 322, 190, 20, fountain_stone.shade(0.2));
             p.oval(280, 322, 176, 14, fountain_stone.shade(-0.25));
         }},
        {1, 220, 330,
         [=](Pen& p) {
             p.poly({{262, 326}, {268, 236}, {292, 236}, {298, 326}}, fountain_stone);
             bowl(p, 232, 92);
         }},
        {1, 150, 236,
         [=](Pen& p) {
             p.poly({{268, 232}, {272, 166}, {288, 166}, {292, 232}}, fountain_stone);
             bowl(p, 162, 52);
         }},
        {1, 110, 162,
         [=](Pen& p) {
             p.box(274, 128, 12, 36, fountain_stone, 3);
             p.disc(280, 124, 10, fountain_stone.shade(0.1));
         }},
        {1, 60, 360,
         [=](Pen& p) {
             p.oval(280, 322, 174, 12, water.shade(0.15));
             // The jet from the top, the falls from each bowl's rim and the basin's side jets.
             const auto jets = [&] {
                 // tube calls this twice, once for the edge and once for the water, so it must
                 // give the same path each time and must not stroke it.
                 VectorCanvas& v = p.v();
                 v.move_to(280, 114);
                 v.line_to(280, 70);
                 for (int side : {-1, 1}) {
                     // The x values are distances from the middle at 280, mirrored by `side`,
                     // while the y values are positions in the box.
                     const auto curve = [&](double x0, double y0, double x1, double y1, double x2,
                                            double y2, double x3, double y3) {
                         v.move_to(280 + side * x0, y0);
                         v.curve_to(280 + side * x1, y1, 280 + side * x2, y2, 280 + side * x3, y3);
                     };
                     // The first three falls end at the upper bowl, the lower bowl and the basin,
                     // just inside each rim. Moving a bowl means moving the ends of its fall as
                     // well.
                     curve(0, 72, 20, 56, 44, 90, 48, 160);
                     curve(52, 164, 64, 180, 70, 200, 74, 230);
                     curve(92, 234, 116, 250, 130, 280, 134, 318);
                     curve(182, 318, 176, 270, 150, 260, 140, 316);
                 }
             };
             tube(p, jets, water.shade(0.35), 4);
         }},
        {1, 340, 400,
         [](Pen& p) {
             for (double x : {12.0, 488.0}) {
                 p.box(x, 352, 60, 10, wood, 3);
                 p.box(x, 336, 60, 8, wood, 3);
                 p.box(x + 6, 362, 6, 30, metal.shade(-0.4), 1);
                 p.box(x + 48, 362, 6, 30, metal.shade(-0.4), 1);
             }
         }},
        {1, 180, 400,
         [](Pen& p) {
             lamp_post(p, 90, 384, 180);
             lamp_post(p, 470, 384, 180);
             flowers(p, 10, 70, ground);
             flowers(p, 490, 550, ground);
         }},
    };
}

std::vector<Part> hospital() {
    const Colour white = house_colour(7), band{200, 215, 228, 255};
    // Storeys are 82 high but stand 80 apart, at 218 and 138, so each covers the joint with the
    // one below by 2. A course height of 41 divides the wall into two even rows.
    const auto storey = [=](Pen& p, double top) {
        walls(p, 90, 410, top, top + 82, white, 41);
        p.box(86, top + 74, 328, 8, band, 2);
        for (double cx : {140.0, 220.0, 300.0, 370.0}) window(p, cx, top + 36, 46, 44);
    };
    const auto cross = [](Pen& p, double cx, double cy, double r) {
        // One outline of twelve corners instead of two crossed bars, so no dark edge runs through
        // the middle. Each arm is two thirds of r wide: about 14.7 for r = 22.
        p.poly({{cx - r / 3, cy - r},
                {cx + r / 3, cy - r},
                {cx + r / 3, cy - r / 3},
                {cx + r, cy - r / 3},
                {cx + r, cy + r / 3},
                {cx + r / 3, cy + r / 3},
                {cx + r / 3, cy + r},
                {cx - r / 3, cy + r},
                {cx - r / 3, cy + r / 3},
                {cx - r, cy + r / 3},
                {cx - r, cy - r / 3},
                {cx - r / 3, cy - r / 3}},
               cross_red);
    };
    return {
        {1, 380, 400, [](Pen& p) { walls(p, 70, 550, 380, ground, concrete, 10); }},
        {2, 296, 382,
         [=](Pen& p) {
             walls(p, 90, 410, 298, 382, white, 42);
             for (double cx : {140.0, 220.0, 300.0, 370.0}) window(p, cx, 334, 46, 44);
         }},
        {2, 214, 300, [=](Pen& p) { storey(p, 218); }},
        {2, 134, 220, [=](Pen& p) { storey(p, 138); }},
        {1, 70, 142,
         [=](Pen& p) {
             p.box(82, 126, 336, 14, band, 2);
             p.box(212, 72, 76, 56, white, 6);
             cross(p, 250, 100, 22);
         }},
        {2, 296, 382,
         [=](Pen& p) {
             // The wing joins the main block at x = 410 and is drawn after it, so its outline
             // covers the block's right edge.
             walls(p, 410, 536, 300, 382, white, 41);
             p.box(432, 318, 84, 64, glass, 2);
             p.v().move_to(474, 318);
             p.v().line_to(474, 382);
             p.v().stroke(metal.shade(-0.3), 3);
         }},
        {1, 260, 306,
         [=](Pen& p) {
             p.box(416, 296, 140, 12, band.shade(-0.2), 3);
             p.box(548, 306, 6, 74, metal, 1);
             p.box(448, 262, 52, 34, white, 6);
             cross(p, 474, 279, 13);
         }},
        {1, 200, 390, [](Pen& p) { tree(p, 40, 388, 190, 36); }},
        {1, 340, 400,
         [](Pen& p) {
             bush(p, 74, ground, 18);
             flowers(p, 96, 200, ground);
         }},
    };
}

std::vector<Part> new_year() {
    const Colour logs = house_colour(12);
    return {
        {1, 230, 400,
         [=](Pen& p) {
             walls(p, 100, 460, 384, ground, stone, 8);
             walls(p, 116, 444, 234, 386, logs, 19);
             door(p, 280, 386, 54, 90);
             window(p, 180, 300, 60, 54, lamp_light);
             window(p, 380, 300, 60, 54, lamp_light);
         }},
        {1, 100, 240,
         [](Pen& p) {
             gable(p, 92, 468, 238, 108, {150, 60, 50, 255});
             // The snow's upper edge follows the roof from the left eaves over the ridge to the
             // right, a little outside the tiles so that it covers the roof's outline.
             p.v().move_to(88, 240);
             p.v().line_to(280, 100);
             p.v().line_to(472, 240);
             for (double x = 450; x > 110; x -= 30) {
                 const double edge = 100 + std::abs(x - 280) / 192 * 140;
                 // Goes back from right to left along the same slope, lowered by 26 and 18 in
                 // turn, which gives the ragged lower edge. At x = 450 the slope is at about 224
                 // and the snow ends 18 below; at 420 it hangs 26 below.
                 p.v().line_to(x, edge + 16 + (std::fmod(x, 60) < 30 ? 10 : 2));
             }
             p.v().close();
             p.outlined(snow);
         }},
        {1, 130, 250,
         [](Pen& p) {
             // Comes after the snow, as the snow would otherwise lie across the bricks.
             chimney(p, 372, 30, 126, 180, {150, 80, 66, 255});
             p.oval(387, 126, 22, 8, snow);
             static constexpr Colour bulbs[] = {
                 {240, 60, 60, 255}, {250, 210, 60, 255}, {70, 180, 240, 255}, {90, 210, 90, 255}};
             int i = 0;
             for (double x = 122; x < 440; x += 22, ++i)
                 p.disc(x, 248 + (i % 2) * 4, 5, bulbs[i % 4]);
         }},
        {1, 160, 400, [](Pen& p) { fir(p, 54, ground, 230, 50); }},
        {1, 140, 400,
         [](Pen& p) {
             static constexpr Colour baubles[] = {
                 {235, 50, 60, 255}, {250, 200, 40, 255}, {80, 140, 240, 255}};
             const Point at[] = {{40, 350}, {70, 340}, {54, 318}, {36, 290},
                                 {72, 286}, {54, 262}, {46, 230}, {62, 212}};
             for (int i = 0; i < 8; ++i) p.disc(at[i].x, at[i].y, 6, baubles[i % 3]);
             // A star for the top of the fir. That tree is given a height of 230 but reaches 1.1
             // times as far, to y = 147, and the star starts at 148, so the two must move
             // together.
             p.poly({{54, 148},
                     {60, 162},
                     {74, 162},
                     {62, 170},
                     {66, 184},
                     {54, 176},
                     {42, 184},
                     {46, 170},
                     {34, 162},
                     {48, 162}},
                    {252, 214, 60, 255});
             p.disc(510, 372, 28, snow);
             p.disc(510, 326, 20, snow);
             p.box(496, 300, 28, 10, {50, 50, 60, 255}, 2);
             p.poly({{510, 328}, {528, 332}, {510, 334}}, {245, 140, 40, 255});
         }},
    };
}

std::vector<Part> tutorial() {
    // Also the drawing for house numbers that have no case in parts_of, so it has to suit more
    // than house 13.
    const Colour wall = house_colour(13);
    return {
        {1, 260, 400,
         [=](Pen& p) {
             walls(p, 160, 400, 386, ground, stone, 7);
             walls(p, 176, 384, 264, 388, wall);
             door(p, 240, 388, 46, 78);
             window(p, 330, 316, 52, 48);
         }},
        {1, 160, 268,
         [](Pen& p) {
             gable(p, 156, 404, 268, 164, {70, 120, 200, 255});
         }},
        {1, 170, 400,
         [](Pen& p) {
             chimney(p, 330, 24, 172, 220, {150, 80, 66, 255});
             bush(p, 146, ground, 22);
             bush(p, 416, ground, 22);
         }},
    };
}

std::vector<Part> earth_day() {
    const Colour wall = house_colour(14);
    return {
        {1, 240, 400,
         [=](Pen& p) {
             walls(p, 120, 440, 384, ground, stone, 8);
             walls(p, 136, 424, 244, 386, wall);
             door(p, 280, 386, 56, 92);
             window(p, 190, 300, 62, 56);
             window(p, 370, 300, 62, 56);
         }},
        {1, 110, 250,
         [](Pen& p) {
             gable(p, 116, 444, 248, 120, {120, 90, 70, 255});
             for (int side : {-1, 1}) {
                 for (int i = 0; i < 2; ++i) {
                     // Two panels on each side of the ridge, 38 wide and 42 apart, which leaves
                     // gaps of 4: on the right they span 302 to 340 and 344 to 382.
                     const double x0 = 280 + side * (22 + i * 42), x1 = x0 + side * 38;
                     // The roof line at x, falling 128 over a half width of 164. Each panel
                     // follows it, starting 8 below and ending 40 below, so the numbers must match
                     // the roof drawn just above.
                     const auto y = [](double x) { return 120 + std::abs(x - 280) / 164 * 128; };
                     const std::vector<Point> panel = {
                         {x0, y(x0) + 8}, {x1, y(x1) + 8}, {x1, y(x1) + 40}, {x0, y(x0) + 40}};
                     p.poly(panel, {40, 70, 140, 255});
                     // The dividing lines are drawn longer or lower than the panel and cut to it,
                     // which spares working out where they meet its slanting edges.
                     within(
                         p.v(), [&] { p.v().polygon(panel); },
                         [&] {
                             p.v().move_to((x0 + x1) / 2, 100);
                             p.v().line_to((x0 + x1) / 2, 260);
                             for (double d = 11; d < 40; d += 11) {
                                 p.v().move_to(x0, y(x0) + 8 + d);
                                 p.v().line_to(x1, y(x1) + 8 + d);
                             }
                             p.v().stroke({150, 190, 240, 255}, 1.5);
                         });
                 }
             }
         }},
        {1, 170, 400,
         [](Pen& p) {
             tree(p, 64, ground, 220, 44);
             tree(p, 498, ground, 200, 40);
             flowers(p, 120, 230, ground);
             flowers(p, 330, 440, ground);
         }},
    };
}

std::vector<Part> parts_of(int house) {
    switch (house) {
        case 0:
            return red_house();
        case 1:
            return pool_arbor();
        case 2:
            return green_house();
        case 3:
            return water_mill();
        case 4:
            return small_bridge();
        case 5:
            return forge();
        case 6:
            return fountain();
        case 7:
            return hospital();
        case 12:
            return new_year();
        case 14:
            return earth_day();
        // House 13 arrives here too; a house added to the content shows this drawing until it gets
        // a case of its own.
        default:
            return tutorial();
    }
}

}  // namespace

// The main wall colour of a house, which several of the drawings here use as well. A house without
// a case gets a neutral tan.
Colour house_colour(int house) {
    switch (house) {
        case 0:
            return {205, 70, 60, 255};
        case 1:
            return {70, 150, 210, 255};
        case 2:
            return {90, 175, 90, 255};
        case 3:
            return {170, 120, 70, 255};
        case 4:
            return {150, 150, 160, 255};
        case 5:
            return {120, 90, 80, 255};
        case 6:
            return {80, 180, 190, 255};
        case 7:
            return {240, 240, 244, 255};
        case 12:
            return {160, 104, 60, 255};
        case 13:
            return {246, 206, 90, 255};
        case 14:
            return {180, 214, 150, 255};
        default:
            return {200, 170, 120, 255};
    }
}

// The parts are drawn in building order up to how far the stage has come: the stages share the
// parts' weights evenly, and a part the stage has only begun is clipped at a whole pixel row, so
// the next stage draws the same pixels below that row and more above.
void paint_house(Canvas& c, int house, int stage, double x, double y, double w, double h) {
    const std::vector<Part> parts = parts_of(house);
    const game::House* hs = game::content_tables().house(house);
    // A house that is missing from the tables, or has no transports, counts as one stage. This
    // keeps the division below from having a zero and shows the house complete at stage 0.
    const int stages = hs ? std::max(1, static_cast<int>(hs->transports.size())) : 1;
    double total = 0;
    for (const Part& p : parts) total += p.weight;
    // Stages count from 0, so stage 0 already shows some building, and -1 gives an empty plot. The
    // clamp makes stages past the last show the finished house. With 18 stages and the red house's
    // total weight of 18, stage 2 gives 3.
    const double done = std::clamp((stage + 1.0) / stages, 0.0, 1.0) * total;

    // One scale for both directions keeps the proportions. The house is centred across the area
    // and stands on its bottom edge: an area of 280 by 300 gives a scale of 0.5 and leaves the
    // spare 100 above the house.
    const double s = std::min(w / box_w, h / box_h);
    const double ox = x + (w - box_w * s) / 2, oy = y + h - box_h * s;
    VectorCanvas v(c);
    v.translate(ox, oy);
    v.scale(s, s);
    Pen pen(v, {3, -0.55, 4});
    double at = 0;
    for (const Part& p : parts) {
        // The tiny margin absorbs rounding in `done`, so a stage that ends exactly with a part
        // does not begin a sliver of the next.
        if (done <= at + 1e-9) break;
        // With `done` at 3 in the red house, the foundation of weight 1 is whole and the ground
        // floor of weight 3 gets (3 - 1) / 3, two thirds. The next part starts at 4, so the loop
        // stops there.
        const double share = std::min(1.0, (done - at) / p.weight);
        at += p.weight;
        // A finished part is drawn without a clip, so details above its `top` come into view.
        if (share >= 1) {
            p.draw(pen);
            continue;
        }
        // Worked out in canvas pixels, where rounding gives a whole row, with y growing downwards.
        // For two thirds of the ground floor, which spans 268 to 380, the cut lies near 305 in box
        // units.
        const double cut = std::round(oy + s * (p.bottom - share * (p.bottom - p.top)));
        v.save();
        // Turns the cut back into box units, as the canvas is still scaled. The rectangle reaches
        // a full box width past either side and far below the ground, so its upper edge is the one
        // that trims the part.
        v.rect(-box_w, (cut - oy) / s, 3 * box_w, 2 * box_h);
        v.clip();
        p.draw(pen);
        v.restore();
    }
    c = v.to_canvas();
}

}  // namespace wy::assets
