#pragma once
// Vector drawing over cairo for the richer art: paths with lines and curves, fills, strokes,
// gradients and transforms, all anti-aliased. Draws into a picture of the tool's own Canvas
// type; cairo's image backend gives the same pixels for the same calls on every run.
#include <functional>
#include <optional>
#include <vector>

#include "tools/assets/canvas.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;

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

    // With a colour, every later fill and stroke is drawn in that one colour without
    // anti-aliasing, and see-through paints (alpha below half) are left out: a map of which
    // shape lies on top at each pixel. Without, drawing is as normal.
    void set_flat(std::optional<Colour> colour);
    bool flat() const { return flat_.has_value(); }

    Canvas to_canvas() const;

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::optional<Colour> flat_;

    // The paint to use in place of `c`, or none to leave the shape out.
    std::optional<Colour> paint(Colour c) const;
    void fill_pattern(cairo_pattern_t* p, const std::vector<ColourStop>& stops, bool keep);
};

// How an outlined pen draws: the outline's width, how much darker than the fill it is, and a
// box's corner radius unless one is given.
struct OutlineStyle {
    double width;
    double shade;
    double corner;
};

// Shapes filled in a colour and outlined in a darker tone of it.
class OutlinedPen {
public:
    OutlinedPen(VectorCanvas& v, OutlineStyle style) : v_(v), style_(style) {}

    VectorCanvas& v() { return v_; }
    Colour ink(Colour c) const { return c.shade(style_.shade); }
    // Fills the current path and outlines it.
    void outlined(Colour c) {
        v_.fill(c, true);
        v_.stroke(ink(c), style_.width);
    }
    void box(double x, double y, double w, double h, Colour c) {
        box(x, y, w, h, c, style_.corner);
    }
    void box(double x, double y, double w, double h, Colour c, double r) {
        v_.round_rect(x, y, w, h, r);
        outlined(c);
    }
    void poly(const std::vector<Point>& p, Colour c) {
        v_.polygon(p);
        outlined(c);
    }
    void disc(double x, double y, double r, Colour c) {
        v_.circle(x, y, r);
        outlined(c);
    }
    void oval(double x, double y, double rx, double ry, Colour c) {
        v_.ellipse(x, y, rx, ry);
        outlined(c);
    }

protected:
    VectorCanvas& v_;
    OutlineStyle style_;
};

// Draws one frame of a strip: the pen, the frame's width and height, the frame's index.
using FramePainter =
    std::function<void(VectorCanvas&, OutlinedPen&, double w, double h, int frame)>;

// A strip of `frames` frames of w x h, each drawn by `paint` in its own place with one pen.
Canvas paint_frames(double w, double h, int frames, OutlineStyle style, const FramePainter& paint);

}  // namespace wy::assets
