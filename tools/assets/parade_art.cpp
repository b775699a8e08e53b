/*
 * Builds the skeletons for the parade's balloons and for their bursting. parade_skeleton paints
 * one image per skin colour, binds them in turn to a single slot on the "body" bone, and adds an
 * animation for every name the manifest lists. The look's kind picks both the picture and the
 * movement: balloon with sway, or burst with pop.
 */
#include "tools/assets/parade_art.h"

#include <array>
#include <cmath>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr const char* balloon_look = "parade_balloon";
constexpr const char* bang_look = "parade_balloon_bang";

// The order fixes the skin names: the first colour becomes "sk1", the seventh "sk7". Reordering
// recolours existing skins, and a new entry adds a skin and its image.
constexpr std::array<Colour, 7> skin_colours = {{{230, 50, 50, 255},
                                                 {250, 160, 30, 255},
                                                 {250, 220, 40, 255},
                                                 {70, 180, 80, 255},
                                                 {50, 140, 230, 255},
                                                 {150, 80, 210, 255},
                                                 {240, 110, 180, 255}}};

Colour lighter(Colour c) {
    // Moves a channel 60% of the way to 255, so 50 becomes 50 + 205 * 0.6 = 173. The result cannot
    // pass 255, which keeps the cast in range.
    auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 0.6); };
    return {up(c.r), up(c.g), up(c.b), 255};
}

// A balloon in the upper part, its knot and a string hanging below.
Canvas balloon(double w, double h, Colour c, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    const double cx = w / 2, cy = h * 0.32, rx = w * 0.4, ry = h * 0.28;
    // String and knot go first because the balloon, whose lower end is at 0.32h + 0.28h = 0.6h,
    // has to cover the knot's tip at 0.59h.
    v.move_to(cx, cy + ry);
    v.curve_to(cx - w * 0.04, h * 0.72, cx + w * 0.06, h * 0.84, cx - w * 0.02, h * 0.98);
    v.stroke({90, 90, 90, 255}, 2 * k);
    v.move_to(cx - w * 0.05, cy + ry + h * 0.03);
    v.line_to(cx + w * 0.05, cy + ry + h * 0.03);
    v.line_to(cx, cy + ry - h * 0.01);
    v.close();
    v.fill(c);
    v.ellipse(cx, cy, rx, ry);
    v.fill_radial({cx - rx * 0.35, cy - ry * 0.4}, rx * 1.3, {{0, lighter(c)}, {0.5, c}, {1, c}},
                  true);
    v.stroke({40, 40, 48, 255}, 2.5 * k);
    v.ellipse(cx - rx * 0.38, cy - ry * 0.42, rx * 0.14, ry * 0.22);
    v.fill({255, 255, 255, 170});
    return v.to_canvas();
}

// Shreds of the balloon flying out from the middle.
Canvas burst(double w, double h, Colour c, double k) {
    VectorCanvas v(static_cast<int>(w), static_cast<int>(h));
    const double cx = w / 2, cy = h * 0.35, r = std::min(w, h) * 0.45;
    std::vector<Point> star;
    // Sixteen corners 22.5 degrees apart alternate between r and 0.45r, which gives a star with
    // eight points.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8, rr = i % 2 ? r * 0.45 : r;
        star.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    v.polygon(star);
    v.fill(c.with_alpha(220), true);
    v.stroke({40, 40, 48, 200}, 2 * k);
    return v.to_canvas();
}

// Both tracks end on the values they start with, so the animation can repeat without a jump.
SkAnimation sway(const AnimationSpec& a) {
    const double t = a.seconds;
    return {a.name,
            t,
            {{"body", {{0, -5}, {t / 2, 5}, {t, -5}}, {{0, 0, 0}, {t / 2, 0, 6}, {t, 0, 0}}, {}}},
            {}};
}

SkAnimation pop(const AnimationSpec& a, int variant) {
    // The turn grows and changes direction with the variant: 10 for 1, -20 for 2, 30 for 3.
    // Variant 0 would not turn at all.
    const double t = a.seconds, turn = (variant % 2 ? 1 : -1) * 10.0 * variant;
    return {a.name,
            t,
            {{"body", {{0, 0}, {t, turn}}, {}, {{0, 0.6, 0.6}, {t, 1.4, 1.4}}}},
            {{"balloon", {{0, 1}, {t * 0.6, 0.9}, {t, 0}}}}};
}

}  // namespace

// Check the kind here before calling parade_skeleton, which treats anything but the bang look as a
// balloon.
bool is_parade_skeleton(const std::string& kind) {
    return kind == balloon_look || kind == bang_look;
}

SkeletonArt parade_skeleton(const ManifestFile& file, const std::string& dir, double k) {
    const bool bang = file.look.kind == bang_look;
    const double w = std::lround(file.look.width * k), h = std::lround(file.look.height * k);
    SkeletonArt art;
    art.skeleton.bones = {{"root"}, {"body", "root"}};
    for (std::size_t i = 0; i < skin_colours.size(); ++i) {
        const std::string skin = "sk" + std::to_string(i + 1), image = dir + "/" + skin + ".png";
        art.images.emplace_back(
            image, bang ? burst(w, h, skin_colours[i], k) : balloon(w, h, skin_colours[i], k));
        // The slot is set up once, with the first colour as its default image. The skins name this
        // same slot, so "balloon" must match here, in the skins and in pop.
        if (i == 0) art.skeleton.slots = {{"balloon", "body", image}};
        art.skeleton.skins.push_back({skin, {{"balloon", image}}});
    }
    int variant = 0;
    for (const AnimationSpec& a : file.animations) {
        // The count is raised before use, so the first burst is variant 1, and the order of names
        // in the manifest decides which way each one turns.
        art.skeleton.animations.push_back(bang ? pop(a, ++variant) : sway(a));
    }
    return art;
}

}  // namespace wy::assets
