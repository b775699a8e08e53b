/*
 * Splits a ring into work done once and work done per draw. Creation looks up the shader, the
 * texture and the uniform handles and freezes the strip; a draw sets five uniforms and submits
 * that strip, so radii and angles can change every frame without a rebuild. The record has no
 * destructor, so its owner must call destroy_ring_part to free the buffer.
 */
#include "game/core/draw/ring_part.h"

#include "engine/draw/sprite.h"
#include "game/core/draw/draw_shaders.h"
#include "game/core/draw/strip.h"

namespace wy::game {

RingPart create_ring_part(SpriteId sprite, int frame, int segments) {
    RingPart ring;
    ring.shader = draw_shader(shd_pcircle_o);
    ring.texture_index = sprite_get_texture(sprite, frame);
    ring.u_center = shader_get_uniform(ring.shader, "v_center");
    ring.u_inner = shader_get_uniform(ring.shader, "f_inner_rad");
    ring.u_outer = shader_get_uniform(ring.shader, "f_outer_rad");
    ring.u_ang = shader_get_uniform(ring.shader, "f_sta_ang");
    ring.u_pos = shader_get_uniform(ring.shader, "f_end_pos");
    ring.v_buffer = freeze_strip(segments, sprite_get_uvs(sprite, frame), StripLayout::ring);
    return ring;
}

void draw_ring_part(const RingPart& ring, double centre_x, double centre_y, double inner_radius,
                    double outer_radius, double start_angle, double end_position) {
    shader_set(ring.shader);
    shader_set_uniform_f(ring.u_center, static_cast<float>(centre_x), static_cast<float>(centre_y));
    shader_set_uniform_f(ring.u_inner, static_cast<float>(inner_radius));
    shader_set_uniform_f(ring.u_outer, static_cast<float>(outer_radius));
    shader_set_uniform_f(ring.u_ang, static_cast<float>(start_angle));
    shader_set_uniform_f(ring.u_pos, static_cast<float>(end_position));
    vertex_submit(ring.v_buffer, ring.texture_index);
    shader_reset();
}

void destroy_ring_part(RingPart& ring) {
    vertex_delete_buffer(ring.v_buffer);
    // Puts v_buffer back to -1, so this record no longer holds the freed id; a copy of the record
    // still would.
    ring = RingPart{};
}

}  // namespace wy::game
