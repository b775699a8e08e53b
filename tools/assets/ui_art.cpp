/*
 * Paints the generic looks as strips of frames and wraps a single picture into a small animated
 * skeleton. paint_look() walks the frames, chooses a painter by the look's kind and hands it the
 * left edge x0 of the frame's cell; the painters draw straight into the shared strip, so they must
 * add x0 to their horizontal positions. Colours come from a random generator seeded with the
 * label, and the frame number mostly serves as the variant that changes a shade or a detail.
 * prop_skeleton() reuses paint_look() for its one picture.
 */
#include "tools/assets/ui_art.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/house_art.h"
#include "tools/assets/random.h"
#include "tools/assets/text.h"
#include "tools/assets/tool_art.h"

namespace wy::assets {
namespace {

constexpr double pi = 3.14159265358979323846;

// A light, distinct colour for a name.
Colour name_colour(const std::string& name, double lightness = 0.55) {
    Random rng(name);
    double hue = rng.uniform(0, 360);
    auto channel = [&](double offset) {
        // The channels are cosines of one hue set 120 degrees apart, with v between 0 and 1. At
        // lightness 0.55 a channel therefore lies between 140 and 232; hue 0 gives red 232 and
        // green and blue 163.
        double v = 0.5 + 0.5 * std::cos((hue + offset) * pi / 180);
        return static_cast<std::uint8_t>(
            std::lround(255 * (lightness + (1 - lightness) * v * 0.8)));
    };
    return {channel(0), channel(120), channel(240), 255};
}

// Text size and outline both grow with k: at k = 2 the default 18 becomes 36 pixels with an
// outline of 4.
TextStyle label_style(double k, int size = 18) {
    return {
        static_cast<int>(size * k), {25, 25, 30, 255}, true, static_cast<int>(std::lround(2 * k))};
}

// Painted from back to front: the opaque ground bands come after the hills and cover whatever of
// them lies below 78% of the height. The variant changes only the sky, so the landscape stays
// still from frame to frame.
void backdrop(Canvas& c, const Look& look, double x0, double w, double h, int variant) {
    const Colour sky = name_colour(look.label, 0.7).shade(0.2 + 0.05 * variant);
    c.fill_rect(x0, 0, w, h, sky);
    const Colour hill = name_colour(look.label + "/hill", 0.45);
    c.fill_ellipse(x0 + w * 0.25, h * 0.78, w * 0.4, h * 0.3, hill);
    c.fill_ellipse(x0 + w * 0.75, h * 0.8, w * 0.35, h * 0.25, hill.shade(-0.15));
    c.fill_rect(x0, h * 0.78, w, h * 0.22, {122, 170, 86, 255});
    c.fill_rect(x0, h * 0.9, w, h * 0.1, {150, 120, 80, 255});
}

// Draws a dark rounded rectangle first and a smaller one over it, so the difference between them
// is the border: 5% of the shorter side, but at least 3 pixels. A 200 x 160 panel gets 8. A hollow
// panel uses a faint white for the second rectangle and adds a third, of zero alpha, one border
// further in.
void panel(Canvas& c, const Look& look, double x0, double w, double h, int variant, bool hollow) {
    const Colour fill = name_colour(look.label, 0.6).shade(-0.12 * variant);
    const double border = std::max(3.0, std::min(w, h) * 0.05);
    c.fill_round_rect(x0 + 1, 1, w - 2, h - 2, std::min(w, h) * 0.12, fill.shade(-0.5));
    c.fill_round_rect(x0 + border, border, w - 2 * border, h - 2 * border, std::min(w, h) * 0.1,
                      hollow ? Colour{255, 255, 255, 60} : fill);
    if (hollow) {
        c.fill_round_rect(x0 + 2 * border, 2 * border, w - 4 * border, h - 4 * border,
                          std::min(w, h) * 0.08, {0, 0, 0, 0});
    }
}

// The sign a button carries for what it does, in white, on a button face centred at (cx, cy)
// of size s: pause, close, home, play, back or OK; nothing for a button the game writes on.
void button_sign(Canvas& c, const std::string& label, double cx, double cy, double s) {
    const Colour white{252, 252, 252, 255};
    // The stroke stays at least 3 pixels thick so that small buttons keep a readable sign: s = 20
    // would give 2.4, s = 50 gives 6.
    const double t = std::max(3.0, s * 0.12);
    if (label == "II") {
        for (double dx : {-0.13, 0.13})
            c.fill_round_rect(cx + dx * s - t / 2, cy - s * 0.22, t, s * 0.44, t * 0.3, white);
    } else if (label == "X") {
        c.line({cx - s * 0.2, cy - s * 0.2}, {cx + s * 0.2, cy + s * 0.2}, t, white);
        c.line({cx - s * 0.2, cy + s * 0.2}, {cx + s * 0.2, cy - s * 0.2}, t, white);
    } else if (label == "home") {
        c.fill_polygon(
            {{cx - s * 0.28, cy - s * 0.02}, {cx, cy - s * 0.28}, {cx + s * 0.28, cy - s * 0.02}},
            white);
        // The wall starts 0.01 of s above the roof's lower edge; the overlap keeps a seam from
        // showing between them.
        c.fill_rect(cx - s * 0.19, cy - s * 0.03, s * 0.38, s * 0.27, white);
    } else if (label == "Play") {
        c.fill_polygon(
            {{cx - s * 0.14, cy - s * 0.24}, {cx + s * 0.24, cy}, {cx - s * 0.14, cy + s * 0.24}},
            white);
    } else if (label == "back") {
        c.fill_polygon(
            {{cx - s * 0.26, cy}, {cx - s * 0.02, cy - s * 0.22}, {cx - s * 0.02, cy + s * 0.22}},
            white);
        // The shaft starts slightly inside the arrowhead, again to avoid a gap.
        c.fill_rect(cx - s * 0.04, cy - t / 2, s * 0.28, t, white);
    } else if (label == "OK") {
        c.line({cx - s * 0.2, cy}, {cx - s * 0.05, cy + s * 0.16}, t, white);
        c.line({cx - s * 0.05, cy + s * 0.16}, {cx + s * 0.22, cy - s * 0.16}, t, white);
    }
}

void button(Canvas& c, const Look& look, double x0, double w, double h, double k, int variant,
            int frames) {
    const Colour fill = name_colour(look.label, 0.5).shade(variant ? -0.25 : 0);
    c.fill_round_rect(x0 + 2, 2, w - 4, h - 4, std::min(w, h) * 0.45, fill.shade(-0.5));
    // The face is inset by 3k at the left, right and top but by 6k at the bottom, which leaves a
    // thicker dark lip below. With h = 60 and k = 1 it runs from 5 to 52.
    c.fill_round_rect(x0 + 2 + 3 * k, 2 + 3 * k, w - 4 - 6 * k, h - 4 - 9 * k, std::min(w, h) * 0.4,
                      fill);
    // Raised by 2k to sit near the middle of the face and not of the whole button: at 28 in a face
    // centred on 28.5.
    button_sign(c, look.label, x0 + w / 2, h / 2 - 2 * k, std::min(w, h));
    // An "off" frame is crossed out.
    if (frames > 1 && variant) {
        c.line({x0 + w * 0.3, h * 0.3}, {x0 + w * 0.7, h * 0.7}, 5 * k, fill.shade(-0.6));
    }
}

// With `digit` set the label is written on the disc, shrunk if needed to 90% of the width;
// otherwise the label only picks the colour.
void icon(Canvas& c, const Look& look, double x0, double w, double h, double k, int variant,
          bool digit = false) {
    const Colour fill = name_colour(look.label, 0.5).shade(-0.1 * variant);
    const double r = std::min(w, h) / 2 - 2;
    c.fill_circle(x0 + w / 2, h / 2, r, fill.shade(-0.5));
    c.fill_circle(x0 + w / 2, h / 2, r - 3 * k, fill);
    if (digit) draw_text(c, look.label, x0 + w / 2, h / 2, label_style(k, 14), w * 0.9);
}

void prop(Canvas& c, const Look& look, double x0, double w, double h, double k, int variant) {
    const Colour fill = name_colour(look.label, 0.45).shade(0.12 * variant);
    c.fill_round_rect(x0 + 1, 1, w - 2, h - 2, std::min(w, h) * 0.2, fill);
    // The frame is lifted into a canvas of its own so that outline_mask() works on this frame
    // alone and not on its neighbours in the strip. The cell is then cleared and the outlined copy
    // put back in the same place.
    Canvas body(static_cast<int>(w), static_cast<int>(h));
    body.blit(c, static_cast<int>(-x0), 0);
    c.fill_rect(x0, 0, w, h, {0, 0, 0, 0});
    body.outline_mask(std::max(2, static_cast<int>(3 * k)), fill.shade(-0.6));
    c.blit(body, static_cast<int>(x0), 0);
}

void blob(Canvas& c, const Look& look, double x0, double w, double h, int variant) {
    // The variant is part of the seed, so each frame has its own arrangement, while the colour
    // depends on the label alone. Centres from 0.3 to 0.7 with radii up to 0.28 keep the ellipses
    // inside the cell.
    Random rng(look.label + "/" + std::to_string(variant));
    const Colour fill = name_colour(look.label, 0.5).with_alpha(200);
    for (int i = 0; i < 7; ++i) {
        c.fill_ellipse(x0 + w * rng.uniform(0.3, 0.7), h * rng.uniform(0.3, 0.7),
                       w * rng.uniform(0.15, 0.28), h * rng.uniform(0.15, 0.28), fill);
    }
}

void texture(Canvas& c, const Look& look, double x0, double w, double h, double k) {
    const Colour fill = name_colour(look.label, 0.7).with_alpha(170);
    // Dots start half a step in, so the pattern carries on across copies laid side by side when
    // the size is a multiple of the step. At k = 1 a picture 48 wide has dots at 12 and 36, and
    // the next copy's first falls at 60.
    const double step = 24 * k;
    for (double y = step / 2; y < h; y += step) {
        for (double x = step / 2; x < w; x += step) c.fill_circle(x0 + x, y, step * 0.35, fill);
    }
}

// Frame 0 shows the bar 35% full and later frames show it full. At w = 200 and k = 1 the inner
// track is 192 wide, so the first fill is 67.2.
void bar(Canvas& c, const Look& look, double x0, double w, double h, double k, int variant) {
    const Colour fill = name_colour(look.label, 0.5);
    c.fill_round_rect(x0 + 1, 1, w - 2, h - 2, h / 2, fill.shade(-0.5));
    c.fill_round_rect(x0 + 1 + 3 * k, 1 + 3 * k, (w - 2 - 6 * k) * (variant ? 1.0 : 0.35),
                      h - 2 - 6 * k, h / 2, fill.shade(0.3));
}

}  // namespace

Canvas paint_look(const Look& look, int frames, double k) {
    const double fw = look.width * k, h = look.height * k;
    // The strip's width is rounded once as a whole, because fw may be a fraction: three frames of
    // 49.5 make 148.5, rounded to 149, and start at 0, 49.5 and 99.
    Canvas c(static_cast<int>(std::lround(fw * frames)), static_cast<int>(std::lround(h)));
    for (int f = 0; f < frames; ++f) {
        const double x0 = f * fw;
        const std::string& kind = look.kind;
        if (kind == "backdrop")
            backdrop(c, look, x0, fw, h, f);
        else if (kind == "panel")
            panel(c, look, x0, fw, h, f, false);
        else if (kind == "frame")
            panel(c, look, x0, fw, h, f, true);
        else if (kind == "button")
            button(c, look, x0, fw, h, k, f, frames);
        else if (kind == "icon")
            icon(c, look, x0, fw, h, k, f);
        else if (kind == "digits")
            icon(c, {.kind = "icon", .label = std::to_string(f)}, x0, fw, h, k, 0, true);
        else if (kind == "prop" && !paint_tool(c, look.label, x0, fw, h, k, f))
            prop(c, look, x0, fw, h, k, f);
        else if (kind == "blob")
            blob(c, look, x0, fw, h, f);
        else if (kind == "texture")
            texture(c, look, x0, fw, h, k);
        else if (kind == "bar")
            bar(c, look, x0, fw, h, k, f);
        else if (kind == "house_picture") {
            // backdrop() reads only the label of the look it gets, so a temporary one is enough.
            // Neither it nor the house depends on f here, and a negative stage counts as 0.
            backdrop(c, {"backdrop", "", 0, -1, -1, 0, 0, look.label}, x0, fw, h, 0);
            paint_house(c, look.house, std::max(0, look.stage), x0 + fw * 0.06, h * 0.18, fw * 0.88,
                        h * 0.64);
        } else if (!paint_tool(c, look.label, x0, fw, h, k, f)) {
            // Reached by a kind that no branch above knows, when its label names no tool either:
            // it still gets a generic prop.
            prop(c, look, x0, fw, h, k, f);
        }
    }
    return c;
}

SkeletonArt prop_skeleton(const ManifestFile& file, const std::string& dir, double k) {
    SkeletonArt art;
    // Works on a copy with the kind forced to "prop", so the picture is a tool or a generic prop
    // whatever kind the file's look asks for.
    Look look = file.look;
    look.kind = "prop";
    art.images.emplace_back(dir + "/body.png", paint_look(look, 1, k));
    art.skeleton.bones = {{"root"}, {"body", "root"}};
    art.skeleton.slots = {{"body", "body", dir + "/body.png"}};
    for (const AnimationSpec& a : file.animations) {
        SkAnimation anim{a.name, a.seconds, {}, {}};
        // An animation without a duration is still added under its name, but with no keys, so
        // nothing moves in it.
        if (a.seconds > 0) {
            const double t = a.seconds;
            // Each track returns at t to its value at 0, so a repeat shows no jump; the peak lies
            // at t / 2. A name that begins with "action" turns by 12 there, others by 3. The
            // offset of -6 isn't multiplied by k, unlike the picture.
            anim.bones.push_back(
                {"body",
                 {{0, 0}, {t / 2, a.name.find("action") == 0 ? 12.0 : 3.0}, {t, 0}},
                 {{0, 0, 0}, {t / 2, 0, -6}, {t, 0, 0}},
                 {{0, 1, 1}, {t / 2, 1.08, 1.08}, {t, 1, 1}}});
        }
        art.skeleton.animations.push_back(anim);
    }
    return art;
}

}  // namespace wy::assets
