#pragma once
// A sprite stretched along a smooth curve as a band of a given width: the hoses of the
// workshop. The strip is built once as a frozen vertex buffer; each draw only sets the curve's
// points on its shader (shd_textured_curve4p, the fuel hose's shd_textured_curve4pw, or
// shd_textured_curve3p) and submits the buffer.
//
// The functions act on the calling instance (Runtime::self()), which keeps the strip in the
// fields of TexturedCurveOwner; on any other caller they do nothing.
#include "engine/draw/shader.h"

namespace wy::game {

// The curve state of an instance: at most one 4-point curve and one 3-point curve.
class TexturedCurveOwner {
public:
    virtual ~TexturedCurveOwner() = default;

    SpriteTexture tc4p_texture_index;                      // the first frame of the strip's sprite
    Rect tc4p_frame_uv;                                    // that frame's place in its texture
    UniformHandle tc4p_ip1, tc4p_ip2, tc4p_ip3, tc4p_ip4;  // "v_p1" .. "v_p4"
    UniformHandle tc4p_w, tc4p_a, tc4p_s;                  // "f_width", "f_alpha", "f_shift"
    UniformHandle tc4p_frame;                              // "v_frame_u", the frame's u range
    ShaderId tc4p_shader = -1;
    int tc4p_segCount = 0;  // kept by the fuel hose's init
    VertexBufferId tc4p_v_buf = -1;

    SpriteTexture tc3p_texture_index;
    UniformHandle tc3p_ip1, tc3p_ip2, tc3p_ip3;  // "v_p1" .. "v_p3"
    UniformHandle tc3p_w;                        // "f_width"
    ShaderId tc3p_shader = -1;
    VertexBufferId tc3p_v_buf = -1;
};

// The strip of n segments over the sprite's first frame, for shd_textured_curve4p.
void textured_curve_init4p(int segments, SpriteId sprite);
// The curve through (x1, y1) .. (x4, y4) in room coordinates, width in room units, the
// texture shifted along by `shift` frame lengths, at the caller's image_alpha.
void draw_textured_curve4p(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double width, double shift);
// Frees the 4-point strip, the fuel hose's included.
void textured_curve_delete4p();

// The same with shd_textured_curve4pw; the init also keeps the segment count.
void textured_curve_init4pw(int segments, SpriteId sprite);
void draw_textured_curve4pw(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double width, double shift);

// The 3-point curve: the texture runs along v over the whole texture; no alpha, no shift.
void textured_curve_init3p(int segments, SpriteId sprite);
void draw_textured_curve3p(double x1, double y1, double x2, double y2, double x3, double y3,
                           double width);
void textured_curve_delete3p();

}  // namespace wy::game
