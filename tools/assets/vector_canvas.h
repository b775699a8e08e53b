#pragma once
// Vector drawing over cairo for the richer art: paths with lines and curves, fills, strokes,
// gradients and transforms, all anti-aliased. Draws into a picture of the tool's own Canvas
// type; cairo's image backend gives the same pixels for the same calls on every run.
#include <vector>

#include "tools/assets/canvas.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace wy::assets {

// A colour stop of a gradient: `at` in 0..1 along it.
struct ColourStop {
    double at;
    Colour colour;
};

class VectorCanvas {
public:
    VectorCanvas(int width, int height);
    // Starts from a copy of `start` and draws over it.
    explicit VectorCanvas(const Canvas& start);
    ~VectorCanvas();
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The transform, kept and restored in pairs.
    void save();
    void restore();
    void translate(double x, double y);
    void rotate(double degrees_ccw);  // counter-clockwise on the screen
    void scale(double sx, double sy);

    // Path building: the path is used by the next fill or stroke and then cleared.
    void move_to(double x, double y);
    void line_to(double x, double y);
    void curve_to(double x1, double y1, double x2, double y2, double x3, double y3);
    void close();
    void polygon(const std::vector<Point>& points);
    void rect(double x, double y, double w, double h);
    void round_rect(double x, double y, double w, double h, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
    // An arc of a circle, degrees clockwise on the screen from the +x axis.
    void arc(double cx, double cy, double r, double from_degrees, double to_degrees);

    // Fill and stroke; `keep` leaves the path for a second use.
    void fill(Colour c, bool keep = false);
    void fill_linear(Point from, Point to, const std::vector<ColourStop>& stops, bool keep = false);
    void fill_radial(Point centre, double radius, const std::vector<ColourStop>& stops,
                     bool keep = false);
    void stroke(Colour c, double width, bool keep = false);
    // Clips every later drawing to the current path until the matching restore().
    void clip();

    // Paints onto the picture only where the picture is already opaque, keeping its alpha:
    // shading and details that must not spill off a shape.
    void set_atop(bool atop);

    Canvas to_canvas() const;

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace wy::assets
