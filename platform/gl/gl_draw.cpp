// Drawing sprites, surfaces, shapes and text with the OpenGL ES renderer.
#include <algorithm>
#include <cmath>

#include "platform/gl/gl_renderer.h"
#include "platform/gl/shapes.h"

namespace wy::gl {
namespace {

// Used for the cached text of draw_text() and the string measurements; text_to_sprite() takes its
// size from the caller's style.
constexpr int default_font_size = 20;

// Puts alpha in the top byte above the 24 colour bits. Alpha 0.5 rounds to 128, so colour 0x0000ff
// becomes 0x800000ff. Clamping keeps an alpha outside 0 to 1 from spilling into a wrong byte
// value.
std::uint32_t pack(Colour colour, double alpha) {
    auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return (colour & 0xffffffu) | (a << 24);
}

}  // namespace

// Corners come in the order top left, top right, bottom right, bottom left, matching the texture's
// corners. The quad is sent as two triangles that share the diagonal from corner 0 to corner 2, so
// those two corners are pushed twice.
void GlRenderer::push_quad(const TexturePart& tex, const std::array<Point, 4>& corners,
                           Colour colour, double alpha) {
    use_texture(tex.texture);
    std::uint32_t rgba = pack(colour, alpha);
    push_vertex(corners[0], tex.u0, tex.v0, rgba);
    push_vertex(corners[1], tex.u1, tex.v0, rgba);
    push_vertex(corners[2], tex.u1, tex.v1, rgba);
    push_vertex(corners[0], tex.u0, tex.v0, rgba);
    push_vertex(corners[2], tex.u1, tex.v1, rgba);
    push_vertex(corners[3], tex.u0, tex.v1, rgba);
}

// Takes three points for each triangle. Plain shapes use the white texture, so they pass through
// the same textured drawing as sprites and the vertex colour alone decides the result; the middle
// of the texture is sampled throughout.
void GlRenderer::push_triangles(const std::vector<Point>& points, Colour colour, double alpha) {
    use_texture(white_.id());
    std::uint32_t rgba = pack(colour, alpha);
    for (const Point& p : points) push_vertex(p, 0.5f, 0.5f, rgba);
}

void GlRenderer::draw_part(const TexturePart& tex, int w, int h, const Placement& at,
                           double origin_x, double origin_y, Colour colour, double alpha) {
    // Corners are measured from the origin, which becomes local 0, 0. A width of 40 with origin_x
    // 10 runs from -10 to 30, so scaling and rotation leave the origin in place.
    double l = -origin_x, t = -origin_y, r = w - origin_x, b = h - origin_y;
    push_quad(tex, {at.to_room(l, t), at.to_room(r, t), at.to_room(r, b), at.to_room(l, b)}, colour,
              alpha);
}

void GlRenderer::draw_sprite_ext(SpriteId s, int frame, double x, double y, double xscale,
                                 double yscale, double angle, Colour colour, double alpha) {
    const Sprite* sprite = find_sprite(s);
    if (!sprite) return;
    // A custom sprite draws itself and receives the frame and placement unchanged; the origin and
    // size kept here are not applied to it.
    if (sprite->custom) {
        sprite->custom->draw(*this, frame, x, y, xscale, yscale, angle, colour, alpha);
        return;
    }
    draw_part(*sprite_part(s, frame), sprite->width, sprite->height, {x, y, xscale, yscale, angle},
              sprite->xorig, sprite->yorig, colour, alpha);
}

void GlRenderer::draw_sprite_part_ext(SpriteId s, int frame, double left, double top, double w,
                                      double h, double x, double y, double xscale, double yscale,
                                      Colour colour, double alpha) {
    auto part = sprite_part(s, frame);
    // The dereference of find_sprite() below relies on this check.
    if (!part) return;
    const Sprite& sprite = *find_sprite(s);
    // Only the part inside the frame is drawn, where it would have been.
    double l = std::max(left, 0.0), t = std::max(top, 0.0);
    // With a sprite 64 wide, left -8 and w 20, l is 0 and r is 12. The piece is then drawn from 8
    // to 20 of the requested area, so the cut does not shift the image.
    double r = std::min(left + w, double(sprite.width)),
           b = std::min(top + h, double(sprite.height));
    // Also covers a zero or negative size and an area wholly outside the frame.
    if (r <= l || b <= t) return;
    // A frame may fill just a part of its texture, so the cut is scaled into the frame's own
    // range. With u from 0.5 to 0.75 and l at 16 of 64, the left edge is 0.5 + 0.25 * 0.25 =
    // 0.5625.
    float du = part->u1 - part->u0, dv = part->v1 - part->v0;
    TexturePart piece{part->texture, float(part->u0 + du * l / sprite.width),
                      float(part->v0 + dv * t / sprite.height),
                      float(part->u0 + du * r / sprite.width),
                      float(part->v0 + dv * b / sprite.height)};
    // x and y place the top left of the requested area; the sprite's own origin plays no part.
    Placement at{x, y, xscale, yscale, 0};
    push_quad(piece,
              {at.to_room(l - left, t - top), at.to_room(r - left, t - top),
               at.to_room(r - left, b - top), at.to_room(l - left, b - top)},
              colour, alpha);
}

// Here w and h are the final size, not a scale, and x, y is the top left corner whatever the
// sprite's origin.
void GlRenderer::draw_sprite_stretched_ext(SpriteId s, int frame, double x, double y, double w,
                                           double h, Colour colour, double alpha) {
    auto part = sprite_part(s, frame);
    if (!part) return;
    push_quad(*part, {Point{x, y}, Point{x + w, y}, Point{x + w, y + h}, Point{x, y + h}}, colour,
              alpha);
}

// The eight numbers are four x, y pairs in the corner order of push_quad(). Each triangle is
// textured separately, so corners that do not form a parallelogram bend the image along the shared
// diagonal.
void GlRenderer::draw_sprite_quad(SpriteId s, int frame, const std::array<double, 8>& c,
                                  Colour colour, double alpha) {
    auto part = sprite_part(s, frame);
    if (!part) return;
    push_quad(*part, {Point{c[0], c[1]}, Point{c[2], c[3]}, Point{c[4], c[5]}, Point{c[6], c[7]}},
              colour, alpha);
}

void GlRenderer::draw_surface_ext(SurfaceId s, double x, double y, double xscale, double yscale,
                                  double angle, Colour colour, double alpha) {
    auto it = surfaces_.find(s);
    // An unknown surface id draws nothing.
    if (it == surfaces_.end()) return;
    const RenderTarget& t = it->second;
    // The zero origin makes the surface scale and turn about its top left corner.
    draw_part({t.texture().id()}, t.width(), t.height(), {x, y, xscale, yscale, angle}, 0, 0,
              colour, alpha);
}

void GlRenderer::draw_surface_part(SurfaceId s, double left, double top, double w, double h,
                                   double x, double y, Colour colour, double alpha) {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return;
    const RenderTarget& t = it->second;
    double l = std::max(left, 0.0), tp = std::max(top, 0.0);
    double r = std::min(left + w, double(t.width())), b = std::min(top + h, double(t.height()));
    if (r <= l || b <= tp) return;
    TexturePart piece{t.texture().id(), float(l / t.width()), float(tp / t.height()),
                      float(r / t.width()), float(b / t.height())};
    // The clipped piece moves by as much as was cut off. With x 100 and left -5, l is 0 and dx is
    // 105, where that pixel would have been without the cut.
    double dx = x + l - left, dy = y + tp - top;
    push_quad(piece,
              {Point{dx, dy}, Point{dx + r - l, dy}, Point{dx + r - l, dy + b - tp},
               Point{dx, dy + b - tp}},
              colour, alpha);
}

// An outline is the band between the ring and the same ring inset by 1, so the stroke lies inside
// the shape's edge and an outlined shape is no larger than a filled one.
void GlRenderer::fill_or_outline(const std::vector<Point>& ring, Colour colour, double alpha,
                                 bool outline) {
    push_triangles(outline ? band(ring, inset(ring, 1)) : fan(ring), colour, alpha);
}

// The corners may come in either order; they are sorted before the ring is built.
void GlRenderer::draw_rectangle(double x1, double y1, double x2, double y2, Colour colour,
                                double alpha, bool outline) {
    fill_or_outline(
        rect_ring(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)), colour,
        alpha, outline);
}

void GlRenderer::draw_roundrect(double x1, double y1, double x2, double y2, double radius,
                                Colour colour, double alpha, bool outline) {
    fill_or_outline(roundrect_ring(x1, y1, x2, y2, radius), colour, alpha, outline);
}

void GlRenderer::draw_ellipse(double x1, double y1, double x2, double y2, Colour colour,
                              double alpha, bool outline) {
    // The two corners span the bounding box: x from 10 to 50 gives centre 30 and radius 20. The
    // absolute values allow corners in reverse order.
    fill_or_outline(
        ellipse_ring((x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2),
        colour, alpha, outline);
}

void GlRenderer::draw_circle(double x, double y, double r, Colour colour, double alpha,
                             bool outline) {
    fill_or_outline(ellipse_ring(x, y, r, r), colour, alpha, outline);
}

void GlRenderer::draw_line(double x1, double y1, double x2, double y2, double width, Colour c1,
                           Colour c2, double alpha) {
    auto q = line_corners(x1, y1, x2, y2, width);
    use_texture(white_.id());
    // Corners 0 and 3 belong to the line's start and 1 and 2 to its end, so the colour blends
    // along the length. push_triangles() cannot serve here, as it gives one colour to all its
    // points.
    std::uint32_t start = pack(c1, alpha), end = pack(c2, alpha);
    push_vertex(q[0], 0.5f, 0.5f, start);
    push_vertex(q[1], 0.5f, 0.5f, end);
    push_vertex(q[2], 0.5f, 0.5f, end);
    push_vertex(q[0], 0.5f, 0.5f, start);
    push_vertex(q[2], 0.5f, 0.5f, end);
    push_vertex(q[3], 0.5f, 0.5f, start);
}

void GlRenderer::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                               Colour colour, double alpha) {
    push_triangles({{x1, y1}, {x2, y2}, {x3, y3}}, colour, alpha);
}

// --- Text ---

GlRenderer::CachedText* GlRenderer::text_texture(const std::string& text, HAlign align) {
    // Colour, scale and angle are left out of the key because they are applied at drawing time, so
    // one texture serves them all. The alignment is part of it, since it is an input to the
    // rendering.
    auto key = std::make_pair(text, align);
    auto it = text_cache_.find(key);
    if (it == text_cache_.end()) {
        TextStyle style;
        style.size = default_font_size;
        style.align = align;
        std::string error;
        auto image = text_.render(text, style, error);
        // A failure is not cached, so the next call with the same text tries and logs again.
        if (!image) {
            if (log_) log_("draw_text: " + error);
            return nullptr;
        }
        // Uploading a texture has to bind it, so what is already queued is drawn first with the
        // texture it was queued for.
        flush();
        it = text_cache_
                 .emplace(key,
                          CachedText{Texture(image->width, image->height, image->rgba.data()), 0})
                 .first;
    }
    // Stamped on a hit as well as on a new entry, which replaces the 0 given at creation. The
    // returned pointer refers to the cache's own entry and is not the caller's to free.
    it->second.last_used = frame_;
    return &it->second;
}

void GlRenderer::draw_text(double x, double y, const std::string& text, HAlign h, VAlign v,
                           Colour colour, double alpha, double xscale, double yscale,
                           double angle) {
    CachedText* cached = text_texture(text, h);
    if (!cached) return;
    int w = cached->texture.width(), ht = cached->texture.height();
    // The alignment becomes an origin inside the text image: a 100 by 20 image set to center and
    // bottom gets 50, 20. Dividing by 2.0 keeps the half pixel of an odd size. Scaling and
    // rotation then act about that anchor.
    double ox = h == HAlign::left ? 0 : h == HAlign::center ? w / 2.0 : w;
    double oy = v == VAlign::top ? 0 : v == VAlign::middle ? ht / 2.0 : ht;
    draw_part({cached->texture.id()}, w, ht, {x, y, xscale, yscale, angle}, ox, oy, colour, alpha);
}

int GlRenderer::string_width(const std::string& text) {
    // Empty text is answered without rendering. Other text leaves its texture in the cache, so a
    // later left-aligned draw of it can reuse the image just measured.
    if (text.empty()) return 0;
    CachedText* cached = text_texture(text, HAlign::left);
    return cached ? cached->texture.width() : 0;
}

int GlRenderer::string_height(const std::string& text) {
    // Empty text has no shortcut here: its height is that of the image rendered for it, or 0 if
    // rendering fails.
    CachedText* cached = text_texture(text, HAlign::left);
    return cached ? cached->texture.height() : 0;
}

// Renders afresh on each call and bypasses the text cache, so the result does not depend on a
// cache entry. A failure is logged and gives -1.
SpriteId GlRenderer::text_to_sprite(const std::string& text, const TextStyle& style) {
    std::string error;
    auto image = text_.render(text, style, error);
    if (!image) {
        if (log_) log_("text_to_sprite: " + error);
        return -1;
    }
    return sprite_from_image(*image, 1, 0, 0);
}

}  // namespace wy::gl
