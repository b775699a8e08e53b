#pragma once
// Where a machine comes apart into puzzle parts: along the seams between the components its
// drawing is made of (cab, body, bed, boom, tool, tracks, wheels), so each part is whole
// components and reads as them. Works on a piece map (render_pieces) drawn on a picture
// centred on the machine's centre, at scale 1.
#include <cstddef>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/machine_drawing.h"

namespace wy::assets {

// Which component lies on top at each pixel, -1 where none does or where a wheel that is a
// part of its own covers it. A component is one connected island of a drawing's piece.
struct Components {
    int width = 0, height = 0;
    std::vector<int> piece;
    int count = 0;
    std::vector<double> area;
    std::vector<Point> centre;  // of each component's pixels, from the picture's centre
    std::vector<int> of_piece;  // the drawing piece each component is an island of

    int at(int x, int y) const { return piece[static_cast<std::size_t>(y * width + x)]; }
    // The middle of pixel `i` of `piece`, from the picture's centre.
    Point point(std::size_t i) const {
        const auto w = static_cast<std::size_t>(width);
        return {static_cast<double>(i % w) + 0.5 - width / 2.0,
                static_cast<double>(i / w) + 0.5 - height / 2.0};
    }
};

Components read_components(const Canvas& pieces, int count, const std::vector<Wheel>& whole);

// Halves the largest component across its longer side, again and again, until `wanted`
// components are at least `sizable` pixels: a machine drawn in fewer big pieces than its puzzle
// has body parts then gives each part a piece a child can take hold of, not a lamp or a cap.
// Stops when the largest is less than twice `sizable`.
void split_largest(Components& c, std::size_t wanted, double sizable);

// Each component's place among `centres` (the parts' given centres): every part gets the one
// component that together lie nearest their centres, every other component joins the part it
// shares the longest seam with, and one touching no part gets -1. Empty when there are fewer
// components than centres.
std::vector<int> match_components(const Components& c, const std::vector<Point>& centres);

// Which part row owns each pixel of the picture.
struct PartMap {
    int width = 0, height = 0;
    std::vector<int> row;

    bool empty() const { return row.empty(); }
    // The row at a point from the picture's centre; -1 outside the picture.
    int at(Point p) const;
};

// Owners from each component's row (-1 for none), spread out to every pixel so the soft edges
// of the machine and points beside it have the row nearest them.
PartMap part_map(const Components& c, const std::vector<int>& component_row);

}  // namespace wy::assets
