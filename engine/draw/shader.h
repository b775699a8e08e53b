#pragma once
// The game's named shaders with their inputs, extra textures, and frozen vertex buffers drawn as
// textured triangle strips (see docs/rendering.md for what a shader source must contain).
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace wy {

ShaderId shader_add(const std::string& name, const std::string& vertex_source,
                    const std::string& fragment_source);
ShaderId shader_find(const std::string& name);
void shader_set(ShaderId s);
void shader_reset();

// A named input of a shader, set while that shader is the current one.
struct UniformHandle {
    ShaderId shader = -1;
    std::string name;
};
UniformHandle shader_get_uniform(ShaderId s, const std::string& name);
void shader_set_uniform_f(const UniformHandle& u, float x);
void shader_set_uniform_f(const UniformHandle& u, float x, float y);
void shader_set_uniform_f(const UniformHandle& u, float x, float y, float z);
void shader_set_uniform_f(const UniformHandle& u, float x, float y, float z, float w);

// The texture of one sprite frame, for extra samplers and vertex buffers.
struct SpriteTexture {
    SpriteId sprite = -1;
    int frame = 0;
};
SpriteTexture sprite_get_texture(SpriteId s, int frame);

// A second (or further) texture input of a shader.
struct SamplerHandle {
    ShaderId shader = -1;
    std::string name;
};
SamplerHandle shader_get_sampler_index(ShaderId s, const std::string& name);
void texture_set_stage(const SamplerHandle& stage, SpriteTexture texture);
void texture_set_stage(const SamplerHandle& stage, SurfaceId surface);

// Vertices in the order they are added: each position starts a vertex (white, opaque, at
// texture coordinate 0, 0) that the following texcoord and colour calls complete.
class VertexBuilder {
public:
    void position(double x, double y);
    void texcoord(double u, double v);
    void colour(Colour c, double alpha);
    const std::vector<Vertex>& vertices() const { return vertices_; }

private:
    std::vector<Vertex> vertices_;
};

// Uploads the vertices once; the buffer is never written again.
VertexBufferId vertex_freeze(const VertexBuilder& builder);
void vertex_submit(VertexBufferId vb, SpriteTexture texture);  // as one triangle strip
void vertex_delete_buffer(VertexBufferId vb);

}  // namespace wy
