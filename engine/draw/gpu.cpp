/*
 * Sets how later draws combine with the target. Blend and colour-write settings go straight to the
 * renderer, while the alpha test is stored in its defaults first.
 */
#include "engine/draw/gpu.h"

#include <algorithm>

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

Renderer& ren() { return rt().renderer(); }

// The renderer takes both settings together, so each setter stores its own half and resends the
// pair.
void apply_alpha_test() {
    const DrawDefaults& d = ren().defaults();
    ren().set_alpha_test(d.alpha_test, d.alpha_ref);
}

}  // namespace

void gpu_set_blendmode(BlendMode mode) { ren().set_blend_mode(mode); }
void gpu_set_blendmode_ext(BlendFactor src, BlendFactor dest) {
    ren().set_blend_mode_ext(src, dest);
}
void gpu_set_colorwriteenable(bool r, bool g, bool b, bool a) {
    ren().set_colour_write(r, g, b, a);
}

void gpu_set_alphatestenable(bool on) {
    ren().defaults().alpha_test = on;
    apply_alpha_test();
}

// Clamped before storing: 300 reads back as 255.
void gpu_set_alphatestref(int ref) {
    ren().defaults().alpha_ref = std::clamp(ref, 0, 255);
    apply_alpha_test();
}

bool gpu_get_alphatestenable() { return ren().defaults().alpha_test; }
int gpu_get_alphatestref() { return ren().defaults().alpha_ref; }

}  // namespace wy
