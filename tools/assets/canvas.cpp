/*
 * Holds a picture as a row-by-row array of colours with straight (not premultiplied) alpha and
 * draws into it in software. Shapes are given as a bounding box and an inside test, which
 * fill_where turns into coverage; that coverage, like the pixels of another picture drawn or
 * copied in, reaches the array through blend, where bounds are checked. The mask and recolouring
 * operations write pixels directly instead. SDL surfaces appear just at the edges, for loading and
 * saving, and pixels are copied to and from them.
 */
#include "tools/assets/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace wy::assets {
namespace {

constexpr double pi = 3.14159265358979323846;

std::uint8_t clamp_byte(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

double segment_distance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the nearest point's place along the segment, held to 0..1 so that points beyond an end
    // measure to that end, which gives strokes their round caps. A segment of no length counts as
    // the point a.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// Running minimum over a window of 2 r + 1 along one axis.
void min_filter(std::vector<std::uint8_t>& v, int w, int h, int r, bool along_x) {
    std::vector<std::uint8_t> out(v.size());
    int n = along_x ? w : h, lines = along_x ? h : w;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < n; ++i) {
            // The mask holds 0 or 1, so 1 is the highest start value and the scan can stop at the
            // first 0.
            std::uint8_t m = 1;
            for (int k = i - r; k <= i + r && m; ++k) {
                // Outside the picture counts as empty, so a shape that touches the edge is worn
                // away there too and gets its outline along that edge.
                if (k < 0 || k >= n) {
                    m = 0;
                    break;
                }
                int idx = along_x ? line * w + k : k * w + line;
                m = std::min(m, v[static_cast<std::size_t>(idx)]);
            }
            out[static_cast<std::size_t>(along_x ? line * w + i : i * w + line)] = m;
        }
    }
    v.swap(out);
}

}  // namespace

Colour Colour::shade(double amount) const {
    // Moves a channel the given share of the way to the target: 100 shaded by 0.5 gives 100 + 155
    // * 0.5 = 177.5, rounded to 178, and by -0.5 gives 50.
    auto mix = [&](std::uint8_t v) {
        double target = amount > 0 ? 255 : 0;
        return clamp_byte(v + (target - v) * std::fabs(amount));
    };
    return {mix(r), mix(g), mix(b), a};
}

Affine Affine::rotate(double degrees_ccw) {
    double rad = degrees_ccw * pi / 180;
    double cs = std::cos(rad), sn = std::sin(rad);
    // The signs suit a y axis that points down: at 90 degrees the point (1, 0) goes to (0, -1),
    // which is up on the screen.
    return {cs, -sn, sn, cs, 0, 0};
}

Affine Affine::operator*(const Affine& o) const {
    // The right-hand map is applied first, so translate * scale scales about the origin and then
    // moves the result. Swapping the two would scale the offset as well.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
    double det = a * d - b * c;
    // A map that flattens the picture has no inverse; all zeros is returned in place of a division
    // by almost nothing.
    if (std::fabs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Canvas::blend(int x, int y, Colour c, double coverage) {
    // Drawing code relies on this test to clip, so positions partly or wholly outside the picture
    // are allowed. at() and set() have no such test.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Colour& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const double sa = c.a / 255.0 * std::clamp(coverage, 0.0, 1.0);
    if (sa <= 0) return;
    // A fully transparent pixel may still hold a colour. Taking the new one outright keeps that
    // hidden colour out of the mix and avoids dividing by a zero alpha.
    if (sa >= 1 || d.a == 0) {  // nothing shows through
        d = {c.r, c.g, c.b, static_cast<std::uint8_t>(sa * 255 + 0.5)};
        return;
    }
    const double da = d.a / 255.0;
    // Resulting alpha of source-over; the channels are weighted by alpha and divided by it again.
    // Black at alpha 128 over opaque white gives oa = 1 and channels of 255 * (1 - 128 / 255) =
    // 127.
    const double oa = sa + da * (1 - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t dv) {
        return static_cast<std::uint8_t>((s * sa + dv * da * (1 - sa)) / oa + 0.5);
    };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b),
         static_cast<std::uint8_t>(oa * 255 + 0.5)};
}

std::pair<int, int> Canvas::clip_x(double x0, double x1) const {
    // Gives the half-open pixel range that the span touches, cut to the picture. A span lying
    // wholly outside gives an end no greater than its start, so the caller's loop doesn't run.
    return {std::max(0, static_cast<int>(std::floor(x0))),
            std::min(width_, static_cast<int>(std::ceil(x1)))};
}

std::pair<int, int> Canvas::clip_y(double y0, double y1) const {
    return {std::max(0, static_cast<int>(std::floor(y0))),
            std::min(height_, static_cast<int>(std::ceil(y1)))};
}

void Canvas::fill_rect(double x, double y, double w, double h, Colour c) {
    fill_where(
        x, y, x + w, y + h,
        [&](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; }, c);
}

void Canvas::fill_round_rect(double x, double y, double w, double h, double radius, Colour c) {
    double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    fill_where(
        x, y, x + w, y + h,
        [&](double px, double py) {
            // qx and qy measure how far the point lies outside the rectangle shrunk by r, and are
            // zero along the straight sides. With x = y = 0 and r = 10, the point (4, 2) gives 6
            // and 8, and 36 + 64 = 100 puts it just on the curve.
            double qx = std::max({x + r - px, 0.0, px - (x + w - r)});
            double qy = std::max({y + r - py, 0.0, py - (y + h - r)});
            return px >= x && px <= x + w && py >= y && py <= y + h && qx * qx + qy * qy <= r * r;
        },
        c);
}

void Canvas::fill_ellipse(double cx, double cy, double rx, double ry, Colour c) {
    if (rx <= 0 || ry <= 0) return;
    fill_where(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [&](double px, double py) {
            double dx = (px - cx) / rx, dy = (py - cy) / ry;
            return dx * dx + dy * dy <= 1;
        },
        c);
}

void Canvas::fill_polygon(const std::vector<Point>& pts, Colour c) {
    if (pts.size() < 3) return;
    double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    fill_where(
        x0, y0, x1, y1,
        [&](double px, double py) {
            bool in = false;
            // Even-odd rule: the point is inside when a ray to its right crosses an odd number of
            // edges, so areas covered twice by a self-crossing outline stay empty. The first test
            // passes just for edges whose ends differ in y, which keeps the division from meeting
            // zero.
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                if ((pts[i].y > py) != (pts[j].y > py) &&
                    px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) +
                             pts[i].x) {
                    in = !in;
                }
            }
            return in;
        },
        c);
}

void Canvas::line(Point a, Point b, double thickness, Colour c) {
    double r = thickness / 2;
    fill_where(
        std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
        std::max(a.y, b.y) + r,
        [&](double px, double py) {
            return segment_distance({px, py}, a, b) <= r;
        },
        c);
}

void Canvas::polyline(const std::vector<Point>& pts, double thickness, Colour c, bool closed) {
    if (pts.size() < 2) return;
    double r = thickness / 2;
    double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    std::size_t segments = closed ? pts.size() : pts.size() - 1;
    // One pass over the whole line, so joints are not blended twice.
    fill_where(
        x0 - r, y0 - r, x1 + r, y1 + r,
        [&](double px, double py) {
            for (std::size_t i = 0; i < segments; ++i) {
                // The wrap to point 0 happens just for the closing segment; on an open line i + 1
                // stays within the list.
                if (segment_distance({px, py}, pts[i], pts[(i + 1) % pts.size()]) <= r) {
                    return true;
                }
            }
            return false;
        },
        c);
}

void Canvas::draw(const Canvas& src, const Affine& m, double alpha) {
    if (src.width_ == 0 || src.height_ == 0) return;
    // Destination box of the source's corners.
    const Point corners[4] = {m.apply({0, 0}), m.apply({double(src.width_), 0}),
                              m.apply({0, double(src.height_)}),
                              m.apply({double(src.width_), double(src.height_)})};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Destination pixels are looked up in the source through the inverse, so an enlarged picture
    // has no holes.
    Affine inv = m.inverse();
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(width_, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(height_, static_cast<int>(std::ceil(y1)));
    auto texel = [&](int x, int y) -> Colour {
        // Taps beyond the source count as transparent, which softens the picture's borders when it
        // is scaled or turned.
        if (x < 0 || y < 0 || x >= src.width_ || y >= src.height_) return {0, 0, 0, 0};
        return src.at(x, y);
    };
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            Point s = inv.apply({x + 0.5, y + 0.5});
            // Pixel centres lie at half coordinates, so the half is taken off to index texels. At
            // scale 2, destination column 0 has its centre at 0.5, maps to 0.25 and becomes -0.25:
            // a quarter of the weight goes to the empty column -1 and three quarters to column 0.
            double fx = s.x - 0.5, fy = s.y - 0.5;
            int sx = static_cast<int>(std::floor(fx)), sy = static_cast<int>(std::floor(fy));
            double tx = fx - sx, ty = fy - sy;
            // Index -1 is kept because its right or lower neighbour is still a real texel.
            if (sx < -1 || sy < -1 || sx >= src.width_ || sy >= src.height_) continue;
            // Bilinear on premultiplied colour.
            double acc[4] = {0, 0, 0, 0};
            const double weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            const Colour taps[4] = {texel(sx, sy), texel(sx + 1, sy), texel(sx, sy + 1),
                                    texel(sx + 1, sy + 1)};
            for (int k = 0; k < 4; ++k) {
                // Weighting by alpha keeps the colour stored in transparent texels from bleeding
                // into the edges as a fringe.
                double a = taps[k].a / 255.0 * weights[k];
                acc[0] += taps[k].r * a, acc[1] += taps[k].g * a, acc[2] += taps[k].b * a;
                acc[3] += a;
            }
            if (acc[3] <= 0) continue;
            Colour c{clamp_byte(acc[0] / acc[3]), clamp_byte(acc[1] / acc[3]),
                     clamp_byte(acc[2] / acc[3]), clamp_byte(acc[3] * 255)};
            blend(x, y, c, alpha);
        }
    }
}

void Canvas::blit(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy) {
        for (int sx = 0; sx < src.width_; ++sx) blend(x + sx, y + sy, src.at(sx, sy));
    }
}

void Canvas::outline_mask(int thickness, Colour c) {
    std::vector<std::uint8_t> inner(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) inner[i] = pixels_[i].a >= 128;
    // The full shape is kept before the erosion; the outline is the shape less what survives.
    std::vector<std::uint8_t> shape = inner;
    // A pass along x followed by one along y equals a minimum over a square window, at far less
    // cost. An opaque 10 x 10 picture with thickness 2 keeps an inner 6 x 6, so its border is 2
    // pixels wide.
    min_filter(inner, width_, height_, thickness, true);
    min_filter(inner, width_, height_, thickness, false);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        if (shape[i] && !inner[i]) pixels_[i] = c.with_alpha(std::max(c.a, pixels_[i].a));
    }
}

void Canvas::recolour(Colour c, double alpha_scale) {
    for (Colour& p : pixels_) {
        if (p.a == 0) continue;
        p = {c.r, c.g, c.b, clamp_byte(p.a * alpha_scale)};
    }
}

bool Canvas::opaque_box(int alpha_min, int& left, int& top, int& right, int& bottom) const {
    // The box starts inside out so that the first matching pixel sets all four sides; right
    // staying at -1 then means that none matched, and the box must not be used.
    left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a < alpha_min) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right >= 0;
}

SDL_Surface* Canvas::to_surface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond four bytes a pixel.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width_; ++x) {
            Colour c = at(x, y);
            row[4 * x] = c.r, row[4 * x + 1] = c.g, row[4 * x + 2] = c.b, row[4 * x + 3] = c.a;
        }
    }
    return s;
}

Canvas Canvas::from_surface(SDL_Surface* surface) {
    // The conversion makes a separate surface, freed below; the one passed in still belongs to the
    // caller.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    Canvas out(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            out.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        }
    }
    SDL_FreeSurface(s);
    return out;
}

bool Canvas::save_png(const std::string& path) const {
    SDL_Surface* s = to_surface();
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Canvas::save_jpg(const std::string& path, int quality) const {
    // JPEG has no alpha: flatten onto white first.
    Canvas flat(width_, height_, {255, 255, 255, 255});
    flat.blit(*this, 0, 0);
    SDL_Surface* s = flat.to_surface();
    bool ok = s && IMG_SaveJPG(s, path.c_str(), quality) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Canvas::load(const std::string& path, Canvas& out) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return false;
    out = from_surface(s);
    SDL_FreeSurface(s);
    return true;
}

bool Canvas::load_memory(const void* data, std::size_t size, Canvas& out) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream whether or not decoding works. The bytes need to last
    // just for this call, since the pixels are copied out, and `out` is untouched on failure.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) return false;
    out = from_surface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace wy::assets
