#pragma once
// The shape of each machine: its drawing, its parts (one per puzzle row) cut from that drawing,
// its rotating wheels, its colour and its five repair spots. Puzzle rows and repair rows the
// game's design gives are kept where the tables have them and the drawing is made around them;
// all others are laid out here on the drawing, and these are what the tool measures back into
// the tables.
#include <array>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/machine_drawing.h"
#include "tools/assets/machine_seams.h"

namespace wy::assets {

struct MachinePart {
    int index = 0;        // part index: one picture per index
    double x = 0, y = 0;  // centre, from the contour's centre
    int depth = 1;        // depth step: larger is drawn in front
    int wheel = -1;       // the wheel this part is, whole; -1 for a piece of the body
};

struct RepairSpot {
    Point rust, ground, paint;  // centres, from the contour's centre
    double size = 70;           // sd pixels across
};

// Sd pixels of clear space around the machine's pictures.
constexpr double art_margin = 8;

struct MachineDesign {
    std::string transport;
    Colour colour;
    MachinePlan plan;                // what is drawn
    std::vector<Wheel> wheels;       // the rotating wheels
    std::vector<MachinePart> parts;  // puzzle rows in table order
    std::array<RepairSpot, 5> spots{};
    double left = 0, top = 0, right = 0, bottom = 0;  // box of the drawing around the centre
    PartMap seams;  // the body part at each point, cut along the drawing's components
};

// The design of a transport; g138_excavator has the excavator's shape in a colour of its own.
const MachineDesign& machine_design(const std::string& transport);

// The distinct colour of a transport.
Colour machine_colour(const std::string& transport);

// Half the size of the contour picture at scale 1: the drawing's box, centred on the contour's
// centre, with the margin.
Point contour_half_size(const MachineDesign& d);

// The part row a point of the machine (design coordinates) belongs to: inside a whole wheel's
// disc that wheel's row, else the body part cut along the drawing's seams there, or without
// seams the nearest row that is a piece of the body.
int part_at(const MachineDesign& d, Point p);

}  // namespace wy::assets
