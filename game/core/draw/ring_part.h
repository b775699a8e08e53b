#pragma once
// A textured ring segment between two radii, from a start angle over a growing fraction of a
// full turn: the countdown ring around a play button. Its strip is frozen at creation; a draw
// only sets the ring's shape on shd_pcircle_o.
#include "engine/draw/shader.h"

namespace wy::game {

struct RingPart {
    SpriteTexture texture_index;
    UniformHandle u_center;  // "v_center"
    UniformHandle u_inner;   // "f_inner_rad"
    UniformHandle u_outer;   // "f_outer_rad"
    UniformHandle u_ang;     // "f_sta_ang"
    UniformHandle u_pos;     // "f_end_pos"
    ShaderId shader = -1;
    VertexBufferId v_buffer = -1;
};

// A ring of n segments textured with the frame of the sprite.
RingPart create_ring_part(SpriteId sprite, int frame, int segments);
// The start angle in radians (clockwise on the screen from pointing right, as y grows
// downward); the end position is the drawn fraction of the circle, 0 to 1.
void draw_ring_part(const RingPart& ring, double centre_x, double centre_y, double inner_radius,
                    double outer_radius, double start_angle, double end_position);
// Frees the ring's strip; the record is empty afterwards.
void destroy_ring_part(RingPart& ring);

}  // namespace wy::game
