/*
 * Builds the three animated pictures of the win scene: a cheering figure before a star, a sky
 * backdrop with rays and confetti, and a run of fireworks. win_skeleton() picks the builder by the
 * look's kind. Each builder paints its images at scale k, hangs them on bones through slots, and
 * turns every animation of the manifest into keys timed as parts of its length. Images are sized
 * in scaled pixels while bones are placed in unscaled ones, so lengths measured on an image are
 * divided by k before they reach a bone.
 */
#include "tools/assets/win_art.h"

#include <array>
#include <cmath>

#include "tools/assets/random.h"
#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr const char* figure_look = "win_figure";
constexpr const char* backdrop_look = "win_backdrop";
constexpr const char* fireworks_look = "win_fireworks";
constexpr double pi = 3.14159265358979323846;

// Pennants and bursts step through these in order by index, while confetti draws them by chance.
constexpr std::array<Colour, 6> party = {{{235, 60, 60, 255},
                                          {250, 170, 30, 255},
                                          {250, 225, 50, 255},
                                          {70, 190, 90, 255},
                                          {60, 150, 240, 255},
                                          {190, 90, 220, 255}}};
const Colour gold{250, 200, 40, 255};
const Colour skin{246, 200, 160, 255};
const Colour ink_dark{50, 40, 40, 255};

// Returns 2 * tips points, alternately on the outer and the inner radius, starting straight up
// since y grows downwards. With five tips they are 36 degrees apart: the first at -90 on the outer
// radius, the next at -54 on the inner one.
std::vector<Point> star_points(double cx, double cy, double outer, double inner, int tips) {
    std::vector<Point> p;
    for (int i = 0; i < 2 * tips; ++i) {
        const double a = -pi / 2 + i * pi / tips, r = i % 2 ? inner : outer;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// A gold star with a soft glow and a shine.
Canvas star(double size, double k) {
    VectorCanvas v(static_cast<int>(size), static_cast<int>(size));
    const double c = size / 2;
    v.circle(c, c, c);
    // The outer stop has alpha 0, so the glow fades out before the edge of the picture instead of
    // ending in a hard ring.
    v.fill_radial({c, c}, c, {{0, Colour{255, 250, 200, 200}}, {1, Colour{255, 240, 160, 0}}});
    // The centre is set a little low because the star's lower tips reach down only 0.81 of its
    // radius, while the top tip reaches up the whole of it.
    v.polygon(star_points(c, c * 1.04, c * 0.82, c * 0.36, 5));
    // The path is kept here for the outline that follows; a plain fill would clear it and leave
    // the stroke nothing to draw.
    v.fill_radial({c * 0.8, c * 0.7}, c * 0.9, {{0, gold.shade(0.5)}, {1, gold.shade(-0.1)}}, true);
    v.stroke(gold.shade(-0.5), 4 * k);
    v.polygon(star_points(c * 0.86, c * 0.78, c * 0.16, c * 0.07, 4));
    v.fill({255, 255, 255, 220});
    return v.to_canvas();
}

// A child builder in a hard hat and a safety vest, both arms up.
Canvas builder(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    OutlinedPen p(v, {3 * k, -0.55, 6 * k});
    const double cx = w / 2, u = h / 100;  // u: a hundredth of the height
    auto limb = [&](Point a, Point b, double width, Colour c) {
        // The line is drawn twice, first in the darker ink and 6 * k wider, then in its own
        // colour, which leaves a border of 3 * k along each side. The path has to be built again
        // because the first stroke clears it.
        v.move_to(a.x, a.y);
        v.line_to(b.x, b.y);
        v.stroke(p.ink(c), width + 6 * k);
        v.move_to(a.x, a.y);
        v.line_to(b.x, b.y);
        v.stroke(c, width);
    };
    // Parts are painted from back to front. The vest comes after the limbs and hides their inner
    // ends: the legs start at 66 * u and the vest reaches down to 70 * u.
    const Colour jeans{60, 100, 190, 255}, vest{250, 120, 30, 255}, boot{110, 70, 40, 255};
    // Legs apart, boots on the ground.
    limb({cx - 9 * u, 66 * u}, {cx - 15 * u, 90 * u}, 10 * u, jeans);
    limb({cx + 9 * u, 66 * u}, {cx + 15 * u, 90 * u}, 10 * u, jeans);
    p.box(cx - 24 * u, 88 * u, 14 * u, 8 * u, boot, 3 * u);
    p.box(cx + 10 * u, 88 * u, 14 * u, 8 * u, boot, 3 * u);
    // Arms raised in a cheer.
    limb({cx - 12 * u, 42 * u}, {cx - 30 * u, 14 * u}, 8 * u, vest.shade(-0.1));
    limb({cx + 12 * u, 42 * u}, {cx + 30 * u, 14 * u}, 8 * u, vest.shade(-0.1));
    // The hands are drawn after the arms and cover their upper ends.
    p.disc(cx - 31 * u, 11 * u, 6 * u, skin);
    p.disc(cx + 31 * u, 11 * u, 6 * u, skin);
    // The vest with its bright stripes.
    p.box(cx - 17 * u, 38 * u, 34 * u, 32 * u, vest, 8 * u);
    // The stripes are 4 * u narrower than the vest, so 2 * u of it shows at each side and its
    // outline stays whole.
    v.rect(cx - 15 * u, 52 * u, 30 * u, 4 * u);
    v.fill({255, 240, 120, 255});
    v.rect(cx - 15 * u, 60 * u, 30 * u, 4 * u);
    v.fill({255, 240, 120, 255});
    // Head: a big smile, rosy cheeks, eyes closed with joy.
    const double hy = 28 * u, hr = 13 * u;
    p.disc(cx, hy, hr, skin);
    v.circle(cx - 8 * u, hy + 4 * u, 3 * u);
    v.fill({240, 130, 130, 160});
    v.circle(cx + 8 * u, hy + 4 * u, 3 * u);
    v.fill({240, 130, 130, 160});
    // Angles run clockwise on the screen, so 180 to 360 passes over the top and gives an arched,
    // closed eye. The mouth uses 0 to 180, the lower half.
    v.arc(cx - 5 * u, hy - 1 * u, 2.5 * u, 180, 360);
    v.stroke(ink_dark, 1.6 * u);
    v.arc(cx + 5 * u, hy - 1 * u, 2.5 * u, 180, 360);
    v.stroke(ink_dark, 1.6 * u);
    // Starting at the left corner gives the mouth a straight upper edge, from there to the arc's
    // start at the right.
    v.move_to(cx - 6 * u, hy + 4 * u);
    v.arc(cx, hy + 4 * u, 6 * u, 0, 180);
    v.close();
    v.fill({170, 50, 60, 255}, true);
    v.stroke(ink_dark, 1.2 * u);
    // The hard hat with its brim.
    v.move_to(cx - 14 * u, hy - 4 * u);
    // The dome's radius is 1 * u more than the head's and its centre 4 * u higher, so it covers
    // the top of the head.
    v.arc(cx, hy - 4 * u, 14 * u, 180, 360);
    v.close();
    p.outlined({250, 210, 40, 255});
    // The brim spans hy - 6 * u to hy - 2 * u and so hides the dome's flat edge at hy - 4 * u.
    p.box(cx - 18 * u, hy - 6 * u, 36 * u, 4 * u, {240, 190, 30, 255}, 2 * u);
    return v.to_canvas();
}

// The backdrop: a sky panel with a garland of pennants across the top.
Canvas sky_panel(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    v.round_rect(0, 0, w, h, 36 * k);
    v.fill_linear({0, 0}, {0, h}, {{0, Colour{90, 170, 240, 255}}, {1, Colour{190, 230, 255, 255}}},
                  true);
    v.stroke({40, 90, 160, 255}, 6 * k);
    v.move_to(w * 0.04, h * 0.05);
    // The middle control points hang 0.15 of the height below the ends. The pennants' formula
    // below depends on that figure.
    v.curve_to(w * 0.3, h * 0.2, w * 0.7, h * 0.2, w * 0.96, h * 0.05);
    v.stroke({80, 70, 70, 255}, 3 * k);
    for (int i = 0; i < 11; ++i) {
        const double t = (i + 0.5) / 11, x = w * (0.04 + 0.92 * t);
        // A cubic curve with these ends and control points has the height 0.05 + 3 * 0.15 * t * (1
        // - t), hence the 0.45. The middle pennant has t = 0.5 and hangs at 0.1625 of the height,
        // less 2 * k. Moving the garland means changing this line as well.
        const double y = h * (0.05 + 0.45 * t * (1 - t)) - 2 * k;  // on the garland's curve
        v.polygon({{x - 20 * k, y}, {x + 20 * k, y}, {x, y + 44 * k}});
        v.fill(party[static_cast<std::size_t>(i) % party.size()], true);
        v.stroke(party[static_cast<std::size_t>(i) % party.size()].shade(-0.5), 2 * k);
    }
    return v.to_canvas();
}

// Rays of light from the middle, in a disc so they can turn.
Canvas sunburst(double size) {
    VectorCanvas v(static_cast<int>(size), static_cast<int>(size));
    const double c = size / 2;
    for (int i = 0; i < 16; ++i) {
        // Rays start every 22.5 degrees and are half that wide, so rays and gaps are equal. The
        // turn of the rays in backdrop_skeleton() is exactly one such step.
        const double a0 = i * pi / 8, a1 = a0 + pi / 16;
        v.polygon({{c, c},
                   {c + c * std::cos(a0), c + c * std::sin(a0)},
                   {c + c * std::cos(a1), c + c * std::sin(a1)}});
        v.fill({255, 255, 220, 90});
    }
    v.circle(c, c, c * 0.35);
    v.fill_radial({c, c}, c * 0.35,
                  {{0, Colour{255, 255, 230, 200}}, {1, Colour{255, 255, 230, 0}}});
    return v.to_canvas();
}

// Confetti scattered over the panel: small turned strips and dots.
Canvas confetti(double w, double h, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    // Each piece takes its colour, x, y and angle in that order, so adding, removing or moving a
    // draw changes the pieces after it.
    Random rng("win/confetti");
    for (int i = 0; i < 70; ++i) {
        const Colour c = party[static_cast<std::size_t>(rng.below(static_cast<int>(party.size())))];
        const double x = rng.uniform(0.05, 0.95) * w, y = rng.uniform(0.22, 0.95) * h;
        // Without the matching restore() each piece would be shifted and turned from the place of
        // the one before.
        v.save();
        v.translate(x, y);
        v.rotate(rng.uniform(0, 180));
        // Every third piece is a dot, 24 of the 70. The angle is drawn for dots too, though it
        // does not show on them.
        if (i % 3 == 0) {
            v.circle(0, 0, 5 * k);
        } else {
            v.rect(-8 * k, -3 * k, 16 * k, 6 * k);
        }
        v.fill(c);
        v.restore();
    }
    return v.to_canvas();
}

// One firework: sparks on rays from its middle, a bright core.
Canvas burst(double size, Colour c, int rays, double k) {
    VectorCanvas v(static_cast<int>(size), static_cast<int>(size));
    const double m = size / 2;
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * pi / rays, cs = std::cos(a), sn = std::sin(a);
        // Sparks start at 0.2 of the half size, which is also how far the tips of the core reach.
        v.move_to(m + cs * m * 0.2, m + sn * m * 0.2);
        v.line_to(m + cs * m * 0.78, m + sn * m * 0.78);
        v.stroke(c.with_alpha(220), 4 * k);
        // A dot fits inside the picture as long as 6 * k is at most 0.12 * m, that is for sizes of
        // 100 * k and more.
        v.circle(m + cs * m * 0.88, m + sn * m * 0.88, 6 * k);
        v.fill(c.shade(0.5));
    }
    v.polygon(star_points(m, m, m * 0.2, m * 0.08, 4));
    v.fill({255, 255, 240, 255});
    return v.to_canvas();
}

SkeletonArt figure_skeleton(const ManifestFile& f, const std::string& dir, double k) {
    const double h = f.look.height * k;
    SkeletonArt art;
    // The painters cut sizes down to whole pixels, so they are rounded before being passed in.
    // Both pictures are sized from the look's height alone.
    art.images.emplace_back(dir + "/star.png", star(std::round(h * 0.95), k));
    art.images.emplace_back(dir + "/figure.png",
                            builder(std::round(h * 0.52), std::round(h * 0.8), k));
    Skeleton& sk = art.skeleton;
    // The figure's bone sits 0.08 of the look's height below the middle; h is in scaled pixels,
    // hence the division by k.
    sk.bones = {{"root"}, {"star", "root"}, {"figure", "root", 0, h * 0.08 / k}};
    sk.slots = {{"star", "star", dir + "/star.png"}, {"figure", "figure", dir + "/figure.png"}};
    for (const AnimationSpec& a : f.animations) {
        const double t = a.seconds;
        SkAnimation anim{a.name, t, {}, {}};
        // The entry named "animation" is the entrance. Figure and star both overshoot, to 1.12 and
        // 1.05, and settle at scale 1 with no turn or shift, the pose in which the jump starts.
        if (a.name == "animation") {  // pops up, the star turning in behind
            anim.bones.push_back(
                {"figure",
                 {},
                 {},
                 {{0, 0.2, 0.2}, {t * 0.4, 1.12, 1.12}, {t * 0.6, 1, 1}, {t, 1, 1}}});
            anim.bones.push_back({"star",
                                  {{0, -40}, {t * 0.7, 8}, {t, 0}},
                                  {},
                                  {{0, 0.1, 0.1}, {t * 0.7, 1.05, 1.05}, {t, 1, 1}}});
        } else if (t > 0) {  // a cheering jump
            // The lists hold turns, then shifts, then scales, each key led by its time. The shift
            // of -24 is upwards, and the figure ends where it began.
            anim.bones.push_back({"figure",
                                  {{0, 0}, {t / 4, -6}, {t * 3 / 4, 6}, {t, 0}},
                                  {{0, 0, 0}, {t / 2, 0, -24}, {t, 0, 0}},
                                  {}});
            anim.bones.push_back({"star", {{0, 0}, {t, 18}}, {}, {}});
        }
        sk.animations.push_back(anim);
    }
    return art;
}

SkeletonArt backdrop_skeleton(const ManifestFile& f, const std::string& dir, double k) {
    const double w = std::round(f.look.width * k), h = std::round(f.look.height * k);
    SkeletonArt art;
    art.images.emplace_back(dir + "/sky.png", sky_panel(w, h, k));
    art.images.emplace_back(dir + "/rays.png", sunburst(std::round(h * 0.92)));
    art.images.emplace_back(dir + "/confetti.png", confetti(w, h, k));
    Skeleton& sk = art.skeleton;
    // Rays and confetti have bones of their own so that they can move while the sky stays still on
    // the root.
    sk.bones = {{"root"}, {"rays", "root", 0, h * 0.05 / k}, {"confetti", "root"}};
    sk.slots = {{"sky", "root", dir + "/sky.png"},
                {"rays", "rays", dir + "/rays.png"},
                {"confetti", "confetti", dir + "/confetti.png"}};
    for (const AnimationSpec& a : f.animations) {
        const double t = a.seconds;
        SkAnimation anim{a.name, t, {}, {}};
        // An animation of no length is still added under its name, but without keys.
        if (t > 0) {
            // 22.5 degrees is the spacing of the rays, so at full size the turned disc looks the
            // same as an unturned one.
            anim.bones.push_back({"rays", {{0, 0}, {t, 22.5}}, {}, {{0, 0.6, 0.6}, {t, 1, 1}}});
            anim.bones.push_back({"confetti", {}, {{0, 0, -24}, {t, 0, 0}}, {}});
            // The confetti fades in over the first 0.3 of the time while it goes on sinking into
            // place until the end.
            anim.slots.push_back({"confetti", {{0, 0}, {t * 0.3, 1}, {t, 1}}});
        }
        sk.animations.push_back(anim);
    }
    return art;
}

SkeletonArt fireworks_skeleton(const ManifestFile& f, const std::string& dir, double k) {
    // Unlike in the other two builders these are not multiplied by k, because they place bones; k
    // comes in only where a burst is painted.
    const double w = f.look.width, h = f.look.height;
    SkeletonArt art;
    Skeleton& sk = art.skeleton;
    sk.bones = {{"root"}};
    // Where each burst opens, from the middle, in sd pixels, and when, in parts of the run.
    struct Shot {
        double x, y, size, start;
    };
    // A burst lasts 0.34 of the run, so the last one, starting at 0.66, closes exactly at the end.
    // A later start would run past it.
    const std::array<Shot, 6> shots = {{{-0.3, -0.2, 0.45, 0.0},
                                        {0.28, -0.25, 0.5, 0.12},
                                        {0.0, -0.05, 0.6, 0.28},
                                        {-0.34, 0.18, 0.4, 0.42},
                                        {0.32, 0.15, 0.45, 0.55},
                                        {0.05, -0.3, 0.38, 0.66}}};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        // The same name ties together image, bone and slot, and the animation loop below builds it
        // again from the index, so both places must agree.
        const std::string name = "burst" + std::to_string(i), image = dir + "/" + name + ".png";
        art.images.emplace_back(image, burst(std::round(s.size * h * k), party[i % party.size()],
                                             10 + 2 * static_cast<int>(i), k));
        sk.bones.push_back({name, "root", s.x * w, s.y * h});
        // The closing 0 keeps the burst hidden at rest, matching the first key of its fade.
        sk.slots.push_back({name, name, image, 0, 0, 0});
    }
    for (const AnimationSpec& a : f.animations) {
        const double t = a.seconds;
        SkAnimation anim{a.name, t, {}, {}};
        for (std::size_t i = 0; t > 0 && i < shots.size(); ++i) {
            const std::string name = "burst" + std::to_string(i);
            // In a run of 2 seconds the third burst, with start 0.28, opens at 0.56 and is gone at
            // 1.24.
            const double t0 = shots[i].start * t, t1 = t0 + 0.34 * t;
            anim.bones.push_back({name,
                                  {{t0, 0}, {t1, 15}},
                                  {{t0, 0, 0}, {t1, 0, 12}},
                                  {{t0, 0.1, 0.1}, {t0 + 0.2 * t, 1, 1}, {t1, 1.1, 1.1}}});
            // The key at time 0 holds the burst dark until its turn. It then flares up within 0.02
            // of the run, stays bright until it has reached full size, and fades while it still
            // grows and sinks a little.
            anim.slots.push_back(
                {name, {{0, 0}, {t0, 0}, {t0 + 0.02 * t, 1}, {t0 + 0.2 * t, 1}, {t1, 0}}});
        }
        sk.animations.push_back(anim);
    }
    return art;
}

}  // namespace

bool is_win_skeleton(const std::string& kind) {
    return kind == figure_look || kind == backdrop_look || kind == fireworks_look;
}

// Any kind other than the figure and the backdrop gets the fireworks, so ask is_win_skeleton()
// first.
SkeletonArt win_skeleton(const ManifestFile& file, const std::string& dir, double k) {
    if (file.look.kind == figure_look) return figure_skeleton(file, dir, k);
    if (file.look.kind == backdrop_look) return backdrop_skeleton(file, dir, k);
    return fireworks_skeleton(file, dir, k);
}

}  // namespace wy::assets
