#include "game/core/draw/draw_shaders.h"

#include <optional>
#include <string_view>

#include "engine/draw/shader.h"

namespace wy::game {
namespace {

// Curve strips: a_position is (t, side). The band lies across the curve's direction at t,
// f_width room units wide; a curve without a direction at t lies along x.
constexpr std::string_view curve_vertex_common = R"(
uniform float f_width;
void emit_on_curve(vec2 point, vec2 direction) {
    float len = length(direction);
    vec2 along = len > 0.0001 ? direction / len : vec2(1.0, 0.0);
    vec2 across = vec2(-along.y, along.x) * (a_position.y - 0.5) * f_width;
    gl_Position = u_transform * vec4(point + across, 0.0, 1.0);
    v_texcoord = a_texcoord;
    v_colour = a_colour;
}
)";

// The Bezier curve of four points.
constexpr std::string_view curve4p_vertex = R"(
uniform vec2 v_p1;
uniform vec2 v_p2;
uniform vec2 v_p3;
uniform vec2 v_p4;
void main() {
    float t = a_position.x;
    float s = 1.0 - t;
    vec2 point = s * s * s * v_p1 + 3.0 * s * s * t * v_p2 + 3.0 * s * t * t * v_p3 +
                 t * t * t * v_p4;
    vec2 direction = 3.0 * s * s * (v_p2 - v_p1) + 6.0 * s * t * (v_p3 - v_p2) +
                     3.0 * t * t * (v_p4 - v_p3);
    emit_on_curve(point, direction);
}
)";

// The texture slides along the band by f_shift lengths of the frame, wrapping inside the
// frame's u range v_frame_u (left, right); the opacity is multiplied by f_alpha.
constexpr std::string_view curve4p_fragment = R"(
uniform float f_alpha;
uniform float f_shift;
uniform vec2 v_frame_u;
void main() {
    float span = v_frame_u.y - v_frame_u.x;
    vec2 uv = v_texcoord;
    if (abs(span) > 0.000001) {
        float along = (uv.x - v_frame_u.x) / span - f_shift;
        if (along < 0.0 || along > 1.0) along = fract(along);
        uv.x = v_frame_u.x + along * span;
    }
    vec4 c = texture2D(u_texture, uv) * v_colour;
    gl_FragColor = vec4(c.rgb, c.a * f_alpha);
}
)";

// The Bezier curve of three points.
constexpr std::string_view curve3p_vertex = R"(
uniform vec2 v_p1;
uniform vec2 v_p2;
uniform vec2 v_p3;
void main() {
    float t = a_position.x;
    float s = 1.0 - t;
    vec2 point = s * s * v_p1 + 2.0 * s * t * v_p2 + t * t * v_p3;
    vec2 direction = 2.0 * s * (v_p2 - v_p1) + 2.0 * t * (v_p3 - v_p2);
    emit_on_curve(point, direction);
}
)";

// Ring parts: t runs along the arc from f_sta_ang (radians; y grows downward, so the angle
// turns clockwise on the screen) over the fraction f_end_pos of a full turn; side 0 lies on
// the inner radius, side 1 on the outer.
constexpr std::string_view ring_vertex = R"(
uniform vec2 v_center;
uniform float f_inner_rad;
uniform float f_outer_rad;
uniform float f_sta_ang;
uniform float f_end_pos;
void main() {
    float angle = f_sta_ang + a_position.x * f_end_pos * 6.28318530718;
    float radius = mix(f_inner_rad, f_outer_rad, a_position.y);
    vec2 point = v_center + radius * vec2(cos(angle), sin(angle));
    gl_Position = u_transform * vec4(point, 0.0, 1.0);
    v_texcoord = a_texcoord;
    v_colour = a_colour;
}
)";

constexpr std::string_view textured_fragment = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texcoord) * v_colour;
}
)";

constexpr std::string_view plain_vertex = R"(
void main() {
    gl_Position = u_transform * vec4(a_position, 0.0, 1.0);
    v_texcoord = a_texcoord;
    v_colour = a_colour;
}
)";

constexpr std::string_view desaturate_fragment = R"(
void main() {
    vec4 c = texture2D(u_texture, v_texcoord) * v_colour;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(grey), c.a);
}
)";

// The colour turned round the grey axis in YIQ space: the luma stays, the chroma rotates.
constexpr std::string_view shift_hue_fragment = R"(
uniform float f_shift;
void main() {
    vec4 c = texture2D(u_texture, v_texcoord) * v_colour;
    float y = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    float i = dot(c.rgb, vec3(0.596, -0.274, -0.322));
    float q = dot(c.rgb, vec3(0.211, -0.523, 0.312));
    float cs = cos(f_shift);
    float sn = sin(f_shift);
    float i2 = i * cs - q * sn;
    float q2 = i * sn + q * cs;
    vec3 rgb = vec3(y + 0.956 * i2 + 0.621 * q2, y - 0.272 * i2 - 0.647 * q2,
                    y - 1.106 * i2 + 1.703 * q2);
    gl_FragColor = vec4(clamp(rgb, 0.0, 1.0), c.a);
}
)";

// The sprite's shape filled with the draw colour, its alpha kept.
constexpr std::string_view colour_fill_fragment = R"(
void main() {
    float a = texture2D(u_texture, v_texcoord).a;
    gl_FragColor = vec4(v_colour.rgb, a * v_colour.a);
}
)";

// A box blur that widens with f_rad, sampled inside the filled part v_size of the texture,
// and a darkening of up to a third.
constexpr std::string_view exit_fragment = R"(
uniform float f_rad;
uniform vec2 v_size;
void main() {
    vec2 step = vec2(0.004, 0.007) * f_rad;
    vec4 sum = vec4(0.0);
    for (int i = -2; i <= 2; i++) {
        for (int j = -2; j <= 2; j++) {
            vec2 uv = clamp(v_texcoord + vec2(float(i), float(j)) * step, vec2(0.0), v_size);
            sum += texture2D(u_texture, uv);
        }
    }
    vec4 c = sum / 25.0 * v_colour;
    gl_FragColor = vec4(c.rgb * (1.0 - 0.24 * f_rad), 1.0);
}
)";

constexpr std::string_view amask_fragment = R"(
uniform sampler2D s_tex;
void main() {
    vec4 c = texture2D(u_texture, v_texcoord) * v_colour;
    c.a *= texture2D(s_tex, v_texcoord).a;
    gl_FragColor = c;
}
)";

struct ShaderSource {
    std::string vertex, fragment;
};

// The fuel hose's variant takes the same inputs and runs the same program: its texture flows
// along the hose as its shift grows.
std::optional<ShaderSource> source_of(const std::string& name) {
    std::string curve_common(curve_vertex_common);
    if (name == shd_textured_curve4p || name == shd_textured_curve4pw) {
        return ShaderSource{curve_common + std::string(curve4p_vertex),
                            std::string(curve4p_fragment)};
    }
    if (name == shd_textured_curve3p) {
        return ShaderSource{curve_common + std::string(curve3p_vertex),
                            std::string(textured_fragment)};
    }
    if (name == shd_pcircle_o) {
        return ShaderSource{std::string(ring_vertex), std::string(textured_fragment)};
    }
    if (name == shd_desaturateL) {
        return ShaderSource{std::string(plain_vertex), std::string(desaturate_fragment)};
    }
    if (name == shd_shift_hue) {
        return ShaderSource{std::string(plain_vertex), std::string(shift_hue_fragment)};
    }
    if (name == shd_colf) {
        return ShaderSource{std::string(plain_vertex), std::string(colour_fill_fragment)};
    }
    if (name == shd_exit_1) {
        return ShaderSource{std::string(plain_vertex), std::string(exit_fragment)};
    }
    if (name == shd_amask) {
        return ShaderSource{std::string(plain_vertex), std::string(amask_fragment)};
    }
    return std::nullopt;
}

}  // namespace

ShaderId draw_shader(const std::string& name) {
    ShaderId found = shader_find(name);
    if (found >= 0) return found;
    std::optional<ShaderSource> source = source_of(name);
    return source ? shader_add(name, source->vertex, source->fragment) : -1;
}

}  // namespace wy::game
