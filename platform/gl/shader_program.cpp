/*
 * Builds GLSL ES programs from a pair of sources and sets their uniforms. build puts a prelude
 * before each source and links the pair twice: once as written, and once with main renamed and
 * wrapped by the alpha test. Both variants get the same attribute locations, so one vertex layout
 * serves either. set_uniform writes to both, so a draw can switch variant and find the same
 * values. Everything here, the destructor included, needs a current GL context.
 */
#include "platform/gl/shader_program.h"

#include <regex>
#include <vector>

namespace wy::gl {
namespace {

const char* vertex_prelude = R"(#version 100
precision highp float;
attribute vec2 a_position;
attribute vec2 a_texcoord;
attribute vec4 a_colour;
uniform mat4 u_transform;
varying vec2 v_texcoord;
varying vec4 v_colour;
)";

// GLSL ES 1.00 gives fragment shaders no default float precision, so without the precision line a
// source that declares a float would not compile.
const char* fragment_prelude = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texcoord;
varying vec4 v_colour;
)";

// Drops fragments whose alpha, as a byte, is at most the reference; -1 keeps every fragment.
const char* fragment_epilogue = R"(
uniform float u_alpha_ref;
void main() {
    wy_main();
    if (gl_FragColor.a * 255.0 < u_alpha_ref + 0.5) discard;
}
)";

GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte is kept, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
            log.data();
    glDeleteShader(shader);
    return 0;
}

// Links one program; 0 with the reason in error.
GLuint link(const std::string& vs, const std::string& fs, std::string& error) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        // The vertex shader isn't attached to a program yet, so it has to be deleted by hand here.
        glDeleteShader(v);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    // Bound locations take effect at the next link, so these calls must come before glLinkProgram.
    glBindAttribLocation(program, attribute_position, "a_position");
    glBindAttribLocation(program, attribute_texcoord, "a_texcoord");
    glBindAttribLocation(program, attribute_colour, "a_colour");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them when the program goes.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    std::vector<char> log(1024);
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("link: ") + log.data();
    glDeleteProgram(program);
    return 0;
}

}  // namespace

const std::string& ShaderProgram::default_vertex_source() {
    static const std::string source = R"(
void main() {
    gl_Position = u_transform * vec4(a_position, 0.0, 1.0);
    v_texcoord = a_texcoord;
    v_colour = a_colour;
}
)";
    return source;
}

const std::string& ShaderProgram::default_fragment_source() {
    static const std::string source = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texcoord) * v_colour;
}
)";
    return source;
}

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& vertex_source,
                                                    const std::string& fragment_source,
                                                    std::string& error) {
    // The match takes in the opening bracket, so the replacement text puts it back. White space
    // may vary, as in "void  main (".
    static const std::regex user_main(R"(\bvoid\s+main\s*\()");
    std::string vs =
        vertex_prelude + (vertex_source.empty() ? default_vertex_source() : vertex_source);
    // The epilogue compares against the reference plus a half to absorb rounding: with 128, alpha
    // byte 128 is dropped and 129 is kept. With -1 the limit is -0.5, which no alpha falls below.
    std::string tested = fragment_prelude +
                         std::regex_replace(fragment_source, user_main, "void wy_main(") +
                         fragment_epilogue;
    std::unique_ptr<ShaderProgram> program(new ShaderProgram());
    program->plain_.id = link(vs, fragment_prelude + fragment_source, error);
    // The tested variant is linked only if the plain one succeeded, so error keeps the first
    // reason. Its id otherwise stays 0, which lets the next check cover both failures; the
    // destructor then deletes whatever was linked.
    if (program->plain_.id) program->tested_.id = link(vs, tested, error);
    if (!program->tested_.id) return nullptr;
    return program;
}

ShaderProgram::~ShaderProgram() {
    for (Variant* v : {&plain_, &tested_})
        if (v->id) glDeleteProgram(v->id);
}

GLint ShaderProgram::Variant::uniform(const std::string& name) {
    // Locations differ between programs, so each variant has its own cache. A missing input is
    // cached as -1 too, and the driver is asked once per name.
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    GLint location = glGetUniformLocation(id, name.c_str());
    uniforms[name] = location;
    return location;
}

void ShaderProgram::set_uniform(const std::string& name, const std::vector<float>& v) {
    for (Variant* variant : {&plain_, &tested_}) {
        GLint location = variant->uniform(name);
        if (location < 0) continue;
        // glUniform calls write to the program in use, so each variant is made current first. The
        // last one written stays current afterwards.
        glUseProgram(variant->id);
        switch (v.size()) {
            case 1:
                glUniform1f(location, v[0]);
                break;
            case 2:
                glUniform2f(location, v[0], v[1]);
                break;
            case 3:
                glUniform3f(location, v[0], v[1], v[2]);
                break;
            case 4:
                glUniform4f(location, v[0], v[1], v[2], v[3]);
                break;
            case 16:
                // The 16 floats are in column order; GL ES 2 accepts only GL_FALSE for
                // transposing.
                glUniformMatrix4fv(location, 1, GL_FALSE, v.data());
                break;
            // A vector of another length sets nothing and reports nothing.
            default:
                break;
        }
    }
}

}  // namespace wy::gl
