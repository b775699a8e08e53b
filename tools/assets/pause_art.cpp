/*
 * Paints the pause room's buttons and snowflakes, chosen by label. The entry point finds the
 * painter in a table and lets paint_frames run it at the scaled size. The two buttons ignore the
 * frame number, while the flakes turn or grow with it.
 */
#include "tools/assets/pause_art.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

const Colour button_green{90, 190, 95, 255};
const Colour button_blue{70, 150, 230, 255};
const Colour white{250, 250, 252, 255};
const Colour ice{200, 230, 255, 255};

using Painter = FramePainter;

void round_button(OutlinedPen& pen, double w, double h, Colour c) {
    pen.disc(w / 2, h / 2, std::min(w, h) / 2 - 3, c);
}

void restart(VectorCanvas& v, OutlinedPen& pen, double w, double h, int) {
    round_button(pen, w, h, button_green);
    const double r = std::min(w, h) * 0.24;
    v.arc(w / 2, h / 2, r, 60, 350);
    v.stroke(white, std::min(w, h) * 0.09);
    // The arc takes degrees but std::cos and std::sin take radians, hence the conversion. On a 100
    // by 100 button r is 24, which puts the arrowhead's reference point at about (62, 29).
    const double a = 60 * std::numbers::pi / 180;
    const double tx = w / 2 + r * std::cos(a), ty = h / 2 - r * std::sin(a);
    const double s = std::min(w, h) * 0.13;
    v.polygon({{tx - s, ty - s * 0.9}, {tx + s * 0.9, ty - s * 0.2}, {tx - s * 0.1, ty + s}});
    v.fill(white);
}

void resume(VectorCanvas& v, OutlinedPen& pen, double w, double h, int) {
    round_button(pen, w, h, button_blue);
    const double s = std::min(w, h) * 0.22;
    v.polygon({{w / 2 - s * 0.7, h / 2 - s}, {w / 2 + s, h / 2}, {w / 2 - s * 0.7, h / 2 + s}});
    v.fill(white);
}

// A six-armed flake; `arms` side twigs per arm, turned by the frame.
void flake(VectorCanvas& v, double w, double h, int frame, int twigs, double turn) {
    // The floor of 1.5 keeps the arms of tiny flakes visible: a side of 20 gives r = 9 and a line
    // of 1.08, raised to 1.5.
    const double r = std::min(w, h) * 0.45, line = std::max(1.5, r * 0.12);
    v.save();
    v.translate(w / 2, h / 2);
    // The flake looks the same after 60 degrees, so a turn of 15 comes round at frame 4, one of 20
    // at frame 3 and one of -10 at frame 6.
    v.rotate(turn * frame);
    for (int arm = 0; arm < 6; ++arm) {
        // Each arm restores the state it saved; otherwise the rotations would add up and the arms
        // would land in the wrong places.
        v.save();
        v.rotate(60.0 * arm);
        v.move_to(0, 0);
        v.line_to(r, 0);
        for (int t = 1; t <= twigs; ++t) {
            // Twigs are evenly spaced and shrink towards the tip. With two of them they sit at r /
            // 3 and 2r / 3 and measure 0.3 r and 0.15 r.
            double at = r * t / (twigs + 1), len = r * 0.3 * (twigs + 1 - t) / twigs;
            v.move_to(at, 0);
            v.line_to(at + len * 0.6, -len);
            v.move_to(at, 0);
            v.line_to(at + len * 0.6, len);
        }
        v.stroke(white, line);
        v.restore();
    }
    v.circle(0, 0, r * 0.14);
    v.fill(ice);
    v.restore();
}

// A soft round flake that grows a little frame by frame.
void soft_flake(VectorCanvas& v, double w, double h, int frame) {
    // The radius grows from 0.3 of the smaller side and reaches the edge, 0.5, at frame 5; a later
    // frame would be cut off.
    const double r = std::min(w, h) * (0.3 + 0.04 * frame);
    v.circle(w / 2, h / 2, r);
    v.fill_radial({w / 2, h / 2}, r, {{0, white}, {1, white.with_alpha(0)}});
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"restart", restart},
        {"resume", resume},
        {"flake_star", [](VectorCanvas& v, OutlinedPen&, double w, double h,
                          int f) { flake(v, w, h, f, 2, 15); }},
        {"flake_fern", [](VectorCanvas& v, OutlinedPen&, double w, double h,
                          int f) { flake(v, w, h, f, 3, -10); }},
        {"flake_plain", [](VectorCanvas& v, OutlinedPen&, double w, double h,
                           int f) { flake(v, w, h, f, 1, 20); }},
        {"flake_soft",
         [](VectorCanvas& v, OutlinedPen&, double w, double h, int f) { soft_flake(v, w, h, f); }},
    };
    return table;
}

}  // namespace

Canvas paint_pause_look(const Look& look, int frames, double k) {
    auto it = painters().find(look.label);
    if (it == painters().end()) throw std::runtime_error("no pause picture \"" + look.label + "\"");
    return paint_frames(look.width * k, look.height * k, frames, {3 * k, -0.5, 6 * k}, it->second);
}

}  // namespace wy::assets
