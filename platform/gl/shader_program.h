#pragma once
// GLSL ES 1.00 programs with the renderer's common inputs. Sources are written without a
// #version line; each gets a prelude:
//   vertex:   attribute vec2 a_position, a_texcoord; attribute vec4 a_colour;
//             uniform mat4 u_transform (drawing space to clip space);
//   fragment: uniform sampler2D u_texture (the draw's texture);
//   both:     varying vec2 v_texcoord; varying vec4 v_colour.
// For the alpha test the fragment source's main() is renamed and called from a main of the
// renderer's that applies it, so every shader honours the test.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/gl.h"

namespace wy::gl {

constexpr GLuint attribute_position = 0;
constexpr GLuint attribute_texcoord = 1;
constexpr GLuint attribute_colour = 2;

class ShaderProgram {
public:
    // The program linked twice: plain, and with the alpha test, whose discard costs the
    // software rasteriser dearly even when it drops nothing.
    struct Variant {
        GLuint id = 0;
        std::map<std::string, GLint> uniforms;
        // The values last given to the common uniforms, so they are set only on change.
        int transform_version = -1;
        int alpha_ref = -2;
        GLint uniform(const std::string& name);  // -1 when the program has no such input
    };

    // An empty vertex source takes the default one. Null with the compiler's log in error.
    static std::unique_ptr<ShaderProgram> build(const std::string& vertex_source,
                                                const std::string& fragment_source,
                                                std::string& error);
    static const std::string& default_vertex_source();
    static const std::string& default_fragment_source();
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    Variant& variant(bool alpha_test) { return alpha_test ? tested_ : plain_; }
    // Sets a named input (1 to 4 floats, or 16 for a matrix) in both variants.
    void set_uniform(const std::string& name, const std::vector<float>& values);

private:
    ShaderProgram() = default;
    Variant plain_, tested_;
};

}  // namespace wy::gl
