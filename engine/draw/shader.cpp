/*
 * Wraps the renderer's shaders, extra textures and vertex buffers. A shader is made current first,
 * then its inputs are set by name, then the draws follow. Geometry is gathered in a VertexBuilder,
 * frozen into a buffer, submitted as often as needed and finally deleted.
 */
#include "engine/draw/shader.h"

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

Renderer& ren() { return rt().renderer(); }

}  // namespace

ShaderId shader_add(const std::string& name, const std::string& vertex_source,
                    const std::string& fragment_source) {
    return ren().shader_add(name, vertex_source, fragment_source);
}
ShaderId shader_find(const std::string& name) { return ren().shader_find(name); }
void shader_set(ShaderId s) { ren().shader_set(s); }
// Id -1 stands for no named shader, the same value an unset handle holds.
void shader_reset() { ren().shader_set(-1); }

// Only pairs the id with the name; nothing is looked up, so a misspelt name is not noticed here.
UniformHandle shader_get_uniform(ShaderId s, const std::string& name) { return {s, name}; }
// Only the name is passed on, not u.shader, so the handle does not select its shader: call
// shader_set first.
void shader_set_uniform_f(const UniformHandle& u, float x) {
    ren().shader_set_uniform(u.name, {x});
}
void shader_set_uniform_f(const UniformHandle& u, float x, float y) {
    ren().shader_set_uniform(u.name, {x, y});
}
void shader_set_uniform_f(const UniformHandle& u, float x, float y, float z) {
    ren().shader_set_uniform(u.name, {x, y, z});
}
void shader_set_uniform_f(const UniformHandle& u, float x, float y, float z, float w) {
    ren().shader_set_uniform(u.name, {x, y, z, w});
}

SpriteTexture sprite_get_texture(SpriteId s, int frame) { return {s, frame}; }

SamplerHandle shader_get_sampler_index(ShaderId s, const std::string& name) { return {s, name}; }
void texture_set_stage(const SamplerHandle& stage, SpriteTexture texture) {
    ren().shader_set_sampler(stage.name, texture.sprite, texture.frame);
}
void texture_set_stage(const SamplerHandle& stage, SurfaceId surface) {
    ren().shader_set_sampler_surface(stage.name, surface);
}

// Texture coordinate and colour keep the Vertex defaults until the calls below change them.
void VertexBuilder::position(double x, double y) {
    Vertex v;
    v.x = static_cast<float>(x);
    v.y = static_cast<float>(y);
    vertices_.push_back(v);
}

// Writes to the last vertex added, so a second call overwrites the first, and a call before any
// position is ignored.
void VertexBuilder::texcoord(double u, double v) {
    if (vertices_.empty()) return;
    vertices_.back().u = static_cast<float>(u);
    vertices_.back().v = static_cast<float>(v);
}

void VertexBuilder::colour(Colour c, double alpha) {
    if (vertices_.empty()) return;
    vertices_.back().colour = c;
    vertices_.back().alpha = static_cast<float>(alpha);
}

// Reads the builder without changing it; vertices added to it afterwards need another freeze.
VertexBufferId vertex_freeze(const VertexBuilder& builder) {
    return ren().vertex_buffer_create(builder.vertices());
}
void vertex_submit(VertexBufferId vb, SpriteTexture texture) {
    ren().vertex_buffer_submit(vb, texture.sprite, texture.frame);
}
void vertex_delete_buffer(VertexBufferId vb) { ren().vertex_buffer_delete(vb); }

}  // namespace wy
