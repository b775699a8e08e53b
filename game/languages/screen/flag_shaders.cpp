/*
 * Hands out the shader ids that the flag buttons draw with. The silhouette shader is added on
 * first use and found by name afterwards, so drawing can ask for it every frame.
 */
#include "game/languages/screen/flag_shaders.h"

#include "engine/draw/shader.h"
#include "game/core/draw/draw_shaders.h"

namespace wy::game {
namespace {

constexpr const char* silhouette_fragment = R"(
void main() {
    float a = texture2D(u_texture, v_texcoord).a * v_colour.a;
    gl_FragColor = vec4(v_colour.rgb, a);
}
)";

}  // namespace

ShaderId flag_silhouette_shader() {
    ShaderId found = shader_find(shd_flag_silhouette);
    if (found >= 0) return found;
    return shader_add(shd_flag_silhouette, "", silhouette_fragment);
}

ShaderId flag_grey_shader() { return draw_shader(shd_desaturateL); }

}  // namespace wy::game
