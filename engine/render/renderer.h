#pragma once
// The drawing interface the game sees. The real implementation (OpenGL ES) lives in platform/;
// NullRenderer serves logic tests that need no pixels. Sprites, surfaces, shaders and vertex
// buffers are addressed by ids that are never handed out twice in a run, so a freed one tests
// as missing. Angles are degrees counter-clockwise; negative scales mirror.
//
// Coordinates: between begin_frame and begin_post_draw, draws go into the application surface
// in room coordinates, mapped through view 0 onto its port (port pixels are application-surface
// pixels). While a surface is the target, draws use that surface's pixels. Post-draw draws use
// the pixels of the shown frame (the display), over the application surface as it was shown.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/colour.h"

namespace wy {

using SpriteId = int;        // -1: none
using SurfaceId = int;       // -1: none
using ShaderId = int;        // -1: none (the default shader)
using VertexBufferId = int;  // -1: none

struct View {
    double x = 0, y = 0, w = 1024, h = 576;                   // the part of the room shown
    int port_x = 0, port_y = 0, port_w = 1024, port_h = 576;  // where on the application surface
};

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

enum class BlendMode { normal, add, subtract, max };
enum class BlendFactor {
    zero,
    one,
    src_colour,
    inv_src_colour,
    src_alpha,
    inv_src_alpha,
    dest_alpha,
    inv_dest_alpha,
    dest_colour,
    inv_dest_colour,
    src_alpha_saturate
};
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// One vertex of a frozen buffer: room position, texture coordinate, colour and alpha.
struct Vertex {
    float x = 0, y = 0, u = 0, v = 0;
    Colour colour = c_white;
    float alpha = 1;
};

class Renderer;

// Sprites that are not pictures (skeletons) register behind a sprite id of their own, so the
// sprite id space and "exists" and "delete" work the same for every kind.
class CustomSprite {
public:
    virtual ~CustomSprite() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int frame_count() const = 0;
    // What draw_sprite_ext of this sprite draws; nothing by default.
    virtual void draw(Renderer& /*renderer*/, int /*frame*/, double /*x*/, double /*y*/,
                      double /*xscale*/, double /*yscale*/, double /*angle*/, Colour /*colour*/,
                      double /*alpha*/) {}
};

// How a text image is set.
struct TextStyle {
    std::string language = "en";  // picks the font and the direction (ar, fa, he: right to left)
    int size = 32;                // pixels
    bool bold = false;
    int wrap_width = 0;  // 0: one line
    Colour colour = c_white;
    HAlign align = HAlign::left;
};

// The settings of the game-facing draw functions (engine/draw) for draws that don't name them.
// They live with the renderer so that every run starts from the defaults.
struct DrawDefaults {
    Colour colour = c_white;
    double alpha = 1;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    bool alpha_test = false;
    int alpha_ref = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    DrawDefaults& defaults() { return defaults_; }

    // --- Frame: the runtime calls these around the draw events ---
    virtual void begin_frame(const View& view) = 0;
    // Shows the application surface (unless turned off), letterboxed on the display; draws from
    // here go over the shown frame, unscaled.
    virtual void begin_post_draw() = 0;
    virtual void end_frame() = 0;

    // --- Sprites ---
    // A PNG strip of `frames` frames side by side, or a JPEG picture; -1 when it can't load.
    virtual SpriteId sprite_add(const std::string& path, int frames, int xorig, int yorig) = 0;
    virtual SpriteId sprite_add_custom(std::shared_ptr<CustomSprite> sprite, int xorig,
                                       int yorig) = 0;
    virtual CustomSprite* sprite_custom(SpriteId s) const = 0;  // null for a picture
    virtual SpriteId sprite_create_from_surface(SurfaceId surf, int x, int y, int w, int h,
                                                int xorig, int yorig) = 0;
    virtual void sprite_delete(SpriteId s) = 0;
    virtual bool sprite_exists(SpriteId s) const = 0;
    virtual int sprite_get_number(SpriteId s) const = 0;
    virtual int sprite_get_width(SpriteId s) const = 0;
    virtual int sprite_get_height(SpriteId s) const = 0;
    virtual int sprite_get_xoffset(SpriteId s) const = 0;
    virtual int sprite_get_yoffset(SpriteId s) const = 0;
    virtual void sprite_set_offset(SpriteId s, int xorig, int yorig) = 0;
    // The frame's place in its texture, in texture coordinates 0-1.
    virtual Rect sprite_get_uvs(SpriteId s, int frame) const = 0;
    // The frame's alpha channel, width x height bytes, row by row (empty for a custom sprite).
    virtual std::vector<std::uint8_t> sprite_get_alpha(SpriteId s, int frame) const = 0;
    // Built-in sprites by name. A name names one sprite; deleting the sprite drops its name.
    virtual void sprite_set_name(SpriteId s, const std::string& name) = 0;
    virtual SpriteId sprite_find(const std::string& name) const = 0;  // -1 when none
    virtual std::string sprite_get_name(SpriteId s) const = 0;        // "" when none

    // --- Drawing (into the current target) ---
    virtual void draw_sprite_ext(SpriteId s, int frame, double x, double y, double xscale,
                                 double yscale, double angle, Colour colour, double alpha) = 0;
    // Part of a frame: left, top, width, height in the frame's pixels.
    virtual void draw_sprite_part_ext(SpriteId s, int frame, double left, double top, double w,
                                      double h, double x, double y, double xscale, double yscale,
                                      Colour colour, double alpha) = 0;
    // The frame stretched over the rectangle (x, y, w, h), origin ignored.
    virtual void draw_sprite_stretched_ext(SpriteId s, int frame, double x, double y, double w,
                                           double h, Colour colour, double alpha) = 0;
    // The frame mapped onto any four corners: top-left, top-right, bottom-right, bottom-left.
    virtual void draw_sprite_quad(SpriteId s, int frame, const std::array<double, 8>& corners,
                                  Colour colour, double alpha) = 0;
    virtual void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour,
                                double alpha, bool outline) = 0;
    virtual void draw_roundrect(double x1, double y1, double x2, double y2, double radius,
                                Colour colour, double alpha, bool outline) = 0;
    virtual void draw_ellipse(double x1, double y1, double x2, double y2, Colour colour,
                              double alpha, bool outline) = 0;
    virtual void draw_circle(double x, double y, double r, Colour colour, double alpha,
                             bool outline) = 0;
    virtual void draw_line(double x1, double y1, double x2, double y2, double width, Colour c1,
                           Colour c2, double alpha) = 0;
    virtual void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                               Colour colour, double alpha) = 0;
    // Text in the default font, one or more lines ("\n"), aligned on (x, y).
    virtual void draw_text(double x, double y, const std::string& text, HAlign h, VAlign v,
                           Colour colour, double alpha, double xscale, double yscale,
                           double angle) = 0;
    // The size draw_text gives a text in the default font, in pixels at scale 1.
    virtual int string_width(const std::string& text) = 0;
    virtual int string_height(const std::string& text) = 0;
    // A text set into a new sprite (origin top-left); -1 when it can't be made.
    virtual SpriteId text_to_sprite(const std::string& text, const TextStyle& style) = 0;

    // --- Surfaces ---
    virtual SurfaceId surface_create(int w, int h) = 0;
    virtual void surface_free(SurfaceId s) = 0;
    virtual bool surface_exists(SurfaceId s) const = 0;
    virtual int surface_get_width(SurfaceId s) const = 0;
    virtual int surface_get_height(SurfaceId s) const = 0;
    // Targets nest: reset returns to the previous one.
    virtual bool surface_set_target(SurfaceId s) = 0;
    virtual void surface_reset_target() = 0;
    virtual void draw_clear(Colour colour, double alpha) = 0;  // the current target
    virtual void draw_surface_ext(SurfaceId s, double x, double y, double xscale, double yscale,
                                  double angle, Colour colour, double alpha) = 0;
    virtual void draw_surface_part(SurfaceId s, double left, double top, double w, double h,
                                   double x, double y, Colour colour, double alpha) = 0;
    // RGBA bytes, row by row from the top.
    virtual std::vector<std::uint8_t> surface_read_pixels(SurfaceId s) const = 0;
    // The surface rooms draw into, shown each frame unless presentation is turned off.
    virtual SurfaceId application_surface() const = 0;
    virtual void application_surface_draw_enable(bool on) = 0;
    virtual void application_surface_resize(int w, int h) = 0;

    // --- State ---
    virtual void set_blend_mode(BlendMode mode) = 0;
    virtual void set_blend_mode_ext(BlendFactor src, BlendFactor dest) = 0;
    virtual void set_colour_write(bool r, bool g, bool b, bool a) = 0;
    virtual void set_alpha_test(bool on, int ref) = 0;  // drops fragments with alpha <= ref/255

    // --- Shaders (GLSL ES sources) ---
    virtual ShaderId shader_add(const std::string& name, const std::string& vertex_source,
                                const std::string& fragment_source) = 0;
    virtual ShaderId shader_find(const std::string& name) const = 0;
    virtual void shader_set(ShaderId s) = 0;  // -1 goes back to the default
    virtual void shader_set_uniform(const std::string& name, const std::vector<float>& values) = 0;
    // A second texture for the current shader, from a sprite frame or from a surface.
    virtual void shader_set_sampler(const std::string& name, SpriteId s, int frame) = 0;
    virtual void shader_set_sampler_surface(const std::string& name, SurfaceId s) = 0;

    // --- Vertex buffers: built once, frozen, drawn as textured triangle strips ---
    virtual VertexBufferId vertex_buffer_create(const std::vector<Vertex>& strip) = 0;
    virtual void vertex_buffer_delete(VertexBufferId vb) = 0;
    virtual void vertex_buffer_submit(VertexBufferId vb, SpriteId texture, int frame) = 0;

private:
    DrawDefaults defaults_;
};

}  // namespace wy
