#pragma once
// How draws combine with the target: blend modes, colour-write masks and the alpha test.
#include "engine/render/renderer.h"

namespace wy {

constexpr BlendMode bm_normal = BlendMode::normal;
constexpr BlendMode bm_add = BlendMode::add;
constexpr BlendMode bm_subtract = BlendMode::subtract;
constexpr BlendMode bm_max = BlendMode::max;
constexpr BlendFactor bm_zero = BlendFactor::zero;
constexpr BlendFactor bm_one = BlendFactor::one;
constexpr BlendFactor bm_src_colour = BlendFactor::src_colour;
constexpr BlendFactor bm_inv_src_colour = BlendFactor::inv_src_colour;
constexpr BlendFactor bm_src_alpha = BlendFactor::src_alpha;
constexpr BlendFactor bm_inv_src_alpha = BlendFactor::inv_src_alpha;
constexpr BlendFactor bm_dest_alpha = BlendFactor::dest_alpha;
constexpr BlendFactor bm_inv_dest_alpha = BlendFactor::inv_dest_alpha;
constexpr BlendFactor bm_dest_colour = BlendFactor::dest_colour;
constexpr BlendFactor bm_inv_dest_colour = BlendFactor::inv_dest_colour;
constexpr BlendFactor bm_src_alpha_sat = BlendFactor::src_alpha_saturate;

void gpu_set_blendmode(BlendMode mode);
// The same source and destination factors for colour and alpha.
void gpu_set_blendmode_ext(BlendFactor src, BlendFactor dest);
void gpu_set_colorwriteenable(bool r, bool g, bool b, bool a);
void gpu_set_alphatestenable(bool on);
// Fragments whose alpha is at most ref (0-255) are dropped while the test is on.
void gpu_set_alphatestref(int ref);
bool gpu_get_alphatestenable();
int gpu_get_alphatestref();

}  // namespace wy
