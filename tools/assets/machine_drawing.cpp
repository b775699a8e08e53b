/*
 * Draws side views of work machines on a vector canvas from a plan that gives the transport's
 * name, colour, axle count, shift, pads and tank caps. draw_machine looks up a recipe by that name
 * and hands it a Pen, which paints the body and notes wheels, feature points and a running piece
 * count in a MachineSketch. Wheels are just noted while the body is painted; draw_wheel paints
 * them last, on top, after the shift has been added to them. A recipe has to call piece() before
 * the shapes that belong to the new piece, since what follows takes the new number. On a flat
 * canvas that number becomes the paint colour, and piece_of reads it back. In these coordinates y
 * grows downwards, so a smaller y is higher on the machine.
 */
#include "tools/assets/machine_drawing.h"

#include <cmath>
#include <functional>
#include <map>

namespace wy::assets {
namespace {

constexpr double pi = 3.14159265358979323846;
// truck() and mudguard() read this value directly. A machine with a ground line of its own, such
// as soger at 272 or logger at 216, therefore places its wheels itself and uses neither of them.
constexpr double ground = 200;  // where the wheels stand, unless a machine says otherwise
constexpr double line_w = 4;

const Colour tyre{44, 44, 52, 255};
const Colour rim{205, 205, 212, 255};
const Colour glass{165, 215, 240, 255};
const Colour steel{152, 158, 168, 255};
const Colour dark_steel{88, 92, 104, 255};
const Colour black{38, 38, 44, 255};
const Colour lamp{255, 214, 90, 255};
const Colour beacon_blue{60, 120, 235, 255};
const Colour earth{150, 105, 60, 255};
const Colour wood{176, 124, 70, 255};
const Colour leaf{70, 160, 70, 255};

// A negative shade darkens and a positive one lightens. The Pen hands the same value to its base
// class, so edges stroked by hand with ink() match the outlines of boxes, discs and polygons.
constexpr double ink_shade = -0.62;
Colour ink(Colour c) { return c.shade(ink_shade); }

// The angle is negated because y grows downwards: a positive angle then turns counter-clockwise as
// seen on the picture. For example, the point 10 to the right of the centre, turned by 90, has cs
// = 0 and sn = -1 and lands at y - 10, straight above it.
Point turn(Point p, Point about, double degrees_ccw) {
    const double a = -degrees_ccw * pi / 180, cs = std::cos(a), sn = std::sin(a);
    const double x = p.x - about.x, y = p.y - about.y;
    return {about.x + x * cs - y * sn, about.y + x * sn + y * cs};
}

// Takes the outline by value, so the caller's points stay as they were and the same outline can be
// turned again by another angle.
std::vector<Point> turned(std::vector<Point> pts, Point about, double degrees_ccw) {
    for (Point& p : pts) p = turn(p, about, degrees_ccw);
    return pts;
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range continue the line past its
// ends.
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The label is taken from the count before it goes up, so a count of 0 paints with label 0 and
// leaves 1 for the next piece. On a canvas that is not flat the count still rises, which keeps the
// numbering the same for normal and flat pictures of one plan.
void next_piece(VectorCanvas& v, MachineSketch& s) {
    if (v.flat()) v.set_flat(piece_label(s.pieces));
    ++s.pieces;
}

// Drawing words for machines: every shape filled and outlined in a darker tone of its colour.
class Pen : public OutlinedPen {
public:
    Pen(VectorCanvas& v, MachineSketch& s) : OutlinedPen(v, {line_w, ink_shade, 6}), s_(s) {}

    // Records a point and paints nothing. The numbers are stored as given, so a translate or
    // rotate active on the canvas does not reach them; they have to be in the recipe's own
    // coordinates.
    void feature(double x, double y) { s_.features.push_back({x, y}); }
    // What is drawn from here on is the next component of the machine, where puzzle parts
    // may come apart.
    void piece() { next_piece(v_, s_); }
    // Notes a wheel for later instead of painting it, so whatever the recipe draws afterwards
    // still ends up behind the wheel. The centre is rounded to whole units and the radius is not:
    // a lorry's front wheel at -222.4 is stored as -222.
    void wheel(double x, double y, double r, WheelKind kind = WheelKind::tyre) {
        s_.wheels.push_back({std::round(x), std::round(y), r, kind});
    }

    // A thick bar along a polyline with round ends and joints.
    void beam(const std::vector<Point>& p, double w, Colour c) {
        // The dark stroke goes first and is wider by one outline width on each side: a 34 wide
        // boom gets a 42 wide dark band under it, leaving 4 showing all round. The path is laid
        // again for the second stroke. In the other order the dark band would hide the colour.
        path(p);
        v_.stroke(ink(c), w + 2 * line_w);
        path(p);
        v_.stroke(c, w);
    }
    void stroke(const std::vector<Point>& p, double w, Colour c) {
        path(p);
        v_.stroke(c, w);
    }
    void pin(Point p, double r = 7) {
        v_.circle(p.x, p.y, r);
        // The second argument keeps the circle as the current path after filling, so the stroke on
        // the next line can outline it without drawing it again.
        v_.fill(dark_steel, true);
        v_.stroke(black, 2);
    }
    void light(double x, double y, double r = 9) { disc(x, y, r, lamp); }
    void beacon(double x, double y, Colour c = {255, 150, 30, 255}) {
        box(x - 14, y - 4, 28, 12, dark_steel, 3);
        // The dome starts on the top edge of its base. Its control points lie 20 above that edge,
        // which lifts the curve by three quarters of that, 15, so the beacon reaches up to y - 19.
        v_.move_to(x - 12, y - 4);
        v_.curve_to(x - 12, y - 24, x + 12, y - 24, x + 12, y - 4);
        v_.close();
        outlined(c);
    }
    // A glass pane with a shine.
    void window(const std::vector<Point>& p) {
        poly(p, glass);
        if (p.size() < 3) return;
        // The shine is a slanting band from the edge p[0]-p[1] to the opposite edge p[2]-p[3], so
        // the corners must come in order round the pane. For a pane 100 wide that starts at its
        // top left and goes clockwise, the band covers 30 to 55 along the top and 25 to 50 along
        // the bottom. Starting at another corner makes the band run across the pane instead of
        // down it.
        Point a = lerp(p[0], p[1], 0.3), b = lerp(p[0], p[1], 0.55);
        Point c = lerp(p[2], p[3], 0.5), d = lerp(p[2], p[3], 0.75);
        v_.polygon({a, b, c, d});
        v_.fill({255, 255, 255, 110});
    }
    // A driver's cab facing left, from x0 (front) to x1, top to bottom.
    void cab(double x0, double x1, double top, double bottom, Colour c) {
        // Every measure of the cab is a share of its width and height, so it scales with the
        // machine. For a cab from -295 to -150 and -80 to 80, the width is 145 and the height 160:
        // the windscreen's foot is at -80 + 67.2 = -12.8 and the roof begins at -295 + 40.6 =
        // -254.4.
        const double w = x1 - x0, h = bottom - top;
        poly({{x0, bottom}, {x0, top + 0.42 * h}, {x0 + 0.28 * w, top}, {x1, top}, {x1, bottom}},
             c);
        window({{x0 + 0.1 * w, top + 0.42 * h},
                {x0 + 0.33 * w, top + 0.1 * h},
                {x1 - 0.1 * w, top + 0.1 * h},
                {x1 - 0.1 * w, top + 0.42 * h}});
        // The door's edge and its handle lie at 0.62 and 0.68 to 0.8 of the width, below the
        // window's foot at 0.42 of the height, so they do not cross the glass.
        stroke({{x0 + 0.62 * w, top + 0.5 * h}, {x0 + 0.62 * w, bottom - 6}}, 3, ink(c));
        stroke({{x0 + 0.68 * w, top + 0.58 * h}, {x0 + 0.8 * w, top + 0.58 * h}}, 4, ink(c));
        light(x0 + 8, bottom - 16);
        // The bumper sticks out 8 in front of x0, so a cab takes up slightly more room than the
        // range it is given.
        box(x0 - 8, bottom - 12, 34, 16, dark_steel, 4);
    }
    // An operator's cabin with large glass.
    void cabin(double x0, double x1, double top, double bottom, Colour c) {
        box(x0, top, x1 - x0, bottom - top, c, 10);
        window({{x0 + 10, top + 10},
                {x1 - 10, top + 10},
                {x1 - 10, bottom - 18},
                {x0 + 10, bottom - 18}});
    }
    // Crawler tracks with their two end wheels turning.
    void tracks(double x0, double x1, double top, double bottom) {
        // The height sets the roundness of the ends, the size of the end wheels and the spacing of
        // the rollers. It must be more than 20: the inner band is h - 20 high, and the roller loop
        // advances by a multiple of h / 2 - 10.
        const double h = bottom - top;
        box(x0, top, x1 - x0, h, black, h / 2);
        box(x0 + 10, top + 10, x1 - x0 - 20, h - 20, dark_steel, (h - 20) / 2);
        // The treads are short lighter marks along the upper and lower runs, 22 apart, set just
        // inside the belt's edge so that they do not widen the outline.
        for (double x = x0 + 10; x < x1 - 5; x += 22) {
            v_.rect(x, top + 1, 8, 6);
            v_.fill(tyre.shade(0.15));
            v_.rect(x, bottom - 7, 8, 6);
            v_.fill(tyre.shade(0.15));
        }
        const double r = h / 2 - 10;
        // The support rollers fill the space between the two end wheels. With x0 = -170, x1 = 190
        // and a height of 82, r is 31 and the step 49.6, so x takes -88, -38.4, 11.2 and 60.8,
        // which gives four rollers; the next value, 110.4, is past the limit of 108.
        for (double x = x0 + h; x < x1 - h; x += 2 * r * 0.8)
            disc(x + r * 0.4, top + h / 2 + 8, r * 0.45, steel);
        // The end wheels go to the sketch like road wheels, centred in the rounded ends of the
        // belt. They are 10 smaller in radius than those ends, so a rim of belt stays visible
        // round them.
        wheel(x0 + h / 2, top + h / 2, r);
        wheel(x1 - h / 2, top + h / 2, r);
    }
    // A hook on a cable hanging from `from` down to `hook_y`.
    void hook(Point from, double hook_y) {
        // The cable runs on to 14 above hook_y, inside the block that spans hook_y - 22 to hook_y
        // - 2. The block is drawn after it and hides the cut end.
        stroke({from, {from.x, hook_y - 14}}, 3, black);
        box(from.x - 12, hook_y - 22, 24, 20, lamp, 4);
        v_.move_to(from.x, hook_y - 2);
        v_.line_to(from.x, hook_y + 12);
        v_.arc(from.x - 10, hook_y + 12, 10, 0, 180);
        // The shank and its half circle are stroked twice, 9 wide in dark and then 5 wide in
        // steel, which leaves a 2 wide edge. The arc runs from 0 to 180 degrees through the
        // bottom, so the hook opens to the left and its centre line reaches down to hook_y + 22.
        v_.stroke(ink(steel), 9);
        v_.move_to(from.x, hook_y - 2);
        v_.line_to(from.x, hook_y + 12);
        v_.arc(from.x - 10, hook_y + 12, 10, 0, 180);
        v_.stroke(steel, 5);
    }
    // An excavator's bucket hanging from `at`, opening to the left.
    void bucket(Point at, double size, double angle, Colour c) {
        const double s = size;
        // The outline is given as shares of the size, measured from the pivot, and then turned
        // about that pivot. The bucket therefore stays attached to the stick at any angle.
        std::vector<Point> p = {
            {at.x + 0.3 * s, at.y - 0.2 * s},  {at.x + 0.35 * s, at.y + 0.5 * s},
            {at.x - 0.1 * s, at.y + 0.85 * s}, {at.x - 0.6 * s, at.y + 0.8 * s},
            {at.x - 0.35 * s, at.y + 0.3 * s}, {at.x - 0.3 * s, at.y - 0.2 * s}};
        poly(turned(p, at, angle), c);
        // The teeth start on the bucket's lower edge and are turned by the same angle about the
        // same pivot, so they stay on that edge. At size 90, before turning, the first goes from
        // 54 left and 72 down to 64.8 left and 86.4 down, and the next ones follow 14.4 further
        // right.
        for (int i = 0; i < 3; ++i) {
            Point tip = turn({at.x - 0.6 * s + i * 0.16 * s, at.y + 0.8 * s}, at, angle);
            Point end =
                turn({at.x - 0.72 * s + i * 0.16 * s, at.y + 0.8 * s + 0.16 * s}, at, angle);
            beam({tip, end}, 5, steel);
        }
        // Drawn last so that the pin covers the joint between the stick and the bucket.
        pin(at);
    }
    // A closed load box standing on y = bottom.
    void crate(double x0, double x1, double top, double bottom, Colour c) {
        box(x0, top, x1 - x0, bottom - top, c, 8);
        // The ribs start 30 in from the left and stop before the last 15 on the right, which keeps
        // them clear of the rounded corners whatever the crate's width.
        for (double x = x0 + 30; x < x1 - 15; x += 40)
            stroke({{x, top + 8}, {x, bottom - 8}}, 3, c.shade(-0.25));
    }
    void mudguard(double x, double r, Colour c) {
        // A half disc centred on the axle with a radius 12 larger than the wheel's. The wheel is
        // painted over it later and leaves that 12 wide band as the visible guard. The axle height
        // is taken as ground - r, so the guard fits a wheel standing on the common ground line.
        v_.move_to(x - r - 12, ground - r + 4);
        v_.arc(x, ground - r, r + 12, 180, 360);
        v_.close();
        outlined(c.shade(-0.15));
    }

private:
    // Lays the points down as an open line and strokes nothing. An empty list adds nothing to the
    // path, so p[0] is not read in that case.
    void path(const std::vector<Point>& p) {
        if (p.empty()) return;
        v_.move_to(p[0].x, p[0].y);
        for (std::size_t i = 1; i < p.size(); ++i) v_.line_to(p[i].x, p[i].y);
    }

    // A reference, not a copy: the sketch has to outlive the pen, and draw_machine reads from it
    // what the recipe has noted through the pen.
    MachineSketch& s_;
};

struct Truck {
    double bed_x0, bed_x1, bed_top;  // the free chassis behind the cab
};

// A lorry facing left: cab at `front`, `axles` wheels of radius r, chassis to `back`.
Truck truck(Pen& p, Colour c, int axles, double front = -290, double back = 290, double cab_w = 130,
            double cab_h = 175, double r = 46) {
    // The chassis sits 42 above the tops of its wheels' axle line: with the default radius of 46
    // its top is at 200 - 46 - 42 = 112, and most body heights in the lorry recipes are measured
    // up from there.
    const double chassis_top = ground - r - 42;
    std::vector<double> xs = {front + cab_w * 0.52};
    const double last = back - r - 24;
    // The first wheel stands under the cab; the others are counted back from the rear end, 10
    // apart from tread to tread. With back = 290, r = 46 and three axles, last is 220 and the step
    // is 102, so the rear wheels stand at 118 and 220. With two axles there is just the one at
    // 220.
    for (int i = 0; i < std::max(1, axles - 1); ++i)
        xs.push_back(last - (axles - 2 - i) * (2 * r + 10));
    p.box(front + 10, chassis_top, back - front - 14, 34, dark_steel, 4);
    // The guards are painted together with the chassis, before the cab, so the cab covers the part
    // of the front guard that reaches up into it.
    for (double x : xs) p.mudguard(x, r, c);
    p.piece();
    // cab_h counts from 30 below the chassis top, so the cab overlaps the frame and leaves no gap.
    // With the defaults it spans 112 + 30 - 175 = -33 to 146.
    p.cab(front, front + cab_w, chassis_top + 30 - cab_h, chassis_top + 34, c);
    for (double x : xs) p.wheel(x, ground - r, r);
    p.feature(front + cab_w * 0.5, chassis_top - cab_h / 2 + 20);
    p.feature((front + cab_w + back) / 2, chassis_top + 17);
    // Opens the piece for the load or body before returning. A recipe can draw straight after
    // truck(); calling piece() first would leave a piece number with nothing painted in it.
    p.piece();
    // The bed begins 8 behind the cab, which leaves a small gap there. With the default sizes it
    // runs from -152 to 290 with its top at 112.
    return {front + cab_w + 8, back, chassis_top};
}

void wheel_pair(Pen& p, int axles, double x0, double x1, double r, double g = ground) {
    // At least two wheels are placed, which also keeps the divisor n - 1 above zero. The first
    // stands at x0, the last at x1 and the rest evenly between: three axles from -80 to 180 give
    // -80, 50 and 180.
    const int n = std::max(2, axles);
    for (int i = 0; i < n; ++i) p.wheel(x0 + (x1 - x0) * i / (n - 1), g - r, r);
}

// An excavator-like machine on tracks; answers the point where its boom starts.
Point crawler(Pen& p, Colour c, double x0 = -170, double x1 = 190) {
    // The chassis is built from the ground up, a piece for each stage, so that each stage overlaps
    // the one below: tracks, underframe, body with its exhaust, counterweight, cabin.
    p.tracks(x0, x1, 118, ground);
    p.piece();
    p.box(x0 + 20, 100, x1 - x0 - 40, 24, dark_steel, 4);
    p.piece();
    // The exhaust is stroked before the body in the same piece, so its foot at y = 30 is tucked
    // behind the body's top edge.
    p.stroke({{x0 + 170, 30}, {x0 + 170, -10}}, 10, black);  // exhaust
    p.box(x0 + 30, 30, x1 - x0 + 30, 76, c, 12);
    p.piece();
    p.box(x1 - 10, 20, 60, 90, c.shade(-0.25), 14);  // counterweight
    p.piece();
    p.cabin(x0 + 40, x0 + 140, -70, 40, c);
    // Leaves a fresh piece open, so the caller's first shapes, the boom in most cases, become a
    // piece of their own without another call.
    p.piece();
    p.feature((x0 + x1) / 2 + 40, 70);
    p.feature(x0 + 90, -15);
    p.feature((x0 + x1) / 2, 160);
    p.feature(x1 + 20, 65);
    // The boom's foot lies on the front edge of the body box, which also starts at x0 + 30. With
    // the default x0 that is -140, 60.
    return {x0 + 30, 60};
}

void excavator(Pen& p, const MachinePlan& m) {
    const Point base = crawler(p, m.colour);
    const Point elbow{-200, -150}, wrist{-262, 20};
    p.beam({base, elbow}, 34, m.colour);
    // The ram is laid along the boom's own centre line, from 20 to 70 percent of its length, so it
    // follows if either end of the boom is moved.
    p.stroke({lerp(base, elbow, 0.2), lerp(base, elbow, 0.7)}, 8, steel);  // ram
    p.piece();
    p.beam({elbow, wrist}, 24, m.colour);
    // The elbow pin comes after the stick because both arms end here; drawn earlier, the stick
    // would cover it. It belongs to the stick's piece.
    p.pin(elbow);
    p.piece();
    p.bucket(wrist, 90, 10, m.colour.shade(-0.1));
    p.feature(-130, -50);
    p.feature(-235, -60);
    p.feature(-280, 75);
}

void hydro_hammer(Pen& p, const MachinePlan& m) {
    const Point base = crawler(p, m.colour);
    const Point elbow{-190, -140}, wrist{-250, -20};
    p.beam({base, elbow}, 34, m.colour);
    p.piece();
    p.beam({elbow, wrist}, 24, m.colour);
    p.pin(elbow);
    p.piece();
    p.box(-278, -30, 56, 150, dark_steel, 10);  // the hammer
    p.box(-270, -10, 40, 60, m.colour.shade(0.2), 6);
    p.poly({{-262, 120}, {-238, 120}, {-250, 185}}, steel);  // chisel
    // The hammer's housing covers the end of the stick, so the pin is drawn after it to show the
    // joint on top.
    p.pin(wrist);
    p.feature(-125, -45);
    p.feature(-250, 60);
}

void destroyer(Pen& p, const MachinePlan& m) {
    const Point base = crawler(p, m.colour);
    const Point tip{-230, -175};
    p.beam({base, tip}, 30, m.colour);
    // Dashes along the centre line, each 0.06 of the boom long and starting 0.12 after the one
    // before. The first covers 0.10 to 0.16 and the last starts at 0.94, ending at the tip.
    for (double t = 0.1; t < 0.95; t += 0.12) {  // lattice
        p.stroke({lerp(base, tip, t), lerp(base, tip, t + 0.06)}, 3, ink(m.colour));
    }
    p.piece();
    p.stroke({tip, {-235, 20}}, 4, black);
    p.stroke({{-235, 20}, {-235, 40}}, 8, dark_steel);
    p.disc(-235, 85, 48, dark_steel);  // the wrecking ball
    // A pale, half transparent spot towards the upper left makes the ball look round. It is
    // painted without an outline, which is why it goes through the canvas and not through disc().
    p.v().circle(-250, 68, 12);
    p.v().fill({255, 255, 255, 80});
    p.feature(-110, -60);
    p.feature(-235, 85);
    p.feature(-200, -140);
}

void bulldozer(Pen& p, const MachinePlan& m) {
    p.tracks(-170, 195, 110, ground);
    p.piece();
    p.box(-160, 15, 220, 100, m.colour, 12);  // engine hood
    p.box(-150, 28, 130, 34, m.colour.shade(-0.2), 5);
    for (double x = -140; x < -30; x += 18) p.stroke({{x, 34}, {x, 56}}, 4, ink(m.colour));
    p.piece();
    p.box(40, 5, 150, 110, m.colour.shade(-0.1), 12);
    p.cabin(50, 180, -120, 15, m.colour);
    p.piece();
    p.stroke({{-60, 15}, {-60, -45}}, 12, black);  // exhaust
    p.box(-68, -52, 16, 10, dark_steel, 2);
    p.piece();
    // Two push arms from the track frame and a lift ram from the hood hold the blade.
    p.beam({{-60, 160}, {-234, 160}}, 22, m.colour.shade(-0.25));
    p.beam({{-130, 40}, {-226, 20}}, 14, steel);
    p.beam({{-130, 40}, {-180, 30}}, 22, dark_steel);
    p.pin({-60, 160});
    p.piece();
    // The blade: a tall curved plate, its hollow side to the front.
    p.v().move_to(-246, -82);
    p.v().curve_to(-212, -20, -212, 140, -252, 198);
    p.v().line_to(-318, 198);
    p.v().curve_to(-286, 140, -286, -20, -322, -82);
    p.v().close();
    p.v().fill_linear({-322, 0}, {-214, 0}, {{0, m.colour.shade(0.3)}, {1, m.colour.shade(-0.25)}},
                      true);
    p.v().stroke(ink(m.colour), line_w);
    p.stroke({{-318, -80}, {-248, -80}}, 8, m.colour.shade(-0.3));  // top rim
    p.stroke({{-314, 194}, {-256, 194}}, 9, steel);                 // cutting edge
    p.pin({-234, 160}, 9);
    p.pin({-226, 20});
    p.piece();
    p.beam({{195, 120}, {250, 130}, {258, 192}}, 16, dark_steel);  // ripper
    p.feature(-258, 60);
    p.feature(-50, 65);
    p.feature(115, -50);
    p.feature(10, 165);
    p.feature(245, 160);
    p.feature(-160, 150);
}

void dumper(Pen& p, const MachinePlan& m) {
    const double r = 56;
    p.box(-260, 70, 520, 40, dark_steel, 4);
    p.piece();
    p.cab(-295, -150, -80, 80, m.colour);
    p.piece();
    const Point hinge{270, 60};
    // The bed is described level and turned about the hinge when it is drawn. The heap, the bed,
    // the line along its side and the upper end of the ram use the same hinge and the same 8
    // degrees; changing one alone would pull them apart.
    std::vector<Point> bed = {{-120, 60}, {-140, -70}, {280, -70}, {290, 60}};
    // The heap is painted before the bed. Its lower edge lies on the bed's upper edge at y = -70,
    // so the bed's outline covers the join.
    p.poly(turned({{-100, -70}, {-40, -115}, {120, -125}, {230, -95}, {270, -70}}, hinge, 8),
           earth);
    p.piece();
    p.poly(turned(bed, hinge, 8), m.colour);
    p.stroke(turned({{-110, -20}, {270, -20}}, hinge, 8), 5, ink(m.colour));
    p.piece();
    p.beam({{-60, 100}, turn({-60, 40}, hinge, 8)}, 14, steel);  // tipping ram
    p.piece();
    p.mudguard(-215, r, m.colour);
    const int n = std::max(2, m.axles);
    p.wheel(-215, ground - r, r);
    // The first wheel is fixed under the cab and the others share the stretch from 90 to 220. Two
    // axles put the rear wheel at 170; three give 90 and 220; four give 90, 155 and 220. The test
    // for n > 2 also avoids a division by zero with two axles.
    for (int i = 1; i < n; ++i) p.wheel(90 + (n > 2 ? (i - 1) * 130 / (n - 2) : 80), ground - r, r);
    p.feature(-222, 0);
    p.feature(80, -40);
    p.feature(0, 90);
    p.feature(200, -90);
}

void trimming_machine(Pen& p, const MachinePlan& m) {
    p.box(-200, 40, 250, 70, m.colour, 14);  // hood
    for (double x = -190; x < -140; x += 14) p.stroke({{x, 52}, {x, 96}}, 4, ink(m.colour));
    p.piece();
    p.box(-120, 100, 260, 30, dark_steel, 4);
    p.piece();
    p.cabin(20, 200, -130, 60, m.colour);
    p.piece();
    p.stroke({{-60, 40}, {-60, -10}}, 10, black);
    p.piece();
    p.beam({{-100, 30}, {-190, -110}, {-265, -30}}, 20, m.colour.shade(-0.15));
    p.pin({-190, -110});
    p.piece();
    p.disc(-268, 15, 38, steel);  // the trimmer's saw
    // Twelve teeth, 30 degrees apart. Each is a triangle whose base spans 12 degrees of the
    // blade's rim, at radius 38, and whose tip lies about 48 from the centre and off to one side,
    // which gives the teeth their slant.
    for (int i = 0; i < 12; ++i) {
        Point a = turn({-268, 15 - 38}, {-268, 15}, i * 30),
              b = turn({-262, 15 - 48}, {-268, 15}, i * 30);
        p.poly({a, b, turn(a, {-268, 15}, 12)}, steel);
    }
    p.pin({-268, 15}, 9);
    p.piece();
    p.mudguard(-150, 48, m.colour);
    // The two wheels differ in size, 48 and 72, so each centre is set its own radius above the
    // ground line and both treads touch it.
    p.wheel(-150, ground - 48, 48);
    p.wheel(120, ground - 72, 72);
    p.feature(-80, 70);
    p.feature(110, -40);
    p.feature(-190, -60);
    p.feature(-268, 15);
}

void auger(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles, -290, 230);
    p.box(t.bed_x0, t.bed_top - 40, 110, 40, m.colour.shade(-0.15), 6);  // power pack
    const double x = 190;
    p.piece();
    p.box(x - 14, -190, 28, 290, steel, 4);  // mast
    for (double y = -180; y < 90; y += 30) p.stroke({{x - 14, y}, {x + 14, y + 22}}, 3, dark_steel);
    p.piece();
    p.box(x + 16, -120, 36, 40, m.colour, 6);  // drill head
    p.box(x + 28, -80, 12, 40, dark_steel, 2);
    p.piece();
    // The flights are painted first and the shaft over their middle, so they seem to wind round
    // it. They are 26 apart, and the shaft ends at y = 190, 10 above the ground line.
    for (double y = -40; y < 185; y += 26) {  // the screw
        p.poly({{x + 10, y}, {x + 58, y + 10}, {x + 58, y + 18}, {x + 10, y + 8}},
               steel.shade(-0.1));
    }
    p.box(x + 28, -40, 12, 230, dark_steel, 4);
    p.piece();
    p.beam({{x - 20, 60}, {x - 90, t.bed_top}}, 10, steel);
    p.feature(x + 34, 80);
    p.feature(x, -120);
    p.feature(t.bed_x0 + 55, t.bed_top - 20);
}

// The far end of a wide drum, showing behind its near end as the cylinder's length.
void drum_shell(Pen& p, double x, double r) {
    // The far end is moved 22 to the right and 16 up from the near end. The outline goes from the
    // near top to the far top, round the far end's right half (270 is the top, 450 the bottom) and
    // back to the near bottom. The near end itself is the drum wheel painted later, so the shell
    // has to use the same x and r as that wheel.
    const double dx = 22, dy = -16, y = ground - r;
    p.v().move_to(x, y - r);
    p.v().line_to(x + dx, y - r + dy);
    p.v().arc(x + dx, y + dy, r, 270, 450);
    p.v().line_to(x, y + r);
    p.v().close();
    p.v().fill_linear({x, y - r}, {x, y + r}, {{0, steel.shade(0.35)}, {1, steel.shade(-0.4)}},
                      true);
    p.v().stroke(black, line_w);
}

// The upper half of a ring round `c`, from `r_in` to `r_out`.
std::vector<Point> arch(Point c, double r_in, double r_out) {
    std::vector<Point> pts;
    // Twenty-four steps of 7.5 degrees make 180. The negative angle turns clockwise, so the outer
    // edge goes from the left over the top (i = 12) to the right, and the inner edge comes back
    // the other way. Walking both in the same direction would make the outline cross itself.
    for (int i = 0; i <= 24; ++i) pts.push_back(turn({c.x - r_out, c.y}, c, -7.5 * i));
    for (int i = 24; i >= 0; --i) pts.push_back(turn({c.x - r_in, c.y}, c, -7.5 * i));
    return pts;
}

void soger(Pen& p, const MachinePlan& m) {
    // The drum at the front and the tyre under the cab stand on one ground line.
    constexpr double g = 272, drum_r = 58, tyre_r = 58;
    const Point drum{-62, g - drum_r}, tyre{168, g - tyre_r};
    const Colour frame = m.colour.shade(-0.12);
    // The rear frame over the tyre.
    p.box(40, 40, 215, 140, frame, 10);
    p.piece();
    // The rear body round the cab: the fuel tank ahead of it, the engine bay behind.
    p.box(50, -60, 205, 110, m.colour, 14);
    for (double y = -40; y < 40; y += 14) p.stroke({{234, y}, {246, y}}, 4, ink(m.colour));
    p.piece();
    // The operator's cab under its roof.
    p.box(144, -130, 80, 170, m.colour.shade(-0.05), 10);
    p.window({{154, -118}, {214, -118}, {214, -20}, {154, -20}});
    p.box(132, -146, 104, 20, m.colour.shade(-0.25), 6);
    p.piece();
    // The front frame, its head reaching up with the lamp.
    p.poly({{-200, -45}, {-118, -45}, {-118, 0}, {80, 0}, {80, 112}, {-150, 112}, {-200, 62}},
           frame);
    p.light(-182, -22);
    p.box(-212, 20, 40, 20, dark_steel, 4);  // front bumper
    p.piece();
    // The engine in the middle, its exhaust standing up.
    p.stroke({{40, -35}, {40, -95}}, 12, black);
    p.box(-30, -45, 110, 115, m.colour.shade(0.1), 14);
    for (double x = -12; x < 70; x += 16) p.stroke({{x, -25}, {x, 45}}, 4, ink(m.colour));
    p.piece();
    // The yoke over the drum, and the joint where it turns.
    p.poly(arch(drum, drum_r + 4, drum_r + 52), dark_steel);
    p.pin({drum.x + 70, drum.y - 40}, 10);
    p.wheel(drum.x, drum.y, drum_r, WheelKind::drum);
    p.wheel(tyre.x, tyre.y, tyre_r);
}

void logger(Pen& p, const MachinePlan& m) {
    const double g = 216;
    p.box(-250, 60, 230, 70, m.colour, 10);  // front frame
    p.piece();
    p.box(-40, 55, 320, 80, m.colour.shade(-0.1), 10);
    p.piece();
    p.disc(-48, 82, 26, dark_steel);  // the joint
    p.piece();
    p.cabin(-240, -110, -90, 70, m.colour);
    p.piece();
    // Logs on the bunk, their cut ends to the front.
    for (int row = 0; row < 3; ++row) {
        const double y = 25 - row * 32, x = 30 + row * 8;
        p.box(x, y - 16, 250 - 8 * row, 32, wood, 16);
        p.disc(x + 16, y, 13, wood.shade(0.3));
    }
    p.stroke({{30, 55}, {30, -90}}, 8, dark_steel);
    p.stroke({{285, 55}, {285, -90}}, 8, dark_steel);
    // The crane with its grapple.
    p.piece();
    p.beam({{-40, 40}, {-30, -130}, {110, -110}}, 20, m.colour.shade(0.1));
    p.pin({-30, -130});
    p.piece();
    p.beam({{110, -110}, {125, -60}}, 12, dark_steel);
    p.poly({{108, -62}, {142, -62}, {150, -30}, {100, -30}}, dark_steel);
    // The wheels have two sizes, and each centre is taken up from g by its own radius, so the
    // treads meet at y = 216. Their number is fixed here and does not follow the plan's axle
    // count.
    p.wheel(-180, g - 55, 55);
    p.wheel(111, g - 40, 40);
    p.wheel(230, g - 40, 40);
}

void g47_moving_truck(Pen& p, const MachinePlan& m) {
    const double r = 32;
    p.box(-335, 120, 660, 28, dark_steel, 4);
    p.piece();
    p.cab(-348, -210, -40, 150, m.colour.shade(0.2));
    p.piece();
    p.crate(-205, 338, -150, 130, m.colour);
    p.box(-180, -130, 300, 60, {255, 255, 255, 200}, 8);  // a plain side panel
    p.piece();
    p.box(250, 70, 90, 40, dark_steel, 4);  // tail lift
    p.wheel(-301, ground - r, r);
    p.wheel(-127, ground - r, r);
    p.wheel(289, ground - r, r);
}

void flatbed_truck(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles, -290, 315);
    p.box(t.bed_x0, t.bed_top - 22, t.bed_x1 - t.bed_x0, 24, m.colour.shade(-0.1), 4);
    p.piece();
    // Each row of planks is 22 high and the second rests on the first, so the top of the stack is
    // at bed_top - 66. The bricks below start from that height.
    for (int row = 0; row < 2; ++row) {  // planks along the bed
        p.box(t.bed_x0 + 6, t.bed_top - 44 - row * 22, t.bed_x1 - t.bed_x0 - 6, 22,
              wood.shade(0.1 * row), 4);
    }
    p.piece();
    for (int row = 0; row < 2; ++row) {  // and a pallet of bricks on them
        // The lower row has five bricks and the upper four. Bricks are 42 apart and the upper row
        // is moved by 21, half of that, so each upper brick sits over a joint. The lower row's
        // underside is at bed_top - 68, 2 above the planks.
        for (int i = 0; i < 5 - row; ++i) {
            p.box(t.bed_x0 + 40 + i * 42 + row * 21, t.bed_top - 90 - row * 24, 40, 22,
                  {190, 80, 60, 255}, 3);
        }
    }
    p.feature(t.bed_x0 + 130, t.bed_top - 80);
}

void concrete_mixer(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    const Point c{80, -10};
    p.beam({{t.bed_x0 + 10, t.bed_top}, {t.bed_x0 + 30, -40}}, 14, dark_steel);
    p.beam({{250, t.bed_top}, {240, 30}}, 14, dark_steel);
    p.piece();
    // The drum is drawn around its own centre in turned coordinates. The ellipse is laid twice:
    // once to fill and outline it, once as the clip for the stripes, which start outside the drum
    // and are cut off at its edge.
    p.v().save();
    p.v().translate(c.x, c.y);
    p.v().rotate(14);
    p.v().ellipse(0, 0, 165, 82);
    p.v().fill_linear({0, -82}, {0, 82}, {{0, steel.shade(0.4)}, {1, steel.shade(-0.2)}}, true);
    p.v().stroke(ink(steel), line_w);
    p.v().ellipse(0, 0, 165, 82);
    p.v().clip();
    for (double x = -200; x < 200; x += 48) {
        p.v().move_to(x, -90);
        p.v().curve_to(x + 20, -30, x + 10, 30, x + 30, 90);
        p.v().stroke(m.colour, 16);
    }
    // Ends both the turned coordinates and the clip. Without it the chute would be drawn turned
    // and cut to the drum's shape.
    p.v().restore();
    p.piece();
    p.beam({{235, 30}, {290, 90}}, 14, m.colour.shade(-0.2));  // chute
    p.feature(80, -10);
    p.feature(270, 60);
}

void cargo_truck(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    p.box(t.bed_x0, t.bed_top - 110, t.bed_x1 - t.bed_x0, 112, m.colour.shade(-0.05), 6);
    for (double x = t.bed_x0 + 24; x < t.bed_x1 - 10; x += 30) {
        p.stroke({{x, t.bed_top - 100}, {x, t.bed_top - 8}}, 4, ink(m.colour));
    }
    p.feature((t.bed_x0 + t.bed_x1) / 2, t.bed_top - 60);
}

void tipper_truck(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    // The hinge is the bed's lower rear corner, so that corner stays in place while the heap, the
    // bed and the ram's upper end turn about it by the same 10 degrees. The heap is painted first
    // and its lower edge is covered by the bed's rim.
    const Point hinge{t.bed_x1 - 10, t.bed_top};
    p.poly(turned({{t.bed_x0 + 20, t.bed_top - 100},
                   {t.bed_x0 + 80, t.bed_top - 150},
                   {t.bed_x1 - 80, t.bed_top - 150},
                   {t.bed_x1 - 10, t.bed_top - 100}},
                  hinge, 10),
           earth);
    p.piece();
    p.poly(turned({{t.bed_x0, t.bed_top - 110},
                   {t.bed_x1, t.bed_top - 110},
                   {t.bed_x1 - 10, t.bed_top},
                   {t.bed_x0 + 10, t.bed_top}},
                  hinge, 10),
           m.colour.shade(0.1));
    p.piece();
    p.beam({{t.bed_x0 + 40, t.bed_top + 10}, turn({t.bed_x0 + 40, t.bed_top - 20}, hinge, 10)}, 14,
           steel);
    p.feature((t.bed_x0 + t.bed_x1) / 2, t.bed_top - 70);
}

void box_truck(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    p.crate(t.bed_x0, t.bed_x1, t.bed_top - 200, t.bed_top + 2, m.colour.shade(0.45));
    p.piece();
    p.stroke({{t.bed_x1 - 12, t.bed_top - 190}, {t.bed_x1 - 12, t.bed_top - 8}}, 5, dark_steel);
    p.feature((t.bed_x0 + t.bed_x1) / 2, t.bed_top - 100);
}

void container_truck(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    // Body, ribs and outline are all derived from this one darker tone, so the container stays
    // distinct from the cab in whatever colour the plan gives.
    const Colour box_c = m.colour.shade(-0.3);
    p.box(t.bed_x0, t.bed_top - 150, t.bed_x1 - t.bed_x0, 152, box_c, 3);
    for (double x = t.bed_x0 + 14; x < t.bed_x1 - 8; x += 16) {
        p.stroke({{x, t.bed_top - 140}, {x, t.bed_top - 10}}, 5, box_c.shade(-0.25));
    }
    p.piece();
    for (double x : {t.bed_x0 + 6, t.bed_x1 - 14}) p.box(x, t.bed_top - 8, 8, 8, dark_steel, 1);
    p.feature((t.bed_x0 + t.bed_x1) / 2, t.bed_top - 75);
}

// Shared by several lorry cranes that differ in where the boom ends, how far the hook hangs down
// and what hangs on it: load 1 is a roof truss, 2 a beam, and other values hang nothing.
void crane_truck(Pen& p, const MachinePlan& m, Point tip, double hook_y, int load) {
    Truck t = truck(p, m.colour, m.axles);
    const Point base{t.bed_x0 + 60, t.bed_top - 30};
    p.box(t.bed_x0 + 10, t.bed_top - 60, 120, 62, m.colour.shade(-0.15), 10);  // turret
    p.piece();
    p.box(t.bed_x0 + 140, t.bed_top + 10, 14, 40, dark_steel, 2);  // outrigger
    p.piece();
    p.beam({base, tip}, 30, lamp.shade(-0.05));
    p.piece();
    // A thicker beam over the first 55 percent of the boom makes it look like an outer section
    // with a thinner one sliding out. It follows the full-length boom so that it lies in front.
    p.beam({base, lerp(base, tip, 0.55)}, 40, lamp.shade(-0.15));
    p.beam({lerp(base, tip, 0.1), {t.bed_x0 + 60, t.bed_top - 60}}, 10, steel);
    p.pin(base, 9);
    p.piece();
    p.hook(tip, hook_y);
    // Opened whether or not there is a load. With load 0 nothing is painted in it, so a piece
    // number can exist without a single pixel in the piece picture.
    p.piece();
    if (load == 1) {  // a roof truss on the hook
        p.stroke({{tip.x - 60, hook_y + 24}, {tip.x, hook_y + 10}, {tip.x + 60, hook_y + 24}}, 3,
                 black);
        // The truss has its peak at hook_y + 24, just under the hook's lowest point at about
        // hook_y + 22, and the sling lines slope down from the hook on both sides.
        p.poly({{tip.x - 80, hook_y + 90}, {tip.x, hook_y + 24}, {tip.x + 80, hook_y + 90}},
               {200, 70, 50, 255});
    } else if (load == 2) {  // a beam on the hook
        p.box(tip.x - 90, hook_y + 24, 180, 22, steel, 3);
    }
    p.feature(lerp(base, tip, 0.5).x, lerp(base, tip, 0.5).y);
    p.feature(tip.x, hook_y + 20);
    p.feature(t.bed_x0 + 70, t.bed_top - 30);
}

void aerial_platform(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    const Point base{200, t.bed_top - 30}, knee{-30, -130}, top{-190, -110};
    p.box(150, t.bed_top - 60, 110, 62, m.colour.shade(-0.15), 10);
    p.piece();
    p.beam({base, knee}, 24, steel);
    p.piece();
    // The upper arm is thinner than the lower one, and the knee pin is drawn after both so that it
    // covers the place where they meet.
    p.beam({knee, top}, 20, steel.shade(0.2));
    p.pin(knee, 9);
    p.piece();
    // The basket's back is mostly transparent, so what lies behind shows through; rails, posts and
    // floor are then drawn over it, the floor last to cover the feet of the posts.
    p.box(-270, -175, 110, 70, {255, 255, 255, 60}, 6);  // the basket
    p.stroke({{-270, -175}, {-160, -175}}, 6, m.colour);
    p.stroke({{-270, -150}, {-160, -150}}, 4, m.colour);
    for (double x = -265; x <= -160; x += 26) p.stroke({{x, -175}, {x, -105}}, 4, m.colour);
    p.box(-275, -112, 120, 16, m.colour.shade(-0.1), 4);
    p.feature(90, -70);
    p.feature(-215, -140);
    p.feature(205, t.bed_top - 30);
}

void garbage_truck(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles, -300, 250);
    // The body's height is measured from the bed, 205 above it: with the bed at 112 the top is at
    // -93. hopper_x is the seam between the body and the rear loader, which share that edge; the
    // body runs 10 past it so that no gap shows.
    const double top = t.bed_top - 205, hopper_x = 150;
    // The tall compactor body with its ribs.
    p.box(t.bed_x0, top, hopper_x - t.bed_x0 + 10, t.bed_top - top + 4, m.colour, 10);
    for (double x = t.bed_x0 + 40; x < hopper_x - 10; x += 50)
        p.stroke({{x, top + 10}, {x, t.bed_top - 8}}, 5, m.colour.shade(-0.25));
    p.box(t.bed_x0 + 4, t.bed_top - 70, hopper_x - t.bed_x0, 16, {250, 250, 250, 255}, 3);
    p.piece();
    // The rear loader: a hopper sloping down to its open mouth.
    const Colour tail = m.colour.shade(-0.18);
    p.poly({{hopper_x, top},
            {hopper_x + 60, top + 10},
            {t.bed_x1 + 20, 40},
            {t.bed_x1 + 20, 150},
            {hopper_x, 150}},
           tail);
    p.poly({{t.bed_x1 - 40, 60}, {t.bed_x1 + 12, 60}, {t.bed_x1 + 12, 135}, {t.bed_x1 - 40, 135}},
           black);
    p.pin({hopper_x + 15, top + 15}, 9);
    p.piece();
    // The lifting arm tipping a bin into the mouth.
    p.beam({{hopper_x + 40, 120}, {t.bed_x1 + 10, 40}}, 14, dark_steel);
    p.pin({hopper_x + 40, 120});
    const Colour bin{70, 150, 70, 255};
    // The bin is drawn upright around its own origin, and the canvas places and turns it. The
    // restore has to come before further drawing. The feature for the bin repeats the translate's
    // numbers, since recorded points do not follow the canvas.
    p.v().save();
    p.v().translate(t.bed_x1 + 30, 45);
    p.v().rotate(35);
    p.box(-30, -45, 62, 90, bin, 6);
    p.box(-36, -52, 74, 14, bin.shade(-0.25), 4);
    p.disc(-22, 48, 10, tyre);
    p.v().restore();
    p.feature((t.bed_x0 + hopper_x) / 2, top + 80);
    p.feature(hopper_x + 55, 60);
    p.feature(t.bed_x1 + 30, 45);
}

void pipelayer(Pen& p, const MachinePlan& m) {
    crawler(p, m.colour, -150, 190);
    // The arm is placed by fixed numbers, and the boom point that crawler() returns is not used.
    // The cable starts at the arm's far end, so moving the arm means changing -200, -150 in both
    // lines.
    p.beam({{-110, 90}, {-200, -150}}, 22, lamp);
    p.piece();
    p.stroke({{-200, -150}, {60, -40}}, 4, black);
    p.stroke({{-200, -150}, {-200, -20}}, 4, black);
    p.piece();
    p.v().save();
    // The end face is a narrow ellipse at x = -300, drawn over the long one so that it reads as
    // the pipe's open end.
    p.oval(-200, 20, 110, 36, {70, 70, 80, 255});  // the pipe
    p.oval(-300, 20, 12, 34, {40, 40, 45, 255});
    p.v().restore();
    p.feature(-160, -40);
    p.feature(-200, 20);
}

void concrete_pump(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    // Four joints describe the whole boom. Its sections get thinner towards the end, 22, 18 and
    // 14, and each pin is drawn after the section that starts at its joint; the hose then hangs
    // from d.
    const Point a{200, t.bed_top - 40}, b{20, -150}, c{-200, -120}, d{-250, 10};
    p.box(150, t.bed_top - 70, 110, 72, m.colour.shade(-0.15), 10);
    p.piece();
    p.box(250, t.bed_top - 40, 40, 40, dark_steel, 6);  // hopper
    p.piece();
    p.beam({a, b}, 22, m.colour.shade(0.15));
    p.stroke({lerp(a, b, 0.05), lerp(a, b, 0.95)}, 5, dark_steel);
    p.pin(a, 9);
    p.piece();
    p.beam({b, c}, 18, m.colour.shade(0.15));
    p.stroke({lerp(b, c, 0.05), lerp(b, c, 0.95)}, 5, dark_steel);
    p.pin(b, 9);
    p.piece();
    p.beam({c, d}, 14, m.colour.shade(0.15));
    p.pin(c, 9);
    p.piece();
    p.stroke({d, {-250, 80}}, 12, black);  // end hose
    p.feature(110, -50);
    p.feature(-90, -135);
    p.feature(-235, 20);
}

void pogruzchik(Pen& p, const MachinePlan& m) {
    p.box(-110, 20, 270, 130, m.colour, 16);
    p.piece();
    p.box(-70, -120, 150, 150, {0, 0, 0, 0}, 8);  // the cage
    p.window({{-60, -110}, {70, -110}, {70, 20}, {-60, 20}});
    p.stroke({{-70, -120}, {80, -120}}, 10, dark_steel);
    p.piece();
    // The arm passes through three points, so its bend at 20, -60 is one rounded joint and the
    // whole arm is a single piece.
    p.beam({{130, -60}, {20, -60}, {-170, 70}}, 22, m.colour.shade(-0.15));
    p.piece();
    p.beam({{120, -40}, {130, 80}}, 14, dark_steel);
    p.pin({130, -60}, 9);
    p.piece();
    p.poly({{-170, 60}, {-160, 190}, {-290, 190}, {-250, 110}, {-200, 60}}, m.colour.shade(0.1));
    p.stroke({{-288, 190}, {-160, 190}}, 8, steel);
    wheel_pair(p, m.axles, -40, 110, 48);
    p.feature(20, 90);
    p.feature(0, -50);
    p.feature(-220, 140);
    p.feature(-80, 0);
    p.feature(130, 20);
}

void paver(Pen& p, const MachinePlan& m) {
    p.box(160, 150, 140, 45, {50, 50, 55, 255}, 4);  // the fresh strip
    p.piece();
    p.tracks(-190, 150, 120, ground);
    p.piece();
    p.box(-170, 30, 340, 94, m.colour, 12);
    p.piece();
    p.poly({{-300, 10}, {-180, 40}, {-180, 120}, {-270, 120}}, m.colour.shade(-0.15));  // hopper
    // The dark shape is the load seen over the hopper's rim. It is painted after the hopper and
    // covers part of its upper edge.
    p.poly({{-296, 6}, {-186, 34}, {-200, 10}, {-260, -10}}, {60, 60, 66, 255});
    p.piece();
    p.box(150, 110, 140, 44, m.colour.shade(-0.2), 6);  // screed
    p.piece();
    p.stroke({{-30, 30}, {-30, -140}}, 8, dark_steel);
    p.stroke({{150, 30}, {150, -140}}, 8, dark_steel);
    // The canopy follows the two posts and covers their upper ends, which reach to y = -140 while
    // it spans -160 to -138.
    p.box(-60, -160, 240, 22, m.colour.shade(0.2), 6);  // canopy
    p.piece();
    p.box(40, -40, 60, 70, black, 8);  // seat
    p.feature(-230, 70);
    p.feature(0, 80);
    p.feature(60, -150);
    p.feature(220, 130);
    p.feature(-20, 160);
    p.feature(70, -10);
}

void asphalt_roller(Pen& p, const MachinePlan& m) {
    const double r = 68, front = -190, back = 190;
    // Both shells are painted before the frame and cowls, which then cover their upper parts. The
    // near ends arrive with the wheels at the end: with r = 68 their tops are at y = 64, so they
    // overlap the lower edge of the cowls at 80.
    drum_shell(p, front, r);
    p.piece();
    drum_shell(p, back, r);
    p.piece();
    p.box(-130, 30, 260, 95, m.colour.shade(-0.15), 10);  // the frame between the drums
    p.piece();
    // Cowls over the drums: the water tank at the front, the engine at the back.
    p.box(-282, -10, 190, 90, m.colour, 22);
    p.box(-262, 8, 60, 12, m.colour.shade(0.3), 4);
    p.piece();
    p.box(92, -25, 190, 105, m.colour, 22);
    for (double x = 200; x < 265; x += 14) p.stroke({{x, -8}, {x, 55}}, 4, ink(m.colour));
    p.piece();
    // The operator's platform with its seat and wheel, under the canopy.
    p.box(-100, 10, 200, 24, dark_steel, 4);
    p.stroke({{-80, 12}, {-80, -150}}, 9, dark_steel);
    p.stroke({{80, 12}, {80, -150}}, 9, dark_steel);
    p.box(-112, -170, 224, 24, m.colour.shade(0.2), 8);
    p.piece();
    p.box(15, -60, 55, 72, black, 10);  // seat
    p.box(5, -95, 18, 50, black, 6);
    p.beam({{-35, 10}, {-50, -45}}, 8, dark_steel);
    p.beam({{-72, -55}, {-28, -40}}, 6, black);  // steering wheel
    p.wheel(front, ground - r, r, WheelKind::drum);
    p.wheel(back, ground - r, r, WheelKind::drum);
    p.feature(front, ground - r);
    p.feature(back, ground - r);
    p.feature(0, 80);
    p.feature(0, -158);
    p.feature(30, -50);
    p.feature(-190, 30);
}

void crushing_roller(Pen& p, const MachinePlan& m) {
    p.box(-120, 30, 380, 100, m.colour, 14);
    p.piece();
    p.box(-260, 40, 150, 50, m.colour.shade(-0.15), 10);
    p.piece();
    p.cabin(20, 170, -130, 40, m.colour);
    p.piece();
    p.stroke({{210, 30}, {210, -20}}, 12, black);
    // The front wheel is a drum with feet and the back one an ordinary tyre. Both are recorded
    // with radius 64; draw_wheel makes room for the feet inside that radius.
    p.wheel(-190, ground - 64, 64, WheelKind::padfoot);
    p.wheel(180, ground - 64, 64);
    p.feature(-190, 136);
    p.feature(95, -50);
    p.feature(60, 80);
    p.feature(180, 136);
    p.feature(-200, 60);
}

void fire_truck(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles, -290, 290, 150, 160);
    p.box(t.bed_x0, t.bed_top - 120, t.bed_x1 - t.bed_x0, 122, m.colour, 8);
    p.box(t.bed_x0, t.bed_top - 60, t.bed_x1 - t.bed_x0, 14, {250, 250, 250, 255}, 2);
    for (double x = t.bed_x0 + 20; x < t.bed_x1 - 40; x += 70)
        p.box(x, t.bed_top - 110, 50, 40, m.colour.shade(-0.15), 6);
    p.piece();
    p.disc(t.bed_x1 - 60, t.bed_top - 25, 22, steel);  // hose reel
    p.piece();
    // The ladder on top, pointing over the cab.
    const Point a{260, t.bed_top - 130}, b{-270, -120};
    const Point off{0, -22};
    p.beam({a, b}, 5, steel);
    p.beam({{a.x + off.x, a.y + off.y}, {b.x + off.x, b.y + off.y}}, 5, steel);
    for (double s = 0.04; s < 1; s += 0.06) {
        Point q = lerp(a, b, s);
        p.stroke({q, {q.x, q.y - 22}}, 4, steel);
    }
    p.piece();
    p.beacon(-230, -120 + 2, beacon_blue);
    p.feature((t.bed_x0 + t.bed_x1) / 2, t.bed_top - 60);
    p.feature(0, -140);
}

void minivan(Pen& p, const MachinePlan& m) {
    // The outline goes from the lower front corner over the bonnet, windscreen and roof and down
    // the back; closing it draws the floor at y = 140. The guards and wheels then cover parts of
    // that straight edge.
    p.v().move_to(-290, 140);
    p.v().line_to(-290, 50);
    p.v().curve_to(-270, 20, -220, 0, -160, -20);
    p.v().curve_to(-120, -120, -60, -130, 0, -130);
    p.v().line_to(240, -130);
    p.v().curve_to(275, -130, 290, -100, 290, -60);
    p.v().line_to(290, 140);
    p.v().close();
    p.outlined(m.colour);
    p.window({{-150, -20}, {-100, -110}, {-10, -110}, {-10, -20}});
    p.window({{10, -20}, {10, -110}, {120, -110}, {120, -20}});
    p.window({{140, -20}, {140, -110}, {260, -110}, {260, -20}});
    p.stroke({{0, -10}, {0, 130}}, 3, ink(m.colour));
    p.stroke({{130, -10}, {130, 130}}, 3, ink(m.colour));
    p.light(-275, 70);
    p.piece();
    p.box(-300, 110, 40, 20, dark_steel, 4);
    p.piece();
    p.box(270, 110, 30, 20, dark_steel, 4);
    p.piece();
    p.mudguard(-180, 44, m.colour);
    p.piece();
    p.mudguard(180, 44, m.colour);
    wheel_pair(p, m.axles, -180, 180, 44);
    p.feature(-210, 60);
    p.feature(60, -60);
    p.feature(200, 60);
    p.feature(0, 60);
}

void water_carrier(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    // The corner radius of 70 is half the height of 140, so the tank has fully round ends. The
    // gradient runs from its top to its bottom edge, and the path is kept for the outline.
    p.v().round_rect(t.bed_x0, t.bed_top - 140, t.bed_x1 - t.bed_x0, 140, 70);
    p.v().fill_linear({0, t.bed_top - 140}, {0, t.bed_top},
                      {{0, Colour{120, 190, 240, 255}}, {1, Colour{40, 110, 190, 255}}}, true);
    p.v().stroke(ink({60, 130, 200, 255}), line_w);
    const double cx = (t.bed_x0 + t.bed_x1) / 2, cy = t.bed_top - 70;
    // The two curves mirror each other about cx and meet at the bottom, and the second returns to
    // the starting point, so the drop is closed without a close call.
    p.v().move_to(cx, cy - 40);  // a drop
    p.v().curve_to(cx + 30, cy, cx + 28, cy + 36, cx, cy + 36);
    p.v().curve_to(cx - 28, cy + 36, cx - 30, cy, cx, cy - 40);
    p.v().fill({255, 255, 255, 230});
    p.piece();
    p.box(t.bed_x1 - 20, t.bed_top - 40, 30, 24, steel, 4);  // tap
    p.feature(cx, cy);
    p.feature(t.bed_x1 - 5, t.bed_top - 28);
}

void snowblower(Pen& p, const MachinePlan& m) {
    const Colour red{220, 60, 40, 255}, snow{250, 252, 255, 255};
    p.box(-170, 25, 430, 105, m.colour, 14);
    p.box(170, 40, 80, 60, m.colour.shade(-0.2), 8);  // engine grille
    for (double x = 180; x < 245; x += 13) p.stroke({{x, 46}, {x, 94}}, 4, ink(m.colour));
    p.stroke({{230, 25}, {230, -30}}, 12, black);  // exhaust
    p.piece();
    p.cabin(20, 180, -130, 35, m.colour);
    p.beacon(100, -130);
    p.piece();
    // The auger housing, open to the front, its spiral turning inside.
    const Point c{-245, 100};
    p.box(-330, -18, 175, 212, red, 26);
    p.disc(c.x, c.y, 74, black);
    p.v().move_to(c.x, c.y);
    // The spiral makes three full turns in steps of 15 degrees, and its radius grows evenly from 8
    // to 70: after one turn it is 8 + 62 / 3, about 28.7. It is laid twice, for a 14 wide dark
    // stroke and an 8 wide steel one over it; both loops must stay alike or the edge will no
    // longer follow the screw.
    for (double a = 0; a <= 3 * 360; a += 15) {
        const double rad = a * pi / 180, rr = 8 + 62 * a / (3 * 360);
        p.v().line_to(c.x + rr * std::cos(rad), c.y + rr * std::sin(rad));
    }
    p.v().stroke(ink(steel), 14);
    p.v().move_to(c.x, c.y);
    for (double a = 0; a <= 3 * 360; a += 15) {
        const double rad = a * pi / 180, rr = 8 + 62 * a / (3 * 360);
        p.v().line_to(c.x + rr * std::cos(rad), c.y + rr * std::sin(rad));
    }
    p.v().stroke(steel, 8);
    p.pin(c, 12);
    p.stroke({{-328, 190}, {-160, 190}}, 8, steel);  // cutting edge
    p.piece();
    // The chute throwing the snow up and ahead.
    p.beam({{-200, 0}, {-205, -100}, {-245, -140}}, 30, red);
    p.poly({{-262, -162}, {-222, -128}, {-255, -110}, {-290, -140}}, red.shade(-0.2));
    p.piece();
    // The thrown snow: puffs growing as they fly, outlined as one cloud.
    auto puffs = [&](const std::function<void(double x, double y, double r)>& draw) {
        for (int i = 0; i < 6; ++i)
            draw(-270.0 - i * 17, -152.0 - i * 8 + i * i * 2.5, 13 + i * 3.0);
    };
    puffs([&](double x, double y, double r) {
        p.v().circle(x, y, r);
        p.v().stroke(ink(snow), 2 * line_w);
    });
    puffs([&](double x, double y, double r) {
        p.v().circle(x, y, r);
        p.v().fill(snow);
    });
    p.mudguard(-80, 62, m.colour);
    p.mudguard(180, 62, m.colour);
    wheel_pair(p, m.axles, -80, 180, 62);
    p.feature(-245, 120);
    p.feature(100, -45);
    p.feature(40, 80);
    p.feature(-215, -80);
}

void tree_spade(Pen& p, const MachinePlan& m) {
    // This lorry has its own cab size and wheels of radius 50, which puts the bed at 200 - 50 - 42
    // = 108 and the cab's top at 108 + 30 - 230 = -92.
    Truck t = truck(p, m.colour, m.axles, -335, 240, 150, 230, 50);
    // The hydraulic tank on the frame, with the cradle the trunk rests on.
    p.box(-170, 30, 300, t.bed_top - 26, m.colour.shade(-0.15), 10);
    p.box(-150, 45, 120, 30, steel, 6);
    p.beam({{100, 30}, {100, -40}}, 16, dark_steel);
    p.poly({{78, -62}, {122, -62}, {110, -38}, {90, -38}}, dark_steel);
    p.piece();
    // The leg steadying the back while the spade digs.
    p.box(180, t.bed_top, 50, 84, dark_steel, 6);
    // The foot spans 186 to 200, so it rests on the ground line and covers the lower end of the
    // leg.
    p.box(170, 186, 70, 14, black, 4);
    p.piece();
    // The mast at the back with the spade hanging on it.
    p.beam({{205, t.bed_top + 10}, {215, -90}}, 26, dark_steel);
    p.beam({{205, 60}, {240, 60}}, 16, dark_steel);
    p.piece();
    const Colour blade = steel.shade(0.1);
    p.v().move_to(200, -30);
    p.v().line_to(360, -30);
    p.v().line_to(340, 110);
    // The arc goes from the right edge down through y = 170 and up to the left edge, giving the
    // spade its round end. The lines on it run together at 280, 164, just inside that curve.
    p.v().arc(280, 110, 60, 0, 180);
    p.v().close();
    p.outlined(blade);
    for (double x : {240.0, 280.0, 320.0}) p.stroke({{x, -24}, {280, 164}}, 4, ink(blade));
    p.piece();
    // The tree, its ball of earth held in the spade, lying over the truck.
    p.stroke({{270, -40}, {-60, -100}}, 26, ink(wood));
    p.stroke({{270, -40}, {-60, -100}}, 18, wood);
    p.oval(280, -34, 82, 32, earth);
    p.piece();
    p.disc(-90, -110, 72, leaf);
    p.disc(-10, -130, 52, leaf.shade(0.1));
    p.disc(-160, -120, 46, leaf.shade(-0.1));
    p.feature(280, 70);
    p.feature(-90, -110);
    p.feature(-20, 60);
}

void front_loader(Pen& p, const MachinePlan& m) {
    p.box(-60, 20, 340, 110, m.colour, 14);
    p.piece();
    p.box(180, 0, 100, 100, m.colour.shade(-0.2), 14);
    p.stroke({{220, 0}, {220, -50}}, 12, black);
    p.piece();
    p.cabin(40, 170, -140, 30, m.colour);
    p.piece();
    // One beam through three points forms the lifting arm, with a pin on its bend. The bucket is
    // painted afterwards and hides the arm's front end.
    p.beam({{60, 40}, {-130, -30}, {-200, 20}}, 28, m.colour.shade(-0.1));
    p.pin({-130, -30}, 9);
    p.piece();
    p.poly({{-200, -20}, {-180, 100}, {-300, 110}, {-290, 40}, {-250, -10}}, m.colour.shade(0.1));
    p.stroke({{-300, 110}, {-185, 100}}, 8, steel);
    p.piece();
    p.mudguard(-80, 60, m.colour);
    p.piece();
    p.mudguard(200, 60, m.colour);
    wheel_pair(p, m.axles, -80, 200, 60);
    p.feature(-240, 50);
    p.feature(100, -50);
    p.feature(60, 80);
}

void ambulance(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles, -290, 290, 150, 170);
    // The box starts 10 before the bed, at -142 with this cab, while the cab ends at -140. They
    // overlap by 2, so no gap shows between them.
    p.box(t.bed_x0 - 10, t.bed_top - 190, t.bed_x1 - t.bed_x0 + 10, 192, m.colour, 10);
    p.piece();
    // The stripe crosses both cab and body, so it has to follow both of them and is kept as a
    // piece of its own.
    p.box(-290, t.bed_top - 10, 580, 16, {220, 40, 40, 255}, 2);  // stripe
    p.piece();
    const double cx = (t.bed_x0 + t.bed_x1) / 2, cy = t.bed_top - 100;
    p.box(cx - 18, cy - 55, 36, 110, {220, 40, 40, 255}, 3);  // the cross
    p.box(cx - 55, cy - 18, 110, 36, {220, 40, 40, 255}, 3);
    p.piece();
    p.beacon(-200, t.bed_top - 170, beacon_blue);
    p.piece();
    p.beacon(t.bed_x0 + 20, t.bed_top - 198, beacon_blue);
    p.feature(cx, cy);
    p.feature(t.bed_x1 - 40, t.bed_top - 150);
}

void separate_garbage(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    const Colour bins[] = {{70, 160, 70, 255}, {60, 120, 220, 255}, {240, 200, 50, 255}};
    const double w = (t.bed_x1 - t.bed_x0) / 3;
    for (int i = 0; i < 3; ++i) {
        const double x = t.bed_x0 + i * w;
        // The first bin uses the piece that truck() has already opened, so a new one is started
        // just for the second and third. The bins share the bed equally: from -152 to 290 each
        // gets about 147.
        if (i > 0) p.piece();
        p.box(x + 2, t.bed_top - 150, w - 4, 152, bins[i], 8);
        p.disc(x + w / 2, t.bed_top - 80, 24, bins[i].shade(0.35));
        p.box(x + 6, t.bed_top - 162, w - 12, 16, bins[i].shade(-0.2), 4);
    }
    for (int i = 0; i < 3; ++i) p.feature(t.bed_x0 + (i + 0.5) * w, t.bed_top - 75);
}

void pickup(Pen& p, const MachinePlan& m) {
    // Body, cab and load bed are one closed outline: bonnet, sloping windscreen post, roof, then
    // straight down to the bed's edge at y = 20 and along to the back.
    p.v().move_to(-295, 140);
    p.v().line_to(-295, 40);
    p.v().curve_to(-280, 20, -200, 15, -150, 10);
    p.v().line_to(-100, -80);
    p.v().line_to(40, -80);
    p.v().line_to(40, 20);
    p.v().line_to(290, 20);
    p.v().line_to(290, 140);
    p.v().close();
    p.outlined(m.colour);
    p.window({{-140, 10}, {-95, -66}, {25, -66}, {25, 10}});
    p.stroke({{-40, 20}, {-40, 130}}, 3, ink(m.colour));
    p.piece();
    p.box(60, 0, 220, 24, m.colour.shade(-0.15), 4);
    p.piece();
    p.light(-280, 60);
    p.box(-305, 110, 40, 20, dark_steel, 4);
    p.piece();
    p.mudguard(-190, 44, m.colour);
    p.piece();
    p.mudguard(190, 44, m.colour);
    wheel_pair(p, m.axles, -190, 190, 44);
    p.feature(-180, 60);
    p.feature(-40, -30);
    p.feature(170, 70);
}

void scissor_lift(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    const double x0 = t.bed_x0 + 10, x1 = t.bed_x1 - 10, y0 = t.bed_top, y1 = -130;
    // The height between bed and platform is cut into three equal stages, each with two crossing
    // bars. From 112 to -130 a stage is about 80.7 high, so the first goes from 112 to about 31.3.
    // The end of one stage is the start of the next, which joins the bars.
    for (int i = 0; i < 3; ++i) {
        const double a = y0 - (y0 - y1) * i / 3, b = y0 - (y0 - y1) * (i + 1) / 3;
        if (i > 0) p.piece();
        p.beam({{x0, a}, {x1, b}}, 10, lamp);
        p.beam({{x1, a}, {x0, b}}, 10, lamp.shade(-0.1));
    }
    p.piece();
    p.box(x0 - 20, y1 - 20, x1 - x0 + 40, 22, m.colour.shade(-0.1), 4);  // the platform
    p.piece();
    p.stroke({{x0 - 20, y1 - 60}, {x1 + 20, y1 - 60}}, 6, m.colour);
    for (double x = x0 - 16; x <= x1 + 20; x += 45)
        p.stroke({{x, y1 - 60}, {x, y1 - 20}}, 5, m.colour);
    p.feature((x0 + x1) / 2, y1 - 30);
    p.feature((x0 + x1) / 2, (y0 + y1) / 2);
}

void tilt_truck(Pen& p, const MachinePlan& m) {
    Truck t = truck(p, m.colour, m.axles);
    // The hinge is the bed's rear lower corner. The negative angle turns clockwise on the picture
    // and so lifts the front: the corner at -152, 112 rises by about 92, to y = 20.
    const Point hinge{t.bed_x1, t.bed_top};
    p.poly(turned({{t.bed_x0, t.bed_top - 24},
                   {t.bed_x1 + 20, t.bed_top - 24},
                   {t.bed_x1 + 20, t.bed_top},
                   {t.bed_x0, t.bed_top}},
                  hinge, -12),
           m.colour.shade(-0.1));
    // A small car riding on the bed.
    p.piece();
    // The car's place is found on the level bed and then turned with it, from 79, 88 to about
    // 88.6, 44.7. In the car's own coordinates y = 0 is the surface of the bed, so its wheels of
    // radius 18 are centred at -18. They are plain discs, not recorded wheels, and so stay part of
    // the body picture.
    const Point c = turn({(t.bed_x0 + t.bed_x1) / 2 + 10, t.bed_top - 24}, hinge, -12);
    p.v().save();
    p.v().translate(c.x, c.y);
    p.v().rotate(-12);
    p.box(-100, -70, 200, 50, {90, 150, 220, 255}, 16);
    p.box(-60, -110, 110, 50, {90, 150, 220, 255}, 16);
    p.window({{-48, -66}, {-40, -100}, {38, -100}, {38, -66}});
    p.disc(-60, -18, 18, tyre);
    p.disc(60, -18, 18, tyre);
    p.v().restore();
    p.feature(c.x, c.y - 60);
    p.feature(t.bed_x1 - 20, t.bed_top - 10);
}

using Recipe = std::function<void(Pen&, const MachinePlan&)>;

// The table is built on the first call and kept for the rest of the run, so references and
// iterators into it stay valid. Its keys must match the plan's transport name letter by letter,
// hyphens included. The entry for truck1 has to stay, because draw_machine falls back to it for
// names that are not listed.
const std::map<std::string, Recipe>& recipes() {
    auto crane = [](Point tip, double hook_y, int load) {
        // The values are captured by copy. The recipe is stored in the table and runs long after
        // the enclosing call has ended, when references to these parameters would no longer be
        // valid.
        return [=](Pen& p, const MachinePlan& m) { crane_truck(p, m, tip, hook_y, load); };
    };
    static const std::map<std::string, Recipe> table = {
        {"logger", logger},
        {"hydro_hammer", hydro_hammer},
        {"bulldozer", bulldozer},
        {"excavator", excavator},
        {"g138_excavator", excavator},
        {"dumper", dumper},
        {"trimming_machine", trimming_machine},
        {"auger", auger},
        {"soger", soger},
        {"flatbed_truck", flatbed_truck},
        {"concrete_mixer", concrete_mixer},
        {"truck1", cargo_truck},
        {"truck_crane1", crane({230, -170}, -20, 0)},
        {"truck2", tipper_truck},
        {"aerial_platform", aerial_platform},
        {"truck_crane2", crane({-220, -170}, -30, 2)},
        {"garbage_truck", garbage_truck},
        {"truck3", box_truck},
        {"truck4", container_truck},
        {"pipelayer", pipelayer},
        {"concrete_pump", concrete_pump},
        {"destroyer", destroyer},
        {"truck-crane", crane({160, -180}, -110, 1)},
        {"pogruzchik", pogruzchik},
        {"g47_moving_truck", g47_moving_truck},
        {"g55_paver", paver},
        {"g56_asphalt_roller", asphalt_roller},
        {"g58_pickup", pickup},
        {"g59_sideways_platform", scissor_lift},
        {"g63_tilt_truck", tilt_truck},
        {"g66_crushing_roller", crushing_roller},
        {"g74_fire_truck", fire_truck},
        {"g82_minivan", minivan},
        {"g85_water_carrier", water_carrier},
        {"g137_snowblower", snowblower},
        {"g87_move_tree", tree_spade},
        {"g88_front_loader", front_loader},
        {"g99_ambulance", ambulance},
        {"g139_separate_garbage", separate_garbage},
    };
    return table;
}

// A side box joined to the body by a bracket.
void pad(Pen& p, Point at, Point anchor, Colour c) {
    // The bracket ends in the middle of the box and is painted first, so the box hides that end
    // and the bracket seems to come out from behind it.
    p.beam({anchor, at}, 16, dark_steel);
    p.box(at.x - 30, at.y - 22, 60, 44, c.shade(-0.2), 10);
    p.stroke({{at.x - 14, at.y - 20}, {at.x - 14, at.y + 20}}, 4, dark_steel);
    p.stroke({{at.x + 14, at.y - 20}, {at.x + 14, at.y + 20}}, 4, dark_steel);
}

void cap(Pen& p, Point at) {
    p.disc(at.x, at.y, 12, dark_steel);
    p.disc(at.x, at.y, 6, lamp);
}

}  // namespace

void draw_wheel(VectorCanvas& v, const Wheel& w) {
    if (w.kind != WheelKind::tyre) {
        // A steel roller drum, with feet round it when it compacts.
        const double r = w.kind == WheelKind::padfoot ? w.r - 8 : w.r;
        if (w.kind == WheelKind::padfoot) {
            // Sixteen feet, 22.5 degrees apart, each 14 wide. Their inner ends reach 2 into the
            // drum, and the drum is painted over them, so no gap appears between the two.
            for (int i = 0; i < 16; ++i) {
                const Point a = turn({w.x - 7, w.y - w.r}, {w.x, w.y}, i * 22.5);
                const Point b = turn({w.x + 7, w.y - w.r}, {w.x, w.y}, i * 22.5);
                const Point c = turn({w.x + 7, w.y - r + 2}, {w.x, w.y}, i * 22.5);
                const Point d = turn({w.x - 7, w.y - r + 2}, {w.x, w.y}, i * 22.5);
                v.polygon({a, b, c, d});
                v.fill(dark_steel, true);
                v.stroke(black, 2);
            }
        }
        // A smooth drum: its end plate with a thick rim and a bolted hub.
        v.circle(w.x, w.y, r);
        v.fill_radial({w.x - r * 0.3, w.y - r * 0.3}, r * 1.3,
                      {{0, steel.shade(0.45)}, {1, steel.shade(-0.35)}}, true);
        v.stroke(black, line_w);
        // The ring is centred 7 inside the edge and 8 wide, so it covers r - 11 to r - 3 and
        // leaves a thin bright line before the black outline.
        v.circle(w.x, w.y, r - 7);
        v.stroke(dark_steel, 8);
        v.arc(w.x, w.y, r * 0.72, 200, 250);
        v.stroke({255, 255, 255, 150}, 5);
        v.circle(w.x, w.y, r * 0.3);
        v.fill(dark_steel, true);
        v.stroke(black, 3);
        v.circle(w.x, w.y, r * 0.13);
        v.fill(steel);
        // Six bolts at 60 degree steps. At 0.22 of the radius they lie between the hub's centre
        // cap, 0.13, and its edge, 0.3.
        for (int i = 0; i < 6; ++i) {
            const Point q = turn({w.x + r * 0.22, w.y}, {w.x, w.y}, i * 60);
            v.circle(q.x, q.y, r * 0.04);
            v.fill(steel.shade(0.3));
        }
        return;
    }
    v.circle(w.x, w.y, w.r);
    v.fill(tyre, true);
    v.stroke(black, line_w);
    v.circle(w.x, w.y, w.r * 0.55);
    // The centre of the gradient lies up and to the left of the hub, which puts the light on the
    // same side as on the steel drums.
    v.fill_radial({w.x - w.r * 0.15, w.y - w.r * 0.15}, w.r * 0.6,
                  {{0, rim.shade(0.4)}, {1, rim.shade(-0.2)}}, true);
    v.stroke(ink(rim), 3);
    // Five bolts, 72 degrees apart, at 0.34 of the radius: outside the centre cap of 0.14 and
    // within the rim, which ends at 0.55.
    for (int i = 0; i < 5; ++i) {
        const Point q = turn({w.x + w.r * 0.34, w.y}, {w.x, w.y}, i * 72);
        v.circle(q.x, q.y, w.r * 0.07);
        v.fill(dark_steel);
    }
    v.circle(w.x, w.y, w.r * 0.14);
    v.fill(dark_steel);
}

MachineSketch draw_machine(VectorCanvas& v, const MachinePlan& plan, bool wheels,
                           bool only_wheels) {
    MachineSketch sketch;
    // When just the wheels are wanted, the body is painted on this one-pixel canvas and thrown
    // away. The recipe still has to run, because running it is what finds the wheels, the features
    // and the piece count; the wheels also keep the numbers they have in the full drawing.
    VectorCanvas scratch(1, 1);
    VectorCanvas& body = only_wheels ? scratch : v;
    Pen pen(body, sketch);
    auto it = recipes().find(plan.transport);
    // A transport without a recipe is drawn as the cargo lorry, in its own plan's colour, instead
    // of failing.
    const Recipe& draw = it != recipes().end() ? it->second : recipes().at("truck1");
    // The shift is applied to both canvases, because the pen may be using either of them. It is
    // undone before the pads, caps and wheels, which are painted in unshifted coordinates.
    v.save();
    v.translate(plan.shift, 0);
    scratch.translate(plan.shift, 0);
    // Opens the first piece, so a recipe can begin drawing at once. In flat mode this also sets
    // the first label.
    pen.piece();
    draw(pen, plan);
    v.restore();
    scratch.translate(-plan.shift, 0);
    // Recorded points have not passed through the canvas, so the shift is added here. It must
    // happen after the restore: with a shift of 10, a wheel noted at -222 becomes -212 and is
    // painted there, whereas a translate still in force would move it twice.
    for (Wheel& w : sketch.wheels) w.x += plan.shift;
    for (Point& f : sketch.features) f.x += plan.shift;
    // Side boxes behind nothing but the wheels; they and the caps are placed unshifted.
    for (const auto& [at, anchor] : plan.pads) {
        pen.piece();
        pad(pen, at, anchor, plan.colour);
    }
    for (const Point& c : plan.tank_caps) {
        pen.piece();
        cap(pen, c);
    }
    if (wheels) {
        // The wheels go to v, not to the body canvas, so they appear in wheels-only mode too. Each
        // gets its own piece number, following those of the body, the pads and the caps.
        for (const Wheel& w : sketch.wheels) {
            next_piece(v, sketch);
            draw_wheel(v, w);
        }
    }
    return sketch;
}

Canvas render_machine(const MachinePlan& plan, double k, double half_w, double half_h, bool wheels,
                      bool only_wheels) {
    // The half sizes are rounded up to whole units before scaling, so the machine is not cut at
    // the edge: a half width of 150.2 at k = 2 gives 2 * 151 * 2 = 604 pixels.
    VectorCanvas v(static_cast<int>(2 * std::ceil(half_w) * k),
                   static_cast<int>(2 * std::ceil(half_h) * k));
    // The origin is moved to the middle of the picture in pixels first, and scaled afterwards.
    // Swapping the two calls would multiply the offset by k and push the machine out of the
    // centre.
    v.translate(v.width() / 2.0, v.height() / 2.0);
    v.scale(k, k);
    draw_machine(v, plan, wheels, only_wheels);
    return v.to_canvas();
}

Canvas render_pieces(const MachinePlan& plan, double k, double half_w, double half_h) {
    // The size and the transform repeat those of render_machine, so with the same arguments a
    // pixel here tells the piece of the same pixel there. A change to one has to be made in the
    // other.
    VectorCanvas v(static_cast<int>(2 * std::ceil(half_w) * k),
                   static_cast<int>(2 * std::ceil(half_h) * k));
    v.translate(v.width() / 2.0, v.height() / 2.0);
    v.scale(k, k);
    // Flat mode has to be on before the drawing starts, since next_piece changes the label just
    // when the canvas is already flat.
    v.set_flat(piece_label(0));
    draw_machine(v, plan);
    return v.to_canvas();
}

Colour piece_label(int piece) {
    // Red holds the remainder plus one and green the number of full 255s, so red is at least 1 and
    // a label differs from an unpainted, all-zero pixel. Piece 0 is (1, 0), piece 254 is (255, 0),
    // piece 255 is (1, 1) and piece 300 is (46, 1). Green has to fit in a byte, so the numbers are
    // distinct up to 65279.
    return {static_cast<std::uint8_t>(1 + piece % 255), static_cast<std::uint8_t>(piece / 255), 0,
            255};
}

// The reverse of piece_label: (46, 1) gives 46 - 1 + 255 = 300. A pixel that is not fully opaque,
// or has no red, carries no label and gives -1.
int piece_of(Colour c) { return c.a == 255 && c.r > 0 ? c.r - 1 + 255 * c.g : -1; }

}  // namespace wy::assets
