#pragma once
// The renderer on OpenGL ES 2/3 with GLSL ES shaders, the same in a window and headless. Draws
// are collected into one vertex batch and sent to the GPU when the texture or any state
// changes, so runs of draws from one texture cost one draw call.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/placement.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_names.h"
#include "platform/gl/gl.h"
#include "platform/gl/image.h"
#include "platform/gl/shader_program.h"
#include "platform/gl/text_setter.h"
#include "platform/gl/texture.h"

namespace wy::gl {

class GlRenderer final : public Renderer {
public:
    // Needs a current OpenGL ES context for its whole life; null with the reason in error when
    // the context can't run the renderer's shaders.
    static std::unique_ptr<GlRenderer> create(std::string& error);
    ~GlRenderer() override;

    // Where sprite loading and shader errors are reported; nowhere by default.
    void set_log(std::function<void(const std::string&)> log) { log_ = std::move(log); }
    // The size of the shown frame (the display): post-draw draws and presentation use it.
    void set_display_size(int w, int h);
    // Draws the shown frame into the window's framebuffer of the given size; the caller swaps.
    void present(int framebuffer_w, int framebuffer_h);
    // The shown frame's pixels, RGBA row by row from the top.
    std::vector<std::uint8_t> display_pixels();
    // Waits until the GPU has drawn everything sent so far.
    void finish();
    // A picture as a sprite, as sprite_add makes from a file.
    SpriteId sprite_from_image(const Image& image, int frames, int xorig, int yorig);

    void begin_frame(const View& view) override;
    void begin_post_draw() override;
    void end_frame() override;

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

    void draw_sprite_ext(SpriteId s, int frame, double x, double y, double xscale, double yscale,
                         double angle, Colour colour, double alpha) override;
    void draw_sprite_part_ext(SpriteId s, int frame, double left, double top, double w, double h,
                              double x, double y, double xscale, double yscale, Colour colour,
                              double alpha) override;
    void draw_sprite_stretched_ext(SpriteId s, int frame, double x, double y, double w, double h,
                                   Colour colour, double alpha) override;
    void draw_sprite_quad(SpriteId s, int frame, const std::array<double, 8>& corners,
                          Colour colour, double alpha) override;
    void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                        bool outline) override;
    void draw_roundrect(double x1, double y1, double x2, double y2, double radius, Colour colour,
                        double alpha, bool outline) override;
    void draw_ellipse(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                      bool outline) override;
    void draw_circle(double x, double y, double r, Colour colour, double alpha,
                     bool outline) override;
    void draw_line(double x1, double y1, double x2, double y2, double width, Colour c1, Colour c2,
                   double alpha) override;
    void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                       Colour colour, double alpha) override;
    void draw_text(double x, double y, const std::string& text, HAlign h, VAlign v, Colour colour,
                   double alpha, double xscale, double yscale, double angle) override;
    int string_width(const std::string& text) override;
    int string_height(const std::string& text) override;
    SpriteId text_to_sprite(const std::string& text, const TextStyle& style) override;

    SurfaceId surface_create(int w, int h) override;
    void surface_free(SurfaceId s) override;
    bool surface_exists(SurfaceId s) const override;
    int surface_get_width(SurfaceId s) const override;
    int surface_get_height(SurfaceId s) const override;
    bool surface_set_target(SurfaceId s) override;
    void surface_reset_target() override;
    void draw_clear(Colour colour, double alpha) override;
    void draw_surface_ext(SurfaceId s, double x, double y, double xscale, double yscale,
                          double angle, Colour colour, double alpha) override;
    void draw_surface_part(SurfaceId s, double left, double top, double w, double h, double x,
                           double y, Colour colour, double alpha) override;
    std::vector<std::uint8_t> surface_read_pixels(SurfaceId s) const override;
    SurfaceId application_surface() const override { return app_surface_; }
    void application_surface_draw_enable(bool on) override { app_surface_drawn_ = on; }
    void application_surface_resize(int w, int h) override;

    void set_blend_mode(BlendMode mode) override;
    void set_blend_mode_ext(BlendFactor src, BlendFactor dest) override;
    void set_colour_write(bool r, bool g, bool b, bool a) override;
    void set_alpha_test(bool on, int ref) override;

    ShaderId shader_add(const std::string& name, const std::string& vertex_source,
                        const std::string& fragment_source) override;
    ShaderId shader_find(const std::string& name) const override;
    void shader_set(ShaderId s) override;
    void shader_set_uniform(const std::string& name, const std::vector<float>& values) override;
    void shader_set_sampler(const std::string& name, SpriteId s, int frame) override;
    void shader_set_sampler_surface(const std::string& name, SurfaceId s) override;

    VertexBufferId vertex_buffer_create(const std::vector<Vertex>& strip) override;
    void vertex_buffer_delete(VertexBufferId vb) override;
    void vertex_buffer_submit(VertexBufferId vb, SpriteId texture, int frame) override;

private:
    GlRenderer() = default;

    // One frame of a sprite: its texture and its place there in pixels.
    struct Frame {
        std::size_t texture = 0;
        int x = 0, y = 0;
    };
    struct Sprite {
        std::vector<Texture> textures;
        std::vector<Frame> frames;
        int width = 0, height = 0, xorig = 0, yorig = 0;
        std::shared_ptr<CustomSprite> custom;
    };
    // A texture region ready to draw: the GL texture and its texture coordinates.
    struct TexturePart {
        GLuint texture = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    struct BatchVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    // What the renderer is drawing into, and how drawing coordinates map onto it.
    struct Target {
        SurfaceId surface = -1;   // -1: the shown frame
        bool room_space = false;  // through view 0 (the application surface in draw events)
    };
    struct SpriteSampler {
        SpriteId sprite;
        int frame;
    };
    using SamplerSource = std::variant<SpriteSampler, SurfaceId>;
    struct Shader {
        std::unique_ptr<ShaderProgram> program;
        std::map<std::string, SamplerSource> samplers;
    };
    struct VertexBuffer {
        GLuint buffer = 0;
        GLsizei count = 0;
    };
    struct Blend {
        GLenum equation = GL_FUNC_ADD;
        GLenum src_rgb = GL_SRC_ALPHA, dst_rgb = GL_ONE_MINUS_SRC_ALPHA;
        GLenum src_alpha = GL_ONE, dst_alpha = GL_ONE_MINUS_SRC_ALPHA;
        bool operator==(const Blend&) const = default;
    };
    struct CachedText {
        Texture texture;
        long long last_used = 0;
    };

    SpriteId next_id() { return next_id_++; }
    const Sprite* find_sprite(SpriteId s) const;
    std::optional<TexturePart> sprite_part(SpriteId s, int frame) const;
    const RenderTarget* target_of(SurfaceId s) const;  // -1: the shown frame
    std::vector<std::uint8_t> read_pixels(const RenderTarget& t) const;
    GLuint texture_of(const SamplerSource& source) const;

    // Drawing into the batch.
    void push_quad(const TexturePart& tex, const std::array<Point, 4>& corners, Colour colour,
                   double alpha);
    void push_triangles(const std::vector<Point>& points, Colour colour, double alpha);
    void push_vertex(Point p, float u, float v, std::uint32_t rgba);
    void use_texture(GLuint texture);
    void draw_part(const TexturePart& tex, int w, int h, const Placement& at, double origin_x,
                   double origin_y, Colour colour, double alpha);
    void fill_or_outline(const std::vector<Point>& ring, Colour colour, double alpha, bool outline);

    // Sending to the GPU.
    void flush();
    void bind_target();
    void apply_state(ShaderProgram& program, GLuint texture);
    ShaderProgram& current_program();
    // Points the vertex attributes at the bound array buffer's BatchVertex layout.
    void set_attributes();
    void set_state(const std::function<void()>& change);
    std::array<float, 16> transform() const;
    void show_application_surface();
    // Makes the shown frame of begin_post_draw before anything needs it.
    void ready_screen();

    CachedText* text_texture(const std::string& text, HAlign align);

    std::function<void(const std::string&)> log_;
    int next_id_ = 0;  // one counter for every kind: ids are never handed out twice
    std::map<SpriteId, Sprite> sprites_;
    SpriteNames names_;
    std::map<SurfaceId, RenderTarget> surfaces_;
    std::map<ShaderId, Shader> shaders_;
    std::map<std::string, ShaderId> shader_names_;
    std::map<VertexBufferId, VertexBuffer> buffers_;
    SurfaceId app_surface_ = -1;
    bool app_surface_drawn_ = true;
    RenderTarget screen_;
    // The shown frame is made only when something draws on it or reads it: headless runs that
    // draw nothing after the rooms never pay for it.
    enum class ScreenDue { nothing, clear, clear_and_show };
    ScreenDue screen_due_ = ScreenDue::nothing;
    GLuint scratch_framebuffer_ = 0;  // reads sprite textures back
    Texture white_;
    std::unique_ptr<ShaderProgram> default_program_;
    TextSetter text_;
    std::map<std::pair<std::string, HAlign>, CachedText> text_cache_;
    long long frame_ = 0;

    View view_;
    std::vector<Target> targets_;  // the last is the current one
    int transform_version_ = 0;

    Blend blend_;
    std::array<bool, 4> colour_write_{true, true, true, true};
    int alpha_ref_ = -1;  // -1: no alpha test
    ShaderId shader_ = -1;

    std::vector<BatchVertex> batch_;
    GLuint batch_texture_ = 0;
    GLuint batch_buffer_ = 0;
};

}  // namespace wy::gl
