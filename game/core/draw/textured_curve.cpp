/*
 * Keeps one 4-point and one 3-point curve on the calling instance. An init stores shader, texture,
 * uniform handles and a frozen strip in the instance's fields; each draw reads them back, sets the
 * points and submits the strip; a delete frees it. So init must come before draw, on the same
 * instance. The two 4-point kinds share one set of fields and differ in the shader their init
 * stores, so the later init replaces the earlier curve.
 */
#include "game/core/draw/textured_curve.h"

#include "engine/draw/sprite.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/draw/strip.h"

namespace wy::game {
namespace {

// Null when there is no calling instance or when it is not a TexturedCurveOwner; each function
// below then returns without doing anything.
TexturedCurveOwner* caller() { return dynamic_cast<TexturedCurveOwner*>(rt().self()); }

float f(double v) { return static_cast<float>(v); }

// Common init of both 4-point kinds. keep_count is true just for the fuel hose; otherwise
// tc4p_segCount keeps its earlier value.
void init4p(const char* shader_name, int segments, SpriteId sprite, bool keep_count) {
    TexturedCurveOwner* c = caller();
    if (!c) return;
    ShaderId s = draw_shader(shader_name);
    c->tc4p_shader = s;
    c->tc4p_texture_index = sprite_get_texture(sprite, 0);
    c->tc4p_frame_uv = sprite_get_uvs(sprite, 0);
    c->tc4p_ip1 = shader_get_uniform(s, "v_p1");
    c->tc4p_ip2 = shader_get_uniform(s, "v_p2");
    c->tc4p_ip3 = shader_get_uniform(s, "v_p3");
    c->tc4p_ip4 = shader_get_uniform(s, "v_p4");
    c->tc4p_w = shader_get_uniform(s, "f_width");
    c->tc4p_a = shader_get_uniform(s, "f_alpha");
    c->tc4p_s = shader_get_uniform(s, "f_shift");
    c->tc4p_frame = shader_get_uniform(s, "v_frame_u");
    if (keep_count) c->tc4p_segCount = segments;
    // An init may be repeated, so the previous strip goes before its id is overwritten.
    vertex_delete_buffer(c->tc4p_v_buf);
    // Needs tc4p_frame_uv from above, as the frame's rectangle is baked into the vertices; another
    // sprite therefore takes a new init.
    c->tc4p_v_buf = freeze_strip(segments, c->tc4p_frame_uv, StripLayout::curve_along);
}

// Serves both 4-point draws: the shader comes from the instance, so the last init decides which
// one runs.
void draw4p(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
            double width, double shift) {
    TexturedCurveOwner* c = caller();
    if (!c) return;
    shader_set(c->tc4p_shader);
    // self() cannot be null here, because caller() found an owner through it.
    shader_set_uniform_f(c->tc4p_a, f(rt().self()->image_alpha));
    shader_set_uniform_f(c->tc4p_ip1, f(x1), f(y1));
    shader_set_uniform_f(c->tc4p_ip2, f(x2), f(y2));
    shader_set_uniform_f(c->tc4p_ip3, f(x3), f(y3));
    shader_set_uniform_f(c->tc4p_ip4, f(x4), f(y4));
    shader_set_uniform_f(c->tc4p_w, f(width));
    shader_set_uniform_f(c->tc4p_s, f(shift));
    // The same left and right u between which the strip's vertices were laid out.
    shader_set_uniform_f(c->tc4p_frame, f(c->tc4p_frame_uv.left), f(c->tc4p_frame_uv.right));
    vertex_submit(c->tc4p_v_buf, c->tc4p_texture_index);
    shader_reset();
}

}  // namespace

void textured_curve_init4p(int segments, SpriteId sprite) {
    init4p(shd_textured_curve4p, segments, sprite, false);
}

void draw_textured_curve4p(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double width, double shift) {
    draw4p(x1, y1, x2, y2, x3, y3, x4, y4, width, shift);
}

void textured_curve_delete4p() {
    TexturedCurveOwner* c = caller();
    if (!c) return;
    vertex_delete_buffer(c->tc4p_v_buf);
    // Forgets the freed id, so a later init does not delete it a second time. A new init is needed
    // before the next draw.
    c->tc4p_v_buf = -1;
}

void textured_curve_init4pw(int segments, SpriteId sprite) {
    init4p(shd_textured_curve4pw, segments, sprite, true);
}

void draw_textured_curve4pw(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double width, double shift) {
    draw4p(x1, y1, x2, y2, x3, y3, x4, y4, width, shift);
}

// Uses its own tc3p fields, so an instance can hold this curve beside a 4-point one.
void textured_curve_init3p(int segments, SpriteId sprite) {
    TexturedCurveOwner* c = caller();
    if (!c) return;
    ShaderId s = draw_shader(shd_textured_curve3p);
    c->tc3p_shader = s;
    c->tc3p_texture_index = sprite_get_texture(sprite, 0);
    c->tc3p_ip1 = shader_get_uniform(s, "v_p1");
    c->tc3p_ip2 = shader_get_uniform(s, "v_p2");
    c->tc3p_ip3 = shader_get_uniform(s, "v_p3");
    c->tc3p_w = shader_get_uniform(s, "f_width");
    vertex_delete_buffer(c->tc3p_v_buf);
    // The empty rectangle is fine, since the curve_across layout never reads it.
    c->tc3p_v_buf = freeze_strip(segments, {}, StripLayout::curve_across);
}

void draw_textured_curve3p(double x1, double y1, double x2, double y2, double x3, double y3,
                           double width) {
    TexturedCurveOwner* c = caller();
    if (!c) return;
    shader_set(c->tc3p_shader);
    shader_set_uniform_f(c->tc3p_ip1, f(x1), f(y1));
    shader_set_uniform_f(c->tc3p_ip2, f(x2), f(y2));
    shader_set_uniform_f(c->tc3p_ip3, f(x3), f(y3));
    shader_set_uniform_f(c->tc3p_w, f(width));
    vertex_submit(c->tc3p_v_buf, c->tc3p_texture_index);
    shader_reset();
}

void textured_curve_delete3p() {
    TexturedCurveOwner* c = caller();
    if (!c) return;
    vertex_delete_buffer(c->tc3p_v_buf);
    c->tc3p_v_buf = -1;
}

}  // namespace wy::game
