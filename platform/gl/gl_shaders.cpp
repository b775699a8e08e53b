// Named shaders, their inputs and extra textures, and frozen vertex buffers.
#include "platform/gl/gl_renderer.h"

namespace wy::gl {

// Keeps compiled shaders by id and name, feeds the selected one its uniforms and extra textures,
// and draws vertex buffers stored on the GPU. Uniforms and samplers go to the shader chosen last
// with shader_set and are ignored while none is set. Each change flushes the batch first, so draws
// already queued keep the old inputs. Vertex buffers bypass the batch but share its vertex layout
// and apply_state.
ShaderId GlRenderer::shader_add(const std::string& name, const std::string& vertex_source,
                                const std::string& fragment_source) {
    std::string error;
    auto program = ShaderProgram::build(vertex_source, fragment_source, error);
    if (!program) {
        if (log_) log_("shader " + name + ": " + error);
        return -1;
    }
    ShaderId id = next_id();
    shaders_[id].program = std::move(program);
    // Adding a name again points it at the new shader; the earlier one stays usable through its
    // id.
    shader_names_[name] = id;
    return id;
}

ShaderId GlRenderer::shader_find(const std::string& name) const {
    auto it = shader_names_.find(name);
    return it == shader_names_.end() ? -1 : it->second;
}

void GlRenderer::shader_set(ShaderId s) {
    // An unknown id selects the default program instead of keeping the previous shader.
    if (!shaders_.count(s)) s = -1;
    if (s != shader_) set_state([&] { shader_ = s; });
}

void GlRenderer::shader_set_uniform(const std::string& name, const std::vector<float>& v) {
    auto it = shaders_.find(shader_);
    if (it == shaders_.end()) return;
    flush();
    it->second.program->set_uniform(name, v);
}

void GlRenderer::shader_set_sampler(const std::string& name, SpriteId s, int frame) {
    auto it = shaders_.find(shader_);
    if (it == shaders_.end()) return;
    // Only the id and frame are stored; apply_state finds the texture at draw time.
    set_state([&] { it->second.samplers[name] = SpriteSampler{s, frame}; });
}

void GlRenderer::shader_set_sampler_surface(const std::string& name, SurfaceId s) {
    auto it = shaders_.find(shader_);
    if (it == shaders_.end()) return;
    set_state([&] { it->second.samplers[name] = s; });
}

VertexBufferId GlRenderer::vertex_buffer_create(const std::vector<Vertex>& strip) {
    std::vector<BatchVertex> data;
    data.reserve(strip.size());
    for (const Vertex& v : strip) {
        // Adding 0.5 rounds to the nearest step: alpha 0.5 gives 127.5 + 0.5 = 128. Clamping first
        // keeps the result within a byte.
        auto a = static_cast<std::uint8_t>(std::clamp(v.alpha, 0.f, 1.f) * 255 + 0.5f);
        data.push_back({v.x, v.y, v.u, v.v, static_cast<std::uint8_t>(colour_get_red(v.colour)),
                        static_cast<std::uint8_t>(colour_get_green(v.colour)),
                        static_cast<std::uint8_t>(colour_get_blue(v.colour)), a});
    }
    VertexBuffer vb;
    vb.count = static_cast<GLsizei>(data.size());
    glGenBuffers(1, &vb.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, vb.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(BatchVertex)),
                 data.data(), GL_STATIC_DRAW);
    VertexBufferId id = next_id();
    buffers_[id] = vb;
    return id;
}

void GlRenderer::vertex_buffer_delete(VertexBufferId vb) {
    auto it = buffers_.find(vb);
    if (it == buffers_.end()) return;
    // Needs no flush, since submitted buffers are drawn at once and the batch has a buffer of its
    // own.
    glDeleteBuffers(1, &it->second.buffer);
    buffers_.erase(it);
}

void GlRenderer::vertex_buffer_submit(VertexBufferId vb, SpriteId texture, int frame) {
    auto it = buffers_.find(vb);
    if (it == buffers_.end() || it->second.count == 0) return;
    // This path doesn't go through use_texture, so it has to make a pending shown frame itself.
    if (targets_.back().surface == -1) ready_screen();
    // Earlier queued draws must land beneath this one.
    flush();
    auto part = sprite_part(texture, frame);
    // Only the texture is taken from the sprite's part: the stored u and v span the whole texture,
    // not the frame. Without a part the white texel is bound.
    apply_state(current_program(), part ? part->texture : white_.id());
    glBindBuffer(GL_ARRAY_BUFFER, it->second.buffer);
    set_attributes();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, it->second.count);
}

}  // namespace wy::gl
