/*
 * Paints the map and exit-screen pictures from vector shapes on a canvas of the look's size.
 * paint_map_look turns the sd size into whole pixels and passes width, height and scale to the
 * painter for the look's kind. Layout is mostly in fractions of width and height, while line
 * widths and small details are multiples of k. Shapes go down back to front, so the order of calls
 * decides what hides what. Where paint_house draws the house, the vector backdrop is turned into a
 * Canvas first, and garden then opens a second VectorCanvas on the result for its foreground.
 */
#include "tools/assets/map_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assets/house_art.h"
#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr Colour grass{118, 178, 84, 255};
constexpr Colour earth{150, 116, 78, 255};
constexpr Colour outline{40, 40, 48, 255};

// The mound of grass every map house stands on.
void ground(VectorCanvas& v, double w, double h, Colour top) {
    // Both ellipses reach up to 0.77h (0.88 - 0.11 and 0.86 - 0.09), but the dark one goes down to
    // 0.99h and the light one to 0.95h. The dark turf therefore shows as a rim at the sides and
    // below, not along the top.
    v.ellipse(w / 2, h * 0.88, w * 0.48, h * 0.11);
    v.fill(top.shade(-0.35), true);
    v.stroke(outline.with_alpha(120), 2);
    v.ellipse(w / 2, h * 0.86, w * 0.46, h * 0.09);
    v.fill(top);
}

// The house block: x, y, width and height of the walls below the roof.
struct Frame {
    double x, y, w, h;
};

// The walls end at 0.34h + 0.52h = 0.86h, the centre line of the mound's upper ellipse, so the
// house stands in the grass and not on its rim.
Frame house_frame(double w, double h) { return {w * 0.22, h * 0.34, w * 0.56, h * 0.52}; }

// Adds the house's shapes to the path without painting them: draft then strokes the path, soon
// fills and strokes it. Shapes still waiting in the path at the call would be painted along with
// the house.
void house_outline(VectorCanvas& v, const Frame& f, double k) {
    v.rect(f.x, f.y, f.w, f.h);
    // The eaves stick out 10 * k on both sides. With house_frame's numbers the tip lies at 0.34h -
    // 0.55 * 0.52h = 0.054h, which leaves little room for a taller roof.
    v.move_to(f.x - 10 * k, f.y);
    v.line_to(f.x + f.w / 2, f.y - f.h * 0.55);
    v.line_to(f.x + f.w + 10 * k, f.y);
    v.close();
    // Offset and height add up to 1 (0.55 + 0.45), which puts the door on the foot of the wall.
    // The two windows mirror each other, 0.12 of the width from either side.
    v.rect(f.x + f.w * 0.42, f.y + f.h * 0.55, f.w * 0.16, f.h * 0.45);
    v.rect(f.x + f.w * 0.12, f.y + f.h * 0.2, f.w * 0.2, f.h * 0.22);
    v.rect(f.x + f.w * 0.68, f.y + f.h * 0.2, f.w * 0.2, f.h * 0.22);
}

// A blueprint sheet with the house's lines in white.
Canvas draft(const Look& look, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    ground(v, w, h, grass.shade(0.25));
    v.round_rect(w * 0.12, h * 0.08, w * 0.76, h * 0.78, 8 * k);
    v.fill({70, 120, 190, 235}, true);
    v.stroke({30, 60, 120, 255}, 3 * k);
    // The first line is one step in, clear of the sheet's left border. With w = 100 and k = 1 the
    // sheet spans 12 to 88 and the lines fall at 28, 44, 60 and 76. They are gathered first and
    // share one faint stroke.
    for (double gx = w * 0.12 + 16 * k; gx < w * 0.88; gx += 16 * k) {
        v.move_to(gx, h * 0.08);
        v.line_to(gx, h * 0.86);
    }
    v.stroke({255, 255, 255, 40}, 1 * k);
    Frame f = house_frame(w, h);
    house_outline(v, f, k);
    v.stroke({255, 255, 255, 230}, 3 * k);
    // A dot in the house's own colour tells the blueprints apart.
    v.circle(w * 0.8, h * 0.16, 9 * k);
    v.fill(house_colour(look.house));
    return v.to_canvas();
}

// The house grown to `stage`, standing on the mound.
void house_on_mound(Canvas& c, int house, int stage, double w, double h) {
    // The box ends at 0.08h + 0.78h = 0.86h, the same foot line as house_frame. The ground must be
    // on the canvas already, because the house goes over what is there.
    paint_house(c, house, stage, w * 0.06, h * 0.08, w * 0.88, h * 0.78);
}

// The house grown to `stage`, a crane beside it while it is not finished.
Canvas built(const Look& look, double w, double h, double k, bool crane) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    ground(v, w, h, crane ? earth.shade(0.1) : grass);
    if (crane) {
        // Mast and jib share one path, so a single fill and stroke paint both. The jib runs from
        // 0.5w to 0.92w, which takes in the mast at 0.84w and the rope at 0.56w.
        v.rect(w * 0.84, h * 0.12, 8 * k, h * 0.72);
        v.rect(w * 0.5, h * 0.1, w * 0.42, 7 * k);
        v.fill({235, 180, 40, 255}, true);
        v.stroke(outline, 1.5 * k);
        v.move_to(w * 0.56, h * 0.1);
        v.line_to(w * 0.56, h * 0.26);
        v.stroke(outline, 1.5 * k);
    }
    Canvas c = v.to_canvas();
    // A look that sets no stage holds -1, raised to 0 here. The house comes after the crane and
    // covers the parts of it that it overlaps.
    house_on_mound(c, look.house, std::max(0, look.stage), w, h);
    return c;
}

void tree(VectorCanvas& v, double x, double y, double r, double k) {
    // The trunk starts at the crown's centre and is 1.2r long. The crown, painted second, hides
    // all but about the last 0.2r, so no gap can open between the two.
    v.rect(x - 3 * k, y, 6 * k, r * 1.2);
    v.fill({120, 80, 50, 255});
    v.circle(x, y, r);
    v.fill({60, 140, 60, 255}, true);
    v.stroke({30, 80, 30, 255}, 2 * k);
}

// The finished house with trees behind it, a fence and flowers.
Canvas garden(const Look& look, double w, double h, double k) {
    VectorCanvas back(static_cast<int>(w), static_cast<int>(h));
    ground(back, w, h, grass);
    tree(back, w * 0.07, h * 0.5, w * 0.07, k);
    tree(back, w * 0.93, h * 0.46, w * 0.07, k);
    Canvas c = back.to_canvas();
    // look.stage is not read here: the garden always asks for stage 99.
    house_on_mound(c, look.house, 99, w, h);
    // Starts from the picture so far, so the fence and flowers land in front of the house, while
    // the trees on the first canvas stay behind it.
    VectorCanvas v(c);
    // Pickets are 5 * k wide with gaps of 9 * k. They wait in the path for the rail, and one fill
    // and stroke then paint the whole fence.
    for (double x = w * 0.1; x < w * 0.9; x += 14 * k) {
        v.rect(x, h * 0.8, 5 * k, h * 0.1);
    }
    v.rect(w * 0.1, h * 0.83, w * 0.8, 3 * k);
    v.fill({245, 240, 225, 255}, true);
    v.stroke(outline.with_alpha(150), 1 * k);
    static constexpr std::array<Colour, 3> petals = {
        {{240, 90, 120, 255}, {250, 210, 60, 255}, {170, 110, 230, 255}}};
    // Seven flowers from 0.16w to 0.82w take the three petal colours in turn, so the last (6 % 3 =
    // 0) has the colour of the first.
    for (int i = 0; i < 7; ++i) {
        v.circle(w * (0.16 + 0.11 * i), h * 0.93, 4 * k);
        v.fill(petals[static_cast<std::size_t>(i) % petals.size()]);
    }
    return v.to_canvas();
}

// A house still to come: a grey shape behind a fence of building site tape.
Canvas soon(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    ground(v, w, h, earth.shade(0.2));
    const Frame f = house_frame(w, h);
    house_outline(v, f, k);
    v.fill({190, 190, 200, 200}, true);
    v.stroke({120, 120, 130, 255}, 3 * k);
    // Orange and white pieces are both 12 * k wide and repeat every 24 * k, with white starting 10
    // * k later, so they alternate. White goes second and covers the last 2 * k of the orange
    // piece before it.
    for (double x = f.x - 20 * k; x < f.x + f.w + 20 * k; x += 24 * k) {
        v.rect(x, h * 0.72, 12 * k, 8 * k);
        v.fill({245, 150, 30, 255});
    }
    for (double x = f.x - 10 * k; x < f.x + f.w + 10 * k; x += 24 * k) {
        v.rect(x, h * 0.72, 12 * k, 8 * k);
        v.fill({250, 250, 250, 255});
    }
    return v.to_canvas();
}

// The seasonal race's house: a race garage with a chequered flag on the grass, dressed for its
// season: pumpkins and a bat for "halloween", little oil lamps and a marigold garland for
// "diwali".
Canvas seasonal(const Look& look, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    ground(v, w, h, grass);
    // The pen draws on the same canvas as v, so calls to either stack in the order written.
    OutlinedPen pen(v, {2 * k, -0.55, 3 * k});
    // Any label other than "halloween", an empty one included, gets the "diwali" colours and
    // decorations.
    const bool halloween = look.label == "halloween";
    const Colour wall = halloween ? Colour{120, 90, 150, 255} : Colour{240, 170, 60, 255};
    const double x0 = w * 0.2, x1 = w * 0.74, top = h * 0.36, foot = h * 0.86;
    // The walls stop at 0.74w to leave room for the flagpole at 0.84w. The roof comes next and
    // reaches 4 * k below the wall's top edge, hiding the joint.
    pen.box(x0, top, x1 - x0, foot - top, wall);
    pen.poly({{x0 - 8 * k, top + 4 * k}, {(x0 + x1) / 2, h * 0.16}, {x1 + 8 * k, top + 4 * k}},
             wall.shade(-0.35));
    // The garage door, its slats striped.
    const double dx = x0 + (x1 - x0) * 0.18, dw = (x1 - x0) * 0.64, dy = top + (foot - top) * 0.3;
    pen.box(dx, dy, dw, foot - dy, {220, 222, 228, 255}, 1 * k);
    for (double y = dy + 7 * k; y < foot; y += 7 * k) {
        v.move_to(dx, y);
        v.line_to(dx + dw, y);
    }
    v.stroke({150, 154, 164, 255}, 1.5 * k);
    // The chequered flag on its pole.
    const double px = w * 0.84, flag_top = h * 0.2;
    pen.box(px - 2 * k, flag_top, 4 * k, foot - flag_top, {90, 94, 104, 255}, 1 * k);
    const double cell = 7 * k;
    // Odd r + c gives a light cell, so the top left one is dark. The flag ends 30 * k right of the
    // pole's centre (2 + 4 * 7), and it fits in the remaining 0.16w when the look is about 188 sd
    // pixels wide or more.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            v.rect(px + 2 * k + c * cell, flag_top + r * cell, cell, cell);
            v.fill((r + c) % 2 ? Colour{250, 250, 250, 255} : Colour{30, 30, 36, 255});
        }
    }
    v.rect(px + 2 * k, flag_top, 4 * cell, 3 * cell);
    v.stroke(outline, 1 * k);
    if (halloween) {
        for (double x : {0.12, 0.3, 0.66}) {
            pen.oval(w * x, foot - 8 * k, 12 * k, 9 * k, {245, 140, 30, 255});
            pen.box(w * x - 2 * k, foot - 20 * k, 4 * k, 5 * k, {70, 120, 50, 255}, 1 * k);
        }
        // The bat is one closed outline, mirrored about 0.4w: over the left wing, over the right
        // one, then back along the underside to the start.
        v.move_to(w * 0.3, h * 0.12);
        v.curve_to(w * 0.34, h * 0.06, w * 0.38, h * 0.1, w * 0.4, h * 0.14);
        v.curve_to(w * 0.42, h * 0.1, w * 0.46, h * 0.06, w * 0.5, h * 0.12);
        v.curve_to(w * 0.45, h * 0.13, w * 0.42, h * 0.16, w * 0.4, h * 0.18);
        v.curve_to(w * 0.38, h * 0.16, w * 0.35, h * 0.13, w * 0.3, h * 0.12);
        v.fill({40, 30, 50, 255});
    } else {
        for (int i = 0; i < 6; ++i) {
            // Each bead sits in the middle of one sixth of the wall, the first at 1/12 and the
            // last at 11/12 of its width, so the garland is centred.
            const double x = x0 + (x1 - x0) * (i + 0.5) / 6;
            v.circle(x, top + 5 * k, 3.5 * k);
            v.fill({250, 150, 20, 255});
        }
        for (double x : {0.1, 0.26, 0.62, 0.78}) {
            pen.poly({{w * x - 8 * k, foot - 6 * k},
                      {w * x + 8 * k, foot - 6 * k},
                      {w * x + 5 * k, foot},
                      {w * x - 5 * k, foot}},
                     {190, 100, 50, 255});
            // The flame rises along its left side to a tip at foot - 20 * k and returns along the
            // mirrored right side, starting 2 * k above the bowl.
            v.move_to(w * x, foot - 8 * k);
            v.curve_to(w * x - 4 * k, foot - 12 * k, w * x, foot - 18 * k, w * x, foot - 20 * k);
            v.curve_to(w * x, foot - 18 * k, w * x + 4 * k, foot - 12 * k, w * x, foot - 8 * k);
            v.fill({255, 200, 60, 255});
        }
    }
    return v.to_canvas();
}

// Holly leaves with red berries.
Canvas holly(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    for (int side : {-1, 1}) {
        // The transform is saved and restored for each leaf, otherwise the second would add its
        // shift and turn to the first's. Flipping the sign of both offset and angle makes the
        // leaves mirror images.
        v.save();
        v.translate(w / 2, h / 2);
        v.rotate(side * 25.0);
        v.ellipse(side * w * 0.22, 0, w * 0.24, h * 0.2);
        v.fill({40, 130, 60, 255}, true);
        v.stroke({20, 70, 30, 255}, 2 * k);
        v.restore();
    }
    for (double dx : {-0.08, 0.0, 0.08}) {
        // The exact comparison with 0 works because dx comes straight from the literals. It lifts
        // the middle berry above the other two.
        v.circle(w * (0.5 + dx), h * (dx == 0 ? 0.42 : 0.55), std::min(w, h) * 0.1);
        v.fill({210, 30, 40, 255}, true);
        v.stroke({120, 10, 20, 255}, 1.5 * k);
    }
    return v.to_canvas();
}

// Goodbye: a night sky with a sleeping moon and stars over the houses.
Canvas goodbye(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    const std::vector<ColourStop> sky = {{0, {30, 40, 100, 255}}, {1, {80, 70, 150, 255}}};
    v.round_rect(2, 2, w - 4, h - 4, 24 * k);
    v.fill_linear({0, 0}, {0, h}, sky, true);
    v.stroke({20, 20, 60, 255}, 4 * k);
    for (int i = 0; i < 9; ++i) {
        // (i * 5) % 3 runs 0, 2, 1 and repeats, so the stars step through 0.15h, 0.39h and 0.27h
        // instead of forming a row. They precede the moon, which covers those behind it.
        v.circle(w * (0.1 + 0.09 * i), h * (0.15 + 0.12 * ((i * 5) % 3)), 3.5 * k);
        v.fill({255, 255, 220, 255});
    }
    // A crescent: the moon with a disc of sky over one side.
    v.circle(w * 0.7, h * 0.32, h * 0.16);
    v.fill({250, 235, 150, 255});
    v.circle(w * 0.76, h * 0.27, h * 0.14);
    // The gradient needs the same end points and stops as the sky's fill. Otherwise the disc would
    // show up as a patch instead of cutting the crescent.
    v.fill_linear({0, 0}, {0, h}, sky);
    for (int i = 0; i < 4; ++i) {
        // Roof lines alternate between 0.6h and 0.65h, and the height is worked out from the top
        // so that the houses share a base at 0.9h.
        const double x = w * (0.12 + 0.2 * i), top = h * (0.6 + 0.05 * (i % 2));
        v.rect(x, top, w * 0.14, h * 0.9 - top);
        v.fill(house_colour(i).shade(-0.45));
        v.rect(x + w * 0.05, top + h * 0.06, w * 0.04, h * 0.06);
        v.fill({250, 220, 120, 255});
    }
    return v.to_canvas();
}

// A promoted game's icon: a rounded tile with a simple picture that differs by `index`.
Canvas app_icon(int index, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    const Colour tile = house_colour(index + 2);
    // The edge is inset by 3 * k and the border reaches 2 * k beyond it, so 1 * k stays free
    // around the tile.
    v.round_rect(3 * k, 3 * k, w - 6 * k, h - 6 * k, w * 0.2);
    v.fill(tile.shade(0.3), true);
    v.stroke(tile.shade(-0.5), 4 * k);
    const Colour body = tile.shade(-0.3);
    if (index == 1) {  // a digger
        v.rect(w * 0.2, h * 0.5, w * 0.38, h * 0.18);
        v.fill(body);
        v.move_to(w * 0.55, h * 0.55);
        v.line_to(w * 0.72, h * 0.3);
        v.line_to(w * 0.82, h * 0.55);
        v.stroke(body, 7 * k);
    } else if (index == 2) {  // a train
        v.rect(w * 0.15, h * 0.42, w * 0.3, h * 0.26);
        v.rect(w * 0.5, h * 0.48, w * 0.35, h * 0.2);
        v.rect(w * 0.2, h * 0.3, w * 0.08, h * 0.12);
        v.fill(body);
    } else {  // a barn
        v.polygon({{w * 0.2, h * 0.45},
                   {w * 0.5, h * 0.22},
                   {w * 0.8, h * 0.45},
                   {w * 0.8, h * 0.75},
                   {w * 0.2, h * 0.75}});
        v.fill(body);
        v.rect(w * 0.42, h * 0.52, w * 0.16, h * 0.23);
        v.fill(tile.shade(0.5));
    }
    if (index != 3) {
        for (double x : {0.3, 0.5, 0.7}) {
            v.circle(w * x, h * 0.72, w * 0.07);
            v.fill(outline);
        }
    }
    return v.to_canvas();
}

// A small blue disc with a white arrow down into a tray: this house (or language) still has
// to be downloaded. The game draws it enlarged, so its lines are bold.
Canvas download_badge(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    // The 1 * k margin holds the outer half of the 1.5 * k outline, which would otherwise be cut
    // off at the canvas edge.
    const double r = std::min(w, h) / 2 - 1 * k, cx = w / 2, cy = h / 2;
    v.circle(cx, cy, r);
    v.fill({255, 255, 255, 255}, true);
    v.stroke(outline, 1.5 * k);
    v.circle(cx, cy, r * 0.82);
    v.fill({40, 130, 220, 255});
    const Colour white{255, 255, 255, 255};
    // Arrow and tray are measured in r and stay within the blue disc: the tray's lower corners are
    // at (0.42r, 0.56r), 0.7r from the centre against the disc's 0.82r. The tip ends 0.08r above
    // the tray.
    v.polygon({{cx - r * 0.14, cy - r * 0.5},
               {cx + r * 0.14, cy - r * 0.5},
               {cx + r * 0.14, cy - r * 0.02},
               {cx + r * 0.36, cy - r * 0.02},
               {cx, cy + r * 0.34},
               {cx - r * 0.36, cy - r * 0.02},
               {cx - r * 0.14, cy - r * 0.02}});
    v.fill(white);
    v.rect(cx - r * 0.42, cy + r * 0.42, r * 0.84, r * 0.14);
    v.fill(white);
    return v.to_canvas();
}

// A grey disc with the wifi fans crossed out in red: no network, nothing can be downloaded.
Canvas no_wifi_badge(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    const double r = std::min(w, h) / 2 - 1 * k, cx = w / 2, cy = h / 2;
    v.circle(cx, cy, r);
    v.fill({255, 255, 255, 255}, true);
    v.stroke(outline, 1.5 * k);
    v.circle(cx, cy, r * 0.85);
    v.fill({120, 125, 135, 255});
    const Colour white{255, 255, 255, 255};
    for (double f : {0.25, 0.45, 0.65}) {
        // With y growing downwards, 225 to 315 degrees is the quarter turn around straight up. The
        // fans share their centre with the dot drawn below.
        v.arc(cx, cy + r * 0.35, r * f, 225, 315);
        v.stroke(white, r * 0.1);
    }
    v.circle(cx, cy + r * 0.35, r * 0.08);
    v.fill(white);
    v.move_to(cx - r * 0.55, cy - r * 0.55);
    v.line_to(cx + r * 0.55, cy + r * 0.55);
    v.stroke({220, 50, 40, 255}, r * 0.14);
    return v.to_canvas();
}

}  // namespace

// This list and the branches of paint_map_look must change together: a kind accepted here without
// a branch there would be painted as an app icon.
bool is_map_look(const std::string& kind) {
    return kind == "map_draft" || kind == "map_built" || kind == "map_garden" ||
           kind == "map_soon" || kind == "map_seasonal" || kind == "holly" || kind == "goodbye" ||
           kind == "app_icon" || kind == "download_badge" || kind == "no_wifi_badge";
}

Canvas paint_map_look(const Look& look, double k) {
    // Rounding here makes the painters' casts to int exact, so their fractions refer to the real
    // canvas size. A width of 75 at k = 0.5 gives 37.5 and so 38 pixels.
    const double w = std::lround(look.width * k), h = std::lround(look.height * k);
    const std::string& kind = look.kind;
    if (kind == "map_draft") return draft(look, w, h, k);
    if (kind == "map_built") return built(look, w, h, k, true);
    if (kind == "map_garden") return garden(look, w, h, k);
    if (kind == "map_soon") return soon(w, h, k);
    if (kind == "map_seasonal") return seasonal(look, w, h, k);
    if (kind == "holly") return holly(w, h, k);
    if (kind == "goodbye") return goodbye(w, h, k);
    if (kind == "download_badge") return download_badge(w, h, k);
    if (kind == "no_wifi_badge") return no_wifi_badge(w, h, k);
    return app_icon(look.index, w, h, k);
}

}  // namespace wy::assets
