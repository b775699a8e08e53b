/*
 * Draws a sprite through a shader that scales each pixel's alpha by how far it lies inside a
 * rectangle of room coordinates. With a border of 20, a pixel 5 px inside the nearest edge keeps a
 * quarter of its alpha. The shader is set just for the one draw and reset afterwards, so later
 * drawing is unaffected.
 */
#include "game/workshop/g2_wash/rect_cut_out.h"

#include "engine/draw/draw.h"
#include "engine/draw/shader.h"

namespace wy::game {
namespace {

// v_room is the vertex's room position, passed on so the fragment knows where it lies.
constexpr const char* vertex = R"(
varying vec2 v_room;
void main() {
    gl_Position = u_transform * vec4(a_position, 0.0, 1.0);
    v_room = a_position;
    v_texcoord = a_texcoord;
    v_colour = a_colour;
}
)";

// The opacity falls from 1 at f_border inside the rectangle's edges to 0 on them.
constexpr const char* fragment = R"(
uniform vec4 v_rect;
uniform float f_border;
varying vec2 v_room;
void main() {
    float inside = min(min(v_room.x - v_rect.x, v_rect.z - v_room.x),
                       min(v_room.y - v_rect.y, v_rect.w - v_room.y));
    float k = f_border > 0.0 ? clamp(inside / f_border, 0.0, 1.0) : step(0.0, inside);
    vec4 c = texture2D(u_texture, v_texcoord) * v_colour;
    gl_FragColor = vec4(c.rgb, c.a * k);
}
)";

}  // namespace

ShaderId rect_cut_out_shader() {
    // Looking it up by name first lets the calls share one shader; after a refusal the next call
    // tries to add it again.
    ShaderId s = shader_find(shd_rectCutOutSmooth);
    if (s < 0) s = shader_add(shd_rectCutOutSmooth, vertex, fragment);
    return s;
}

void draw_rect_cut_out(SpriteId sprite, double x, double y, double alpha, double left, double top,
                       double right, double bottom, double border) {
    if (right <= left || bottom <= top) return;
    ShaderId s = rect_cut_out_shader();
    if (s < 0) return;
    // The uniforms apply to the active shader, so it must be set before they are.
    shader_set(s);
    shader_set_uniform_f(shader_get_uniform(s, "v_rect"), static_cast<float>(left),
                         static_cast<float>(top), static_cast<float>(right),
                         static_cast<float>(bottom));
    shader_set_uniform_f(shader_get_uniform(s, "f_border"), static_cast<float>(border));
    draw_sprite_ext(sprite, 0, x, y, 1, 1, 0, c_white, alpha);
    shader_reset();
}

}  // namespace wy::game
