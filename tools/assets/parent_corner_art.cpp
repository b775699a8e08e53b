/*
 * Paints the small pictures of the parent corner, chosen by label. The entry point finds the
 * label's painter in a table and hands it to paint_frames with the scaled size, the frame count
 * and the pen settings. A painter gets a canvas, an outlining pen, the size and a frame number,
 * and lays its shapes back to front, so the order of calls decides what covers what. Only the two
 * switches look at the frame number.
 */
#include "tools/assets/parent_corner_art.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/assets/vector_canvas.h"

namespace wy::assets {
namespace {

const Colour wall_top{236, 226, 205, 255};
const Colour wall_bottom{214, 196, 164, 255};
const Colour shelf{170, 118, 72, 255};
const Colour button_orange{245, 160, 60, 255};
const Colour button_teal{60, 170, 170, 255};
const Colour white{250, 250, 252, 255};
const Colour off_red{215, 60, 50, 255};
const Colour lock_gold{235, 190, 70, 255};
const Colour face_yellow{250, 210, 70, 255};
const Colour dark{70, 45, 30, 255};
const Colour brick{200, 90, 60, 255};
const Colour roof{120, 70, 150, 255};
const Colour sky{150, 205, 240, 255};
const Colour grass{110, 185, 80, 255};

using Painter = FramePainter;

void backdrop(VectorCanvas& v, OutlinedPen& pen, double w, double h, int) {
    v.rect(0, 0, w, h);
    v.fill_linear({0, 0}, {0, h}, {{0, wall_top}, {1, wall_bottom}});
    for (double y : {h * 0.3, h * 0.78}) pen.box(w * 0.04, y, w * 0.92, h * 0.035, shelf, 4);
    v.set_atop(true);
    // Fourteen pale dots run across the lower shelf's zone, from 0.05 of the width for i = 0 to
    // 0.96 for i = 13; more dots at this spacing would run off the right edge.
    for (int i = 0; i < 14; ++i) {
        v.circle(w * (0.05 + 0.07 * i), h * 0.92, h * 0.02);
        v.fill(wall_top.with_alpha(120));
    }
    v.set_atop(false);
}

// A round button; frame 1 crosses the sign out.
void switch_base(OutlinedPen& pen, double w, double h, int frame, Colour c) {
    // The smaller side sets the radius, so the disc stays round on an oblong picture: 100 by 80
    // gives 80 / 2 - 4 = 36.
    const double r = std::min(w, h) / 2 - 4;
    pen.disc(w / 2, h / 2, r, frame == 0 ? c : c.shade(0.35));
}

// One slanting bar from lower left to upper right, (20, 80) to (80, 20) on a 100 by 100 picture.
// It has to be drawn after the sign, or the sign would cover it.
void cross_out(VectorCanvas& v, double w, double h) {
    const double s = std::min(w, h) * 0.3;
    v.move_to(w / 2 - s, h / 2 + s);
    v.line_to(w / 2 + s, h / 2 - s);
    v.stroke(off_red, std::min(w, h) * 0.1);
}

void speaker(VectorCanvas& v, OutlinedPen& pen, double w, double h, int frame) {
    switch_base(pen, w, h, frame, button_orange);
    const double s = std::min(w, h);
    v.polygon({{w / 2 - s * 0.26, h / 2 - s * 0.09},
               {w / 2 - s * 0.14, h / 2 - s * 0.09},
               {w / 2 + s * 0.02, h / 2 - s * 0.22},
               {w / 2 + s * 0.02, h / 2 + s * 0.22},
               {w / 2 - s * 0.14, h / 2 + s * 0.09},
               {w / 2 - s * 0.26, h / 2 + s * 0.09}});
    v.fill(white);
    for (double r : {0.12, 0.21}) {
        v.arc(w / 2 + s * 0.04, h / 2, s * r, -45, 45);
        v.stroke(white, s * 0.05);
    }
    if (frame == 1) cross_out(v, w, h);
}

void note(VectorCanvas& v, OutlinedPen& pen, double w, double h, int frame) {
    switch_base(pen, w, h, frame, button_teal);
    const double s = std::min(w, h);
    v.ellipse(w / 2 - s * 0.12, h / 2 + s * 0.16, s * 0.09, s * 0.07);
    v.fill(white);
    v.ellipse(w / 2 + s * 0.14, h / 2 + s * 0.1, s * 0.09, s * 0.07);
    v.fill(white);
    // One polygon makes both stems and the beam. The stems start inside the note heads, the left
    // one at -0.05 where its head reaches to -0.03, so no gap shows between them.
    v.polygon({{w / 2 - s * 0.05, h / 2 + s * 0.16},
               {w / 2 - s * 0.05, h / 2 - s * 0.22},
               {w / 2 + s * 0.22, h / 2 - s * 0.28},
               {w / 2 + s * 0.22, h / 2 + s * 0.1},
               {w / 2 + s * 0.17, h / 2 + s * 0.1},
               {w / 2 + s * 0.17, h / 2 - s * 0.17},
               {w / 2, h / 2 - s * 0.13},
               {w / 2, h / 2 + s * 0.16}});
    v.fill(white);
    if (frame == 1) cross_out(v, w, h);
}

void padlock(VectorCanvas& v, OutlinedPen& pen, double w, double h, int) {
    const double s = std::min(w, h);
    pen.disc(w / 2, h / 2, s / 2 - 4, button_teal);
    // The shackle's ends lie at the height of the body's top edge, h / 2 - 0.04 s, and the body is
    // drawn afterwards so that it closes them off.
    v.arc(w / 2, h / 2 - s * 0.04, s * 0.15, 180, 360);
    v.stroke(lock_gold.shade(0.3), s * 0.07);
    pen.box(w / 2 - s * 0.22, h / 2 - s * 0.04, s * 0.44, s * 0.3, lock_gold, s * 0.05);
    v.circle(w / 2, h / 2 + s * 0.09, s * 0.045);
    v.fill(dark);
}

void smile(VectorCanvas& v, OutlinedPen& pen, double w, double h, int) {
    const double s = std::min(w, h);
    pen.disc(w / 2, h / 2, s * 0.44, face_yellow);
    for (double dx : {-0.15, 0.15}) {
        v.ellipse(w / 2 + s * dx, h / 2 - s * 0.1, s * 0.05, s * 0.08);
        v.fill(dark);
    }
    v.arc(w / 2, h / 2 + s * 0.02, s * 0.24, 20, 160);
    v.stroke(dark, s * 0.05);
}

void new_building(VectorCanvas& v, OutlinedPen& pen, double w, double h, int) {
    v.round_rect(4, 4, w - 8, h - 8, 18);
    v.fill(sky);
    // The grass ends 4 above the bottom edge, level with the sky panel. The walls reach down to
    // 0.78 of the height, past the grass line at 0.75, so the house stands in the grass and not on
    // its edge.
    pen.box(4, h * 0.75, w - 8, h * 0.25 - 4, grass, 12);
    pen.box(w * 0.3, h * 0.42, w * 0.4, h * 0.36, brick, 4);
    pen.poly({{w * 0.24, h * 0.44}, {w * 0.5, h * 0.18}, {w * 0.76, h * 0.44}}, roof);
    pen.box(w * 0.45, h * 0.58, w * 0.1, h * 0.2, shelf, 3);
    pen.box(w * 0.34, h * 0.5, w * 0.08, h * 0.08, white, 2);
    pen.box(w * 0.58, h * 0.5, w * 0.08, h * 0.08, white, 2);
}

// Built once, on the first call, and shared from then on. The keys are the labels the looks must
// use, so a new picture needs its entry here.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"backdrop", backdrop}, {"sound", speaker}, {"music", note},
        {"padlock", padlock},   {"smile", smile},   {"new_building", new_building},
    };
    return table;
}

}  // namespace

Canvas paint_parent_corner_look(const Look& look, int frames, double k) {
    auto it = painters().find(look.label);
    if (it == painters().end())
        throw std::runtime_error("no parent-corner picture \"" + look.label + "\"");
    return paint_frames(look.width * k, look.height * k, frames, {3 * k, -0.5, 10 * k}, it->second);
}

}  // namespace wy::assets
