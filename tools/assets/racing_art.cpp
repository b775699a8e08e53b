/*
 * Paints the racing game's pictures: road panels, seasonal houses, ghosts, garlands, the pit-stop
 * button and the items of the pick-up and puzzle challenges. The look's kind picks the painter and
 * its index the variant; for items the label also names the thing and, after a slash, a special
 * mode. Painters work on a canvas of whole pixels, in fractions of its size or in design units
 * multiplied by the scale k. Items go through racing_skeleton as well, which puts the painted
 * picture into a ready-made prop skeleton.
 */
#include "tools/assets/racing_art.h"

#include <cmath>

#include "tools/assets/ui_art.h"
#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr Colour outline{40, 40, 48, 255};
constexpr Colour asphalt{92, 94, 102, 255};
constexpr Colour grass{110, 172, 80, 255};

// Image rows of the track: the vehicles stand on the line 580 (room y 460 + the 120 px shift).
constexpr double road_top = 548, road_bottom = 640;

// The look's index is compared with these values directly, so their order is part of the data:
// bridge is 1, halloween 4, india_light 6. The two plain values are not tested anywhere and fall
// to the daylight branch of track.
enum Track { plain, bridge, lamps, plain_4, halloween, india, india_light };

void sky(VectorCanvas& v, double w, double h, Colour top, Colour bottom) {
    v.rect(0, 0, w, h);
    v.fill_linear({0, 0}, {0, h * 0.7}, {{0, top}, {1, bottom}});
}

// A sine line sampled every 120 units, between 438 and 508 in design rows. Dividing x by 180 k
// takes the scale out again, so the hills keep their shape at any k.
void hills(VectorCanvas& v, double w, double k, Colour c) {
    v.move_to(0, road_top * k);
    for (double x = 0; x <= w; x += 120 * k) {
        v.line_to(x, (road_top - 70 - 40 * std::sin(x / (180 * k))) * k);
    }
    v.line_to(w, road_top * k);
    v.close();
    v.fill(c);
}

// Paints from the back forwards: grass down to the bottom edge, asphalt over its upper part,
// dashes on the asphalt, then the river over all of them. The sky and hills must already be there,
// since the road covers the hills' foot.
void road(VectorCanvas& v, double w, double h, double k, bool gap) {
    v.rect(0, road_top * k, w, h - road_top * k);
    v.fill(grass.shade(-0.2));
    v.rect(0, road_top * k, w, (road_bottom - road_top) * k);
    v.fill(asphalt);
    // The dashes are 60 long with gaps of 60, centred on row 594, halfway between 548 and 640.
    // They are gathered in one path and filled together after the loop.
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
    // This gives two posts, at 0.25 and 0.75 of the width. The lamp's centre is 6 above the post's
    // top and its radius is 18, so the two overlap.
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
            // The glow's radius equals the ellipse's half width, so the light fades to nothing at
            // the left and right ends. Above and below, the ellipse cuts it off at 30 of 80, where
            // the alpha is still about 110 * (1 - 30 / 80) = 69.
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
            // Stars are scattered by taking remainders, not random numbers, so each run paints the
            // same sky. Star 9 gets 1557 mod 1440 = 117, about 0.08 of the width, and row 549 mod
            // 300 = 249. Rows stay below 300, clear of the hills, which rise to 438 at most.
            v.circle(std::fmod(s * 173.0, 1440) / 1440 * w, std::fmod(s * 61.0, 300) * k, 2.5 * k);
        }
        v.fill({255, 250, 220, 255});
        hills(v, w, k, {60, 50, 90, 255});
    } else {
        sky(v, w, h, {120, 190, 245, 255}, {210, 235, 250, 255});
        hills(v, w, k, grass.shade(0.15));
    }
    // The road follows the hills so that it hides their base, and the lamps follow the road so
    // that their posts stand in front.
    road(v, w, h, k, index == bridge);
    if (index == lamps) lamp_posts(v, w, k);
    return v.to_canvas();
}

// A house of the seasonal row: walls, a roof and windows, tinted per season and variant.
Canvas house(int index, double w, double h, double k) {
    // An index from 100 up means the Diwali set, with the variant counted from 100: 103 is Diwali
    // variant 3, while 3 is the same variant in the other colours.
    bool diwali = index >= 100;
    int variant = diwali ? index - 100 : index;
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    // The wall's shade steps through -0.1, -0.02, 0.06 and 0.14. The roof height repeats after 3
    // variants and the window count after 2, so the houses repeat as a whole after 12.
    Colour wall = diwali ? Colour{235, 170, 90, 255}.shade(0.08 * (variant % 4) - 0.1)
                         : Colour{110, 90, 120, 255}.shade(0.08 * (variant % 4) - 0.1);
    Colour roof = diwali ? Colour{190, 60, 60, 255} : Colour{60, 40, 60, 255};
    double roof_h = h * (0.28 + 0.04 * (variant % 3));
    v.rect(w * 0.08, roof_h, w * 0.84, h - roof_h - 2 * k);
    v.fill(wall, true);
    v.stroke(outline, 2 * k);
    // The roof spans the full width while the walls start at 0.08, which gives the eaves. Its base
    // lies 2 k below the walls' top, so drawing it second hides the seam.
    v.move_to(0, roof_h + 2 * k);
    v.line_to(w / 2, 2 * k);
    v.line_to(w, roof_h + 2 * k);
    v.close();
    v.fill(roof, true);
    v.stroke(outline, 2 * k);
    Colour glass = diwali ? Colour{255, 225, 140, 255} : Colour{255, 170, 60, 255};
    int cols = 2 + variant % 2;
    for (int c = 0; c < cols; ++c) {
        // Spreads the window centres from 0.2 to 0.8 of the width: two columns give 0.2 and 0.8,
        // three add 0.5. The test for a single column keeps cols - 1 from being a zero divisor.
        double cx = w * (0.2 + 0.6 * (cols == 1 ? 0.5 : static_cast<double>(c) / (cols - 1)));
        v.rect(cx - w * 0.07, roof_h + h * 0.12, w * 0.14, h * 0.16);
    }
    v.fill(glass, true);
    v.stroke(outline, 1.5 * k);
    // The door ends level with the walls, at h - 2 k. The windows end at 0.64 of the height even
    // under the tallest roof, so they stay above the door's top at 0.74.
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
    // Draws the wavy hem from right to left: 0.7 up, 0.5 down, 0.3 up, and 0.1 down, which is the
    // starting point again. The count runs backwards because the path has just come down the right
    // side.
    for (int i = 3; i >= 0; --i) v.line_to(w * (0.1 + 0.2 * i), h * (i % 2 ? 0.85 : 0.95));
    v.close();
    v.fill(Colour{245, 245, 255, 230}.shade(-0.04 * index), true);
    v.stroke(outline.with_alpha(150), 2 * k);
    v.circle(w * 0.38, h * 0.38, 5 * k);
    v.circle(w * 0.62, h * 0.38, 5 * k);
    v.fill(outline);
    return v.to_canvas();
}

// The lit and unlit pictures differ in the bulbs' colour alone, so one can replace the other in
// place without anything shifting.
Canvas garland(bool lit, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.move_to(2 * k, h * 0.2);
    // The control points lie at 0.8 of the height, but the curve itself sinks to 0.25 * 0.2 + 0.75
    // * 0.8 = 0.65, close to the bulbs at 0.62.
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
    // With the origin moved to the button's middle, the spanner is laid out upright around zero
    // and turns about the wheel's centre.
    v.translate(w / 2, h / 2);
    v.rotate(45);
    v.round_rect(-w * 0.05, -h * 0.36, w * 0.1, h * 0.72, 6 * k);
    v.fill({230, 230, 240, 255}, true);
    v.stroke(outline, 2 * k);
    v.restore();
    return v.to_canvas();
}

// --- The pick-up and puzzle challenges (look "race_item": the label names the thing, the
// index the variant; a label ending in "/outline" is the thing's white outline, one ending in
// "/place" the dark place it goes into). ---

constexpr Colour white{255, 255, 255, 255};
constexpr Colour place_fill{20, 20, 30, 110};

// Lays the thing's outline down as a path, for the caller to fill, outline or darken.
using Shape = void (*)(VectorCanvas& v, double w, double h, double k, int variant);

// Adds n circles to the current path without painting them, so the caller can fill or outline the
// whole flower. They reach 0.55 + 0.36 = 0.91 of r, and with the 5 to 7 petals used here
// neighbours overlap.
void petals(VectorCanvas& v, double cx, double cy, double r, int n, double turn) {
    for (int i = 0; i < n; ++i) {
        double a = turn + i * 2 * M_PI / n;
        v.ellipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.36, r * 0.36);
    }
}

// The variant sets both the petal count and the turn in radians: variant 4 has 5 + 1 = 6 petals,
// turned by 1.6.
void shape_rangoli_half(VectorCanvas& v, double w, double h, double k, int variant) {
    (void)k;
    petals(v, w / 2, h / 2, std::min(w, h) * 0.48, 5 + variant % 3, variant * 0.4);
}

void shape_witch(VectorCanvas& v, double w, double h, double, int) {
    v.move_to(w * 0.5, h * 0.02);  // hat
    v.line_to(w * 0.68, h * 0.34);
    v.line_to(w * 0.32, h * 0.34);
    v.close();
    v.circle(w * 0.5, h * 0.42, w * 0.14);
    v.move_to(w * 0.3, h * 0.5);  // cloak
    v.line_to(w * 0.7, h * 0.5);
    v.line_to(w * 0.85, h * 0.98);
    v.line_to(w * 0.15, h * 0.98);
    v.close();
}

// The handle runs to 0.67 of the width and the brush begins at 0.62, so the two parts overlap and
// read as one thing.
void shape_broom(VectorCanvas& v, double w, double h, double, int) {
    v.rect(w * 0.05, h * 0.42, w * 0.62, h * 0.16);
    v.move_to(w * 0.62, h * 0.3);
    v.line_to(w * 0.98, h * 0.08);
    v.line_to(w * 0.98, h * 0.92);
    v.line_to(w * 0.62, h * 0.7);
    v.close();
}

void shape_smile(VectorCanvas& v, double w, double h, double, int variant) {
    v.move_to(w * 0.05, h * 0.3);
    // Six steps along the upper lip, each with a point halfway. In variant 1 that point drops to
    // 0.55 of the height and makes teeth; otherwise it stays at 0.3 and the lip is straight.
    for (int t = 1; t <= 6; ++t) {
        double x = w * (0.05 + 0.15 * t);
        v.line_to(x - w * 0.075, h * (variant == 1 ? 0.55 : 0.3));
        v.line_to(x, h * 0.3);
    }
    v.curve_to(w * 0.8, h * 1.05, w * 0.2, h * 1.05, w * 0.05, h * 0.3);
    v.close();
}

void shape_car_body(VectorCanvas& v, double w, double h, double k, int) {
    v.round_rect(w * 0.04, h * 0.42, w * 0.92, h * 0.36, 14 * k);
    v.move_to(w * 0.22, h * 0.44);
    v.curve_to(w * 0.3, h * 0.12, w * 0.7, h * 0.12, w * 0.8, h * 0.44);
    v.close();
}

void shape_wheel(VectorCanvas& v, double w, double h, double, int) {
    v.circle(w / 2, h / 2, std::min(w, h) * 0.46);
}

void shape_door(VectorCanvas& v, double w, double h, double k, int) {
    v.round_rect(w * 0.06, h * 0.06, w * 0.88, h * 0.88, 8 * k);
}

// A flat deck with an arch hanging from its underside at 0.3 of the height. The arch's control
// points are at 0.95, but the curve goes down to about 0.79.
void shape_bridge_half(VectorCanvas& v, double w, double h, double, int) {
    v.rect(0, h * 0.05, w, h * 0.25);
    v.move_to(w * 0.05, h * 0.3);
    v.curve_to(w * 0.35, h * 0.95, w * 0.65, h * 0.95, w * 0.95, h * 0.3);
    v.close();
}

// Gives null for a thing that has no separate outline, and callers must be ready for that. Rangoli
// labels match by their beginning, so longer names share one shape; the others must match exactly.
Shape shape_of(const std::string& what) {
    if (what.starts_with("rangoli")) return shape_rangoli_half;
    if (what == "witch") return shape_witch;
    if (what == "broom") return shape_broom;
    if (what == "smile") return shape_smile;
    if (what == "car") return shape_car_body;
    if (what == "wheel") return shape_wheel;
    if (what == "door") return shape_door;
    if (what == "bridge") return shape_bridge_half;
    return nullptr;
}

// Wraps the variant round the list, so 7 in a list of 6 gives the second colour. The list must not
// be empty, as its size is the divisor. The colour is returned as a copy because callers pass
// temporary lists.
Colour variant_colour(int variant, const std::vector<Colour>& colours) {
    return colours[static_cast<std::size_t>(variant) % colours.size()];
}

void fruit(VectorCanvas& v, double w, double h, double k, int variant) {
    Colour c = variant_colour(variant, {{220, 40, 40, 255},
                                        {250, 150, 30, 255},
                                        {170, 210, 60, 255},
                                        {250, 220, 60, 255},
                                        {150, 60, 160, 255},
                                        {240, 90, 60, 255}});
    v.circle(w / 2, h * 0.56, std::min(w, h) * 0.4);
    v.fill(c, true);
    v.stroke(outline, 2 * k);
    v.ellipse(w * 0.62, h * 0.14, w * 0.14, h * 0.07);
    v.fill({60, 150, 50, 255});
}

void brick(VectorCanvas& v, double w, double h, double k, int) {
    v.round_rect(w * 0.05, h * 0.2, w * 0.9, h * 0.6, 3 * k);
    v.fill({190, 80, 50, 255}, true);
    v.stroke(outline, 2 * k);
}

void tool(VectorCanvas& v, double w, double h, double k, int variant) {
    Colour metal{190, 195, 205, 255},
        grip =
            variant_colour(variant, {{220, 60, 50, 255}, {40, 120, 220, 255}, {250, 190, 30, 255}});
    v.save();
    v.translate(w / 2, h / 2);
    // The tilt is -30, 0 or 30 degrees by the remainder of 3, which also picks the grip's colour,
    // while odd or even picks the metal part. Together that makes six different tools.
    v.rotate(30.0 * (variant % 3) - 30);
    v.round_rect(-w * 0.08, -h * 0.05, w * 0.16, h * 0.5, 4 * k);
    v.fill(grip, true);
    v.stroke(outline, 2 * k);
    if (variant % 2) {
        v.rect(-w * 0.3, -h * 0.45, w * 0.6, h * 0.2);  // a hammer's head
    } else {
        v.rect(-w * 0.04, -h * 0.45, w * 0.08, h * 0.42);  // a screwdriver's shaft
    }
    v.fill(metal, true);
    v.stroke(outline, 2 * k);
    v.restore();
}

void litter(VectorCanvas& v, double w, double h, double k, int variant) {
    if (variant % 2) {  // a bottle
        v.round_rect(w * 0.32, h * 0.3, w * 0.36, h * 0.64, 6 * k);
        v.rect(w * 0.42, h * 0.08, w * 0.16, h * 0.24);
        v.fill({80, 170, 110, 200}, true);
    } else {  // crumpled paper
        v.move_to(w * 0.15, h * 0.4);
        v.line_to(w * 0.45, h * 0.15);
        v.line_to(w * 0.85, h * 0.3);
        v.line_to(w * 0.8, h * 0.8);
        v.line_to(w * 0.35, h * 0.9);
        v.close();
        v.fill({235, 230, 215, 255}, true);
    }
    // Serves both kinds of litter: each branch fills with the path kept, so the outline follows
    // whichever shape was just laid down.
    v.stroke(outline, 2 * k);
}

void shadow(VectorCanvas& v, double w, double h) {
    v.ellipse(w / 2, h * 0.8, w * 0.45, h * 0.16);
    v.fill({0, 0, 0, 70});
}

// The layered containers: the back, the body and the front rim (the can also has a handle
// and a lid).
void container(VectorCanvas& v, const std::string& what, double w, double h, double k, int layer) {
    Colour body = what == "basket"    ? Colour{190, 140, 80, 255}
                  : what == "toolbox" ? Colour{200, 50, 50, 255}
                                      : Colour{120, 140, 150, 255};
    if (layer == 0) {
        v.ellipse(w / 2, h * 0.3, w * 0.42, h * 0.1);
        v.fill(body.shade(-0.5));
    } else if (layer == 1 || (what == "toolbox" && layer == 2)) {
        v.move_to(w * 0.08, h * 0.3);
        v.line_to(w * 0.92, h * 0.3);
        v.line_to(w * 0.84, h * 0.96);
        v.line_to(w * 0.16, h * 0.96);
        v.close();
        v.fill(body.shade(layer == 2 ? 0.1 : 0), true);
        v.stroke(outline, 2 * k);
    } else if (layer == 2 || (what == "toolbox" && layer == 3)) {
        v.rect(w * 0.06, h * 0.26, w * 0.88, h * 0.08);
        v.fill(body.shade(0.2), true);
        v.stroke(outline, 2 * k);
    } else if (layer == 3) {  // the can's handle
        v.arc(w / 2, h * 0.22, w * 0.12, 180, 360);
        v.stroke(outline, 4 * k);
    } else {  // the can's lid
        v.ellipse(w / 2, h * 0.28, w * 0.46, h * 0.07);
        v.fill(body.shade(0.25), true);
        v.stroke(outline, 2 * k);
    }
}

// Takes whatever label race_item has not recognised, and its last branch draws a pumpkin. A label
// that is misspelt therefore gives a pumpkin and no error. The variant's colour is used for
// candles, lamps and candy; dynamite and pumpkins have fixed colours.
void seasonal(VectorCanvas& v, const std::string& what, double w, double h, double k, int variant) {
    Colour c = variant_colour(variant, {{250, 120, 40, 255},
                                        {230, 60, 140, 255},
                                        {120, 80, 220, 255},
                                        {60, 170, 90, 255},
                                        {240, 200, 40, 255}});
    if (what == "candle" || what == "lamp") {
        v.ellipse(w / 2, h * 0.8, w * 0.4, h * 0.12);  // the bowl or foot
        v.fill(c, true);
        v.stroke(outline, 2 * k);
        if (what == "candle") v.rect(w * 0.38, h * 0.4, w * 0.24, h * 0.4);
        v.fill({250, 240, 220, 255});
        v.ellipse(w / 2, h * 0.3, w * 0.1, h * 0.12);
        v.fill({255, 200, 60, 255});
    } else if (what == "dynamite") {
        v.round_rect(w * 0.3, h * 0.3, w * 0.4, h * 0.62, 6 * k);
        v.fill({210, 40, 40, 255}, true);
        v.stroke(outline, 2 * k);
        v.move_to(w / 2, h * 0.3);
        v.curve_to(w * 0.6, h * 0.15, w * 0.4, h * 0.1, w * 0.55, h * 0.04);
        v.stroke({80, 60, 40, 255}, 2 * k);
    } else if (what == "candy") {
        // The sweet and its two wrapper ends go into one path, so they share a single fill and
        // outline.
        v.circle(w / 2, h * 0.6, w * 0.26);
        v.move_to(w * 0.24, h * 0.6);
        v.line_to(w * 0.04, h * 0.45);
        v.line_to(w * 0.04, h * 0.75);
        v.close();
        v.move_to(w * 0.76, h * 0.6);
        v.line_to(w * 0.96, h * 0.45);
        v.line_to(w * 0.96, h * 0.75);
        v.close();
        v.fill(c, true);
        v.stroke(outline, 2 * k);
    } else {  // a pumpkin, or a pumpkin's body
        for (double dx : {-0.2, 0.2, 0.0}) v.ellipse(w * (0.5 + dx), h * 0.58, w * 0.26, h * 0.36);
        v.fill({240, 130, 30, 255}, true);
        v.stroke(outline, 2 * k);
        v.rect(w * 0.46, h * 0.1, w * 0.08, h * 0.14);
        v.fill({80, 120, 40, 255});
    }
}

void pallet(VectorCanvas& v, double w, double h, double k) {
    for (double y : {0.7, 0.86}) v.rect(w * 0.05, h * y, w * 0.9, h * 0.08);
    v.fill({170, 120, 70, 255}, true);
    v.stroke(outline, 2 * k);
}

void slot_bar(VectorCanvas& v, double w, double h, double k) {
    // The inset of 2 k leaves room for the border, which is 3 k wide and so reaches 1.5 k outside
    // the path; it is not cut off at the picture's edge.
    v.round_rect(2 * k, 2 * k, w - 4 * k, h - 4 * k, 24 * k);
    v.fill({20, 24, 36, 170}, true);
    v.stroke({255, 255, 255, 120}, 3 * k);
}

Canvas race_item(const Look& look, double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    std::string what = look.label, mode;
    if (auto cut = what.find('/'); cut != std::string::npos) {
        // The mode has to be taken before the name is shortened, since the next line cuts it away.
        // "witch/outline" gives the thing "witch" and the mode "outline"; a label without a slash
        // leaves the mode empty.
        mode = what.substr(cut + 1);
        what = what.substr(0, cut);
    }
    int variant = look.index;
    // The special modes work for things that have a shape. For the rest, or for an unknown mode,
    // the suffix is dropped and the normal picture is painted.
    if (Shape s = shape_of(what)) {
        if (mode == "outline") {
            s(v, w, h, k, variant);
            v.stroke(white, 4 * k);
            return v.to_canvas();
        }
        if (mode == "place") {
            s(v, w, h, k, variant);
            v.fill(place_fill, true);
            v.stroke({255, 255, 255, 160}, 2 * k);
            return v.to_canvas();
        }
    }
    if (what.starts_with("rangoli")) {
        const Colour colours[] = {{240, 60, 120, 255}, {250, 180, 40, 255}, {60, 170, 220, 255}};
        shape_rangoli_half(v, w, h, k, variant);
        v.fill(colours[variant % 3], true);
        v.stroke(outline, 2 * k);
        v.circle(w / 2, h / 2, std::min(w, h) * 0.16);
        // The middle takes the next colour in the ring, so it always differs from the petals:
        // variant 2 has the third colour outside and the first inside.
        v.fill(colours[(variant + 1) % 3]);
    } else if (what == "witch" || what == "broom" || what == "smile" || what == "car" ||
               what == "wheel" || what == "door" || what == "bridge") {
        Colour c = what == "witch"   ? Colour{70, 40, 110, 255}
                   : what == "broom" ? Colour{160, 110, 50, 255}
                   : what == "smile" ? Colour{255, 220, 90, 255}
                   : what == "car"   ? Colour{60, 140, 230, 255}.shade(0.1 * variant)
                   : what == "wheel" ? Colour{45, 45, 50, 255}
                   : what == "door"  ? Colour{60, 140, 230, 255}.shade(-0.1)
                                     : Colour{70, 120, 200, 255};
        // The pointer is called without a null check, which holds because each name in the
        // condition above is also known to shape_of. A name added to one must be added to the
        // other. Using the same shape as the modes makes the picture fit its outline and its
        // place.
        shape_of(what)(v, w, h, k, variant);
        v.fill(c, true);
        v.stroke(outline, 2 * k);
        if (what == "wheel") {
            v.circle(w / 2, h / 2, std::min(w, h) * 0.18);
            v.fill({200, 200, 210, 255});
        }
    } else if (what == "car_glass") {
        // The glass follows the cabin curve of shape_car_body a little further in. It keeps the
        // same fractions of the picture, so it lines up when laid over a body of equal size.
        v.move_to(w * 0.28, h * 0.42);
        v.curve_to(w * 0.34, h * 0.18, w * 0.66, h * 0.18, w * 0.74, h * 0.42);
        v.close();
        v.fill({180, 220, 250, 230});
    } else if (what == "car_light") {
        v.ellipse(w * 0.93, h * 0.52, w * 0.03, h * 0.05);
        v.fill({255, 240, 140, 255});
    } else if (what == "car_back") {
        v.round_rect(w * 0.06, h * 0.44, w * 0.88, h * 0.3, 12 * k);
        v.fill({30, 40, 60, 255});
    } else if (what == "fruit") {
        fruit(v, w, h, k, variant);
    } else if (what == "brick") {
        brick(v, w, h, k, variant);
    } else if (what == "tool") {
        tool(v, w, h, k, variant);
    } else if (what == "litter") {
        litter(v, w, h, k, variant);
    } else if (what == "shadow") {
        shadow(v, w, h);
    } else if (what == "basket" || what == "toolbox" || what == "can") {
        container(v, what, w, h, k, variant);
    } else if (what == "pallet") {
        pallet(v, w, h, k);
    } else if (what == "bar") {
        slot_bar(v, w, h, k);
    } else {
        seasonal(v, what, w, h, k, variant);
    }
    return v.to_canvas();
}

}  // namespace

bool is_racing_skeleton(const std::string& kind) { return kind == "race_item"; }

// Lets prop_skeleton build the bones and slots, then replaces the first picture with the painted
// item and keeps its path. The prop skeleton must bring at least one picture, because front() on
// an empty list is undefined.
SkeletonArt racing_skeleton(const ManifestFile& file, const std::string& image_dir, double k) {
    SkeletonArt art = prop_skeleton(file, image_dir, k);
    art.images.front().second = paint_racing_look(file.look, k);
    return art;
}

bool is_racing_look(const std::string& kind) {
    return kind == "race_track" || kind == "race_house" || kind == "race_ghost" ||
           kind == "race_garland" || kind == "race_pitstop" || kind == "race_item";
}

// Expects a kind that is_racing_look accepts, as any kind not tested here ends up as the pit-stop
// button. A new kind therefore needs a line in both functions.
Canvas paint_racing_look(const Look& look, double k) {
    // Rounding here makes the size whole before the painters cast it to int, so the canvas and the
    // drawing agree. A width of 101 at scale 0.5 becomes 51, where the cast alone would cut 50.5
    // down to 50.
    const double w = std::lround(look.width * k), h = std::lround(look.height * k);
    if (look.kind == "race_track") return track(look.index, w, h, k);
    if (look.kind == "race_house") return house(look.index, w, h, k);
    if (look.kind == "race_ghost") return ghost(look.index, w, h, k);
    if (look.kind == "race_garland") return garland(look.index == 1, w, h, k);
    if (look.kind == "race_item") return race_item(look, w, h, k);
    return pitstop_button(w, h, k);
}

}  // namespace wy::assets
