#pragma once
// Each machine drawn as the vehicle it is, in design coordinates: sd pixels around the contour's
// centre, y down, front to the left. The drawing is the whole machine; the puzzle parts, the
// contour and the skeleton's pictures are all cut from it.
#include <string>
#include <utility>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/vector_canvas.h"

namespace wy::assets {

enum class WheelKind { tyre, drum, padfoot };

struct Wheel {
    double x = 0, y = 0, r = 0;
    WheelKind kind = WheelKind::tyre;
};

// What to draw besides the machine's own shape.
struct MachinePlan {
    std::string transport;
    Colour colour;
    int axles = 2;                 // rotating wheels wanted
    double shift = 0;              // the whole drawing moved right by so much
    std::vector<Point> tank_caps;  // filler caps
    // Side boxes under points that must lie on the machine: the box's centre and the point of
    // the body its bracket joins.
    std::vector<std::pair<Point, Point>> pads;
};

// What a drawing tells about itself.
struct MachineSketch {
    std::vector<Wheel> wheels;    // the rotating wheels, front to back
    std::vector<Point> features;  // centres of the main pieces, most telling first
    int pieces = 0;               // components drawn: cab, body, bed, boom, tool, each wheel...
};

// Draws the machine onto `v` (whose transform maps design coordinates to its pixels). With
// `wheels` false the rotating wheels are left out; `only_wheels` draws nothing else.
MachineSketch draw_machine(VectorCanvas& v, const MachinePlan& plan, bool wheels = true,
                           bool only_wheels = false);

// The machine's components at scale `k`: each pixel in the colour piece_label gives the
// component drawn on top there, transparent where nothing is.
Canvas render_pieces(const MachinePlan& plan, double k, double half_w, double half_h);
Colour piece_label(int piece);
// The component of a piece map's pixel, -1 for none.
int piece_of(Colour c);

// One wheel as the machine draws it, centred on (x, y).
void draw_wheel(VectorCanvas& v, const Wheel& w);

// The machine at scale `k` on a picture of `half_w` x `half_h` sd pixels to each side of its
// centre.
Canvas render_machine(const MachinePlan& plan, double k, double half_w, double half_h,
                      bool wheels = true, bool only_wheels = false);

}  // namespace wy::assets
