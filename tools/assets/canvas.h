#pragma once
// An RGBA picture in memory with the few drawing operations the placeholder art needs:
// anti-aliased shapes, outlines of masks, pictures drawn through an affine map, and saving as
// PNG or JPEG through SDL2_image.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace wy::assets {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    Colour with_alpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0), amount in -1..1.
    Colour shade(double amount) const;
    bool operator==(const Colour&) const = default;
};

struct Point {
    double x = 0, y = 0;
};

// Maps picture coordinates of a source onto a destination: dst = m * src.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(double degrees_ccw);
    Affine operator*(const Affine& r) const;  // this after r
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine inverse() const;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Colour fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Colour at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    void set(int x, int y, Colour c) { pixels_[static_cast<std::size_t>(y * width_ + x)] = c; }

    // Source-over blending of `c` with an extra coverage 0..1.
    void blend(int x, int y, Colour c, double coverage = 1);

    // Covers every pixel whose samples fall inside `inside` within the box [x0, x1) x [y0, y1),
    // so edges come out anti-aliased: a pixel whose corners and centre agree is taken whole,
    // any other is sampled 3 x 3.
    template <class Inside>
    void fill_where(double x0, double y0, double x1, double y1, const Inside& inside, Colour c);

    void fill_rect(double x, double y, double w, double h, Colour c);
    void fill_round_rect(double x, double y, double w, double h, double radius, Colour c);
    void fill_ellipse(double cx, double cy, double rx, double ry, Colour c);
    void fill_circle(double cx, double cy, double r, Colour c) { fill_ellipse(cx, cy, r, r, c); }
    void fill_polygon(const std::vector<Point>& points, Colour c);
    // A straight stroke with round ends.
    void line(Point a, Point b, double thickness, Colour c);
    void polyline(const std::vector<Point>& points, double thickness, Colour c, bool closed);

    // Draws `src` mapped by `m` (source pixel centres to destination), bilinear, blended.
    void draw(const Canvas& src, const Affine& m, double alpha = 1);
    // Draws `src` with its top-left corner at (x, y), unscaled.
    void blit(const Canvas& src, int x, int y);

    // Paints, in colour `c`, the band of opaque pixels (alpha >= 128) within `thickness`
    // pixels of a transparent one or of the picture's edge: the outline of the drawn shape.
    void outline_mask(int thickness, Colour c);
    // Replaces the colour of every pixel that is not fully transparent, keeping its alpha
    // scaled by `alpha_scale`.
    void recolour(Colour c, double alpha_scale = 1);

    // Inclusive box of the pixels whose alpha is at least `alpha_min`; false when none.
    bool opaque_box(int alpha_min, int& left, int& top, int& right, int& bottom) const;

    bool save_png(const std::string& path) const;
    bool save_jpg(const std::string& path, int quality) const;
    static bool load(const std::string& path, Canvas& out);
    static bool load_memory(const void* data, std::size_t size, Canvas& out);
    static Canvas from_surface(SDL_Surface* surface);  // any format
    SDL_Surface* to_surface() const;                   // caller frees (SDL_FreeSurface)

private:
    std::pair<int, int> clip_x(double x0, double x1) const;
    std::pair<int, int> clip_y(double y0, double y1) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

template <class Inside>
void Canvas::fill_where(double x0, double y0, double x1, double y1, const Inside& inside,
                        Colour c) {
    constexpr int samples = 3;
    const auto [ix0, ix1] = clip_x(x0, x1);
    const auto [iy0, iy1] = clip_y(y0, y1);
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            const int probe = inside(x + 0.5, y + 0.5) + inside(x + 0.0, y + 0.0) +
                              inside(x + 1.0, y + 0.0) + inside(x + 0.0, y + 1.0) +
                              inside(x + 1.0, y + 1.0);
            if (probe == 0) continue;
            if (probe == 5) {
                blend(x, y, c);
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    hits += inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
                }
            }
            if (hits) blend(x, y, c, hits / double(samples * samples));
        }
    }
}

}  // namespace wy::assets
