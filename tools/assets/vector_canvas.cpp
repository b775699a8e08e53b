/*
 * Draws antialiased vector shapes through cairo and converts the result to and from Canvas. The
 * path methods add to one current path, which fill() and stroke() then paint and drop unless
 * `keep` is set. The colours given to them pass through paint(), where flat mode swaps them for a
 * single silhouette colour. Cairo keeps colours multiplied by their alpha, so pixels are converted
 * on the way in and back on the way out. paint_frames() uses all this to paint a strip of frames.
 */
#include "tools/assets/vector_canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wy::assets {
namespace {

constexpr double pi = 3.14159265358979323846;

void set_colour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void add_stops(cairo_pattern_t* p, const std::vector<ColourStop>& stops) {
    for (const ColourStop& s : stops) {
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r / 255.0, s.colour.g / 255.0,
                                          s.colour.b / 255.0, s.colour.a / 255.0);
    }
}

}  // namespace

// Cairo gets a surface of at least 1 x 1, but width_ and height_ keep the size asked for, and the
// pixel loops run on those.
VectorCanvas::VectorCanvas(int width, int height) : width_(width), height_(height) {
    surface_ =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

VectorCanvas::VectorCanvas(const Canvas& start) : VectorCanvas(start.width(), start.height()) {
    // Cairo needs a flush before its pixels are touched directly, and the mark_dirty below before
    // it draws on them again.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            const Colour c = start.at(x, y);
            // Multiplies by alpha, rounding to the nearest: 200 at alpha 128 is stored as 100. The
            // pixel is one 32-bit number with alpha in the top byte.
            auto pre = [&](std::uint8_t v) { return std::uint32_t((v * c.a + 127) / 255); };
            row[x] = std::uint32_t(c.a) << 24 | pre(c.r) << 16 | pre(c.g) << 8 | pre(c.b);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

VectorCanvas::~VectorCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void VectorCanvas::save() { cairo_save(cr_); }
void VectorCanvas::restore() { cairo_restore(cr_); }
void VectorCanvas::translate(double x, double y) { cairo_translate(cr_, x, y); }
// The sign is flipped because y grows downwards here, where cairo's positive angles turn
// clockwise.
void VectorCanvas::rotate(double degrees_ccw) { cairo_rotate(cr_, -degrees_ccw * pi / 180); }
void VectorCanvas::scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }

void VectorCanvas::move_to(double x, double y) { cairo_move_to(cr_, x, y); }
void VectorCanvas::line_to(double x, double y) { cairo_line_to(cr_, x, y); }
void VectorCanvas::curve_to(double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
}
void VectorCanvas::close() { cairo_close_path(cr_); }

void VectorCanvas::polygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    cairo_move_to(cr_, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    cairo_close_path(cr_);
}

void VectorCanvas::rect(double x, double y, double w, double h) {
    cairo_rectangle(cr_, x, y, w, h);
}

void VectorCanvas::round_rect(double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side so that the corners can't overlap: 15 on a 40 x
    // 20 box becomes 10, giving round ends. Neither w nor h may be negative, since std::clamp
    // needs its lower bound no greater than its upper.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    // Without a new sub-path the first arc would be joined by a line to wherever the path stood.
    // The straight sides come from cairo_arc itself, which links each arc to the one before.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr_, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr_);
}

void VectorCanvas::ellipse(double cx, double cy, double rx, double ry) {
    // A scale of zero can't be inverted and would put the cairo context into a lasting error
    // state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * pi);
    cairo_close_path(cr_);
    // The path keeps its stretched shape after the restore, while a later stroke uses the caller's
    // scale and so has an even width.
    cairo_restore(cr_);
}

// Angles grow clockwise from the right, the opposite sense to rotate(). An end below the start
// gains a full turn: 270 to 90 runs as 270 to 450, the right half. A line joins the arc to the
// current point if there is one.
void VectorCanvas::arc(double cx, double cy, double r, double from_degrees, double to_degrees) {
    cairo_arc(cr_, cx, cy, r, from_degrees * pi / 180, to_degrees * pi / 180);
}

// Flat mode sorts colours by alpha: below 128 nothing is painted, from 128 up the flat colour is
// used in full.
std::optional<Colour> VectorCanvas::paint(Colour c) const {
    if (!flat_) return c;
    if (c.a < 128) return std::nullopt;
    return flat_;
}

void VectorCanvas::fill(Colour c, bool keep) {
    const std::optional<Colour> p = paint(c);
    if (p) {
        set_colour(cr_, *p);
        cairo_fill_preserve(cr_);
    }
    // The path is dropped even when nothing was painted, or it would become part of the next
    // shape.
    if (!keep) cairo_new_path(cr_);
}

// Takes over the caller's reference to `p` and releases it on both ways out.
void VectorCanvas::fill_pattern(cairo_pattern_t* p, const std::vector<ColourStop>& stops,
                                bool keep) {
    if (flat_) {
        // A gradient counts as solid where its most opaque stop is.
        Colour most{0, 0, 0, 0};
        for (const ColourStop& s : stops) most.a = std::max(most.a, s.colour.a);
        cairo_pattern_destroy(p);
        fill(most, keep);
        return;
    }
    add_stops(p, stops);
    cairo_set_source(cr_, p);
    keep ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

void VectorCanvas::fill_linear(Point from, Point to, const std::vector<ColourStop>& stops,
                               bool keep) {
    fill_pattern(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops, keep);
}

void VectorCanvas::fill_radial(Point centre, double radius, const std::vector<ColourStop>& stops,
                               bool keep) {
    fill_pattern(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius),
                 stops, keep);
}

// The width is measured under the transform in force now: 2 under a scale of 3 paints 6 pixels.
void VectorCanvas::stroke(Colour c, double width, bool keep) {
    const std::optional<Colour> p = paint(c);
    if (p) {
        set_colour(cr_, *p);
        cairo_set_line_width(cr_, width);
        cairo_stroke_preserve(cr_);
    }
    if (!keep) cairo_new_path(cr_);
}

// Narrows the clip already in force and uses up the path; put it between save() and restore() to
// limit its reach.
void VectorCanvas::clip() { cairo_clip(cr_); }

void VectorCanvas::set_flat(std::optional<Colour> colour) {
    // This colour lives in the object and not in cairo's saved state, so restore() brings back the
    // antialiasing but not the colour.
    flat_ = colour;
    cairo_set_antialias(cr_, colour ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GOOD);
}

void VectorCanvas::set_atop(bool atop) {
    // ATOP paints only over what is already there and leaves its alpha unchanged.
    cairo_set_operator(cr_, atop ? CAIRO_OPERATOR_ATOP : CAIRO_OPERATOR_OVER);
}

Canvas VectorCanvas::to_canvas() const {
    Canvas out(width_, height_);
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t v = row[x];
            const std::uint8_t a = v >> 24;
            // Skipping clear pixels also avoids a division by zero below.
            if (a == 0) continue;
            auto un = [&](int shift) {
                // Undoes the multiplication by alpha, with some loss: the 100 stored for 200 at
                // alpha 128 comes back as 199. The cap keeps a rounded result within a byte.
                return std::uint8_t(std::min(255u, (((v >> shift) & 255u) * 255u + a / 2) / a));
            };
            out.set(x, y, {un(16), un(8), un(0), a});
        }
    }
    return out;
}

Canvas paint_frames(double w, double h, int frames, OutlineStyle style, const FramePainter& paint) {
    VectorCanvas v(static_cast<int>(std::lround(w * frames)), static_cast<int>(std::lround(h)));
    OutlinedPen pen(v, style);
    for (int f = 0; f < frames; ++f) {
        // Save and restore keep one frame's transforms and clips out of the next. Nothing clips a
        // frame to its cell, so a painter that draws beyond w reaches into its neighbour.
        v.save();
        v.translate(f * w, 0);
        paint(v, pen, w, h, f);
        v.restore();
    }
    return v.to_canvas();
}

}  // namespace wy::assets
