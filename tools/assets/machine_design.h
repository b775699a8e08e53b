#pragma once
// The shape of each machine: its parts (one per puzzle row) with their shapes and places around
// the contour's centre, its colour and its five repair spots. Puzzle rows and repair rows the
// game's design gives are kept where the tables have them; all others are laid out here, and
// these are what the tool measures back into the tables.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"

namespace wy::assets {

enum class PartForm { box, round_box, ellipse, wheel, cab, arm, drum };

struct PartShape {
    PartForm form = PartForm::box;
    double w = 100, h = 80;  // before turning
    double angle = 0;        // degrees counter-clockwise
};

struct MachinePart {
    int index = 0;        // part index: one picture per index
    double x = 0, y = 0;  // centre, from the contour's centre
    int depth = 1;        // depth step: larger is drawn in front
};

struct RepairSpot {
    Point rust, ground, paint;  // centres, from the contour's centre
    double size = 70;           // sd pixels across
};

// Sd pixels of clear space around every shape of the machine's pictures.
constexpr double art_margin = 8;

struct MachineDesign {
    std::string transport;
    Colour colour;
    std::vector<MachinePart> parts;   // puzzle rows in table order
    std::map<int, PartShape> shapes;  // by part index
    std::array<RepairSpot, 5> spots{};
    double left = 0, top = 0, right = 0, bottom = 0;  // box of all parts around the centre

    const PartShape& shape(int index) const { return shapes.at(index); }
};

// The design of a transport; g138_excavator has the excavator's shape in a colour of its own.
const MachineDesign& machine_design(const std::string& transport);

// The distinct colour of a transport.
Colour machine_colour(const std::string& transport);

// Box of a part's shape turned by its angle: half width and half height.
Point part_half_extent(const PartShape& shape);

// Half the size of the contour picture at scale 1: the box of the parts, centred on the
// contour's centre, with the margin.
Point contour_half_size(const MachineDesign& d);

}  // namespace wy::assets
