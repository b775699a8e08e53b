/*
 * Paints the wash pictures from plain shapes whose places are fractions of the picture's size, so
 * they hold at any scale k. paint_wash_look() gives one picture for the cone and the hose, and for
 * the other looks a strip of frames side by side in one canvas. water_column_skeleton() paints a
 * bar and two sheets of water and adds a skeleton whose animations fade between the sheets.
 * Nothing is random: the variety between frames comes from arithmetic on the frame's index.
 */
#include "tools/assets/wash_art.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

constexpr Colour foam_white{250, 252, 255, 255};
constexpr Colour foam_blue{196, 224, 246, 255};
constexpr Colour hose_green{46, 139, 87, 255};
constexpr Colour water_blue{64, 156, 230, 255};
constexpr Colour pipe_grey{120, 132, 146, 255};
constexpr Colour mud_brown{92, 58, 30, 255};

// A cone opening to the left from its tip at the middle of the right edge, foam puffs at
// its wide end; the opaque part is what it foams.
Canvas cone(double w, double h) {
    VectorCanvas v(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    v.move_to(w, h / 2);
    v.line_to(w * 0.12, h * 0.05);
    v.curve_to(0, h * 0.3, 0, h * 0.7, w * 0.12, h * 0.95);
    v.close();
    // The gradient runs from the tip to the wide end, so the foam is thinnest where it leaves the
    // tip.
    v.fill_linear({w, h / 2}, {0, h / 2},
                  {{0, foam_white.with_alpha(140)}, {1, foam_white.with_alpha(230)}});
    for (int i = 0; i < 6; ++i) {
        // The half step keeps the puffs off the corners: their centres run from 0.17 to 0.83 of
        // the height.
        double t = (i + 0.5) / 6;
        v.circle(w * 0.1, h * (0.1 + 0.8 * t), h * 0.08);
        v.fill(i % 2 ? foam_blue : foam_white);
    }
    return v.to_canvas();
}

// A strip of ribbed hose running left to right; the curve stretches it along its length.
Canvas hose(double w, double h) {
    VectorCanvas v(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    v.rect(0, 0, w, h);
    v.fill_linear(
        {0, 0}, {0, h},
        {{0, hose_green.shade(-0.4)}, {0.35, hose_green.shade(0.35)}, {1, hose_green.shade(-0.5)}});
    for (int i = 0; i < 8; ++i) {
        // The ribs sit in the middle of eight equal parts, which leaves half a gap at each end, so
        // pieces laid end to end keep an even spacing.
        double x = (i + 0.5) * w / 8;
        v.move_to(x, 0);
        v.line_to(x, h);
        // The lower bound of one pixel keeps the ribs visible in pictures narrower than 64 pixels.
        v.stroke(hose_green.shade(-0.6).with_alpha(120), std::max(1.0, w / 64));
    }
    return v.to_canvas();
}

// A soap bubble: clear in the middle with a bright rim and a highlight.
void bubble(VectorCanvas& v, double x0, double w, double h) {
    // 0.45 rather than 0.5 leaves a margin around the bubble, so neighbouring frames of the strip
    // do not touch.
    double r = std::min(w, h) * 0.45;
    v.circle(x0 + w / 2, h / 2, r);
    v.fill_radial({x0 + w / 2, h / 2}, r,
                  {{0, foam_white.with_alpha(40)},
                   {0.75, foam_blue.with_alpha(110)},
                   {1, foam_white.with_alpha(235)}});
    v.circle(x0 + w * 0.38, h * 0.36, r * 0.22);
    v.fill(foam_white.with_alpha(230));
}

// A clump of foam, a different heap of puffs in each frame.
void foam_clump(VectorCanvas& v, double x0, double w, double h, int frame) {
    // The count runs 4, 5, 6 and starts again.
    const int puffs = 4 + frame % 3;
    for (int i = 0; i < puffs; ++i) {
        // 2.4 radians is about 137 degrees, so successive puffs land on far sides of the heap
        // instead of in a row. The first puff has d = 0 and fills the middle.
        double a = (i * 2.4 + frame * 0.7);
        double d = i == 0 ? 0 : 0.2 + 0.05 * ((i + frame) % 3);
        double cx = x0 + w * (0.5 + d * std::cos(a)), cy = h * (0.5 + d * std::sin(a));
        double r = std::min(w, h) * (0.2 + 0.03 * ((i * 5 + frame) % 4));
        v.circle(cx, cy, r);
        // The gradient's centre lies up and to the left of the puff's own. The upper left edge is
        // only 0.44 of the way along it and stays white, while the blue gathers at the lower
        // right.
        v.fill_radial({cx - r * 0.3, cy - r * 0.3}, r * 1.3,
                      {{0, foam_white}, {0.7, foam_white}, {1, foam_blue}});
    }
}

// The spray bar across the top of the water column, its nozzles pointing down.
Canvas spray_bar(double w, double h) {
    VectorCanvas v(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    v.round_rect(w * 0.08, h * 0.1, w * 0.84, h * 0.55, h * 0.25);
    v.fill_linear({0, 0}, {0, h},
                  {{0, pipe_grey.shade(0.45)}, {0.5, pipe_grey}, {1, pipe_grey.shade(-0.45)}});
    for (int i = 0; i < 5; ++i) {
        // Centres at 0.18, 0.34, 0.5, 0.66 and 0.82 of the width. water_sheet() uses the same
        // formula to put a stream under each nozzle, so the two must change together.
        double cx = w * (0.18 + 0.16 * i);
        v.rect(cx - w * 0.03, h * 0.6, w * 0.06, h * 0.35);
        v.fill(pipe_grey.shade(-0.35));
    }
    return v.to_canvas();
}

// The falling water below the bar: five streams that widen as they fall, bright streaks
// down them (shifted by `phase`, so two sheets cross-faded shimmer) and splashes at the foot.
Canvas water_sheet(double w, double h, double phase) {
    VectorCanvas v(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    for (int i = 0; i < 5; ++i) {
        double cx = w * (0.18 + 0.16 * i);
        // Half widths: a stream is 0.15 of the width at its foot, just under the 0.16 between
        // centres, so neighbours never merge.
        double top = w * 0.025, foot = w * 0.075;
        v.move_to(cx - top, 0);
        v.line_to(cx + top, 0);
        v.curve_to(cx + top, h * 0.5, cx + foot, h * 0.8, cx + foot, h * 0.92);
        v.line_to(cx - foot, h * 0.92);
        v.curve_to(cx - foot, h * 0.8, cx - top, h * 0.5, cx - top, 0);
        v.close();
        v.fill_linear({0, 0}, {0, h},
                      {{0, water_blue.with_alpha(230)},
                       {0.7, water_blue.shade(0.3).with_alpha(170)},
                       {1, foam_white.with_alpha(120)}});
        for (int d = 0; d < 4; ++d) {
            // Streaks lie 0.24 of the height apart and wrap at 0.85, so that one of length 0.1
            // still ends above the bottom. For the first stream at phase 0.12 the last streak is
            // at 0.89, which wraps to 0.04.
            double y0 = h * std::fmod(0.05 + 0.24 * d + phase + 0.07 * i, 0.85);
            double wob = (d % 2 ? 1 : -1) * w * 0.012;
            v.move_to(cx + wob, y0);
            v.line_to(cx + wob, y0 + h * 0.1);
            v.stroke(foam_white.with_alpha(200), std::max(1.0, w * 0.014));
        }
        for (int drop = 0; drop < 3; ++drop) {
            // The middle drop sits at 0.9 of the height and its two neighbours at 0.86.
            double dx = (drop - 1) * w * 0.06, dy = h * (0.9 - 0.04 * std::abs(drop - 1));
            v.ellipse(cx + dx, dy - phase * h * 0.05, w * 0.02, h * 0.018);
            v.fill(foam_white.with_alpha(210));
        }
    }
    return v.to_canvas();
}

// A splat of mud: a heap of lumps with a few flecks thrown off; the wet kind is darker and
// glistens.
void mud_splat(VectorCanvas& v, double x0, double w, double h, int frame, bool wet) {
    const Colour base = wet ? mud_brown.shade(-0.25) : mud_brown;
    const int lumps = 5 + frame % 3;
    for (int i = 0; i < lumps; ++i) {
        // 2.1 radians is about 120 degrees, so the lumps after the first spread in three
        // directions around it.
        double a = i * 2.1 + frame * 1.3;
        double d = i == 0 ? 0 : 0.14 + 0.04 * ((i + frame) % 3);
        double cx = x0 + w * (0.5 + d * std::cos(a)), cy = h * (0.5 + d * std::sin(a));
        double rx = w * (0.16 + 0.03 * ((i * 3 + frame) % 3)), ry = rx * (0.75 + 0.1 * (i % 2));
        v.ellipse(cx, cy, rx, ry);
        v.fill_radial({cx, cy}, rx, {{0, base}, {0.8, base.shade(-0.1)}, {1, base.shade(-0.3)}});
    }
    for (int i = 0; i < 4; ++i) {
        double a = i * 1.6 + frame * 0.9 + 0.4;
        // Flecks reach 0.4 + 0.035 = 0.435 of the width from the middle, within the half frame.
        v.circle(x0 + w * (0.5 + 0.4 * std::cos(a)), h * (0.5 + 0.4 * std::sin(a)), w * 0.035);
        v.fill(base.shade(-0.1));
    }
    if (!wet) return;
    for (int i = 0; i < 3; ++i) {
        double a = i * 2.3 + frame;
        v.ellipse(x0 + w * (0.45 + 0.14 * std::cos(a)), h * (0.42 + 0.12 * std::sin(a)), w * 0.05,
                  h * 0.025);
        v.fill(foam_white.with_alpha(150));
    }
}

}  // namespace

// The water column's look is not in this list, because it is built by water_column_skeleton() and
// not by paint_wash_look().
bool is_wash_look(const std::string& kind) {
    return kind == "wash_cone" || kind == "wash_hose" || kind == "wash_bubble" ||
           kind == "wash_foam" || kind == "wash_mud" || kind == "wash_wet_mud";
}

SkeletonArt water_column_skeleton(const ManifestFile& file, const std::string& dir, double k) {
    const double w = file.look.width * k, h = file.look.height * k;
    const double bar_h = h * 0.12, sheet_h = h - bar_h;
    SkeletonArt art;
    art.images.emplace_back(dir + "/bar.png", spray_bar(w, bar_h));
    art.images.emplace_back(dir + "/water_a.png", water_sheet(w, sheet_h, 0));
    // Phase 0.12 is half the spacing of the streaks, so this sheet's streaks fall midway between
    // those of the first.
    art.images.emplace_back(dir + "/water_b.png", water_sheet(w, sheet_h, 0.12));
    // The column is centred on its origin; positions are in sd pixels.
    const double bar_sd = bar_h / k, sheet_y = bar_sd / 2, bar_y = (bar_sd - file.look.height) / 2;
    art.skeleton.bones = {{"root"}};
    // For a look 100 high the bar is 12 and the sheet 88. The sheet's centre at 6 spans -38 to 50
    // and the bar's at -44 spans -50 to -38, so they meet without a gap.
    art.skeleton.slots = {{"water_a", "root", dir + "/water_a.png", 0, sheet_y},
                          {"water_b", "root", dir + "/water_b.png", 0, sheet_y, 0},
                          {"bar", "root", dir + "/bar.png", 0, bar_y}};
    for (const AnimationSpec& a : file.animations) {
        SkAnimation anim{a.name, a.seconds, {}, {}};
        if (a.seconds > 0) {
            const double t = a.seconds;
            // The first and last keys are equal, so a repeat shows no jump. One sheet is at its
            // strongest when the other is at its weakest, which keeps water in view throughout.
            anim.slots.push_back({"water_a", {{0, 1}, {t / 2, 0.2}, {t, 1}}});
            anim.slots.push_back({"water_b", {{0, 0}, {t / 2, 1}, {t, 0}}});
        }
        art.skeleton.animations.push_back(anim);
    }
    return art;
}

Canvas paint_wash_look(const Look& look, int frames, double k) {
    double w = look.width * k, h = look.height * k;
    if (look.kind == "wash_cone") return cone(w, h);
    if (look.kind == "wash_hose") return hose(w, h);
    // The width is rounded once for the whole strip, since frames start at f * w, which need not
    // be a whole pixel.
    VectorCanvas v(static_cast<int>(std::lround(w * frames)), static_cast<int>(std::lround(h)));
    for (int f = 0; f < frames; ++f) {
        if (look.kind == "wash_bubble") {
            bubble(v, f * w, w, h);
        } else if (look.kind == "wash_mud" || look.kind == "wash_wet_mud") {
            mud_splat(v, f * w, w, h, f, look.kind == "wash_wet_mud");
        } else {
            // Any kind not named above is painted as foam, so callers should ask is_wash_look()
            // first.
            foam_clump(v, f * w, w, h, f);
        }
    }
    return v.to_canvas();
}

}  // namespace wy::assets
