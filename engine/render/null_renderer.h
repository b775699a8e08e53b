/*
 * Stands in for a GPU renderer by holding small records in maps keyed by id: sizes and origins for
 * sprites, two numbers for a surface, one for a vertex buffer. The drawing calls share a single
 * counter and ignore their arguments, so an id that was freed or never given out counts like a
 * live one. Frame, blend, alpha and shader state calls have empty bodies, which means no call
 * order is enforced here and a test can't detect a wrong one through this class.
 */
#pragma once
// A renderer that draws nothing but keeps the bookkeeping (sprite sizes, origins and frame
// counts, surfaces, shaders by name, vertex buffers), so logic tests can load, query and free
// everything without a GPU.
#include <map>

#include "engine/render/renderer.h"
#include "engine/render/sprite_names.h"

namespace wy {

class NullRenderer : public Renderer {
public:
    // The defaults describe a 1 x 1 picture with one frame and its origin at the top left, so a
    // test need only fill in the fields it cares about.
    struct SpriteInfo {
        int width = 1, height = 1, frames = 1, xorig = 0, yorig = 0;
        // Shared ownership: the custom sprite lives at least as long as any copy of this record.
        // Null for a plain picture.
        std::shared_ptr<CustomSprite> custom;
    };

    NullRenderer();

    // Registers a sprite of the given size without a file.
    SpriteId add_sprite(const SpriteInfo& info);
    // A running total that begin_frame leaves alone. To count one frame, take the difference: 12
    // before and 15 after means 3 draws.
    int draw_calls() const { return draw_calls_; }

    // The view is dropped, so nothing is mapped or culled, and draws count the same whether or not
    // a frame was begun.
    void begin_frame(const View&) override {}
    void begin_post_draw() override {}
    void end_frame() override {}

    // Reads the size from the PNG or JPEG header; -1 when the file is missing or not a picture.
    SpriteId sprite_add(const std::string& path, int frames, int xorig, int yorig) override;
    SpriteId sprite_add_custom(std::shared_ptr<CustomSprite> sprite, int xorig, int yorig) override;
    CustomSprite* sprite_custom(SpriteId s) const override;
    SpriteId sprite_create_from_surface(SurfaceId surf, int x, int y, int w, int h, int xorig,
                                        int yorig) override;
    void sprite_delete(SpriteId s) override;
    bool sprite_exists(SpriteId s) const override;
    int sprite_get_number(SpriteId s) const override;
    int sprite_get_width(SpriteId s) const override;
    int sprite_get_height(SpriteId s) const override;
    int sprite_get_xoffset(SpriteId s) const override;
    int sprite_get_yoffset(SpriteId s) const override;
    void sprite_set_offset(SpriteId s, int xorig, int yorig) override;
    Rect sprite_get_uvs(SpriteId s, int frame) const override;
    std::vector<std::uint8_t> sprite_get_alpha(SpriteId s, int frame) const override;
    void sprite_set_name(SpriteId s, const std::string& name) override;
    SpriteId sprite_find(const std::string& name) const override;
    std::string sprite_get_name(SpriteId s) const override;

    // Counts the call without looking up the sprite. A custom sprite's own draw is not run from
    // here, so whatever it would draw adds nothing to the total.
    void draw_sprite_ext(SpriteId, int, double, double, double, double, double, Colour,
                         double) override {
        ++draw_calls_;
    }
    void draw_sprite_part_ext(SpriteId, int, double, double, double, double, double, double, double,
                              double, Colour, double) override {
        ++draw_calls_;
    }
    void draw_sprite_stretched_ext(SpriteId, int, double, double, double, double, Colour,
                                   double) override {
        ++draw_calls_;
    }
    void draw_sprite_quad(SpriteId, int, const std::array<double, 8>&, Colour, double) override {
        ++draw_calls_;
    }
    void draw_rectangle(double, double, double, double, Colour, double, bool) override {
        ++draw_calls_;
    }
    void draw_roundrect(double, double, double, double, double, Colour, double, bool) override {
        ++draw_calls_;
    }
    void draw_ellipse(double, double, double, double, Colour, double, bool) override {
        ++draw_calls_;
    }
    void draw_circle(double, double, double, Colour, double, bool) override { ++draw_calls_; }
    void draw_line(double, double, double, double, double, Colour, Colour, double) override {
        ++draw_calls_;
    }
    void draw_triangle(double, double, double, double, double, double, Colour, double) override {
        ++draw_calls_;
    }
    // One call adds one, however many lines the text has.
    void draw_text(double, double, const std::string&, HAlign, VAlign, Colour, double, double,
                   double, double) override {
        ++draw_calls_;
    }
    // Text sizes as a fixed-width font of 10 x 20 pixels would give.
    int string_width(const std::string& text) override;
    int string_height(const std::string& text) override;
    SpriteId text_to_sprite(const std::string& text, const TextStyle& style) override;

    SurfaceId surface_create(int w, int h) override;
    void surface_free(SurfaceId s) override;
    bool surface_exists(SurfaceId s) const override;
    int surface_get_width(SurfaceId s) const override;
    int surface_get_height(SurfaceId s) const override;
    // Answers whether the surface exists but remembers no target, so nesting isn't tracked and
    // surface_reset_target needs no matching call.
    bool surface_set_target(SurfaceId s) override { return surface_exists(s); }
    void surface_reset_target() override {}
    // Clearing is not counted as a draw.
    void draw_clear(Colour, double) override {}
    void draw_surface_ext(SurfaceId, double, double, double, double, double, Colour,
                          double) override {
        ++draw_calls_;
    }
    void draw_surface_part(SurfaceId, double, double, double, double, double, double, Colour,
                           double) override {
        ++draw_calls_;
    }
    std::vector<std::uint8_t> surface_read_pixels(SurfaceId s) const override;
    SurfaceId application_surface() const override { return app_surface_; }
    void application_surface_draw_enable(bool) override {}
    void application_surface_resize(int w, int h) override;

    // These settings are dropped, unlike those in defaults(), which the base class stores and
    // which therefore work here too.
    void set_blend_mode(BlendMode) override {}
    void set_blend_mode_ext(BlendFactor, BlendFactor) override {}
    void set_colour_write(bool, bool, bool, bool) override {}
    void set_alpha_test(bool, int) override {}

    ShaderId shader_add(const std::string& name, const std::string&, const std::string&) override;
    ShaderId shader_find(const std::string& name) const override;
    // Accepts any id, and the uniform and sampler calls accept any name, so a misspelt uniform
    // goes unnoticed with this renderer.
    void shader_set(ShaderId) override {}
    void shader_set_uniform(const std::string&, const std::vector<float>&) override {}
    void shader_set_sampler(const std::string&, SpriteId, int) override {}
    void shader_set_sampler_surface(const std::string&, SurfaceId) override {}

    VertexBufferId vertex_buffer_create(const std::vector<Vertex>& strip) override;
    void vertex_buffer_delete(VertexBufferId vb) override;
    // Adds one whatever the length of the strip; the buffer id isn't checked.
    void vertex_buffer_submit(VertexBufferId, SpriteId, int) override { ++draw_calls_; }

private:
    const SpriteInfo* find(SpriteId s) const;
    // Every id type is a plain int, so the compiler can't catch a surface id passed as a sprite
    // id. With a shared counter such an id matches no sprite instead of hitting an unrelated one.
    int next_id_ = 0;  // one counter for every kind: ids are never handed out twice
    // std::map keeps entries in place, so a pointer to one survives adding or removing other
    // sprites and dies only with its own entry.
    std::map<SpriteId, SpriteInfo> sprites_;
    SpriteNames names_;
    std::map<SurfaceId, std::pair<int, int>> surfaces_;
    // Only the id is kept under each name, not the sources.
    std::map<std::string, ShaderId> shaders_;
    std::map<VertexBufferId, std::size_t> buffers_;
    // Stays -1, meaning none, until a surface is assigned.
    SurfaceId app_surface_ = -1;
    int draw_calls_ = 0;
};

}  // namespace wy
