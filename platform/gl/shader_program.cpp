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
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
            log.data();
    glDeleteShader(shader);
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
    static const std::regex user_main(R"(\bvoid\s+main\s*\()");
    std::string vs = vertex_prelude + (vertex_source.empty() ? default_vertex_source()
                                                             : vertex_source);
    std::string fs = fragment_prelude + std::regex_replace(fragment_source, user_main,
                                                           "void wy_main(") +
                     fragment_epilogue;
    GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return nullptr;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    glBindAttribLocation(program, attribute_position, "a_position");
    glBindAttribLocation(program, attribute_texcoord, "a_texcoord");
    glBindAttribLocation(program, attribute_colour, "a_colour");
    glLinkProgram(program);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> log(1024);
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

GLint ShaderProgram::uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = glGetUniformLocation(id_, name.c_str());
    uniforms_[name] = location;
    return location;
}

}  // namespace wy::gl
